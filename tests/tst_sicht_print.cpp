// What the viewer gives to paper and to other programs: the tree and the
// picture printed (to a PDF printer), the worksheet printed as it is saved,
// the clipboard after Strg+C, the run as an animated GIF read back with
// giflib, and the help with the notation it explains.

#include "calls.h"
#include "gif.h"
#include "hilfe.h"
#include "notation.h"
#include "support.h"
#include "viewer.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gif_lib.h>

namespace {

struct Viewer : ViewerWindow {
    // Active, as the shortcuts want it.
    Viewer()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the viewer's window is not active: its shortcuts may not answer");
    }
    void showSix(Function f, const QString &a)
    {
        find<QComboBox>("cbBeispiel")->setCurrentIndex(int(f));
        find<QLineEdit>("eA")->setText(a);
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    }
    // One of the examples with actions, its own call shown.
    bool showExample(const QString &title)
    {
        auto *list = find<QComboBox>("cbBeispiel");
        list->setCurrentIndex(list->findText(title));
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !window.computing() && window.walk(); }, 20000);
    }
};

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pages(const QByteArray &pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?![A-Za-z])")));
}

// A GIF as giflib reads it, every frame in memory.
struct ReadGif {
    GifFileType *gif = nullptr;
    explicit ReadGif(const QByteArray &data)
        : m_data(data)
    {
        int error = 0;
        gif = DGifOpen(this, read, &error);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &error);
            gif = nullptr;
        }
    }
    ~ReadGif()
    {
        if (gif)
            DGifCloseFile(gif, nullptr);
    }
    // The colour of a pixel of frame `i`.
    QColor pixel(int i, int x, int y) const
    {
        const SavedImage &frame = gif->SavedImages[i];
        const ColorMapObject *map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const GifColorType c = map->Colors[frame.RasterBits[y * frame.ImageDesc.Width + x]];
        return QColor(c.Red, c.Green, c.Blue);
    }
    int delay(int i) const
    {
        GraphicsControlBlock control;
        return DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime : -1;
    }

private:
    static int read(GifFileType *gif, GifByteType *into, int length)
    {
        auto *self = static_cast<ReadGif *>(gif->UserData);
        const int n = int(std::min<qsizetype>(length, self->m_data.size() - self->m_at));
        std::memcpy(into, self->m_data.constData() + self->m_at, std::size_t(n));
        self->m_at += n;
        return n;
    }
    QByteArray m_data;
    qsizetype m_at = 0;
};

} // namespace

