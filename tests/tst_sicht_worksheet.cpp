// Worksheets without any window: a seed gives the same sheet again and
// another seed another one; every solution is checked against values
// computed here independently: the six through the dialogs' own functions
// with a hook that records their calls, an own Fibonacci definition by its
// closed forms. Kinds that do not apply give way instead of being wrong.

#include "worksheet.h"

#include "interpreter.h"
#include "notation.h"

#include "recursions.h"

#include <QProcess>
#include <QTest>

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Everything a sheet says, as one text to compare.
std::string dump(const Worksheet &sheet)
{
    std::string out = sheet.title + "\n" + sheet.note + "\n";
    for (const std::string &line : sheet.definition)
        out += line + "\n";
    for (const SheetTask &t : sheet.tasks) {
        out += std::to_string(int(t.kind)) + " " + t.call + " " + t.question + "\n";
        for (const SheetBox &b : t.tree)
            out += " [" + b.call + "=" + b.value + "@" + std::to_string(b.parent) + (b.blank ? "_" : "") + "]";
        for (const SheetTask::Blank &b : t.blanks)
            out += " {" + b.prompt + b.solution + "}";
        out += "\n";
    }
    return out;
}

const std::vector<SheetTask::Kind> allKinds{SheetTask::Value, SheetTask::Tree, SheetTask::Count, SheetTask::Wrap,
                                            SheetTask::Definition};

SheetRequest request(std::uint64_t seed, int tasks = 6, std::vector<SheetTask::Kind> kinds = allKinds)
{
    SheetRequest r;
    r.seed = seed;
    r.tasks = tasks;
    r.kinds = std::move(kinds);
    return r;
}

// The calls one of the dialogs' functions makes, as boxes in the order they
// begin; stops at the first value that differs from the true one, which is
// then `wrapped`.
struct Recorder {
    std::string name;
    std::vector<SheetBox> boxes;
    std::vector<std::vector<std::int64_t>> arguments;
    std::vector<int> open;
    std::function<mpz_class(const std::vector<std::int64_t> &)> truth; // none: no wrapping looked for
    std::optional<std::size_t> wrapped;

    struct Wrapped {};

    template <class... A>
    void enter(A... a)
    {
        std::vector<std::int64_t> args{std::int64_t(a)...};
        std::string text = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i)
            text += (i ? ", " : "") + std::to_string(args[i]);
        boxes.push_back({text + ")", "", open.empty() ? -1 : open.back(), false});
        arguments.push_back(args);
        open.push_back(int(boxes.size()) - 1);
    }
    template <class R>
    R leave(R r)
    {
        const auto at = std::size_t(open.back());
        open.pop_back();
        boxes[at].value = groupedValue(r);
        if (truth && truth(arguments[at]) != mpz_class(static_cast<long>(r))) {
            wrapped = at;
            throw Wrapped{};
        }
        return r;
    }
    void neverEnds(const std::string &) const {}
};

Recorder record(Function f, const std::vector<std::int64_t> &a, bool lookForWrap = false)
{
    Recorder r{info(f).name, {}, {}, {}, {}, {}};
    if (lookForWrap)
        r.truth = [f](const std::vector<std::int64_t> &args) {
            mpz_class v;
            if (f == Function::NFR)
                mpz_fac_ui(v.get_mpz_t(), static_cast<unsigned long>(args[0]));
            else // Potenz
                mpz_ui_pow_ui(v.get_mpz_t(), static_cast<unsigned long>(args[0]), static_cast<unsigned long>(args[1]));
            return v;
        };
    try {
        switch (f) {
        case Function::NFR:
            NFR(a[0], r);
            break;
        case Function::Summe:
            Summe(a[0], r);
            break;
        case Function::Quadratsumme:
            Quadratsumme(a[0], r);
            break;
        case Function::Fib:
            Fib(std::int32_t(a[0]), r);
            break;
        case Function::Potenz:
            Potenz(std::int32_t(a[0]), std::int32_t(a[1]), r);
            break;
        case Function::ggT:
            ggT(std::int32_t(a[0]), std::int32_t(a[1]), r);
            break;
        }
    } catch (const Recorder::Wrapped &) {
    }
    return r;
}

