/*
 * Drives the main window fTorvex and the dialogs its menu opens: look, texts, menu, modality and
 * the ways to end the program. initTestCase() creates window and dialogs once through Application
 * and the tests share them, so what one test leaves behind meets the next; init() puts the main
 * window back in place, shown and focused, before each test function and data row. Opening a
 * dialog or running the application blocks the caller, so those tests queue their checks with a
 * zero timer first, and it fires inside the nested event loop.
 */
#include "dialogset.h"
#include "uTorvex.h"
#include "windowing.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void frame();
    void content();
    void accessibleNames();
    void menu();
    void entriesOpenTheirDialogs_data();
    void entriesOpenTheirDialogs();
    void blockedWhileDialogIsOpen();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();

private:
    // Looks an entry up by object name; the result is null when there is none.
    QAction *action(const char *name) { return fTorvex->findChild<QAction *>(name); }
};

void TestMainWindow::initTestCase()
{
    auto *app = Application::instance();
    app->createForm(fTorvex);
    createDialogs(app);
    // Creating the dialogs must not change which form is the main one.
    QCOMPARE(app->mainForm(), fTorvex);
}

void TestMainWindow::init()
{
    // Needed between data rows as well: closingEndsTheProgram() leaves the window hidden.
    placeAtDesignedPosition(fTorvex);
    fTorvex->show();
    fTorvex->activateWindow();
    // Not qWaitForWindowActive: a window counts as active while a dialog it
    // owns has the focus, even a hidden one.
    QTRY_COMPARE(QGuiApplication::focusWindow(), fTorvex->windowHandle());
}

void TestMainWindow::frame()
{
    QCOMPARE(fTorvex->windowTitle(), QStringLiteral("Torvex"));
    QCOMPARE(fTorvex->pos(), QPoint(729, 287));
    QCOMPARE(fTorvex->size(), QSize(702, 469));
    QCOMPARE(fTorvex->menuBar()->geometry(), QRect(0, 0, 702, 20));
    QVERIFY(!fTorvex->menuBar()->isNativeMenuBar()); // never moved out to a panel
    // The menu bar's 20 pixels and these 449 add up to the window height of 469.
    QCOMPARE(fTorvex->centralWidget()->geometry(), QRect(0, 20, 702, 449));
    QVERIFY(fTorvex->windowFlags() & Qt::WindowMinMaxButtonsHint);
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});

    auto *close = fTorvex->findChild<QPushButton *>("BitBtn1");
    QCOMPARE(close->geometry(), QRect(517, 391, 166, 32));
    // fontInfo() tells the font really used, not the one asked for. The family is compared with
    // whatever Arial resolves to here, so the check also holds on a machine without Arial.
    QCOMPARE(close->fontInfo().pixelSize(), 19);
    QCOMPARE(close->fontInfo().family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
}

