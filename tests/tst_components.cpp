/*
 * Exercises the component layer through a small probe window: edit and memo behaviour, the close
 * button and its icon, window placement, fonts, and the error report for a handler that throws. Qt
 * Test runs init() and cleanup() around each test function and each data row, so a test gets a new
 * form while the opener window is shared. Behaviour that depends on focus is checked inside
 * runModal(), whose lambda runs within the dialog's own modal loop. Message boxes are answered and
 * recorded by a BoxWatch. The Abort answer ends the program, so it is tried in a separate process.
 */
#include "closebutton.h"
#include "edit.h"
#include "fonts.h"
#include "memo.h"
#include "probe.h"
#include "stockicon.h"
#include "windowing.h"
#include "support.h"

#include <QLabel>
#include <QFontDatabase>
#include <QIcon>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>

class TestComponents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a function with its rows by name: the slot with the suffix _data runs first,
    // then the test runs once for each row.
    void editSelectsAll_data();
    void editSelectsAll();
    void memoTabMovesFocusEnterBreaksLine();
    void closeButton();
    void closeGlyphFollowsNamedTheme_data();
    void closeGlyphFollowsNamedTheme();
    void fittedOnScreen_data();
    void fittedOnScreen();
    void pixelSizesAndLabelSizing();
    void installedFamilyIsQtsOwnChoice_data();
    void installedFamilyIsQtsOwnChoice();

    void errorReportText_data();
    void errorReportText();
    void failingHandlerReportsAndGoesOn_data();
    void failingHandlerReportsAndGoesOn();
    void abortEndsProgramWithZero();

private:
    // Looks a control up by object name and type, at any depth below the form. The result is null
    // if either does not match, and callers use it unchecked, so the names must agree with the
    // layout.
    template <class T>
    T *control(const char *name) { return form->findChild<T *>(name); }
    // Owned by the test object: made in init(), deleted in cleanup().
    ProbeForm *form = nullptr;
    Opener opener;
};

void TestComponents::init()
{
    // The opener must have the focus before a dialog is shown from it, otherwise tests of focus
    // and box ownership depend on what was active before.
    QVERIFY(opener.activate());
    form = new ProbeForm;
}

void TestComponents::cleanup()
{
    delete form;
}

// "how" is a small script that the test takes apart by comparing strings; "selected" is what
// selectedText() must give afterwards, an empty string meaning that only the cursor was placed.
void TestComponents::editSelectsAll_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Tab") << "tab" << "0";
    QTest::newRow("program") << "program" << "0";
    QTest::newRow("first click") << "click" << "0";
    QTest::newRow("second click places the cursor") << "click twice" << "";
    QTest::newRow("click after Tab places the cursor") << "tab, click" << "";
}

void TestComponents::editSelectsAll()
{
    QFETCH(QString, how);
    QFETCH(QString, selected);

    // A failed check inside the lambda leaves only the lambda. The guard in runModal() then still
    // presses the close button, so the modal loop ends and the test does not hang.
    runModal(form, [&] {
        auto *first = control<Edit>("e_text");
        auto *field = control<Edit>("e_other");
        // The Tab rows rely on this: the key is sent to e_text and has to arrive in e_other.
        QCOMPARE(QApplication::focusWidget(), first);
        const QPoint middle = field->rect().center();
        if (how == "tab" || how == "tab, click")
            QTest::keyClick(first, Qt::Key_Tab);
        if (how == "program")
            giveFocus(field);
        // Matches three rows. "tab, click" has already moved the focus above and clicks once here;
        // "click twice" clicks here and once more below.
        if (how.contains("click"))
            QTest::mouseClick(field, Qt::LeftButton, {}, middle);
        if (how == "click twice")
            QTest::mouseClick(field, Qt::LeftButton, {}, middle);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), selected);
    });
}

void TestComponents::memoTabMovesFocusEnterBreaksLine()
{
    runModal(form, [&] {
        auto *memo = control<Memo>("Memo1");
        // The memo is not the first control to have the focus, so it is given here before any key
        // is sent.
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\nb"));
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTest::keyClick(memo, Qt::Key_Tab);
        // Tab must leave the memo for the next control, and Backtab must lead back into it.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("BitBtn1"));
        QTest::keyClick(control<QWidget>("BitBtn1"), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), memo);
        // Compared a second time to show that neither Tab nor Backtab left a character in the
        // text.
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\nb"));
    });
}