mpz_class fibonacciExact(unsigned long n)
{
    mpz_class v;
    mpz_fib_ui(v.get_mpz_t(), n);
    return v;
}

// F(47) in wrapping 32-bit sums, as both Fibs compute it; by a loop, since
// the recursion takes minutes.
std::int32_t fib47Wrapped()
{
    std::int32_t a = 1, b = 1;
    for (int i = 3; i <= 47; ++i)
        a = std::exchange(b, wrapAdd(a, b));
    return b;
}

// The boxes of the own fib below, as its definition makes them.
void fibBoxes(std::int64_t n, int parent, std::vector<SheetBox> &out)
{
    out.push_back({"fib(" + std::to_string(n) + ")", fibonacciExact(static_cast<unsigned long>(n)).get_str(), parent,
                   false});
    const int self = int(out.size()) - 1;
    if (n > 2) {
        fibBoxes(n - 1, self, out);
        fibBoxes(n - 2, self, out);
    }
}

const char *ownFib = "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n";

Program program(const char *text)
{
    TextError error;
    auto p = parseProgram(text, &error);
    if (!p)
        qFatal("%s", error.message.c_str());
    return *p;
}

// The tree on the student's sheet is the solution's with some boxes empty.
void checkTree(const SheetTask &t, const std::vector<SheetBox> &expected)
{
    QCOMPARE(t.tree.size(), expected.size());
    int blanks = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(q(t.tree[i].call), q(expected[i].call));
        QCOMPARE(q(t.tree[i].value), q(expected[i].value));
        QCOMPARE(t.tree[i].parent, expected[i].parent);
        blanks += t.tree[i].blank;
    }
    QVERIFY(!t.tree[0].blank);
    if (t.kind == SheetTask::Tree)
        QVERIFY2(blanks >= 2, "a tree to fill in has at least two empty boxes");
    else
        QCOMPARE(blanks, 0);
    QVERIFY(t.tree.size() <= sheetTreeCalls);
}

// No task's answer stands elsewhere on the sheet: a value asked for is in
// no tree's filled box, a count asked for no tree's subtree, a blank box
// of one tree filled in no other.
void checkNoAnswerElsewhere(const Worksheet &sheet, std::uint64_t seed)
{
    for (const SheetTask &shown : sheet.tasks)
        for (const SheetTask &asked : sheet.tasks) {
            if (&shown == &asked)
                continue;
            for (const SheetBox &box : shown.tree) {
                const QString where = QString("seed %1: %2 in the tree of %3, asked in the task on %4")
                                          .arg(seed)
                                          .arg(q(box.call), q(shown.call), q(asked.call));
                QVERIFY2(!(asked.kind == SheetTask::Value && !box.blank && box.call == asked.call),
                         qPrintable(where));
                QVERIFY2(!(asked.kind == SheetTask::Count && box.call == asked.call), qPrintable(where));
                for (const SheetBox &blank : asked.tree)
                    QVERIFY2(!(asked.kind == SheetTask::Tree && blank.blank && !box.blank && box.call == blank.call),
                             qPrintable(where));
            }
        }
}

// A call's value and number of calls from a run of its own, made from the
// text the sheet prints: the sheet's call must be one a student can type.
struct Ran {
    std::string value, calls, error;
};
Ran ran(const Program &p, const std::string &call)
{
    TextError e;
    const auto request = parseCall(p, call, &e);
    if (!request)
        return {{}, {}, e.message};
    auto interpreter = std::make_shared<Interpreter>(p, Arithmetic::Exact);
    if (interpreter->run(*request).kind != Outcome::Returned)
        return {{}, {}, interpreter->outcome().message};
    const InterpretedRun run(interpreter);
    return {*run.valueText(run.root()), run.calls(run.root()).text(), {}};
}

