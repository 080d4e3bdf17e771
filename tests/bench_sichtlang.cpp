// Own definitions at scale: the exact number of calls of naive fib(32)
// beside python3 counting the same calls by making them, and the times of
// the promised large runs, each with its peak memory (each run in a process
// of its own, so one run's memory does not hide another's). Then the
// pictures, Hanoi with 20 discs, the Koch curve at level 7 and at level 12
// (cut at four million strokes), the dragon curve folded 22 times, which
// fills its area, and two that show where the picture is still slow: a
// spiral a million calls deep, and rays across the whole picture: the
// picture opened, at random steps and while stepping, computed and painted
// at 1920 × 1080 offscreen; the Koch curve at level 12 also saved as SVG,
// PDF and PNG. A benchmark, not a test: figures on other days or machines
// do not compare.

#include "examples.h"
#include "export.h"
#include "interpreter.h"
#include "picture.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const char *fib = "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst";
// A drawing as deep as it is long: a call per stroke.
const char *spiral = "spirale(n) = 0 falls n = 0; vor(n / 1000) dann drehe(1) dann spirale(n − 1) sonst";
// Strokes across the whole picture, each pixel drawn over thousands of times.
const char *rays = "strahlen(n) = vor(100) dann drehe(179) falls n = 0; strahlen(n − 1) dann strahlen(n − 1) sonst";

struct Job {
    const char *definitions;
    const char *call;
};

// Code from class, pasted as it stands.
const char *fibPython = "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\n";
const char *ackPython = "def ack(m, n):\n    if m == 0:\n        return n + 1\n    if n == 0:\n"
                        "        return ack(m - 1, 1)\n    return ack(m - 1, ack(m, n - 1))\n";
const char *hanoiPython = "def hanoi(n, a, b, c):\n    if n == 0:\n        return\n    hanoi(n - 1, a, c, b)\n"
                          "    print(\"Scheibe\", n, \"von\", a, \"nach\", b)\n    hanoi(n - 1, c, b, a)\n";
const char *fibJava = "static int fib(int n) {\n    if (n < 2) return n;\n    return fib(n - 1) + fib(n - 2);\n}\n";
const char *ackJava = "static int ack(int m, int n) {\n    if (m == 0) return n + 1;\n"
                      "    if (n == 0) return ack(m - 1, 1);\n    return ack(m - 1, ack(m, n - 1));\n}\n";
const char *hanoiJava = "static void hanoi(int n, int a, int b, int c) {\n    if (n == 0) return;\n"
                        "    hanoi(n - 1, a, c, b);\n    System.out.println(\"Scheibe \" + n + \" von \" + a + \" nach \" + b);\n"
                        "    hanoi(n - 1, c, b, a);\n}\n";

// Divide and conquer on lists made by the definitions themselves: a
// hundred thousand numbers are no call to type.
const char *mergeSort
    = "mische(a, b) = b falls a = []; a falls b = []\n"
      "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
      "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
      "sortiere(l) = l falls länge(l) ≤ 1\n"
      "    = mische(sortiere(teil(l, 0, länge(l) div 2)), sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n"
      "liste(n) = [] falls n = 0; liste(n − 1) + [(n · 7919) mod 100003] sonst\n"
      "test(n) = sortiere(liste(n))\n";
const char *quickSort
    = "quicksort(l) = l falls länge(l) ≤ 1\n"
      "    = quicksort([x für x in rest(l) falls x < erstes(l)]) + [erstes(l)] + quicksort([x für x in rest(l) falls x ≥ erstes(l)]) sonst\n"
      "liste(n) = [] falls n = 0; liste(n − 1) + [(n · 7919) mod 100003] sonst\n"
      "test(n) = quicksort(liste(n))\n";
const char *permutations
    = "permutationen(l) = [[]] falls l = []; alle(erstes(l), permutationen(rest(l))) sonst\n"
      "alle(x, ps) = [] falls ps = []; überall(x, erstes(ps), 0) + alle(x, rest(ps)) sonst\n"
      "überall(x, p, i) = [] falls i > länge(p); [teil(p, 0, i) + [x] + teil(p, i, länge(p))] + überall(x, p, i + 1) sonst\n";