void TestMainWindow::content()
{
    auto *memo1 = fTorvex->findChild<QPlainTextEdit *>("Memo1");
    auto *memo2 = fTorvex->findChild<QPlainTextEdit *>("Memo2");
    auto *image = fTorvex->findChild<QLabel *>("Image1");
    auto *headline = fTorvex->findChild<QLabel *>("Label1");
    QCOMPARE(memo1->geometry(), QRect(368, 318, 315, 58));
    QCOMPARE(image->geometry(), QRect(368, 88, 315, 225));
    QCOMPARE(headline->geometry(), QRect(232, 24, 251, 29));
    QCOMPARE(memo2->geometry(), QRect(16, 88, 337, 288));

    // Every line in full: blanks, the en dash and the micro sign included.
    QCOMPARE(memo2->toPlainText().split(u'\n'), (QStringList{
        "Anwendungsbeispiele:",
        "    Fixpunkt (Mathematik)",
        "       Banach'sche Fixpunktsatz",
        "       Fixpunktsatz von Schauder",
        "       Fixpunktsatzes von Brouwer,",
        "    Backtracking (Graphentheorie: Transportprobleme)",
        "    Kellerautomat (Stackspeicher)",
        "    Logo (Programmiersprache)",
        "    Mise en abyme (ein Bild im Bild)",
        "    Rekursionssatz (Mathematik, Informatik)",
        "    Rekursive Sprache (Grammatik)",
        "    Rekursives Akronym",
        "    Selbstähnlichkeit (Fraktale Geometrie)",
        "    Türme von Hanoi \u2013 typische Anwendung von Rekursion",
        "    \u00b5-Rekursion (Teilgebiet der theoretischen Informatik)",
        "",
        "Quelle: https://de.wikipedia.org/wiki/Rekursion",
        "22.05.16, 10:33",
    }));
    QCOMPARE(memo1->toPlainText().split(u'\n'), (QStringList{
        "Quelle: https://de.wikipedia.org/wiki/",
        "Mise_en_abyme",
        "22.05.16, 10:20 Uhr",
    }));

    QCOMPARE(headline->text(), QStringLiteral("Torvex"));
    QCOMPARE(headline->fontInfo().pixelSize(), 24);
    QVERIFY(headline->fontInfo().bold());
    QCOMPARE(headline->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The picture fills its frame, stretched, not letterboxed: what is painted
    // is the stored JPEG scaled to the frame as Qt scales it. It comes at
    // that size, so nothing is scaled at the first paint.
    QVERIFY(image->hasScaledContents());
    const QImage expected = QPixmap(QStringLiteral(":/stored/picture.jpg"))
                                .toImage()
                                .scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // QImage counts images of different formats as unequal, so the grab is converted first.
    QCOMPARE(image->grab().toImage().convertToFormat(expected.format()), expected);
    QCOMPARE(image->pixmap().size(), image->size());

    // Tab order Memo1, Memo2, Close and round again; Tab never lands in a memo's text.
    auto *close = fTorvex->findChild<QPushButton *>("BitBtn1");
    // Memo1 is the starting point. Each Tab goes to the widget that has the focus by then, so the
    // first wrong step shows.
    memo1->setFocus(Qt::TabFocusReason);
    for (QWidget *next : {static_cast<QWidget *>(memo2), static_cast<QWidget *>(close),
                          static_cast<QWidget *>(memo1)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QVERIFY(!memo1->toPlainText().contains(u'\t'));
}

void TestMainWindow::accessibleNames()
{
    // A screen reader names every field; buttons and labels speak their text.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden windows count as top-level widgets too, so the dialogs need not be opened for
        // this.
        const auto fields = window->findChildren<QWidget *>();
        for (QWidget *w : fields) {
            // Image1 is a label that shows a picture and has no text to speak, so it needs a name
            // as the fields do.
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                || w->objectName() == QLatin1String("Image1"))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(window->objectName() + "/" + w->objectName()));
        }
    }
}

void TestMainWindow::menu()
{
    QStringList entries;
    for (QAction *top : fTorvex->menuBar()->actions()) {
        // Flattens the menu to lines of object name and text, entries indented below their menu,
        // so one comparison covers order, names, captions and the & that marks the shortcut
        // letter.
        entries << top->menu()->objectName() + '=' + top->text();
        for (QAction *entry : top->menu()->actions())
            entries << "  " + entry->objectName() + '=' + entry->text();
    }
    const QStringList expected{
        "menDatei=&Datei",
        "  menBeenden=&Beenden",
        "menBeispiele=Beis&piele",
        "  men_nfak=n-&Fakultät",
        "  men_Fibo=Fib&onacci",
        "  men_nSumme=n-&Summe",
        "  men_pot=&x_hoch_n",
        "  men_nquadratsumme=n^2-S&umme",
        "  men_ggT=gg&T",
    };
    QCOMPARE(entries, expected);
}

void TestMainWindow::entriesOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("factorial") << "men_nfak" << "Fakultät" << QPoint(1253, 248);
    QTest::newRow("Fibonacci") << "men_Fibo" << "Fibonacci-Zahlenfolge" << QPoint(637, 397);
    QTest::newRow("sum") << "men_nSumme" << "nSumme" << QPoint(618, 160);
    QTest::newRow("power") << "men_pot" << "Potenz x hoch n" << QPoint(649, 289);
    QTest::newRow("sum of squares") << "men_nquadratsumme" << "n^2 Summe" << QPoint(432, 384);
    QTest::newRow("gcd") << "men_ggT" << "Größter gemeinsamer Teiler" << QPoint(645, 374);
}

