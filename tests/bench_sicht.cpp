// The call viewer at scale: what one frame costs at 1920 × 1080 (zoom in,
// zoom out, pan, one step forward and back, a jump to the end and back to a
// call, each with the whole window
// redrawn) on the largest trees and chains, own definitions among them, last
// one drawing four million strokes (with the time to compute them and
// prepare the picture and the window's longest wait), the peak
// memory, and playing at the fastest tempo for 20 seconds or
// TORVEX_BENCH_PLAY_SECONDS: steps a second, the longest pause and the
// memory, ten seconds at a time; saving an 8000 × 8000 view as PNG (time,
// added memory, the window's longest wait) and reading ways of 100,000 and
// 200,000 arrows. A benchmark, not a test: figures on other days or
// machines do not compare.

#include "barspane.h"
#include "calls.h"
#include "calltree.h"
#include "export.h"
#include "picture.h"
#include "sichtwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QSlider>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

template <class T>
T *find(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}

// Milliseconds per frame: the action, then the whole window drawn.
struct Frames {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double worst() { return *std::max_element(ms.begin(), ms.end()); }
};

// One of the six with its numbers.
std::function<void()> six(SichtWindow &window, Function f, const char *a, const char *b)
{
    return [&window, f, a, b] {
        find<QComboBox>(window, "cbBeispiel")->setCurrentIndex(int(f));
        find<QLineEdit>(window, "eA")->setText(QString::fromLatin1(a));
        find<QLineEdit>(window, "eB")->setText(QString::fromLatin1(b));
        find<QPushButton>(window, "bAnzeigen")->click();
    };
}

// An own definition, computed in its thread while the window goes on: the
// time to the run shown and its picture prepared, and the window's longest
// wait meanwhile.
std::function<void()> own(SichtWindow &window, const char *definitions, const char *call)
{
    return [&window, definitions, call] {
        auto *list = find<QComboBox>(window, "cbBeispiel");
        list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
        find<QPlainTextEdit>(window, "editor")->setPlainText(QString::fromUtf8(definitions));
        find<QComboBox>(window, "cbAufruf")->setEditText(QString::fromUtf8(call));
        QElapsedTimer clock, gap;
        clock.start();
        find<QPushButton>(window, "bAnzeigen")->click();
        qint64 longest = 0;
        do {
            gap.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            longest = std::max(longest, gap.elapsed());
        } while (window.computing() || find<PicturePane>(window, "picture")->preparing());
        std::printf("%s: shown after %lld ms, the window's longest wait %lld ms\n", call,
                    static_cast<long long>(clock.elapsed()), static_cast<long long>(longest));
    };
}

void measure(SichtWindow &window, const char *name, const std::function<void()> &show, const char *way)
{
    show();
    find<QLineEdit>(window, "eWeg")->setText(QString::fromUtf8(way));
    find<QPushButton>(window, "bSpringen")->click();
    auto *tree = find<CallTree>(window, "tree");
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&](const std::function<void()> &action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        window.render(&image);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const QPointF middle(tree->width() / 2.0, tree->height() / 2.0);
    Frames zoomIn, zoomOut, pan, step, jump;
    // The first round draws each size of text for the first time.
    double first = 0;
    for (int round = 0; round < 15; ++round) {
        const auto zoom = [&](double factor, Frames &into) {
            const double ms = frame([&] { tree->zoomAt(factor, middle); });
            if (round)
                into.add(ms);
            else
                first = std::max(first, ms);
        };
        for (int k = 0; k < 4; ++k)
            zoom(1.25, zoomIn);
        for (int k = 0; k < 8; ++k)
            zoom(0.8, zoomOut);
        for (int k = 0; k < 4; ++k)
            zoom(1.25, zoomIn);
        for (int k = 0; k < 4; ++k)
            pan.add(frame([&] { tree->panBy({k % 2 ? -40.0 : 40.0, 25}); }));
        step.add(frame([&] { find<QPushButton>(window, "bVor")->click(); }));
        step.add(frame([&] { find<QPushButton>(window, "bZurueck")->click(); }));
        // To the end and back to the way.
        jump.add(frame([&] { find<QPushButton>(window, "bEnde")->click(); }));
        jump.add(frame([&] { find<QPushButton>(window, "bSpringen")->click(); }));
    }
    std::printf("%-44s median/worst ms a frame: zoom in %5.1f/%5.1f  zoom out %5.1f/%5.1f  pan %5.1f/%5.1f  "
                "step %5.1f/%5.1f  jump %5.1f/%5.1f; first zooms at most %5.1f\n",
                name, zoomIn.median(), zoomIn.worst(), zoomOut.median(), zoomOut.worst(), pan.median(), pan.worst(),
                step.median(), step.worst(), jump.median(), jump.worst(), first);
}