void TestComponents::closeButton()
{
    auto *button = control<CloseButton>("BitBtn1");
    QCOMPARE(button->text(), QStringLiteral("&Close"));
    QCOMPARE(button->iconSize(), QSize(16, 16));
    // The style's stock glyph, as it looks enabled and disabled, looked up
    // once for every close button.
    const QIcon stock = button->style()->standardIcon(QStyle::SP_DialogCloseButton);
    // Icons have no comparison of their own, so each mode is rendered at 16 by 16 and compared as
    // an image.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        QCOMPARE(button->icon().pixmap(QSize(16, 16), mode).toImage(),
                 stock.pixmap(QSize(16, 16), mode).toImage());
    // Equal cache keys mean that both icons share the same data, so a newly made button did not
    // build its own.
    QCOMPARE(CloseButton().icon().cacheKey(), button->icon().cacheKey());
    // A default or auto-default button in a dialog can be pressed by Enter from elsewhere; this
    // one must not be.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());

    // Alt+C presses it: in a modal showing it gives the result 11.
    QTimer::singleShot(0, form, [&] {
        // This runs inside the loop that showModal() starts below, because the timer was queued
        // first. runModal() is no use here: its guard would click the button itself and hide a
        // shortcut that does nothing.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_C, Qt::AltModifier);
    });
    QCOMPARE(form->showModal(), int(mrClose));

    // A window that is not shown modally is closed.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    button->click();
    QVERIFY(!form->isVisible());
}

// A theme folder with a red close glyph, named as a desktop would name
// its theme or as Qt names its base theme.
void TestComponents::closeGlyphFollowsNamedTheme_data()
{
    // "theme" is the name set as Qt's icon theme; "fromTheme" tells whether the red glyph must be
    // the one found.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("the desktop's theme") << "schule" << true;
    QTest::newRow("the base theme: the style's own") << "hicolor" << false;
    QTest::newRow("no theme: the style's own") << "" << false;
}