void TestMainWindow::entriesOpenTheirDialogs()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);

    QString seenCaption;
    QPoint seenPosition;
    QWindow *seenOwner = nullptr;
    // Queued before trigger(), because that call does not return while the dialog is open. For the
    // same reason the lambda can write to the locals by reference.
    QTimer::singleShot(0, this, [&] {
        // A failing QVERIFY returns from the lambda alone. The guard then still closes the modally
        // shown form, without which trigger() would not return.
        auto closeAny = qScopeGuard([] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *form = qobject_cast<Form *>(window); form && form->isShownModally())
                    form->setModalResult(mrClose);
        });
        auto *dialog = qobject_cast<Form *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Recorded here and compared after the dialog has closed, so a mismatch ends the test
        // function itself and not just the lambda.
        seenCaption = dialog->windowTitle();
        seenPosition = dialog->pos();
        seenOwner = dialog->windowHandle()->transientParent();
        dialog->findChild<QPushButton *>("BitBtn1")->click();
    });
    action(entry.toLatin1())->trigger(); // returns when the dialog has been closed
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenPosition, position);
    QCOMPARE(seenOwner, fTorvex->windowHandle()); // stays above it, one task bar entry
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(fTorvex->isActiveWindow());
}

void TestMainWindow::blockedWhileDialogIsOpen()
{
    QTimer::singleShot(0, this, [&] {
        // Closes the dialog on every way out of the lambda, so showModal() below returns even if a
        // check fails.
        auto close = qScopeGuard([] { f_nfakult->setModalResult(mrClose); });
        QVERIFY(QTest::qWaitForWindowActive(f_nfakult));
        // A click on the main window's close button goes nowhere. It is sent
        // to the window, as the window system would, not to the widget.
        auto *button = fTorvex->findChild<QPushButton *>("BitBtn1");
        QTest::mouseClick(fTorvex->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(fTorvex, button->rect().center()));
        QVERIFY(fTorvex->isVisible());
        QVERIFY(f_nfakult->isShownModally());
        QVERIFY(!Application::instance()->closingDown());
    });
    // Blocks until the guard above has set the result, and hands that result back.
    QCOMPARE(f_nfakult->showModal(), int(mrClose));
}

void TestMainWindow::closingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    // The second column selects the branch in closingEndsTheProgram(); whatever is neither menu
    // nor button ends in fTorvex->close().
    QTest::newRow("Datei > Beenden") << "menu";
    QTest::newRow("close button") << "button";
    QTest::newRow("close box") << "close box";
    QTest::newRow("close box after a dialog") << "dialog, close box";
}

void TestMainWindow::closingEndsTheProgram()
{
    QFETCH(QString, how);

    bool timedOut = false;
    QWidget *focusAtStart = nullptr;
    QTimer::singleShot(0, this, [&] {
        // Taken inside the running loop and before the window is closed, while it still has the
        // focus.
        focusAtStart = QApplication::focusWidget();
        // Opens and closes a dialog, then goes on to the last branch below and closes the window:
        // a modal loop that has ended must not keep the program running. The inner timer is queued
        // first because trigger() blocks.
        if (how.startsWith("dialog")) {
            QTimer::singleShot(0, this, [] { f_nfakult->setModalResult(mrClose); });
            action("men_nfak")->trigger();
        }
        if (how == "menu")
            action("menBeenden")->trigger();
        else if (how == "button")
            QTest::mouseClick(fTorvex->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        else
            fTorvex->close();
    });
    // Ends the loop after 10 seconds if closing did not, so a failure shows as timedOut and not as
    // a test that hangs.
    QTimer::singleShot(10000, this, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    // Called once per data row on the same Application, so it has to work again after an earlier
    // loop has ended.
    Application::instance()->run();
    QVERIFY(!timedOut); // the loop ended by closing, not by the watchdog
    QVERIFY(!fTorvex->isVisible());
    QCOMPARE(focusAtStart, fTorvex->findChild<QWidget *>("Memo1"));
}

TORVEX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
