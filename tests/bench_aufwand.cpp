// The cost window's GUI thread under own definitions that take long to
// count: how long the key "Aufwand …" holds the GUI thread, the longest the
// event loop then goes without turning while the window finds and counts,
// how long until the counts are there, and how soon closing the cost window
// or the main window ends the work. A benchmark, not a test: figures on
// other days or machines do not compare.

#include "application.h"
#include "aufwand.h"
#include "editor.h"
#include "sichtwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The longest the event loop went without a tick of a 10 ms timer.
struct Watch {
    QTimer timer;
    Clock::time_point last = Clock::now();
    Clock::duration longest{};

    Watch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        timer.start();
    }
    void tick()
    {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    void restart()
    {
        tick();
        longest = {};
    }
};

// Turns the event loop until `done` or `most` seconds have passed; false then.
bool waitFor(const std::function<bool()> &done, double most)
{
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(most));
    while (!done()) {
        if (Clock::now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

template <class T>
T *find(QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

void measure(const char *name, const std::string &definitions, const char *call, double most)
{
    std::printf("%s: %s\n", name, call);
    auto window = std::make_unique<SichtWindow>();
    window->show();
    auto *list = find<QComboBox>(*window, "cbBeispiel");
    list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
    find<DefinitionEditor>(*window, "editor")->setPlainText(QString::fromStdString(definitions));
    find<QComboBox>(*window, "cbAufruf")->setEditText(QString::fromLatin1(call));
    find<QPushButton>(*window, "bAnzeigen")->click();
    if (!waitFor([&] { return !window->computing(); }, 120)) {
        std::printf("  the run itself did not end\n");
        return;
    }
    Watch watch;
    auto *costKey = find<QPushButton>(*window, "bAufwand");

    // Opened, found and counted to the end.
    waitFor([] { return false; }, 0.1);
    watch.restart();
    auto start = Clock::now();
    costKey->click();
    const double click = seconds(Clock::now() - start);
    auto *cost = window->findChild<AufwandWindow *>();
    const bool ended = waitFor([&] { return !cost->counting(); }, most);
    watch.tick();
    std::printf("  key held the GUI thread %.3f s; counted %s after %.1f s, %d lines; event loop's longest pause "
                "%.3f s\n",
                click, ended ? "to the end" : "NOT to the end", seconds(Clock::now() - start),
                int(cost->csv().size()) - 1, seconds(watch.longest));
    if (!ended)
        cost->cancel();
    waitFor([&] { return !cost->counting(); }, 600);

    // Closed after a second of work.
    costKey->click();
    waitFor([] { return false; }, 1);
    watch.restart();
    start = Clock::now();
    cost->close();
    waitFor([&] { return !cost->counting(); }, 600);
    watch.tick();
    std::printf("  closed while counting: the work ended %.3f s later; event loop's longest pause %.3f s; says "
                "\"%s\"\n",
                seconds(Clock::now() - start), seconds(watch.longest),
                qPrintable(find<QLabel>(*cost, "lHinweis")->text().section(u'\n', 0, 0).left(60)));

    // The main window gone after a second of work.
    costKey->click();
    waitFor([] { return false; }, 1);
    start = Clock::now();
    window.reset();
    std::printf("  main window gone while counting: its destructor took %.3f s\n", seconds(Clock::now() - start));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    const std::string power = "f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst";
    std::string many = "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n";
    for (int i = 1; i <= 30; ++i)
        many += "g" + std::to_string(i) + "(n) = g" + std::to_string(i) + "(n + 1)\n";
    const std::string ackermann = "ack(m, n) = n + 1                       falls m = 0\n"
                                  "          = ack(m − 1, 1)               falls n = 0\n"
                                  "          = ack(m − 1, ack(m, n − 1))   sonst\n";
    measure("a huge power in each call", power, "f(30)", 300);
    measure("30 definitions that never end beside fib", many, "fib(10)", 300);
    measure("Ackermann", ackermann, "ack(4, 1)", 300);
    return 0;
}
