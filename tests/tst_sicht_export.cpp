// Saving what the call viewer draws: each format read back as another
// program would read it, the picture placed on its page, a folder that is
// not there, and a disk that fills up while the file is written.

#include "export.h"
#include "support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

// While it lives, no file of this process grows past `bytes`: a write beyond
// fails as on a full disk, the same on every machine.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int);
};

// A box and its caption, as the tree draws a call, and a line to its child.
void drawCall(QPainter &p, QSizeF size)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(30, 90, 200));
    p.drawRect(QRectF(10, 10, 60, 30));
    p.drawText(QRectF(10, 10, 60, 30), Qt::AlignCenter, QStringLiteral("Fib(5)"));
    p.drawLine(QPointF(40, 40), QPointF(size.width() - 20, size.height() - 10));
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(ExportFormat)
Q_DECLARE_METATYPE(std::optional<ExportFormat>)

class TestSichtExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(ExportFormat format, const QString &name)
    {
        const QString fileName = m_dir.filePath(name);
        const QString error = exportPicture(drawCall, {200, 100}, format, fileName, QStringLiteral("Fib(5) – Aufrufe"));
        return error.isEmpty() ? fileName : QString();
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<std::optional<ExportFormat>>("format");
        QTest::newRow("png") << "baum.png" << std::optional(ExportFormat::Png);
        QTest::newRow("upper case") << "/tmp/BAUM.PNG" << std::optional(ExportFormat::Png);
        QTest::newRow("svg") << "a.b.Svg" << std::optional(ExportFormat::Svg);
        QTest::newRow("pdf") << "Blatt.pdf" << std::optional(ExportFormat::Pdf);
        QTest::newRow("text") << "aufrufe.txt" << std::optional(ExportFormat::Text);
        QTest::newRow("other suffix") << "baum.jpg" << std::optional<ExportFormat>();
        QTest::newRow("suffix before the last") << "baum.png.bak" << std::optional<ExportFormat>();
        QTest::newRow("name only") << "png" << std::optional<ExportFormat>();
        QTest::newRow("folder with a suffix") << "bilder.png/baum" << std::optional<ExportFormat>();
    }
    void formats()
    {
        QFETCH(QString, fileName);
        QFETCH(std::optional<ExportFormat>, format);
        QCOMPARE(formatOf(fileName), format);
    }

    void png()
    {
        const QString fileName = write(ExportFormat::Png, "baum.png");
        QVERIFY(!fileName.isEmpty());
        QImage image(fileName);
        QCOMPARE(image.size(), QSize(400, 200));
        // Inside the box, at twice its logical place; far from anything drawn.
        QCOMPARE(image.pixelColor(60, 30).blue(), 200);
        QVERIFY(image.pixelColor(60, 30).red() < 60);
        QCOMPARE(image.pixelColor(380, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(10, 190), QColor(Qt::white));
        // The line reaches the far corner, drawn in logical coordinates.
        QVERIFY(image.pixelColor(359, 179).lightness() < 128);
    }

    // A view too large for twice its pixels is saved with as many as the
    // bound allows, its shape kept and drawn to the far corner; the window
    // goes on answering while it is drawn and encoded.
    void largeView()
    {
        const QSizeF size(8000, 6000);
        bool ticked = false, tickedWhileDrawing = false;
        QTimer::singleShot(0, [&] { ticked = true; });
        const auto paint = [&](QPainter &p, QSizeF size) {
            tickedWhileDrawing = tickedWhileDrawing || ticked;
            drawCall(p, size);
        };
        const QString fileName = m_dir.filePath("gross.png");
        QCOMPARE(exportPicture(paint, size, ExportFormat::Png, fileName, "groß"), QString());
        QVERIFY(tickedWhileDrawing);
        const QImage image(fileName);
        QVERIFY(!image.isNull());
        QVERIFY(qint64(image.width()) * image.height() <= qint64(pngMostPixels));
        QVERIFY(qint64(image.width()) * image.height() > qint64(pngMostPixels * 0.99));
        QVERIFY(qAbs(double(image.width()) / image.height() - size.width() / size.height()) < 0.001);
        // The line to the far corner, past the first band.
        const double scale = image.width() / size.width();
        const QPointF end(size.width() - 20, size.height() - 10), near = end + (QPointF(40, 40) - end) * 0.001;
        int darkest = 255;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                darkest = std::min(darkest, image.pixelColor(qRound(near.x() * scale) + dx, qRound(near.y() * scale) + dy)
                                                .lightness());
        QVERIFY(darkest < 128);
    }

    void svg()
    {
        const QString fileName = write(ExportFormat::Svg, "baum.svg");
        QVERIFY(!fileName.isEmpty());
        QXmlStreamReader xml(contents(fileName));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"svg");
        QCOMPARE(xml.attributes().value("viewBox"), u"0 0 200 100");
        QString title;
        QStringList texts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"title")
                title = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"text")
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(title, "Fib(5) – Aufrufe");
        QCOMPARE(texts, QStringList{"Fib(5)"});
    }

    // The painting gets a painter as a view's own paint event would: the
    // application's font, and point sizes as large beside the boxes as on
    // screen, whatever the format's own resolution.
    void painterAsOnScreen_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::newRow("png") << ExportFormat::Png;
        QTest::newRow("svg") << ExportFormat::Svg;
        QTest::newRow("pdf") << ExportFormat::Pdf;
    }
    void painterAsOnScreen()
    {
        QFETCH(ExportFormat, format);
        const QFont points(QStringLiteral("Liberation Sans"), 9);
        QFont given;
        qreal height = 0;
        const auto paint = [&](QPainter &p, QSizeF size) {
            given = p.font();
            height = QFontMetricsF(points, p.device()).height();
            drawCall(p, size);
        };
        QCOMPARE(exportPicture(paint, {200, 100}, format, m_dir.filePath("schrift"), "Titel"), QString());
        QCOMPARE(given, QApplication::font());
        QCOMPARE(height, QFontMetricsF(points).height());
    }

    // One A4 page, turned to suit the picture, which fills it below the
    // title as far as its shape allows.
    void pdf_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSize>("page");
        QTest::newRow("wide") << QSizeF(900, 300) << QSize(842, 595);
        QTest::newRow("tall") << QSizeF(300, 900) << QSize(595, 842);
        QTest::newRow("square") << QSizeF(400, 400) << QSize(595, 842);
        QTest::newRow("small") << QSizeF(40, 30) << QSize(842, 595);
    }
    void pdf()
    {
        QFETCH(QSizeF, size);
        QFETCH(QSize, page);
        QRectF placed, area;
        const auto paint = [&](QPainter &p, QSizeF size) {
            placed = p.transform().mapRect(QRectF(QPointF(), size));
            area = QRectF(0, 0, p.device()->width(), p.device()->height());
            drawCall(p, size);
        };
        const QString fileName = m_dir.filePath("blatt.pdf");
        QCOMPARE(exportPicture(paint, size, ExportFormat::Pdf, fileName, "Fib(5)"), QString());

        QVERIFY(placed.top() > 10); // below the title
        QVERIFY(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(placed));
        QVERIFY(qFuzzyCompare(placed.width() / placed.height(), size.width() / size.height()));
        QVERIFY(qFuzzyCompare(placed.width(), area.width()) || qFuzzyCompare(placed.bottom(), area.bottom()));

        const QString text = QString::fromLatin1(contents(fileName));
        QVERIFY(text.startsWith("%PDF-"));
        QCOMPARE(text.count(QRegularExpression("/Type\\s*/Page(?![A-Za-z])")), 1);
        const auto boxes = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]");
        auto match = boxes.globalMatch(text);
        QVERIFY(match.hasNext());
        while (match.hasNext()) {
            const auto box = match.next();
            QCOMPARE(QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())), page);
        }
    }

    void text()
    {
        const QString fileName = m_dir.filePath("aufrufe.txt");
        QCOMPARE(exportText({"Fib(3) = 2", "├─ Fib(2) = 1", "", "└─ Fib(1) = 1"}, fileName), QString());
        QCOMPARE(contents(fileName), "Fib(3) = 2\n├─ Fib(2) = 1\n\n└─ Fib(1) = 1\n");
        // Over an older file, and nothing at all.
        QCOMPARE(exportText({}, fileName), QString());
        QCOMPARE(contents(fileName), QByteArray());
    }

    // Each format into a folder that is not there: a message naming the file,
    // and no file nor any leftover.
    void unwritable_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::newRow("png") << ExportFormat::Png;
        QTest::newRow("svg") << ExportFormat::Svg;
        QTest::newRow("pdf") << ExportFormat::Pdf;
        QTest::newRow("text") << ExportFormat::Text;
    }
    void unwritable()
    {
        QFETCH(ExportFormat, format);
        QTemporaryDir dir;
        const QString fileName = dir.filePath("fehlt/baum.datei");
        const QString error = format == ExportFormat::Text
                                  ? exportText({"Fib(1) = 1"}, fileName)
                                  : exportPicture(drawCall, {200, 100}, format, fileName, "Fib(1)");
        QVERIFY(error.startsWith("Die Datei „" + QDir::toNativeSeparators(fileName) + "“ lässt sich nicht schreiben: "));
        QVERIFY(!error.endsWith(": ."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), {});
    }

    // The disk fills up while the new file is written: in the last buffer
    // emptied by the commit (a small file), in one large write, or in the
    // rename (over a folder). The old file stays byte for byte, no
    // temporary file is left, and the caller hears of it and why.
    void fullDisk_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("overFolder");
        QTest::addColumn<QString>("why"); // the system's own word for it
        const QString tooLarge = qt_error_string(EFBIG);
        QTest::newRow("small text, fails when flushed") << ExportFormat::Text << 200 << false << tooLarge;
        QTest::newRow("large text, fails when written") << ExportFormat::Text << 20000 << false << tooLarge;
        QTest::newRow("png") << ExportFormat::Png << 0 << false << tooLarge;
        QTest::newRow("svg") << ExportFormat::Svg << 0 << false << tooLarge;
        QTest::newRow("pdf") << ExportFormat::Pdf << 0 << false << tooLarge;
        QTest::newRow("rename over a folder") << ExportFormat::Text << 1 << true << QString();
    }
    void fullDisk()
    {
        QFETCH(ExportFormat, format);
        QFETCH(int, lines);
        QFETCH(bool, overFolder);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString fileName = dir.filePath("alt.datei");
        const QByteArray old(300, 'x');
        if (overFolder) {
            QVERIFY(QDir(dir.path()).mkdir("alt.datei"));
        } else {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QString error;
        {
            const FileSizeLimit full(overFolder ? RLIM_INFINITY : 256);
            error = format == ExportFormat::Text
                        ? exportText(QStringList(lines, QStringLiteral("Fib(5) = 5 und noch mehr")), fileName)
                        : exportPicture(drawCall, {200, 100}, format, fileName, "Fib(5)");
        }
        QVERIFY(error.startsWith("Die Datei „" + QDir::toNativeSeparators(fileName) + "“ lässt sich nicht schreiben: "));
        QVERIFY(!error.endsWith(": ."));
        QVERIFY2(error.contains(why), qPrintable(error));
        if (overFolder)
            QVERIFY(QFileInfo(fileName).isDir());
        else
            QCOMPARE(contents(fileName), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 {"alt.datei"});
    }

    // A picture that cannot be made leaves an existing file as it was.
    void nothingToDraw()
    {
        const QString fileName = write(ExportFormat::Png, "bleibt.png");
        const QByteArray before = contents(fileName);
        for (auto format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf}) {
            QVERIFY(!exportPicture(drawCall, {0, 100}, format, fileName, "leer").isEmpty());
            QCOMPARE(contents(fileName), before);
        }
    }
};

TORVEX_TEST_MAIN(TestSichtExport)
#include "tst_sicht_export.moc"
