// The picture pane headless: it draws the turtle's strokes exactly as far
// as the step has come, the current call's in the highlight colour, the
// towers' discs where the moves so far put them, whether it paints the
// strokes one by one or from a raster; a click on a stroke or a disc chooses
// the call that made it; the picture saves as PNG, SVG, PDF beside the
// window, whole or, cancelled, not at all.

#include "drawingraster.h"
#include "examples.h"
#include "export.h"
#include "palette.h"
#include "picture.h"

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <thread>

namespace {

struct Shown {
    std::shared_ptr<Interpreter> interpreter;
    std::unique_ptr<InterpretedRun> run;
    std::unique_ptr<PictureModel> model;
    std::unique_ptr<Walk> walk;
};

// An example's definitions by its title, or the definitions themselves.
Shown show(const char *title, const std::string &call)
{
    const char *text = title;
    Arithmetic arithmetic = Arithmetic::Exact;
    for (const Example &e : examples())
        if (std::string(e.title) == title)
            text = e.text, arithmetic = e.arithmetic;
    TextError error;
    const auto program = parseProgram(text, &error);
    if (!program)
        qFatal("%s", error.message.c_str());
    const auto request = parseCall(*program, call, &error);
    Shown s;
    s.interpreter = std::make_shared<Interpreter>(*program, arithmetic);
    s.interpreter->run(*request);
    s.run = std::make_unique<InterpretedRun>(s.interpreter);
    s.model = std::make_unique<PictureModel>(*s.run);
    s.walk = std::make_unique<Walk>(*s.run);
    return s;
}

QPointF middle(const PicturePane &pane, const Stroke &s)
{
    return (pane.toPane(s.x1, s.y1) + pane.toPane(s.x2, s.y2)) / 2;
}

// What a save ends with, once it has: its failure, or "cancelled".
QString waitFor(PictureSave *save)
{
    QSignalSpy finished(save, &PictureSave::finished);
    if (!finished.wait(120'000))
        return "no end";
    return finished.at(0).at(1).toBool() ? "cancelled" : finished.at(0).at(0).toString();
}

// Which of the colours a pixel is nearest to: lines are smoothed at their
// edges.
QRgb at(const QImage &image, QPointF p)
{
    const QRgb seen = image.pixel(p.toPoint());
    QRgb best = 0;
    int distance = 1 << 30;
    for (const QRgb c : {colours::paper, colours::ink, colours::highlight, colours::baseFill, colours::current,
                         colours::doneFill}) {
        const int d = std::abs(qRed(c) - qRed(seen)) + std::abs(qGreen(c) - qGreen(seen)) + std::abs(qBlue(c) - qBlue(seen));
        if (d < distance)
            distance = d, best = c;
    }
    return best;
}

// What a thin line at p is drawn in: its darkest pixel near p, read as
// paper, grey ink or blue highlight (its smoothed edges are paler).
QRgb line(const QImage &image, QPointF p)
{
    QRgb darkest = colours::paper;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb c = image.pixel(p.toPoint() + QPoint(dx, dy));
            if (qRed(c) + qGreen(c) + qBlue(c) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
                darkest = c;
        }
    if (qRed(darkest) > 0xF0 && qGreen(darkest) > 0xF0 && qBlue(darkest) > 0xF0)
        return colours::paper;
    return qBlue(darkest) - qRed(darkest) > 0x30 ? colours::highlight : colours::ink;
}

} // namespace

class TestSichtPicture : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsFarAsTheStep();
    void stepsBothWays_data();
    void stepsBothWays();
    void rasterMarksExactly_data();
    void rasterMarksExactly();
    void rasterLooksPainted();
    void rasterMadeBeside();
    void clickChoosesTheCall();
    void towers();
    void saves_data();
    void saves();
    void noPicture();
    void cutDrawingSaysSo_data();
    void cutDrawingSaysSo();
    void savesLargeWhole_data();
    void savesLargeWhole();
    void cancelledSaveWritesNothing();
    void saveShowsProgressAndCancels();
};

void TestSichtPicture::drawsAsFarAsTheStep()
{
    Shown s = show("Koch-Kurve", "koch(2, 81)");
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(s.model.get(), s.walk.get());
    std::vector<Stroke> strokes;
    for (std::size_t i = 0; i < s.model->drawing().size(); ++i)
        strokes.push_back(s.model->drawing().stroke(i));
    QCOMPARE(strokes.size(), std::size_t(16));

    // Into the second koch(0, 9): its stroke made, highlighted; the first
    // in ink; the third not yet.
    Path second;
    second.push(0);
    second.push(1);
    s.walk->moveTo(second);
    pane.stepped();
    QImage image = pane.grab().toImage();
    QCOMPARE(line(image, middle(pane, strokes[1])), colours::highlight);
    QCOMPARE(line(image, middle(pane, strokes[0])), colours::ink);
    QCOMPARE(line(image, middle(pane, strokes[2])), colours::paper);

    // Back to the start: nothing drawn.
    s.walk->toStart();
    pane.stepped();
    image = pane.grab().toImage();
    for (const Stroke &k : strokes)
        QCOMPARE(line(image, middle(pane, k)), colours::paper);

    // At the end every stroke is there, the first call's: all highlighted.
    s.walk->toEnd();
    pane.stepped();
    image = pane.grab().toImage();
    for (const Stroke &k : strokes)
        QCOMPARE(line(image, middle(pane, k)), colours::highlight);
}

void TestSichtPicture::stepsBothWays_data()
{
    QTest::addColumn<int>("rasterFrom");
    QTest::newRow("painted stroke by stroke") << 1'000'000;
    QTest::newRow("from a raster") << 0;
}

// At steps on the way to the end and back again, each stroke made so far in
// ink, those of the current call's subtree in the highlight colour, the
// others not at all, however the pane paints them; the raster is brought
// from one such step to the next, not made afresh.
void TestSichtPicture::stepsBothWays()
{
    QFETCH(int, rasterFrom);
    Shown s = show("Koch-Kurve", "koch(3, 27)");
    PicturePane pane;
    pane.resize(800, 500);
    pane.setRasterFrom(std::size_t(rasterFrom));
    pane.setPicture(s.model.get(), s.walk.get());
    const Drawing &d = s.model->drawing();
    const auto wrong = [&]() -> QString {
        pane.stepped();
        const QImage image = pane.grab().toImage();
        const std::uint64_t done = s.model->done(*s.walk);
        const auto [first, end] = s.model->current(*s.walk);
        for (std::size_t i = 0; i < d.size(); ++i) {
            const std::uint64_t call = s.model->callOf(i);
            const QRgb expected = i >= done                          ? colours::paper
                                  : first <= call && call < end ? colours::highlight
                                                                 : colours::ink;
            if (line(image, middle(pane, d.stroke(i))) != expected)
                return QString("step %1: stroke %2").arg(s.walk->position().text().c_str()).arg(i);
        }
        return {};
    };
    int step = 0;
    while (s.walk->forward())
        if (++step % 5 == 0)
            QCOMPARE(wrong(), QString());
    QCOMPARE(wrong(), QString());
    while (s.walk->back())
        if (++step % 5 == 0)
            QCOMPARE(wrong(), QString());
    QCOMPARE(wrong(), QString());
}

void TestSichtPicture::rasterMarksExactly_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("call");
    // A thousand strokes in a small raster: many fall into one pixel.
    QTest::newRow("koch") << "Koch-Kurve" << "koch(5, 243)";
    // Back along each branch with the pen up: the forks visited again.
    QTest::newRow("tree") << "Baum" << "bild(7)";
}