void TestComponents::closeGlyphFollowsNamedTheme()
{
    QFETCH(QString, theme);
    QFETCH(bool, fromTheme);
    QTemporaryDir folder;
    // Without a theme name the folder is still made, as "schule". The red glyph then lies on the
    // search path, and only the missing name keeps it from being used.
    const QString name = theme.isEmpty() ? QStringLiteral("schule") : theme;
    QVERIFY(QDir(folder.path()).mkpath(name + QStringLiteral("/16x16/actions")));
    QFile index(folder.filePath(name + QStringLiteral("/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Qt takes a folder for a theme by its index.theme. Directories lists the subfolder, and the
    // section of that name gives the size its icons are made for.
    index.write("[Icon Theme]\nName=" + name.toUtf8()
                + "\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder.filePath(name + QStringLiteral("/16x16/actions/window-close.png"))));

    // The search paths and the theme name hold for the whole process, so they are kept here and
    // put back before the first comparison: a failing check returns at once and would leave them
    // changed for later tests.
    const QStringList folders = QIcon::themeSearchPaths();
    const QString before = QIcon::themeName();
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(theme);
    // Rendered to an image right away, while the test's theme is still in force.
    const QImage glyph = stockIcon(QStyle::SP_DialogCloseButton, form->style()).pixmap(QSize(16, 16)).toImage();
    // Read before the paths are put back, to show that the lookup left them as the test had set
    // them.
    const QStringList foldersAfter = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName(before);

    QCOMPARE(foldersAfter, QStringList{folder.path()});
    // One comparison serves both kinds of row: the middle pixel is red exactly when the glyph
    // should come from the theme.
    QCOMPARE(glyph.pixelColor(8, 8) == QColor(Qt::red), fromTheme);
    // A null image has no red pixel either, so without this check the rows expecting the style's
    // own glyph would pass with no glyph at all.
    QVERIFY(!glyph.isNull());
}

// "frame" is the window with its border, "area" the usable part of the screen, "position" the
// expected top left corner.
void TestComponents::fittedOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position");
    const QRect fullHd(0, 0, 1920, 1050), laptop(0, 0, 1366, 738);
    QTest::newRow("fits: stays") << QRect(1253, 248, 548, 253) << fullHd << QPoint(1253, 248);
    // 1372 + 548 = 1920 and 797 + 253 = 1050: touching the edges still counts as fitting.
    QTest::newRow("fits exactly at the corner") << QRect(1372, 797, 548, 253) << fullHd << QPoint(1372, 797);
    // The right edge would be at 1253 + 548 = 1801, beyond 1366, so x becomes 1366 - 548 = 818.
    // The lower edge at 501 fits, and y stays.
    QTest::newRow("too far right: moved left only") << QRect(1253, 248, 548, 253) << laptop << QPoint(818, 248);
    // Here only the height is too much: y becomes 738 - 496 = 242.
    QTest::newRow("too far down: moved up only") << QRect(729, 600, 600, 496) << laptop << QPoint(729, 242);
    QTest::newRow("both") << QRect(1253, 600, 548, 253) << laptop << QPoint(818, 485);
    QTest::newRow("left of the area") << QRect(-50, 10, 200, 100) << laptop << QPoint(0, 10);
    QTest::newRow("area not at the origin") << QRect(10, 10, 200, 100) << QRect(100, 30, 800, 600)
                                            << QPoint(100, 30);
    // Aligning the right edge would give x = 960 - 1406 = -446. The left and top edges take
    // precedence, so the result is the area's corner.
    QTest::newRow("larger than the area: title bar in view") << QRect(729, 287, 1406, 961)
                                                             << QRect(0, 0, 960, 540) << QPoint(0, 0);
}

void TestComponents::fittedOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, position);
    QCOMPARE(fittedPosition(frame, area), position);
}

void TestComponents::pixelSizesAndLabelSizing()
{
    // A control's "pixelSize" in the layout sets its font's size only; the
    // family stays the application's. Labels are fitted in that font, by the
    // time the dialog is first shown, not before: hidden, it waits.
    auto *sized = control<QLabel>("l_sized");
    // The size from the layout, kept to tell when the label is fitted.
    const QSize designed = sized->size();
    QCOMPARE(sized->fontInfo().pixelSize(), 12);
    form->ensurePolished();
    QCOMPARE(sized->size(), designed);
    form->show();
    QVERIFY(sized->size() != designed);
    QCOMPARE(sized->fontInfo().pixelSize(), 19);
    QCOMPARE(sized->fontInfo().family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    QCOMPARE(sized->size(), sized->sizeHint());
    // Wider than the same text in the application's font, so the label was measured in its own
    // larger font.
    QVERIFY(sized->width() > QFontMetrics(QApplication::font()).horizontalAdvance(sized->text()));
    // The size must reach the label through its font and not through a style sheet.
    QVERIFY(sized->styleSheet().isEmpty());

    // A label that wraps keeps its size from the layout.
    auto *wrapped = control<QLabel>("l_wrapped");
    QCOMPARE(wrapped->fontInfo().pixelSize(), 21);
    QCOMPARE(wrapped->geometry(), QRect(220, 90, 70, 60));

    // Controls without one keep the application's 12 pixels.
    QCOMPARE(control<QWidget>("e_text")->fontInfo().pixelSize(), 12);
}

void TestComponents::installedFamilyIsQtsOwnChoice_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial";
    QTest::newRow("Courier New") << "Courier New";
    QTest::newRow("Times New Roman") << "Times New Roman";
    QTest::newRow("an installed family") << "DejaVu Sans";
    QTest::newRow("in other case") << "dejavu sans";
    QTest::newRow("a family nowhere") << "Torvex Keine Schrift";
}

// Naming the stand-in directly changes no font: Qt, asked for the family
// itself, ends up in the same one, upright and bold alike.
void TestComponents::installedFamilyIsQtsOwnChoice()
{
    QFETCH(QString, family);
    const QString installed = installedFamily(family);
    // Case is ignored because one row asks for a family in lower case.
    QVERIFY(QFontDatabase::families().contains(installed, Qt::CaseInsensitive));
    // "asked" carries the requested name and "named" the resolved one. With equal size and weight,
    // both must end up in the same real family.
    for (bool bold : {false, true}) {
        QFont asked(family), named(installed);
        for (QFont *font : {&asked, &named}) {
            font->setPixelSize(12);
            font->setBold(bold);
        }
        QCOMPARE(QFontInfo(named).family(), QFontInfo(asked).family());
    }
}

void TestComponents::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    // The full stop is added only where one is missing and the message is not empty; an empty
    // message leaves the two added lines after a blank start.
    QTest::newRow("full stop appended") << "Division by zero" << "Division by zero.";
    QTest::newRow("full stop kept") << "Done." << "Done.";
    QTest::newRow("empty message stays empty") << "" << "";
    QTest::newRow("conversion failure") << "\"12a\" is an invalid integer"
                                        << "\"12a\" is an invalid integer.";
}