// python3's count of the calls a Python call makes, by a profiler.
QString pythonCalls(const QString &definitions, const QString &call)
{
    const QString script = R"(
import sys
sys.setrecursionlimit(100000)
g = {}
exec(compile(sys.argv[1], '<torvex>', 'exec'), g)
calls = 0
def count(frame, event, arg):
    global calls
    if event == 'call' and frame.f_code.co_filename == '<torvex>':
        calls += 1
sys.setprofile(count)
eval(sys.argv[2], g)
sys.setprofile(None)
print(calls)
)";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", script, definitions, call});
    if (!p.waitForFinished(60000))
        return "timeout";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

} // namespace

class TestSichtWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameSheet_data()
    {
        QTest::addColumn<int>("six"); // -1: the own fib in 32 bits
        QTest::newRow("Fib") << int(Function::Fib);
        QTest::newRow("Potenz") << int(Function::Potenz);
        QTest::newRow("ggT") << int(Function::ggT);
        QTest::newRow("own fib, 32 bits") << -1;
    }
    void sameSeedSameSheet()
    {
        QFETCH(int, six);
        const SheetSource source = six >= 0 ? sheetSource(Function(six))
                                            : sheetSource(program(ownFib), 0, Arithmetic::Bits32);
        const std::string first = dump(makeWorksheet(source, request(42)));
        QCOMPARE(q(dump(makeWorksheet(source, request(42)))), q(first));
        // Another source object for the same definition: nothing is kept between sheets.
        const SheetSource again = six >= 0 ? sheetSource(Function(six))
                                           : sheetSource(program(ownFib), 0, Arithmetic::Bits32);
        QCOMPARE(q(dump(makeWorksheet(again, request(42)))), q(first));
        std::set<std::string> seen{first};
        for (std::uint64_t seed : {1, 2, 3, 43, 1000})
            seen.insert(dump(makeWorksheet(source, request(seed))));
        QCOMPARE(seen.size(), std::size_t(6));
    }

    // The draw is the same on every standard library: the engine's output is
    // fixed by the standard, the rest is ours. A sheet printed once can be
    // printed again anywhere from its number.
    void drawIsPortable()
    {
        std::mt19937_64 random(2026);
        std::vector<std::uint64_t> draws;
        for (int i = 0; i < 8; ++i)
            draws.push_back(below(random, 10));
        std::mt19937_64 again(2026);
        for (int i = 0; i < 8; ++i) {
            const std::uint64_t r = again();
            QCOMPARE(draws[std::size_t(i)], r % 10); // far below the rejection bound
        }
        std::mt19937_64 standard; // the standard names its 10000th number
        for (int i = 0; i < 9999; ++i)
            standard();
        QCOMPARE(standard(), 9981545732273789042ull);
    }

    void sixSolutionsMatchTheirFunctions_data()
    {
        QTest::addColumn<int>("f");
        for (const FunctionInfo &fi : functions())
            QTest::newRow(fi.name) << int(fi.function);
    }
    void sixSolutionsMatchTheirFunctions()
    {
        QFETCH(int, f);
        const Function function = Function(f);
        const SheetSource source = sheetSource(function);
        int kindsSeen[sheetKinds] = {};
        // A tree to find the definition by shows every small call filled in:
        // trees to fill in come on sheets without one.
        const std::vector<SheetTask::Kind> noDefinition(allKinds.begin(), allKinds.end() - 1);
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const Worksheet sheet = makeWorksheet(source, seed % 2 ? request(seed) : request(seed, 6, noDefinition));
            QCOMPARE(int(sheet.tasks.size()), 6);
            // No task asks what another one already asks.
            std::set<std::string> calls, wrapping;
            for (const SheetTask &t : sheet.tasks) {
                const int way = t.kind == SheetTask::Definition ? SheetTask::Tree : t.kind;
                QVERIFY(calls.insert(std::to_string(way) + t.call).second);
                QVERIFY(t.kind != SheetTask::Wrap || wrapping.insert(t.blanks.at(0).solution).second);
            }
            for (const SheetTask &t : sheet.tasks) {
                ++kindsSeen[t.kind];
                if (t.kind == SheetTask::Wrap && function == Function::Fib) {
                    // F(47) is the first past 2^31 − 1, on the leftmost way
                    // down; recording the calls before it would take minutes.
                    QVERIFY(t.arguments.at(0) >= 47);
                    QCOMPARE(q(t.blanks.at(0).solution), QStringLiteral("Fib(47)"));
                    QCOMPARE(q(t.blanks.at(1).solution), q(exactText(fibonacciExact(47))));
                    QCOMPARE(q(t.blanks.at(2).solution), q(groupedValue(fib47Wrapped())));
                    continue;
                }
                const Recorder calls = record(function, t.arguments, t.kind == SheetTask::Wrap);
                QCOMPARE(q(t.call), q(calls.boxes.front().call));
                switch (t.kind) {
                case SheetTask::Value:
                    QCOMPARE(q(t.blanks.at(0).solution), q(calls.boxes.front().value));
                    break;
                case SheetTask::Count:
                    QCOMPARE(q(t.blanks.at(0).solution), q(grouped(calls.boxes.size())));
                    break;
                case SheetTask::Tree:
                case SheetTask::Definition:
                    checkTree(t, calls.boxes);
                    break;
                case SheetTask::Wrap: {
                    QVERIFY(calls.wrapped);
                    const SheetBox &first = calls.boxes[*calls.wrapped];
                    QCOMPARE(q(t.blanks.at(0).solution), q(first.call));
                    QCOMPARE(q(t.blanks.at(2).solution), q(first.value));
                    const mpz_class truth = calls.truth(calls.arguments[*calls.wrapped]);
                    QCOMPARE(q(t.blanks.at(1).solution), q(exactText(truth)));
                    break;
                }
                }
            }
            if (sheet.tasks.front().kind == SheetTask::Definition) {
                QVERIFY(sheet.definition.empty());
                QCOMPARE(sheet.tasks.front().blanks.size(), definition(function).size());
                QCOMPARE(q(sheet.tasks.front().blanks.back().solution), q(definition(function).back().text));
            } else
                QCOMPARE(sheet.definition.size(), definition(function).size());
        }
        // Each kind turns up, save wrapping where the values never outgrow
        // their width for arguments a sheet can ask about.
        const bool wraps = function == Function::NFR || function == Function::Fib || function == Function::Potenz;
        for (int k = 0; k < sheetKinds; ++k)
            QVERIFY2(k == SheetTask::Wrap ? (kindsSeen[k] > 0) == wraps : kindsSeen[k] > 0, kindName(SheetTask::Kind(k)));
    }

    // Code from class makes sheets too: its lines on top, its values.
    void codeFromClass()
    {
        TextError error;
        const auto p = parseProgram("def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\n",
                                    Notation::Python, &error);
        QVERIFY2(p, error.message.c_str());
        const SheetSource source = sheetSource(*p, 0, Arithmetic::Exact);
        QCOMPARE(q(source.definition.at(0)), QStringLiteral("def fib(n):"));
        int values = 0;
        for (std::uint64_t seed = 1; seed <= 4; ++seed)
            for (const SheetTask &t : makeWorksheet(source, request(seed)).tasks) {
                if (t.kind != SheetTask::Value)
                    continue;
                const std::int64_t n = t.arguments.at(0);
                const mpz_class f = n == 0 ? mpz_class(0) : fibonacciExact(static_cast<unsigned long>(n));
                QCOMPARE(q(t.blanks.at(0).solution), q(f.get_str()));
                ++values;
            }
        QVERIFY(values > 0);
    }

    void ownSolutionsMatchFibonacci()
    {
        const SheetSource source = sheetSource(program(ownFib), 0, Arithmetic::Bits32);
        QCOMPARE(q(source.name), QStringLiteral("fib"));
        int kindsSeen[sheetKinds] = {};
        const std::vector<SheetTask::Kind> noDefinition(allKinds.begin(), allKinds.end() - 1);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const Worksheet sheet = makeWorksheet(source, seed % 2 ? request(seed) : request(seed, 6, noDefinition));
            QCOMPARE(int(sheet.tasks.size()), 6);
            for (const SheetTask &t : sheet.tasks) {
                ++kindsSeen[t.kind];
                const std::int64_t n = t.arguments.at(0);
                QCOMPARE(q(t.call), "fib(" + QString::number(n) + ")");
                // By the definition fib(0) is 1, as fib(1) and fib(2).
                const mpz_class f = n <= 2 ? mpz_class(1) : fibonacciExact(static_cast<unsigned long>(n));
                switch (t.kind) {
                case SheetTask::Value:
                    QCOMPARE(q(t.blanks.at(0).solution), q(f.get_str()));
                    break;
                case SheetTask::Count: // 2·F(n) − 1 calls
                    QCOMPARE(q(t.blanks.at(0).solution), q(grouped(n <= 2 ? 1 : 2 * f.get_ui() - 1)));
                    break;
                case SheetTask::Tree:
                case SheetTask::Definition: {
                    std::vector<SheetBox> boxes;
                    fibBoxes(n, -1, boxes);
                    checkTree(t, boxes);
                    break;
                }
                case SheetTask::Wrap:
                    QVERIFY(n >= 47);
                    QCOMPARE(q(t.blanks.at(0).solution), QStringLiteral("fib(47)"));
                    QCOMPARE(q(t.blanks.at(1).solution), q(exactText(fibonacciExact(47))));
                    QCOMPARE(q(t.blanks.at(2).solution), q(groupedValue(fib47Wrapped())));
                    break;
                }
            }
        }
        for (int k = 0; k < sheetKinds; ++k)
            QVERIFY2(kindsSeen[k] > 0, kindName(SheetTask::Kind(k)));
    }

    void kindsThatDoNotApplyGiveWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("arithmetic");
        QTest::addColumn<int>("tasks"); // how many the sheet still has
        QTest::newRow("no wrapping in exact arithmetic") << QString(ownFib) << int(Arithmetic::Exact) << 4;
        QTest::newRow("never ends") << QStringLiteral("f(n) = f(n)\n") << int(Arithmetic::Bits32) << 0;
        QTest::newRow("fails for every argument") << QStringLiteral("f(n) = n div 0\n") << int(Arithmetic::Exact) << 0;
        QTest::newRow("calls only from two digits on")
            << QStringLiteral("quersumme(n) = n falls n < 10; n mod 10 + quersumme(n div 10) sonst\n")
            << int(Arithmetic::Exact) << 4;
        QTest::newRow("too many calls for a tree")
            << QStringLiteral("g(n) = 0 falls n = 0; g(n − 1) + 1 sonst\nf(n) = g(n + 20)\n") << int(Arithmetic::Bits64)
            << 4;
    }
    void kindsThatDoNotApplyGiveWay()
    {
        QFETCH(QString, text);
        QFETCH(int, arithmetic);
        QFETCH(int, tasks);
        const Program p = program(text.toUtf8().constData());
        const SheetSource source = sheetSource(p, p.definitions.size() - 1, Arithmetic(arithmetic));
        for (std::uint64_t seed : {1, 2, 3}) {
            const Worksheet sheet =
                makeWorksheet(source, request(seed, 4, {SheetTask::Wrap, SheetTask::Tree, SheetTask::Value}));
            QCOMPARE(int(sheet.tasks.size()), tasks);
            for (const SheetTask &t : sheet.tasks)
                QVERIFY(t.kind != SheetTask::Wrap || arithmetic != int(Arithmetic::Exact));
        }
    }

    // No task's answer stands elsewhere on the sheet: a value asked for is in
    // no tree's filled box, a count asked for no tree's subtree, a blank box
    // of one tree filled in no other. Sheet 72449 of Fib once asked for
    // Fib(3), which its trees showed.
    void noAnswerStandsElsewhere_data()
    {
        QTest::addColumn<int>("six"); // -1: the own fib in 32 bits
        QTest::newRow("Fib") << int(Function::Fib);
        QTest::newRow("Potenz") << int(Function::Potenz);
        QTest::newRow("Summe") << int(Function::Summe);
        QTest::newRow("own fib, 32 bits") << -1;
    }
    void noAnswerStandsElsewhere()
    {
        QFETCH(int, six);
        const SheetSource source = six >= 0 ? sheetSource(Function(six))
                                            : sheetSource(program(ownFib), 0, Arithmetic::Bits32);
        std::vector<std::uint64_t> seeds{72449};
        for (std::uint64_t seed = 1; seed <= 25; ++seed)
            seeds.push_back(seed);
        for (const std::uint64_t seed : seeds) {
            checkNoAnswerElsewhere(makeWorksheet(source, request(seed, 6)), seed);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Own definitions of words and lists: the tasks take the lesson's word
    // or list or a shorter part of it; a value is the engine's own for the
    // call as printed, a count python3's, a tree's boxes each a call of the
    // definition with its value, merge sort's without the merging (which
    // would not fit a page). No answer stands elsewhere on the sheet.
    void wordsAndLists_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("lesson");
        // A task some sheet must have, kind then call: the whole tree of a
        // word, merge sort's of the lesson's six, the permutations of four counted.
        QTest::addColumn<QString>("seen");
        QTest::newRow("merge sort, a tree for a list of six")
            << "mische(a, b) = b falls a = []; a falls b = []\n"
               "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
               "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
               "sortiere(l) = l falls länge(l) ≤ 1\n"
               "    = mische(sortiere(teil(l, 0, länge(l) div 2)), sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n"
            << "def mische(a, b):\n    if a == []:\n        return b\n    if b == []:\n        return a\n"
               "    if a[0] <= b[0]:\n        return [a[0]] + mische(a[1:], b)\n    return [b[0]] + mische(a, b[1:])\n\n"
               "def sortiere(l):\n    if len(l) <= 1:\n        return l\n"
               "    return mische(sortiere(l[0:len(l) // 2]), sortiere(l[len(l) // 2:len(l)]))\n"
            << "sortiere([38, 27, 43, 3, 9, 82])" << "1 sortiere([38, 27, 43, 3, 9, 82])";
        QTest::newRow("reverse a word")
            << "umkehren(w) = w falls länge(w) ≤ 1; umkehren(rest(w)) + erstes(w) sonst\n"
            << "def umkehren(w):\n    if len(w) <= 1:\n        return w\n    return umkehren(w[1:]) + w[0]\n"
            << "umkehren(\"rekursion\")" << "1 umkehren(\"rekurs\")";
        QTest::newRow("permutations of four, counted")
            << "permutationen(l) = [[]] falls l = []; alle(erstes(l), permutationen(rest(l))) sonst\n"
               "alle(x, ps) = [] falls ps = []; überall(x, erstes(ps), 0) + alle(x, rest(ps)) sonst\n"
               "überall(x, p, i) = [] falls i > länge(p); [teil(p, 0, i) + [x] + teil(p, i, länge(p))] + überall(x, p, i + 1) sonst\n"
            << "def permutationen(l):\n    if l == []:\n        return [[]]\n    return alle(l[0], permutationen(l[1:]))\n\n"
               "def alle(x, ps):\n    if ps == []:\n        return []\n    return überall(x, ps[0], 0) + alle(x, ps[1:])\n\n"
               "def überall(x, p, i):\n    if i > len(p):\n        return []\n"
               "    return [p[0:i] + [x] + p[i:len(p)]] + überall(x, p, i + 1)\n"
            << "permutationen([1, 2, 3, 4])" << "2 permutationen([1, 2, 3, 4])";
        QTest::newRow("a list longer than a box shows whole")
            << "summe(l) = 0 falls l = []; erstes(l) + summe(rest(l)) sonst\n"
            << "def summe(l):\n    if l == []:\n        return 0\n    return l[0] + summe(l[1:])\n"
            << "summe([3, 1, 4, 1, 5, 9, 2, 6, -5, 35, 8, 7])" << "";
    }
    void wordsAndLists()
    {
        QFETCH(QString, board);
        QFETCH(QString, python);
        QFETCH(QString, lesson);
        QFETCH(QString, seen);
        if (!QFile::exists("/usr/bin/python3"))
            QSKIP("no python3");
        const Program p = program(board.toUtf8().constData());
        const auto call = parseCall(p, lesson.toStdString(), nullptr);
        QVERIFY(call);
        const SheetSource source = sheetSource(p, call->definition, Arithmetic::Exact, &*call);
        // The lesson's argument without its brackets or quotes: a part's
        // stands within it.
        const QString inner = lesson.mid(lesson.indexOf('(') + 2, lesson.size() - lesson.indexOf('(') - 4);
        const bool word = lesson.contains('"');
        QStringList found;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            const Worksheet sheet =
                makeWorksheet(source, request(seed, 6, {SheetTask::Value, SheetTask::Tree, SheetTask::Count}));
            QCOMPARE(int(sheet.tasks.size()), 6);
            checkNoAnswerElsewhere(sheet, seed);
            if (QTest::currentTestFailed())
                return;
            for (const SheetTask &t : sheet.tasks) {
                const QString c = q(t.call);
                found << QString::number(int(t.kind)) + " " + c;
                // Nothing on paper is cut in the middle, as a long list in
                // the window's boxes is: permutations of four give 24.
                QVERIFY2(!c.contains(u'…'), qPrintable(c));
                for (const SheetTask::Blank &b : t.blanks)
                    QVERIFY2(!q(b.solution).contains(u'…'), b.solution.c_str());
                for (const SheetBox &b : t.tree)
                    QVERIFY2(!q(b.call + b.value).contains(u'…'), b.call.c_str());
                const QString part = c.mid(c.indexOf('(') + 2, c.size() - c.indexOf('(') - 4);
                QVERIFY2(word ? inner.contains(part) : (", " + inner + ", ").contains(", " + part + ", "),
                         qPrintable(c));
                const Ran own = ran(p, t.call);
                QVERIFY2(own.error.empty(), own.error.c_str());
                switch (t.kind) {
                case SheetTask::Value:
                    QCOMPARE(q(t.blanks.at(0).solution), q(own.value));
                    break;
                case SheetTask::Count:
                    QCOMPARE(q(t.blanks.at(0).solution).remove('.'), pythonCalls(python, c));
                    break;
                case SheetTask::Tree: {
                    QVERIFY(t.tree.size() <= sheetTreeCalls);
                    QVERIFY(std::count_if(t.tree.begin(), t.tree.end(), [](const SheetBox &b) { return b.blank; }) >= 2);
                    for (const SheetBox &box : t.tree)
                        QCOMPARE(q(box.value), q(ran(p, box.call).value));
                    const QString text = q(t.question);
                    if (q(own.calls) == QString::number(t.tree.size())) {
                        QVERIFY2(!text.contains("nur die Aufrufe"), qPrintable(text));
                        break;
                    }
                    // Too many calls for a page: those of the definition
                    // alone, which the question says. Merge sort of k makes
                    // 2k − 1 calls of itself.
                    QVERIFY2(text.contains("nur die Aufrufe von " + q(source.name)), qPrintable(text));
                    for (const SheetBox &box : t.tree)
                        QVERIFY2(box.call.rfind(source.name + "(", 0) == 0, box.call.c_str());
                    if (source.name == "sortiere")
                        QCOMPARE(qsizetype(t.tree.size()), 2 * (c.count(',') + 1) - 1);
                    break;
                }
                default:
                    QFAIL("a kind not asked for");
                }
            }
        }
        QVERIFY2(seen.isEmpty() || found.contains(seen), qPrintable(found.join("; ")));
    }

    // ggT's values never grow: asked only for wrapping, the sheet is empty
    // rather than wrong; Summe's counts are asked for again on other calls.
    void onlyOneKind()
    {
        QVERIFY(makeWorksheet(sheetSource(Function::ggT), request(5, 3, {SheetTask::Wrap})).tasks.empty());
        const Worksheet counts = makeWorksheet(sheetSource(Function::Summe), request(5, 8, {SheetTask::Count}));
        QCOMPARE(int(counts.tasks.size()), 8);
        std::set<std::string> calls;
        for (const SheetTask &t : counts.tasks)
            calls.insert(t.call);
        QCOMPARE(calls.size(), std::size_t(8));
    }
};

QTEST_GUILESS_MAIN(TestSichtWorksheet)
#include "tst_sicht_worksheet.moc"