// The raster's fast ways against the plain one: strokes [from, to) marked
// at once touch exactly the pixels that a raster of those strokes alone
// has, and ink going forward and back by any number of strokes shows what
// it shows made from nothing.
void TestSichtPicture::rasterMarksExactly()
{
    QFETCH(QString, title);
    QFETCH(QString, call);
    Shown s = show(title.toUtf8().constData(), call.toStdString());
    PictureFrame f;
    f.kind = Program::Picture::Turtle;
    f.drawing = s.model->sharedDrawing();
    const Drawing &d = *f.drawing;
    const QSize size(160, 100);
    const QTransform toPixels = fitting(f, size);
    const std::atomic<bool> never = false;
    const auto raster = DrawingRaster::build(f.drawing, toPixels, size, never);
    QVERIFY(raster);
    // White on black, so that each pixel touched, however little, is not
    // black: which pixels a raster touches does not depend on its other
    // strokes, how much it covers them does.
    const QRgb black = qRgb(0, 0, 0), white = qRgb(0xFF, 0xFF, 0xFF);
    const auto drawn = [&](const QImage &image) { return image.createMaskFromColor(black); };
    // What strokes [from, to) touch: a raster of them alone, reached with the pen up.
    const auto touched = [&](std::uint64_t from, std::uint64_t to) {
        auto part = std::make_shared<Drawing>();
        part->add(d.points()[from], false);
        for (std::uint64_t k = from; k < to; ++k)
            part->add(d.points()[k + 1], d.drawn(k));
        const auto alone = DrawingRaster::build(part, toPixels, size, never);
        QImage image = alone->blank(black);
        alone->ink(image, 0, part->size(), black, white);
        return drawn(image);
    };
    const std::uint64_t n = d.size();
    const std::pair<std::uint64_t, std::uint64_t> ranges[] = {{0, n}, {n / 3, 2 * n / 3}, {n / 2, n / 2 + 1},
                                                               {n - 7, n}, {5, n / 4 + 3}};
    for (const auto &[from, to] : ranges) {
        QImage marked = raster->blank(black);
        raster->mark(marked, from, to, black, white);
        QVERIFY2(drawn(marked) == touched(from, to), qPrintable(QString("%1 to %2").arg(from).arg(to)));
    }
    QImage inked = raster->blank(black);
    std::uint64_t at = 0;
    for (const std::uint64_t to : {n / 2, n / 3, n, std::uint64_t(1), n / 2 + 1, std::uint64_t(0), n}) {
        raster->ink(inked, at, to, black, white);
        at = to;
        QImage fresh = raster->blank(black);
        raster->ink(fresh, 0, to, black, white);
        QVERIFY2(inked == fresh, qPrintable(QString("ink to %1").arg(to)));
        QVERIFY2(drawn(inked) == touched(0, to), qPrintable(QString("ink to %1").arg(to)));
    }
}