const char *mergeSortPython
    = "def sortiere(l):\n    if len(l) <= 1:\n        return l\n    m = len(l) // 2\n    a = sortiere(l[:m])\n"
      "    b = sortiere(l[m:])\n    r = []\n    i = 0\n    j = 0\n    while i < len(a) and j < len(b):\n"
      "        if a[i] <= b[j]:\n            r.append(a[i])\n            i += 1\n        else:\n"
      "            r.append(b[j])\n            j += 1\n    return r + a[i:] + b[j:]\n\n"
      "def test(n):\n    return sortiere([(k * 7919) % 100003 for k in range(1, n + 1)])\n";

// The jobs on words and lists alone: "listen".
const Job listJobs[] = {
    {mergeSort, "test(10000)"},
    {mergeSort, "test(100000)"},
    {quickSort, "test(10000)"},
    {quickSort, "test(100000)"},
    {mergeSortPython, "test(100000)"},
    {permutations, "permutationen([1, 2, 3, 4, 5, 6, 7, 8])"},
    {permutations, "permutationen([1, 2, 3, 4, 5, 6, 7, 8, 9, 10])"},
};

const Job jobs[] = {
    {fib, "fib(32)"},
    {fibPython, "fib(32)"},
    {fibJava, "fib(32)"},
    {ackPython, "ack(2, 3)"},
    {ackJava, "ack(2, 3)"},
    {hanoiPython, "hanoi(20, 1, 3, 2)"},
    {hanoiJava, "hanoi(20, 1, 3, 2)"},
    {fib, "fib(100)"},
    {"binom(n, k) = 1 falls k = 0 oder k = n; binom(n − 1, k − 1) + binom(n − 1, k) sonst", "binom(60, 30)"},
    {"ack(m, n) = n + 1 falls m = 0\n  = ack(m − 1, 1) falls n = 0\n  = ack(m − 1, ack(m, n − 1)) sonst", "ack(3, 10)"},
    {"s(n) = 0 falls n = 0; n + s(n − 1) sonst", "s(1000000)"},
};

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Parse and run, as the window will: milliseconds to the counted result.
double measure(const Job &c, std::string *summary)
{
    const auto start = std::chrono::steady_clock::now();
    const auto program = parseProgram(c.definitions, recognisedNotation(c.definitions), nullptr);
    const auto request = parseCall(*program, c.call, nullptr);
    auto interpreter = std::make_shared<Interpreter>(*program, Arithmetic::Exact);
    interpreter->run(*request);
    const InterpretedRun run(interpreter);
    const Call root = run.root();
    const std::string calls = run.calls(root).text();
    const double ms = since(start);
    *summary = "= " + run.valueText(root).value_or(interpreter->outcome().message) + ", " + calls + " Aufrufe, "
               + grouped(interpreter->distinctCalls()) + " verschiedene, Höhe " + grouped(*run.height(root));
    return ms;
}

double python(int n, std::string *count)
{
    const std::string script = "import sys\n"
                               "calls = 0\n"
                               "def fib(n):\n"
                               "    global calls\n"
                               "    calls += 1\n"
                               "    return 1 if n <= 2 else fib(n - 1) + fib(n - 2)\n"
                               "fib("
                               + std::to_string(n) + ")\nprint(calls)\n";
    const auto start = std::chrono::steady_clock::now();
    FILE *p = popen(("python3 -c '" + script + "'").c_str(), "r");
    if (!p)
        return -1;
    char line[64] = {};
    if (!fgets(line, sizeof line, p))
        line[0] = 0;
    const double ms = since(start);
    pclose(p);
    *count = line;
    while (!count->empty() && count->back() == '\n')
        count->pop_back();
    return ms;
}

// The median and the 99th percentile: on a machine shared with others the
// single worst frame is mostly another process's.
struct Figures {
    double median, worst;
};