// The bars of a long list: a run whose first call gives n numbers, made by
// halves, at its end and a step back and forth there (the whole window
// drawn), and the pane alone drawing the list and its sorted copy as merge
// sort's last return shows them.
void bars(SichtWindow &window, int n)
{
    const QString call = QStringLiteral("zahlen(1, %1)").arg(n);
    const QByteArray name = call.toUtf8();
    own(window,
        "zahlen(a, b) = [] falls a > b; [(a · 7919) mod 10007] falls a = b\n"
        "    = zahlen(a, (a + b) div 2) + zahlen((a + b) div 2 + 1, b) sonst\n",
        name.constData())();
    auto *pane = find<BarsPane>(window, "bars");
    if (!pane->isVisible()) {
        std::printf("%s: no bars shown\n", name.constData());
        return;
    }
    find<QPushButton>(window, "bEnde")->click();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    Frames steps, alone;
    for (int round = 0; round < 20; ++round)
        for (const char *key : {"bZurueck", "bVor"}) {
            const auto start = std::chrono::steady_clock::now();
            find<QPushButton>(window, key)->click();
            window.render(&image);
            steps.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    BarsShown sorted = pane->shown();
    if (!sorted.rows.empty()) {
        BarsRow input = sorted.rows.back();
        std::sort(sorted.rows.back().heights.begin(), sorted.rows.back().heights.end());
        sorted.rows.insert(sorted.rows.begin(), input);
    }
    QImage paneImage(pane->size(), QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        QPainter p(&paneImage);
        paintBars(p, QSizeF(pane->size()), sorted, pane->unit());
        p.end();
        alone.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%-44s median/worst ms a frame: step at the end %5.1f/%5.1f; the pane alone, list and sorted "
                "%5.1f/%5.1f\n",
                qPrintable(QStringLiteral("bars of %1 numbers").arg(n)), steps.median(), steps.worst(),
                alone.median(), alone.worst());
}

// Resident memory now, in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

void play(SichtWindow &window, int seconds)
{
    find<QComboBox>(window, "cbBeispiel")->setCurrentIndex(int(Function::Fib));
    find<QLineEdit>(window, "eA")->setText(QStringLiteral("30"));
    find<QPushButton>(window, "bAnzeigen")->click();
    auto *tempo = find<QSlider>(window, "sTempo");
    tempo->setValue(tempo->maximum());
    find<QPushButton>(window, "bAbspielen")->click();
    QElapsedTimer clock, sinceStep;
    clock.start();
    sinceStep.start();
    QEventLoop playing;
    std::uint64_t last = 0, atWindow = 0;
    qint64 longest = 0, windowStart = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const std::uint64_t now = window.walk()->position().small().value_or(0);
        if (now != last) {
            longest = std::max(longest, sinceStep.restart());
            last = now;
        }
        if (clock.elapsed() - windowStart >= 10000) {
            const double span = double(clock.elapsed() - windowStart) / 1000;
            std::printf("  playing Fib(30) at %s, %3llds: %6.0f steps/s, longest pause %3lld ms, %5.1f MiB\n",
                        qPrintable(find<QLabel>(window, "lTempo")->text()), clock.elapsed() / 1000,
                        double(now - atWindow) / span, longest, residentMiB());
            windowStart = clock.elapsed();
            atWindow = now;
            longest = 0;
        }
        if (clock.elapsed() >= seconds * 1000LL)
            playing.quit();
    });
    poll.start(2);
    // A loop of its own: quitting the application would close the window,
    // which asks first whether to save the own definitions typed above.
    playing.exec();
}

