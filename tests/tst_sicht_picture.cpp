// The picture pane headless: it draws the turtle's strokes exactly as far
// as the step has come, the current call's in the highlight colour, the
// towers' discs where the moves so far put them; a click on a stroke or a
// disc chooses the call that made it; the picture saves as PNG, SVG, PDF.

#include "examples.h"
#include "palette.h"
#include "picture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Shown {
    std::shared_ptr<Interpreter> interpreter;
    std::unique_ptr<InterpretedRun> run;
    std::unique_ptr<PictureModel> model;
    std::unique_ptr<Walk> walk;
};

Shown show(const char *title, const std::string &call)
{
    for (const Example &e : examples())
        if (std::string(e.title) == title) {
            TextError error;
            const auto program = parseProgram(e.text, &error);
            const auto request = parseCall(*program, call, &error);
            Shown s;
            s.interpreter = std::make_shared<Interpreter>(*program, e.arithmetic);
            s.interpreter->run(*request);
            s.run = std::make_unique<InterpretedRun>(s.interpreter);
            s.model = std::make_unique<PictureModel>(*s.run);
            s.walk = std::make_unique<Walk>(*s.run);
            return s;
        }
    qFatal("no example %s", title);
}

QPointF middle(const PicturePane &pane, const Stroke &s)
{
    return (pane.toPane(s.x1, s.y1) + pane.toPane(s.x2, s.y2)) / 2;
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
    void clickChoosesTheCall();
    void towers();
    void saves_data();
    void saves();
    void noPicture();
    void cutDrawingSaysSo_data();
    void cutDrawingSaysSo();
};

void TestSichtPicture::drawsAsFarAsTheStep()
{
    Shown s = show("Koch-Kurve", "koch(2, 81)");
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(s.model.get(), s.walk.get());
    const auto &strokes = s.model->strokes();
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

void TestSichtPicture::clickChoosesTheCall()
{
    Shown s = show("Koch-Kurve", "koch(2, 81)");
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(s.model.get(), s.walk.get());
    s.walk->toEnd();
    QSignalSpy chosen(&pane, &PicturePane::callChosen);
    const Stroke &sixth = s.model->strokes()[5];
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
    QCOMPARE(pane.saveTo(path, "drache(8, 1)"), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
    QVERIFY(pane.saveTo(dir.filePath("bild.txt"), {}).contains("Endungen"));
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
    QCOMPARE(model.strokes().size(), std::size_t(most));
    PicturePane pane;
    pane.resize(800, 500);
    pane.setPicture(&model, s.walk.get());
    s.walk->toEnd();
    QTemporaryDir dir;
    const QString path = dir.filePath("bild.svg");
    QCOMPARE(pane.saveTo(path, "koch(2, 81)"), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains("Schritte vor: 16 von 16"));
    QCOMPARE(svg.contains("Gezeichnet sind nur"), !said.isEmpty());
    if (!said.isEmpty())
        QVERIFY2(svg.contains(said), qPrintable(said));
}

QTEST_MAIN(TestSichtPicture)
#include "tst_sicht_picture.moc"