// A dense drawing from the raster looks as it does painted stroke by
// stroke: at steps on the way, every pixel drawn in ink or highlight in one
// has one drawn alike at most a pixel away in the other.
void TestSichtPicture::rasterLooksPainted()
{
    Shown s = show("Koch-Kurve", "koch(6, 729)");
    PicturePane painted, rastered;
    for (PicturePane *pane : {&painted, &rastered}) {
        pane->resize(800, 500);
        pane->setPicture(s.model.get(), s.walk.get());
    }
    painted.setRasterFrom(1'000'000);
    rastered.setRasterFrom(0);
    // Paper, ink or highlight, by how much of each channel the line takes
    // from the paper: the grey ink as much of each, the blue far more red.
    const auto kind = [](QRgb c) {
        const int red = 0xFF - qRed(c), blue = 0xFF - qBlue(c);
        if (red < 0x17 && 0xFF - qGreen(c) < 0x17 && blue < 0x17)
            return 0;
        return (red - blue) * 4 > red ? 2 : 1;
    };
    const auto unmatched = [&](const QImage &a, const QImage &b) {
        int drawn = 0, alone = 0;
        for (int y = 1; y < a.height() - 1; ++y)
            for (int x = 1; x < a.width() - 1; ++x) {
                const int k = kind(a.pixel(x, y));
                if (k == 0)
                    continue;
                ++drawn;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = kind(b.pixel(x + dx, y + dy)) == k;
                alone += !near;
            }
        return drawn > 0 ? double(alone) / drawn : 1.0;
    };
    const std::uint64_t steps = *s.walk->steps().small();
    // The middle step inside a deep call, marked wide; the others in shallow
    // ones or at the end, thousands of strokes marked as fine lines.
    for (const std::uint64_t step : {steps / 5, steps / 2, steps * 4 / 5, steps}) {
        s.walk->moveToStep(step);
        const QImage a = painted.grab().toImage(), b = rastered.grab().toImage();
        QVERIFY2(unmatched(a, b) < 0.005 && unmatched(b, a) < 0.005,
                 qPrintable(QString("step %1: %2, %3").arg(step).arg(unmatched(a, b)).arg(unmatched(b, a))));
    }
}

