// Own definitions at scale: the exact number of calls of naive fib(32)
// beside python3 counting the same calls by making them, and the times of
// the promised large runs, each with its peak memory (each run in a process
// of its own, so one run's memory does not hide another's). A benchmark,
// not a test: figures on other days or machines do not compare.

#include "interpreter.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

const char *fib = "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst";

struct Job {
    const char *definitions;
    const char *call;
};

const Job jobs[] = {
    {fib, "fib(32)"},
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
    const auto program = parseProgram(c.definitions, nullptr);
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

} // namespace

int main()
{
    std::printf("Eigene Definitionen, exakt, jeder verschiedene Aufruf einmal berechnet:\n");
    double fib32 = 0;
    for (const Job &c : jobs) {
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
    std::string count;
    const double py = python(32, &count);
    std::printf("  fib(32) naiv in python3, jeder Aufruf gemacht: %.0f ms, %s Aufrufe; Verhältnis 1 : %.0f\n", py,
                count.c_str(), fib32 > 0 ? py / fib32 : 0.0);
    return 0;
}