Figures figures(std::vector<double> &ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 99 / 100]};
}

// A picture's run, as the window makes it.
struct PictureRun {
    std::shared_ptr<Interpreter> interpreter;
    std::unique_ptr<InterpretedRun> run;
};

// `title`: an example's, or the definitions themselves.
PictureRun runPicture(const char *title, const char *call)
{
    const char *definitions = title;
    for (const Example &e : examples())
        if (std::string(e.title) == title)
            definitions = e.text;
    const auto program = parseProgram(definitions, nullptr);
    const auto request = parseCall(*program, call, nullptr);
    PictureRun r;
    r.interpreter = std::make_shared<Interpreter>(*program, Arithmetic::Exact);
    r.interpreter->run(*request);
    r.run = std::make_unique<InterpretedRun>(r.interpreter);
    return r;
}

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Lets the pane take what its threads hand over until `done`.
template<class Done>
void answerUntil(const Done &done)
{
    while (!done()) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// In a process of its own: the model's making (the window makes it on the
// thread that runs the definitions), the picture opened (painted once, and
// a large drawing's raster made beside it; then opened again, the fonts
// loaded), then frames at random steps (jumps), between the middle and the
// end (where the first call's strokes, all of them, stand out) and one step
// after another, each the picture found and painted as the pane paints it;
// at most a thousand frames of each or half a minute.
void pictureBench(const char *title, const char *call)
{
    const auto start = std::chrono::steady_clock::now();
    const PictureRun r = runPicture(title, call);
    const InterpretedRun &run = *r.run;
    const double ranMs = since(start);
    const auto made = std::chrono::steady_clock::now();
    const PictureModel model(run);
    const double modelMs = since(made);

    PicturePane pane;
    pane.resize(1920, 1080);
    Walk walk(run);
    walk.toEnd();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> found, painted, frames;
    const auto frame = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        volatile std::uint64_t done = pane.frame().done;
        (void)done;
        found.push_back(since(t0));
        const auto t1 = std::chrono::steady_clock::now();
        pane.render(&image);
        painted.push_back(since(t1));
        frames.push_back(since(t0));
    };
    double firstMs = 0, rasterMs = 0, openMs = 0;
    for (int time = 0; time < 2; ++time) {
        const auto opened = std::chrono::steady_clock::now();
        pane.setPicture(&model, &walk);
        frame();
        firstMs = since(opened);
        answerUntil([&] { return !pane.preparing(); });
        rasterMs = since(opened);
        frame();
        openMs = since(opened);
    }
    found.clear(), painted.clear(), frames.clear();
    const std::uint64_t steps = *walk.steps().small();
    std::mt19937_64 random(20);
    const auto budget = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::steady_clock::now() - t < std::chrono::seconds(30);
    };
    for (const auto t = std::chrono::steady_clock::now(); frames.size() < 1000 && budget(t);) {
        walk.moveToStep(random() % (steps + 1));
        frame();
    }
    const std::size_t jumps = frames.size();
    const Figures jump = figures(frames), jumpFound = figures(found), jumpPainted = figures(painted);
    found.clear(), painted.clear(), frames.clear();
    for (const auto t = std::chrono::steady_clock::now(); frames.size() < 200 && budget(t);) {
        walk.moveToStep(frames.size() % 2 ? steps / 2 : steps);
        frame();
    }
    const std::size_t ends = frames.size();
    const Figures toEnd = figures(frames);
    found.clear(), painted.clear(), frames.clear();
    walk.moveToStep(steps / 2);
    for (const auto t = std::chrono::steady_clock::now(); frames.size() < 1000 && budget(t);) {
        walk.forward();
        frame();
    }
    const std::size_t stepped = frames.size();
    const Figures step = figures(frames);
    // A click at the end on the middle of the pane: the call found under it.
    walk.toEnd();
    std::vector<double> clicks;
    for (int i = 0; i < 20; ++i) {
        const auto t = std::chrono::steady_clock::now();
        volatile bool hit = pane.callAt(QPointF(960, 540)).has_value();
        (void)hit;
        clicks.push_back(since(t));
    }
    const Figures click = figures(clicks);
    std::printf("  %-18s %s Aufrufe, %s %s; Lauf %.0f ms, Bild vorbereitet in %.1f ms; geöffnet: erstes Bild "
                "%.1f ms, Raster fertig nach %.0f ms, Bild danach nach %.0f ms; Spitze %ld MiB\n",
                call, run.calls(run.root()).text().c_str(), grouped(model.total()).c_str(),
                model.kind() == Program::Picture::Towers ? "Züge" : "Schritte vor", ranMs, modelMs, firstMs, rasterMs,
                openMs, peakMiB());
    std::printf("    %zu Sprünge:  Bild gefunden %.3f ms (99 %%: %.3f), gemalt %.2f ms (99 %%: %.2f); "
                "ganzes Bild %.2f ms, 99 %%: %.2f ms\n",
                jumps, jumpFound.median, jumpFound.worst, jumpPainted.median, jumpPainted.worst, jump.median,
                jump.worst);
    std::printf("    %zu Sprünge zwischen Mitte und Ende: ganzes Bild %.2f ms, 99 %%: %.2f ms\n", ends, toEnd.median,
                toEnd.worst);
    std::printf("    %zu Schritte: ganzes Bild %.2f ms, 99 %%: %.2f ms; ein Klick %.1f ms\n", stepped, step.median,
                step.worst, click.median);
}