// A raster of millions of pixels drawn is made beside the window; one for
// a size no longer wanted is dropped for the new one, which then shows the
// step.
void TestSichtPicture::rasterMadeBeside()
{
    // Rays across the picture, thousands of them.
    Shown s = show("strahlen(n) = vor(100) dann drehe(179) falls n = 0; strahlen(n − 1) dann strahlen(n − 1) sonst",
                   "strahlen(14)");
    const Drawing &d = s.model->drawing();
    PicturePane pane;
    pane.setRasterFrom(0);
    pane.resize(600, 400);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->toEnd();
    pane.grab();
    QVERIFY(pane.preparing());
    pane.resize(800, 500);
    pane.grab();
    QVERIFY(pane.preparing());
    QTRY_VERIFY_WITH_TIMEOUT(!pane.preparing(), 120'000);
    // At the end every stroke is the first call's: marked. (Away from its
    // ends, where the turtle stands.)
    const std::size_t some[] = {d.size() / 4, d.size() / 2, d.size() * 3 / 4};
    QImage image = pane.grab().toImage();
    QCOMPARE(image.size(), QSize(800, 500));
    for (const std::size_t i : some)
        QCOMPARE(line(image, middle(pane, d.stroke(i))), colours::highlight);
    s.walk->toStart();
    pane.stepped();
    image = pane.grab().toImage();
    for (const std::size_t i : some)
        QCOMPARE(line(image, middle(pane, d.stroke(i))), colours::paper);
}

void TestSichtPicture::clickChoosesTheCall()
{
    Shown s = show("Koch-Kurve", "koch(2, 81)");
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->toEnd();
    QSignalSpy chosen(&pane, &PicturePane::callChosen);
    const Stroke sixth = s.model->drawing().stroke(5);
    QTest::mouseClick(&pane, Qt::LeftButton, {}, middle(pane, sixth).toPoint());
    QCOMPARE(chosen.count(), 1);
    const Path way = chosen.at(0).at(0).value<Path>();
    // koch(2) → second koch(1) → second koch(0)
    Path expected;
    expected.push(1);
    expected.push(1);
    QCOMPARE(way, expected);

    // Where nothing is drawn yet, a click chooses nothing.
    s.walk->toStart();
    pane.stepped();
    QTest::mouseClick(&pane, Qt::LeftButton, {}, middle(pane, sixth).toPoint());
    QCOMPARE(chosen.count(), 1);
}

void TestSichtPicture::towers()
{
    Shown s = show("Türme von Hanoi: die Züge", "hanoi(3, 1, 3, 2)");
    PicturePane pane;
    pane.resize(900, 400);
    pane.setPicture(s.model.get(), s.walk.get());
    QSignalSpy chosen(&pane, &PicturePane::callChosen);
    // Before a move, three discs on peg 1, none moved: a click chooses nothing.
    s.walk->forward();
    pane.stepped();
    const double column = pane.width() / 3.0;
    QImage image = pane.grab().toImage();
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(int(column / 2), pane.height() - 40));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(at(image, QPointF(column / 2 + column * 0.4, pane.height() - 40)), colours::baseFill); // widest disc

    // After all moves, the discs on peg 3; the widest was moved by the first call.
    s.walk->toEnd();
    pane.stepped();
    image = pane.grab().toImage();
    const QPointF widest(column * 2.5 + column * 0.4, pane.height() - 40);
    QCOMPARE(at(image, widest), colours::current); // the first call's subtree made every move
    QTest::mouseClick(&pane, Qt::LeftButton, {}, widest.toPoint());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Path>(), Path());
    // The smallest disc, on top, was last moved by the last hanoi(1, …).
    int top = pane.height() - 40;
    while (top > 0 && at(image, QPointF(column * 2.5 + 8, top - 1)) != colours::paper)
        --top;
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(int(column * 2.5) + 8, top + 3));
    QCOMPARE(chosen.count(), 2);
    const Path smallest = chosen.at(1).at(0).value<Path>();
    QCOMPARE(QString::fromStdString(s.run->text(callAt(*s.run, smallest))), QString("hanoi(1, 1, 3, 2)"));
}

void TestSichtPicture::saves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "bild.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "bild.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "bild.pdf" << QByteArray("%PDF");
}

void TestSichtPicture::saves()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    Shown s = show("Drachenkurve", "drache(8, 1)");
    PicturePane pane;
    pane.resize(640, 480);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->toEnd();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(waitFor(pane.save(path, "drache(8, 1)")), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
    QVERIFY(waitFor(pane.save(dir.filePath("bild.txt"), {})).contains("Endungen"));
}