// Hostile own definitions: the run cancelled after `cancelMs` (or left to
// end where that is 0), the stopped run shown and stepped on. The longest
// the window went without handling events, from the click to the last step,
// is what a user would feel.
void hostile(SichtWindow &window, const char *name, const char *definitions, const char *call, int cancelMs)
{
    auto *list = find<QComboBox>(window, "cbBeispiel");
    list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
    find<QPlainTextEdit>(window, "editor")->setPlainText(QString::fromUtf8(definitions));
    find<QComboBox>(window, "cbAufruf")->setEditText(QString::fromUtf8(call));
    QElapsedTimer clock, gap;
    qint64 longest = 0, cancelledAt = -1;
    const auto turn = [&] {
        gap.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
        longest = std::max(longest, gap.elapsed());
    };
    clock.start();
    find<QPushButton>(window, "bAnzeigen")->click();
    do {
        turn();
        if (cancelMs > 0 && cancelledAt < 0 && clock.elapsed() >= cancelMs) {
            cancelledAt = clock.elapsed();
            find<QPushButton>(window, "bAbbrechen")->click();
        }
    } while (window.computing());
    const qint64 shown = clock.elapsed();
    qint64 slowestStep = 0;
    for (const char *button : {"bVor", "bVor", "bZurueck", "bEnde", "bAnfang"}) {
        QElapsedTimer step;
        step.start();
        if (auto *b = find<QPushButton>(window, button); b && b->isEnabled())
            b->click();
        turn();
        slowestStep = std::max(slowestStep, step.elapsed());
    }
    std::printf("%-44s shown after %6lld ms%s, slowest step %5lld ms, the window's longest wait %5lld ms, %6.1f MiB\n"
                "    %s\n",
                name, static_cast<long long>(shown),
                cancelledAt >= 0 ? qPrintable(QStringLiteral(" (%1 ms after cancel)").arg(shown - cancelledAt)) : "",
                static_cast<long long>(slowestStep), static_cast<long long>(longest), residentMiB(),
                qPrintable(find<QLabel>(window, "lBanner") ? find<QLabel>(window, "lBanner")->text().left(110)
                                                            : QString()));
}

void hostileInputs(SichtWindow &window)
{
    std::string terms = "g(n) = 0";
    for (int i = 0; i < 400; ++i)
        terms += " + (3^1300000 · 3^1300000) div 3^1300000";
    static const std::string manyTerms = terms;
    hostile(window, "huge powers, cancelled at 3 s", "f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst",
            "f(3000)", 3000);
    hostile(window, "400 huge divisions in a body, cancelled at 3 s", manyTerms.c_str(), "g(1)", 3000);
    hostile(window, "huge powers, ended", "f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst", "f(60)", 0);
    hostile(window, "f(n) = f(n + 1)", "f(n) = f(n + 1)", "f(0)", 5000);
    hostile(window, "fak(-1)", "fak(n) = 1 falls n = 0; n · fak(n − 1) sonst", "fak(-1)", 5000);
    hostile(window, "deep chain s(10^9), cancelled at 5 s", "s(n) = 0 falls n = 0; n + s(n − 1) sonst",
            "s(1000000000)", 5000);
    std::string tower = "f(n) = 2";
    while (tower.size() < 195 * 1024)
        tower += "^2";
    static const std::string longText = tower;
    hostile(window, "a text of 195 KiB, read", longText.c_str(), "f(1)", 0);
    // The stopped run dropped for a small one: its memory goes back.
    hostile(window, "then s(10)", "s(n) = 0 falls n = 0; n + s(n − 1) sonst", "s(10)", 0);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("    two seconds later: %.1f MiB\n", residentMiB());
}