// In a process of its own: the picture at its last step saved at 1920 × 1080
// beside the window's thread, the time to the file written, its size and the
// process's peak memory.
void exportBench(const char *title, const char *call, const char *suffix)
{
    const PictureRun r = runPicture(title, call);
    const PictureModel model(*r.run);
    PicturePane pane;
    pane.resize(1920, 1080);
    Walk walk(*r.run);
    walk.toEnd();
    pane.setPicture(&model, &walk);
    const QString name = QStringLiteral("/tmp/bench_sichtlang_%1.%2").arg(getpid()).arg(suffix);
    const long before = peakMiB();
    const auto start = std::chrono::steady_clock::now();
    PictureSave *save = pane.save(name, QString::fromUtf8(call));
    QString failure;
    bool finished = false;
    QObject::connect(save, &PictureSave::finished, [&](const QString &failed) {
        failure = failed;
        finished = true;
    });
    answerUntil([&] { return finished; });
    const double ms = since(start);
    const qint64 bytes = QFileInfo(name).size();
    QFile::remove(name);
    std::printf("    %s gespeichert: %.0f ms, %.1f MB, Spitze %ld MiB (vor dem Speichern %ld MiB)%s\n", suffix, ms,
                double(bytes) / 1e6, peakMiB(), before, failure.isEmpty() ? "" : qPrintable(" – " + failure));
}

