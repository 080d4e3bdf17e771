// The call viewer at scale: what one frame costs at 1920 × 1080 (zoom in,
// zoom out, pan, one step forward and back, each with the whole window
// redrawn) on the largest trees and chains, and the peak memory. A
// benchmark, not a test: figures on other days or machines do not compare.

#include "calltree.h"
#include "sichtwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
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

void measure(SichtWindow &window, const char *name, Function f, const char *a, const char *b, const char *way)
{
    find<QComboBox>(window, "cbBeispiel")->setCurrentIndex(int(f));
    find<QLineEdit>(window, "eA")->setText(QString::fromLatin1(a));
    find<QLineEdit>(window, "eB")->setText(QString::fromLatin1(b));
    find<QPushButton>(window, "bAnzeigen")->click();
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
    Frames zoomIn, zoomOut, pan, step;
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
    }
    std::printf("%-44s median/worst ms a frame: zoom in %5.1f/%5.1f  zoom out %5.1f/%5.1f  pan %5.1f/%5.1f  "
                "step %5.1f/%5.1f; first zooms at most %5.1f\n",
                name, zoomIn.median(), zoomIn.worst(), zoomOut.median(), zoomOut.worst(), pan.median(), pan.worst(),
                step.median(), step.worst(), first);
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
    measure(window, "Fib(40), 204,668,309 calls, 20 levels down", Function::Fib, "40", "",
            "Fib(40) → … → Fib(20)");
    measure(window, "Fib(2147483647), two billion levels down", Function::Fib, "2147483647", "",
            "Fib(2147483647) → … → Fib(5) → Fib(3)");
    measure(window, "Summe(2147483647), a chain, near its end", Function::Summe, "2147483647", "",
            "Summe(2147483647) → … → Summe(1000)");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MiB (aim: under 100 MiB)\n", usage.ru_maxrss / 1024.0);
}