class TestSichtPrint : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { useTestSettings("tst_sicht_print"); }

    void gifSteps_data()
    {
        QTest::addColumn<quint64>("last");
        QTest::newRow("no step") << quint64(0);
        QTest::newRow("Fib(5)") << quint64(18);
        QTest::newRow("one frame short of the bound") << quint64(gifMostFrames - 1);
        QTest::newRow("the bound") << quint64(gifMostFrames);
        QTest::newRow("Fib(30)") << quint64(2 * 1664079);
        QTest::newRow("near 2^64") << quint64(UINT64_MAX - 1);
    }
    // Every step where there are few, else the bound's number of them from
    // the first to the last, evenly spread.
    void gifSteps()
    {
        QFETCH(quint64, last);
        const std::vector<std::uint64_t> steps = ::gifSteps(last);
        QCOMPARE(steps.size(), std::size_t(std::min<quint64>(last + 1, gifMostFrames)));
        QCOMPARE(steps.front(), 0u);
        QCOMPARE(steps.back(), last);
        const double even = double(last) / double(steps.size() - (steps.size() > 1));
        for (std::size_t i = 1; i < steps.size(); ++i) {
            QVERIFY(steps[i] > steps[i - 1]);
            QVERIFY(std::abs(double(steps[i] - steps[i - 1]) - even) <= 1 + even * 1e-9);
        }
    }

    // Frames of several colours come back from giflib as written: their
    // number, size, colours, delays and the last one held.
    void gifReadBack()
    {
        GifWriter writer(QSize(40, 30));
        const QColor colours[] = {Qt::white, QColor(30, 90, 200), QColor(220, 40, 40)};
        for (const QColor &c : colours) {
            // A frame of twice the size is scaled to the animation's.
            QImage frame(80, 60, QImage::Format_ARGB32);
            frame.fill(c);
            QPainter(&frame).fillRect(0, 0, 20, 20, Qt::black);
            QVERIFY(writer.add(frame, &c == &colours[2] ? 300 : 25));
        }
        const QByteArray data = writer.finish();
        QVERIFY(data.startsWith("GIF89a"));
        ReadGif gif(data);
        QVERIFY(gif.gif);
        QCOMPARE(gif.gif->ImageCount, 3);
        QCOMPARE(QSize(gif.gif->SWidth, gif.gif->SHeight), QSize(40, 30));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(gif.pixel(i, 30, 25), colours[i]);
            QCOMPARE(gif.pixel(i, 2, 2), QColor(Qt::black));
        }
        QCOMPARE(gif.delay(0), 25);
        QCOMPARE(gif.delay(2), 300);
        // A frame that could not be made fails the file.
        GifWriter failing(QSize(10, 10));
        QVERIFY(!failing.add(QImage(), 10));
        QVERIFY(failing.finish().isEmpty());
    }

    // Fib(5) from its first step to its last, as the window's tree shows
    // them, written beside the window; the tree's size kept.
    void gifOfRun()
    {
        Viewer v;
        v.showSix(Function::Fib, "5");
        QVERIFY(v.window.walk());
        const QString name = m_dir.filePath("fib5.gif");
        v.window.saveGif(name, false);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(name), 20000);
        ReadGif gif(contents(name));
        QVERIFY(gif.gif);
        QCOMPARE(gif.gif->ImageCount, 19); // 9 calls: the start, each call and each return
        QCOMPARE(QSize(gif.gif->SWidth, gif.gif->SHeight), v.find<QWidget>("tree")->size());
        // Steps on: the frames differ from one another.
        QVERIFY(std::memcmp(gif.gif->SavedImages[0].RasterBits, gif.gif->SavedImages[18].RasterBits,
                            std::size_t(gif.gif->SWidth * gif.gif->SHeight)) != 0);
    }

    // Choosing another example while the GIF is made stops it: no frame
    // more from the run that went, and no file.
    void gifStoppedWithTheRun()
    {
        Viewer v;
        v.showSix(Function::Fib, "12");
        const QString name = m_dir.filePath("fib12.gif");
        v.window.saveGif(name, false);
        v.find<QComboBox>("cbBeispiel")->setCurrentIndex(int(Function::Summe));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(name));
    }

    // The whole tree on one page, fitted; the towers on a second where
    // they are shown.
    void printToPdf()
    {
        Viewer v;
        v.showSix(Function::Fib, "6");
        v.keys(Qt::Key_End);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString tree = m_dir.filePath("baum.pdf");
        printer.setOutputFileName(tree);
        QCOMPARE(v.window.printTo(printer), QString());
        const QByteArray pdf = contents(tree);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pages(pdf), 1);

        QVERIFY(v.showExample(QStringLiteral("Türme von Hanoi: die Züge")));
        v.keys(Qt::Key_End);
        const QString both = m_dir.filePath("tuerme.pdf");
        printer.setOutputFileName(both);
        QCOMPARE(v.window.printTo(printer), QString());
        QCOMPARE(pages(contents(both)), 2);
    }

    // A sheet printed has the pages the saved one has.
    void worksheetPrinted()
    {
        SheetRequest request;
        request.tasks = 8;
        const Worksheet sheet = makeWorksheet(sheetSource(Function::Fib), request);
        for (const bool solution : {false, true}) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageLayout(worksheetPage());
            const QString name = m_dir.filePath(solution ? "loesung.pdf" : "blatt.pdf");
            printer.setOutputFileName(name);
            QVERIFY(paintWorksheet(printer, sheet, solution));
            const QByteArray printed = contents(name);
            QVERIFY(printed.startsWith("%PDF-"));
            QCOMPARE(pages(printed), pages(worksheetPdf(sheet, solution)));
            QVERIFY(pages(printed) >= 1);
        }
    }

    // Strg+C: the whole tree as an image and the calls as text, one line
    // each, indented by depth; in a field, the field's own text.
    void copy()
    {
        Viewer v;
        v.showSix(Function::Fib, "4");
        v.keys(Qt::Key_End);
        QGuiApplication::clipboard()->clear();
        auto *tree = v.find<QWidget>("tree");
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QVERIFY(!image.isNull());
        QCOMPARE(data->text(), QStringLiteral("Fib(4) = 3\n"
                                              "  Fib(3) = 2\n"
                                              "    Fib(2) = 1\n"
                                              "    Fib(1) = 1\n"
                                              "  Fib(2) = 1\n"));

        // A field keeps its key for its text.
        auto *field = v.find<QLineEdit>("eA");
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    // Where the picture has the focus, the picture is copied, at twice its
    // pane's pixels as a PNG would have it.
    void copyPicture()
    {
        Viewer v;
        QVERIFY(v.showExample(QStringLiteral("Türme von Hanoi: die Züge")));
        auto *picture = v.find<QWidget>("picture");
        QVERIFY(picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), picture->size() * 2);
        QVERIFY(data->text().startsWith("hanoi("));
    }

    // A run of millions of calls, and one that never ends, copy so many
    // lines and say how many calls there are.
    void copyBounded()
    {
        Viewer v;
        v.showSix(Function::Fib, "30");
        const QStringList lines = v.window.callLines(SichtWindow::mostCopiedLines);
        QCOMPARE(std::size_t(lines.size()), SichtWindow::mostCopiedLines + 1);
        QCOMPARE(lines.last(), QStringLiteral("… die ersten 2.000 von 1.664.079 Aufrufen"));
        // Down the first calls: Fib(30), Fib(29), …, each one deeper.
        QVERIFY(lines[1].startsWith("  Fib(29)"));
        QVERIFY(lines[28].startsWith(QString(56, u' ') + "Fib(2)"));

        v.showSix(Function::ggT, "2");
        v.find<QLineEdit>("eB")->setText("-4");
        QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        const QStringList endless = v.window.callLines(100);
        QCOMPARE(endless.size(), 101);
        // Deep calls stop indenting and say their depth.
        QVERIFY(endless[99].startsWith(QString(80, u' ') + "[Tiefe 100] "));
    }

    // F1 opens the help at the notation; the keys are a part of it.
    void helpOpens()
    {
        Viewer v;
        QTest::keyClick(&v.window, Qt::Key_F1);
        auto *help = v.window.findChild<HilfeWindow *>();
        QVERIFY(help && help->isVisible());
        auto *browser = help->findChild<QTextBrowser *>();
        QCOMPARE(browser->source().fragment(), QStringLiteral("schreibweise"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Strg+Rechts")));
    }

    // The help names every word of the notation, and its examples are
    // read by the notation's own reader without an error.
    void helpMatchesNotation()
    {
        for (const char *page : {":/hilfe/de.html", ":/hilfe/en.html"}) {
            const QString html = QString::fromUtf8(contents(QString::fromLatin1(page)));
            QVERIFY(!html.isEmpty());
            for (const char *word : {"falls", "sonst", "dann", "div", "mod", "und", "oder", "nicht", "wahr", "falsch",
                                     "abs", "min", "max", "ziehe", "vor", "drehe", "hebe", "senke", "zeige",
                                     "rechne mit 32 Bit", "rechne mit 64 Bit", "rechne exakt", "#", "^", "≤", "≠",
                                     "länge", "erstes", "letztes", "rest", "teil", "text", "für", " in "})
                QVERIFY2(html.contains(QString::fromUtf8(word)), word);
            const QRegularExpression pre("<pre>\\n(.*?)</pre>", QRegularExpression::DotMatchesEverythingOption);
            int examples = 0;
            for (auto m = pre.globalMatch(html); m.hasNext(); ++examples) {
                const std::string text = m.next().captured(1).toStdString();
                TextError error;
                QVERIFY2(parseProgram(text, &error), error.message.c_str());
            }
            QCOMPARE(examples, 3);
        }
    }
};

TORVEX_TEST_MAIN(TestSichtPrint)
#include "tst_sicht_print.moc"