// Reading long texts: the time to the tree or to the message.
void reading()
{
    std::printf("Lesen langer Texte (bis zum Baum oder zur Meldung):\n");
    const std::string ack = "ack(m, n) = n + 1 falls m = 0; ack(m − 1, 1) falls n = 0; ack(m − 1, ack(m, n − 1)) sonst\n";
    std::string towers = "f(n) = 2";
    while (towers.size() < 195 * 1024)
        towers += "^2";
    std::string acks, many, cases = "f(n) = 0 falls n = 0";
    for (int i = 0; acks.size() < 180'000; ++i) {
        std::string line = ack;
        for (std::size_t at; (at = line.find("ack(")) != std::string::npos;)
            line.replace(at, 3, "a" + std::to_string(i) + "_");
        acks += line;
    }
    for (int i = 0; i < 10'000; ++i)
        many += "g" + std::to_string(i) + "(n) = n + " + std::to_string(i) + "\n";
    for (int i = 1; i < 10'000; ++i)
        cases += "; " + std::to_string(i) + " falls n = " + std::to_string(i);
    cases += "; f(n − 1) sonst";
    const std::pair<const char *, const std::string *> texts[] = {{"2^2^…^2, 195 KiB", &towers},
                                                                  {"Ackermann wiederholt, 180 KB", &acks},
                                                                  {"10.000 Definitionen", &many},
                                                                  {"10.000 Fälle", &cases}};
    for (const auto &[name, text] : texts) {
        TextError error;
        const auto start = std::chrono::steady_clock::now();
        const auto program = parseProgram(*text, &error);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("  %-30s %8.1f ms  %s\n", name, ms, program ? "gelesen" : error.message.substr(0, 60).c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // "bilder": the pictures alone; then maybe those whose call begins so.
    const bool picturesOnly = argc > 1 && std::string(argv[1]) == "bilder";
    const std::string only = picturesOnly && argc > 2 ? argv[2] : "";
    if (!picturesOnly && !(argc > 1 && std::string(argv[1]) == "listen"))
        reading();
    std::printf("Eigene Definitionen, exakt, jeder verschiedene Aufruf einmal berechnet:\n");
    double fib32 = 0;
    const bool listsOnly = argc > 1 && std::string(argv[1]) == "listen";
    std::vector<Job> all(std::begin(jobs), std::end(jobs));
    if (listsOnly)
        all.clear();
    all.insert(all.end(), std::begin(listJobs), std::end(listJobs));
    for (const Job &c : all) {
        if (picturesOnly)
            break;
        int pipe[2];
        if (::pipe(pipe) != 0)
            return 1;
        const pid_t child = fork();
        if (child == 0) {
            std::string summary;
            // Best of three, in this process: the first also counts the pages.
            double best = measure(c, &summary);
            for (int i = 0; i < 2; ++i)
                best = std::min(best, measure(c, &summary));
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const std::string line = std::to_string(best) + " " + std::to_string(usage.ru_maxrss / 1024) + " " + summary;
            if (write(pipe[1], line.data(), line.size()) < 0)
                _exit(1);
            _exit(0);
        }
        close(pipe[1]);
        std::string out;
        char buffer[512];
        for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, std::size_t(n));
        close(pipe[0]);
        waitpid(child, nullptr, 0);
        double ms = 0;
        long mib = 0;
        int used = 0;
        std::sscanf(out.c_str(), "%lf %ld %n", &ms, &mib, &used);
        std::printf("  %-14s %10.3f ms  Spitze %5ld MiB  %s\n", c.call, ms, mib, out.c_str() + used);
        if (std::string(c.call) == "fib(32)")
            fib32 = ms;
    }
    if (listsOnly)
        return 0;
    if (!picturesOnly) {
        std::string count;
        const double py = python(32, &count);
        std::printf("  fib(32) naiv in python3, jeder Aufruf gemacht: %.0f ms, %s Aufrufe; Verhältnis 1 : %.0f\n",
                    py, count.c_str(), fib32 > 0 ? py / fib32 : 0.0);
    }

    std::printf("Bilder, je Bild der Schritt gefunden und bei 1920 × 1080 gemalt (Median und 99. Perzentil):\n");
    std::fflush(stdout);
    const std::pair<const char *, const char *> pictures[] = {{"Türme von Hanoi: die Züge", "hanoi(20, 1, 3, 2)"},
                                                              {"Koch-Kurve", "koch(7, 2187)"},
                                                              {"Koch-Kurve", "koch(12, 300)"},
                                                              {"Drachenkurve", "drache(22, 1)"},
                                                              {spiral, "spirale(1000000)"},
                                                              {rays, "strahlen(18)"}};
    const auto inChild = [&](const std::function<void()> &work) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            work();
            std::fflush(stdout);
            _exit(0);
        }
        waitpid(child, nullptr, 0);
    };
    for (const auto &[title, call] : pictures) {
        if (!std::string(call).starts_with(only))
            continue;
        inChild([&] { pictureBench(title, call); });
        if (std::string(call) == "koch(12, 300)")
            for (const char *suffix : {"svg", "pdf", "png"})
                inChild([&] { exportBench(title, call, suffix); });
    }
    return 0;
}