void TestComponents::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    QCOMPARE(Application::errorReportText(message),
             firstLine + "\n\nPress OK to ignore and risk data corruption.\n"
                         "Press Abort to kill the program.");
}

void TestComponents::failingHandlerReportsAndGoesOn_data()
{
    QTest::addColumn<QString>("dismissWith");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}

void TestComponents::failingHandlerReportsAndGoesOn()
{
    QFETCH(QString, dismissWith);

    // The row picks how the box goes away. All three ways must count as ignoring the error.
    BoxWatch watch([dismissWith](QMessageBox *box) {
        if (dismissWith == "esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (dismissWith == "close")
            box->close();
        else
            BoxWatch::press(QStringLiteral("&OK"))(box);
    });
    const int result = runModal(form, [&] {
        // The message looks like markup, so the comparison below shows that it reaches the box as
        // typed, with only the full stop and the two lines added.
        control<Edit>("e_text")->setText(QStringLiteral("<b>12a</b> failed"));
        auto *fail = control<QPushButton>("b_fail");
        QTest::mouseClick(fail, Qt::LeftButton);
        // The report comes after the click has returned, so the test has to wait for it.
        QTRY_COMPARE(watch.boxes.size(), 1);

        // The reference is used only until the second failure, since appending another box can
        // move the list's elements.
        const SeenBox &box = watch.boxes.first();
        QCOMPARE(box.title, QStringLiteral("tst_components")); // the program file's name
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.owner, form->windowHandle());
        // Centred on the screen, not over the window it comes from.
        const QPoint screenCentre = form->screen()->availableGeometry().center();
        QVERIFY2((box.frameCentre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centred at %1, %2").arg(box.frameCentre.x()).arg(box.frameCentre.y())));
        // A precondition of the check above: if the window covered the screen's centre, a box
        // centred on the window could pass for one centred on the screen.
        QVERIFY2(!form->frameGeometry().contains(screenCentre), "the window must not sit at the screen's centre");
        QCOMPARE(box.text, QStringLiteral("<b>12a</b> failed.\n\nPress OK to ignore and risk data corruption.\n"
                                          "Press Abort to kill the program."));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("Abort")}));
        QCOMPARE(box.defaultButton, QStringLiteral("&OK"));

        // The loop goes on: the window stays, with its fields and focus.
        QTRY_VERIFY(!QApplication::activeModalWidget()
                    || QApplication::activeModalWidget() == form);
        QVERIFY(form->isShownModally());
        QCOMPARE(control<Edit>("e_text")->text(), QStringLiteral("<b>12a</b> failed"));
        QTRY_COMPARE(QApplication::focusWidget(), fail);
        QVERIFY(!Application::instance()->terminating());

        // A second failure must be reported like the first.
        fail->click();
        QTRY_COMPARE(watch.boxes.size(), 2);
    });
    // The window was ended by its close button, not by either failure.
    QCOMPARE(result, int(mrClose));
}

void TestComponents::abortEndsProgramWithZero()
{
    QProcess probe;
    // The probe's error output goes straight to the test's own, while standard output is collected
    // for the checks below.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe program has to lie in the same folder as this test.
    probe.start(QCoreApplication::applicationDirPath() + "/errorreport_probe");
    QVERIFY(probe.waitForFinished(30000));
    // Tells an orderly end from a crash; the exit code means something only after the former.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    // One box only, and every window destroyed on the way out.
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(output.count("box: "), 1);
    QVERIFY(output.contains("box: failure."));
    QVERIFY(output.contains("destroyed Form"));
    QVERIFY(output.contains("destroyed MainForm"));
}

// The macro creates the Application before the test object, whose opener is a widget and cannot
// exist without it.
TORVEX_TEST_MAIN(TestComponents)
#include "tst_components.moc"