// Saves the view at 8000 × 8000 as PNG while a timer counts how long the
// window went without handling an event.
void savePng(SichtWindow &window)
{
    find<QComboBox>(window, "cbBeispiel")->setCurrentIndex(int(Function::Fib));
    find<QLineEdit>(window, "eA")->setText(QStringLiteral("30"));
    find<QPushButton>(window, "bAnzeigen")->click();
    auto *tree = find<CallTree>(window, "tree");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock, sinceTick;
    qint64 longest = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    poll.start(10);
    clock.start();
    sinceTick.start();
    const QString error = exportPicture([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); },
                                        QSizeF(8000, 8000), ExportFormat::Png, QStringLiteral("/tmp/bench_sicht.png"),
                                        QStringLiteral("Fib(30)"));
    const qint64 ms = clock.elapsed();
    longest = std::max(longest, sinceTick.elapsed());
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("PNG of an 8000 x 8000 view: %lld ms, peak memory up by %.1f MiB, window's longest wait %lld ms%s\n",
                ms, double(after.ru_maxrss - before.ru_maxrss) / 1024, longest,
                error.isEmpty() ? "" : qPrintable(" – " + error));
    QFile::remove(QStringLiteral("/tmp/bench_sicht.png"));
}

void parseWays()
{
    const Run run(Input{Function::Fib, 2147483647, 0});
    for (int arrows : {100000, 200000}) {
        std::string way = "Fib(2147483647)";
        for (int k = 1; k <= arrows; ++k)
            way += " → Fib(" + std::to_string(2147483647 - k) + ")";
        const auto start = std::chrono::steady_clock::now();
        const auto path = parsePath(run, way, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("a way of %d arrows read in %.1f ms%s\n", arrows, ms, path ? "" : " (refused)");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SichtWindow window;
    window.resize(1920, 1080);
    window.show();
    // bench_sicht bars: only the bars of long lists.
    if (argc > 1 && std::string(argv[1]) == "bars") {
        bars(window, 10'000);
        bars(window, 100'000);
        return 0;
    }
    // bench_sicht hostile: only the hostile inputs.
    if (argc > 1 && std::string(argv[1]) == "hostile") {
        hostileInputs(window);
        return 0;
    }
    measure(window, "Fib(40), 204,668,309 calls, 20 levels down", six(window, Function::Fib, "40", ""),
            "Fib(40) → … → Fib(20)");
    measure(window, "Fib(2147483647), two billion levels down", six(window, Function::Fib, "2147483647", ""),
            "Fib(2147483647) → … → Fib(5) → Fib(3)");
    measure(window, "Summe(2147483647), a chain, near its end", six(window, Function::Summe, "2147483647", ""),
            "Summe(2147483647) → … → Summe(1000)");
    measure(window, "own chain s(1000000), the memo beside",
            own(window, "s(n) = 0 falls n = 0; n + s(n − 1) sonst", "s(1000000)"), "s(1000000) → … → s(1000)");
    measure(window, "own fib(100), 7·10^20 calls, 30 levels down",
            own(window, "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst", "fib(100)"),
            "fib(100) → … → fib(70)");
    parseWays();
    const int seconds = qEnvironmentVariableIntValue("TORVEX_BENCH_PLAY_SECONDS");
    play(window, seconds > 0 ? seconds : 20);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MiB (aim: under 100 MiB)\n", usage.ru_maxrss / 1024.0);
    hostileInputs(window);
    // Last, as they take more memory than the rest: a drawing's four million
    // strokes and its raster.
    measure(window, "own koch(12, 300), four million strokes drawn",
            own(window,
                "koch(n, l) = vor(l) falls n = 0; koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) "
                "dann drehe(−120) dann koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) sonst",
                "koch(12, 300)"),
            "koch(12, 300) → koch(11, 100) → koch(10, 100/3)");
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory with the drawing: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    savePng(window);
}