void TestSichtPicture::noPicture()
{
    Shown s = show("Fibonacci-Zahlen", "fib(5)");
    PicturePane pane;
    pane.resize(400, 300);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->toEnd();
    QSignalSpy chosen(&pane, &PicturePane::callChosen);
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!pane.grab().isNull());
}

void TestSichtPicture::cutDrawingSaysSo_data()
{
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("said");
    QTest::newRow("all listed") << 16 << QString();
    QTest::newRow("cut") << 10 << "Gezeichnet sind nur die ersten 10 Schritte vor.";
}

// A drawing listed only in part says where it stops, in the pane and in
// what is saved of it.
void TestSichtPicture::cutDrawingSaysSo()
{
    QFETCH(int, most);
    QFETCH(QString, said);
    Shown s = show("Koch-Kurve", "koch(2, 81)");
    const PictureModel model(*s.run, std::uint64_t(most));
    QCOMPARE(model.drawing().size(), std::size_t(most));
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(&model, s.walk.get());
    s.walk->toEnd();
    QTemporaryDir dir;
    const QString path = dir.filePath("bild.svg");
    QCOMPARE(waitFor(pane.save(path, "koch(2, 81)")), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains("Schritte vor: 16 von 16"));
    QCOMPARE(svg.contains("Gezeichnet sind nur"), !said.isEmpty());
    if (!said.isEmpty())
        QVERIFY2(svg.contains(said), qPrintable(said));
}

void TestSichtPicture::savesLargeWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("svg") << "bild.svg";
    QTest::newRow("pdf") << "bild.pdf";
    QTest::newRow("png") << "bild.png";
}

// A drawing of many strokes saved whole, halfway: as SVG a line for each
// part drawn in one colour without lifting the pen, the points within a
// pixel of each other merged, not an element per stroke.
void TestSichtPicture::savesLargeWhole()
{
    QFETCH(QString, name);
    Shown s = show("Koch-Kurve", "koch(8, 6561)");
    const std::size_t strokes = s.model->drawing().size();
    QCOMPARE(strokes, std::size_t(65536));
    PicturePane pane;
    pane.resize(640, 480);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->moveToStep(*s.walk->steps().small() / 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(waitFor(pane.save(path, "koch(8, 6561)")), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    if (name.endsWith("svg")) {
        QXmlStreamReader xml(data);
        int lines = 0;
        qsizetype points = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"polyline") {
                ++lines;
                points += xml.attributes().value("points").split(u' ', Qt::SkipEmptyParts).size();
            }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(lines >= 2 && lines <= 3, qPrintable(QString::number(lines)));
        QVERIFY2(points < qsizetype(strokes / 4), qPrintable(QString::number(points)));
    } else if (name.endsWith("pdf")) {
        QVERIFY(data.startsWith("%PDF-"));
        QVERIFY(data.trimmed().endsWith("%%EOF"));
    } else {
        QImage image;
        QVERIFY(image.loadFromData(data, "PNG"));
        QCOMPARE(image.size(), QSize(1280, 960));
    }
}

namespace {

// A painting that goes on until it is told to stop.
void endless(QPainter &, QSizeF, ExportProgress &progress)
{
    while (!progress.cancel)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

// A cancelled save writes nothing: a file there before stays as it was, and
// where there was none there is none.
void TestSichtPicture::cancelledSaveWritesNothing()
{
    QTemporaryDir dir;
    const QString old = dir.filePath("alt.svg");
    {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    for (const QString &name : {old, dir.filePath("neu.pdf"), dir.filePath("neu.png")}) {
        PictureSave save(endless, QSizeF(640, 480), name, "abgebrochen");
        save.cancel();
        QCOMPARE(waitFor(&save), QString("cancelled"));
    }
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("alt"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.svg"});
}

// A save that takes a while shows how far it is in a dialog whose button
// cancels it; the dialog goes with it.
void TestSichtPicture::saveShowsProgressAndCancels()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    QTemporaryDir dir;
    auto *save = new PictureSave(endless, QSizeF(640, 480), dir.filePath("bild.svg"), "lang");
    QSignalSpy finished(save, &PictureSave::finished);
    followSave(&window, save);
    QProgressDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window.findChild<QProgressDialog *>()) && dialog->isVisible());
    QPushButton *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(finished.count() || finished.wait(10'000));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QTRY_VERIFY(!window.findChild<QProgressDialog *>());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(TestSichtPicture)
#include "tst_sicht_picture.moc"
