// Python and Java functions as the class writes them, computed by Torvex
// and by the languages themselves: python3 with a profiler counting the
// calls, the JVM with a counter put into each method. Values, numbers of
// calls, the lines printed and, for Java, the first call whose int or long
// arithmetic wraps (found by Java's own checked arithmetic) must agree.

#include "interpreter.h"
#include "owncosts.h"
#include "picturemodel.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the bytes as UTF-8, so an umlaut in a word or a function name arrives as one character and
// lengths taken on the QString count letters, not bytes.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// What a run gave: the value as the language prints it, the calls, the
// lines printed, the turtle's steps forward, the first call that wrapped.
struct Result {
    // For a Java method that returns nothing, the probe puts a placeholder here, and
    // compareWithJava leaves the value out of the comparison.
    QString value;
    // Kept as decimal text: Torvex's count is an exact big number and the other side's is cut out
    // of a line of output, so comparing digits needs no common number type.
    QString calls;
    // Without line ends and without empty lines. Both torvex() and readTail() drop empty lines, so
    // a blank line printed by one side alone is not noticed.
    QStringList printed;
    // Stays empty on both sides for a program that does not draw, so the tests can compare it
    // without asking whether there is a turtle.
    QString strokes;
    // The call written out with its arguments, such as fak(13), or empty if nothing wrapped.
    QString firstWrap;
    // Empty means success. torvex() and java() set it; python() does not, so a Python traceback
    // ends up in `printed` while `value` stays empty, and the comparison of values fails.
    QString error;
};

// Parses the text, parses the call against the parsed program, runs it and reads the results from
// the finished run. If one of the three steps fails, the Result comes back with nothing but
// `error` set, so callers must look at that first.
Result torvex(Notation notation, const QString &text, const QString &call)
{
    Result r;
    TextError e;
    auto program = parseProgram(text.toStdString(), notation, &e);
    // The comma operator stores the message first and then yields r as the value returned. The
    // other early returns in this file work the same way.
    if (!program)
        return r.error = q(e.message), r;
    // Has to come before the program is moved into the interpreter below, because the call is
    // resolved against *program.
    const auto request = parseCall(*program, call.toStdString(), &e);
    if (!request)
        return r.error = q(e.message), r;
    // From here on *program has been moved from. Whatever is still needed of it is read through
    // interpreter->program(), as the turtle check below does.
    auto interpreter = std::make_shared<Interpreter>(std::move(*program), Arithmetic::Exact);
    if (interpreter->run(*request).kind != Outcome::Returned)
        return r.error = q(interpreter->outcome().message), r;
    const InterpretedRun run(interpreter);
    r.value = q(run.exactValue(run.root()));
    r.calls = q(run.calls(run.root()).exact().get_str());
    const PictureModel picture(run);
    // The pieces are joined first and split at line ends afterwards, because one piece need not be
    // exactly one line. Two pieces "a" and "b\n" make the single line "ab", just as they would in
    // the other language's output.
    QString out;
    for (const std::string &s : picture.prints())
        out += q(s);
    r.printed = out.split('\n', Qt::SkipEmptyParts);
    if (interpreter->program().picture == Program::Picture::Turtle)
        r.strokes = QString::number(picture.total());
    // The wrap is given as a path, not as a call. The loop starts at the root and follows the legs
    // in order, each from the call the one before it reached. The call at the end is written as
    // text so that it can be compared with what the Java probe prints after @@WRAP.
    if (const auto wrap = run.firstWrapping()) {
        Call at = run.root();
        for (const Path::Leg &leg : wrap->legs())
            at = run.descend(at, leg.child, leg.times);
        r.firstWrap = q(run.text(at));
    }
    return r;
}

// The lines after the program's own output: "@@KEY value".
void readTail(const QString &output, Result &r)
{
    // A marker is recognized at the start of a line alone, so what the program prints must end
    // with a line end before the marker follows. What carries no known marker counts as printed
    // output, error messages included, since run() merges the two channels.
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("@@RESULT ")) {
            // The number of calls is the last word and the value is the rest. "[1, 2] 5" splits
            // into "[1,", "2]" and "5", giving the calls "5" and the value "[1, 2]". The split
            // keeps empty parts, so two spaces in a row inside a word survive the join.
            const QStringList parts = line.mid(9).split(' ');
            r.calls = parts.last();
            r.value = parts.mid(0, parts.size() - 1).join(' ');
        } else if (line.startsWith("@@STROKES "))
            r.strokes = line.mid(10);
        else if (line.startsWith("@@WRAP "))
            r.firstWrap = line.mid(7);
        else
            r.printed << line;
    }
}

// Runs a program to its end and gives back its output and error output as one text. The exit code
// is not looked at: callers recognize failure by what the text holds or lacks.
QString run(const QString &program, const QStringList &arguments, const QString &directory = {})
{
    QProcess p;
    p.setWorkingDirectory(directory);
    // Puts error messages into the text that is returned. java() relies on this to see what javac
    // complains about, and a Python traceback shows up in the printed lines of a failed
    // comparison.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // Waits two minutes at most. False also comes back when the program could not be started, so
    // the same text stands for both. readTail() has no case for @@FAILED and files it under the
    // printed lines, while java() takes it as a compile error if it comes from javac. Leaving the
    // function destroys the QProcess, which ends a process still running.
    if (!p.waitForFinished(120000))
        return "@@FAILED timeout";
    return QString::fromUtf8(p.readAll());
}

// python3 with a profiler: every call of a function of the text counts.
// The turtle is a stand-in that counts the steps forward: the real one
// wants a screen.
Result python(const QString &text, const QString &call)
{
    // The text is compiled under the file name <torvex>, which lets the profiler tell its
    // functions from those of Python's library. Frames named <module>, <listcomp> or <lambda> are
    // left out by their leading "<", and built-ins such as len or max raise c_call events, not
    // call events. The profiler starts after exec, so defining the functions costs nothing. Output
    // is collected and written before the markers, which keeps the result line last but for the
    // strokes.
    const QString script = R"(
import sys, io, contextlib, types
sys.setrecursionlimit(100000)
steps = [0]
fake = types.ModuleType('turtle')
def forward(d): steps[0] += 1
def nothing(*a): pass
for n in ('forward', 'fd'): setattr(fake, n, forward)
for n in ('back', 'bk', 'backward', 'left', 'lt', 'right', 'rt', 'penup', 'pu', 'up', 'pendown', 'pd', 'down', 'speed', 'done', 'hideturtle'):
    setattr(fake, n, nothing)
class Turtle:
    def __getattr__(self, name): return getattr(fake, name)
fake.Turtle = Turtle
sys.modules['turtle'] = fake
g = {}
exec(compile(sys.argv[1], '<torvex>', 'exec'), g)
calls = 0
def count(frame, event, arg):
    global calls
    if event == 'call' and frame.f_code.co_filename == '<torvex>' and not frame.f_code.co_name.startswith('<'):
        calls += 1
out = io.StringIO()
sys.setprofile(count)
with contextlib.redirect_stdout(out):
    r = eval(sys.argv[2], g)
sys.setprofile(None)
print(out.getvalue(), end='')
print('@@RESULT', repr(r), calls)
if steps[0]: print('@@STROKES', steps[0])
)";
    Result r;
    // After -c, sys.argv[1] is the text and sys.argv[2] the call. They go over as separate
    // arguments without a shell, so quotes and line ends in them need no escaping. The path is the
    // one the tests look for before they decide to skip.
    readTail(run("/usr/bin/python3", {"-c", script, text, call}), r);
    return r;
}

// The methods in a class, a counter put into each, and a main that makes
// the call. Where they compute with Java's checked arithmetic
// (Math.multiplyExact and so on), the call in which it first throws is the
// first whose int or long arithmetic wraps. A String or an array as the
// result is written as Torvex writes it: "otto", [1, 2], ["a", "b"].
Result java(const QString &text, const QString &call, bool isVoid)
{
    Result r;
    QTemporaryDir dir;
    QString source = text;
    // Matches from "static" through the opening brace of the body; capture 2 is the name and
    // capture 3 the parameter list. The return type must be one run of letters, dots and brackets,
    // so int[] and BigInteger match, but a type with spaces or angle brackets, or a throws clause
    // before the brace, does not. Such a method would run without being counted.
    static const QRegularExpression method(R"((static\s+[\w.\[\]]+\s+(\w+)\s*\(([^)]*)\)\s*\{))");
    QString instrumented;
    // Marks how far the source has been copied. Each match copies everything up to and including
    // its brace and then adds the counter, so the counter is the first statement of the body and
    // runs before any early return. What follows the last match is appended after the loop.
    qsizetype from = 0;
    for (auto it = method.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        instrumented += source.mid(from, m.capturedEnd() - from);
        from = m.capturedEnd();
        QStringList names;
        // The last word of a parameter is its name: "int[] a" gives __show(a). For summe(int[] a,
        // int i) the inserted code becomes __calls++; __enter("summe(" + __show(a) + ", " +
        // __show(i) + ")"); which builds the text of the call from the values at entry, before the
        // body can change them.
        for (const QString &p : m.captured(3).split(',', Qt::SkipEmptyParts))
            names << "__show(" + p.trimmed().split(QRegularExpression("\\s+")).last() + ")";
        // Without parameters an empty string literal takes the place of the arguments, so that the
        // concatenation inserted below is still valid Java.
        QString args = names.isEmpty() ? "\"\"" : names.join(" + \", \" + ");
        instrumented += QString(" __calls++; __enter(\"%1(\" + %2 + \")\");").arg(m.captured(2), args);
    }
    instrumented += source.mid(from);
    // A void call cannot initialize a variable, so it becomes a statement of its own and r gets a
    // placeholder; main can then print its result line either way. This local name hides the
    // function run(), which is why the calls below are written ::run.
    const QString run = isVoid ? QString("%1; Object r = \"-\";").arg(call) : QString("Object r = %1;").arg(call);
    // __enter sees itself, the method and the frames down to main; a checked method of Math that
    // throws sees itself in the same place. So length - 1 is the same number in both, and __at
    // holds the call that threw. For fak(20) failing in fak(13) there are 10 frames: the helper,
    // eight of fak and main, hence slot 9. Returned calls do no harm, since a later call at that
    // depth overwrites the slot. Both texts go into one arg() call: with two, a "%2" inside the
    // Java source would be taken for a place to fill.
    const QString program = QString(R"(import java.math.BigInteger;
import java.util.Arrays;
public class Probe {
    static long __calls;
    static String __show(Object o) {
        String q = String.valueOf((char) 34), b = String.valueOf((char) 92); // a quote, a backslash
        if (o instanceof String) return q + ((String) o).replace(b, b + b).replace(q, b + q) + q;
        if (o instanceof int[]) return Arrays.toString((int[]) o);
        if (o instanceof long[]) return Arrays.toString((long[]) o);
        if (o instanceof boolean[]) return Arrays.toString((boolean[]) o);
        if (o instanceof String[]) {
            String[] w = (String[]) o;
            String[] shown = new String[w.length];
            for (int i = 0; i < w.length; i++) shown[i] = __show(w[i]);
            return Arrays.toString(shown);
        }
        return String.valueOf(o);
    }
    static String[] __at = new String[1 << 20];
    // By depth: the frames from the method down to main.
    static void __enter(String call) { __at[new Throwable().getStackTrace().length - 1] = call; }
%1
    public static void main(String[] a) {
        try {
            %2
            System.out.println("@@RESULT " + __show(r) + " " + __calls);
        } catch (ArithmeticException e) {
            // Thrown by Math's checked method, one frame above the call.
            System.out.println("@@WRAP " + __at[e.getStackTrace().length - 1]);
        }
    }
}
)")
                                .arg(instrumented, run);
    // Java wants a public class in a file of its own name, hence Probe.java. The directory and all
    // in it vanish when `dir` goes out of scope, so both javac and java must have finished by
    // then.
    QFile file(dir.filePath("Probe.java"));
    if (!file.open(QIODevice::WriteOnly))
        return r.error = "no file", r;
    file.write(program.toUtf8());
    file.close();
    // javac prints nothing when it succeeds, so any output counts as failure, a mere warning too.
    // The file is closed before this, otherwise javac could read it before the last bytes are
    // written.
    const QString compiled = ::run("javac", {"-d", dir.path(), file.fileName()});
    if (!compiled.trimmed().isEmpty())
        return r.error = compiled, r;
    // The large thread stack leaves room for deep recursion. If checked arithmetic throws, the
    // probe prints @@WRAP and no @@RESULT, so of such a run firstWrap is filled and value and
    // calls stay empty.
    readTail(::run("java", {"-Xss512m", "-cp", dir.path(), "Probe"}), r);
    return r;
}

// Words and lists on the board, and the same functions in Python.
struct Sequences {
    // Also the key by which costsOverLength() finds a row: renaming one here means renaming it in
    // costsOverLength_data() as well.
    const char *name;
    const char *board;
    // Must make the same calls as the board's text, not just give the same value, because the
    // numbers of calls are compared too. Naming a value, as the search does with m, changes
    // nothing as long as no call is saved by it.
    const char *python;
    // One text for both sides, so it has to be valid in the board's notation and in Python: words
    // in double quotes, lists in brackets.
    const char *call;
};
// The subsets show what equal calls means here. Both versions call teilmengen(rest) twice in one
// step, so a list of n elements takes 1 + 2 * T(n - 1) calls, with T(0) = 1: for four elements 31.
// Storing the list in a variable in the Python text alone would bring that down to 5 and make the
// row fail.
const Sequences sequences[] = {
    {"palindrome",
     "palindrom(w) = wahr falls länge(w) ≤ 1\n            = falsch falls erstes(w) ≠ letztes(w)\n"
           "            = palindrom(teil(w, 1, länge(w) − 1)) sonst\n",
     "def palindrom(w):\n    if len(w) <= 1:\n        return True\n    if w[0] != w[-1]:\n        return False\n"
           "    return palindrom(w[1:len(w) - 1])\n",
     "palindrom(\"reliefpfeiler\")"},
    {"not a palindrome, with umlauts",
     "palindrom(w) = wahr falls länge(w) ≤ 1; falsch falls w[0] ≠ w[länge(w) − 1]; palindrom(teil(w, 1, länge(w) − 1)) sonst\n",
     "def palindrom(w):\n    if len(w) <= 1:\n        return True\n    if w[0] != w[len(w) - 1]:\n        return False\n"
           "    return palindrom(w[1:len(w) - 1])\n",
     "palindrom(\"ÖtzÜtö\")"},
    {"reverse",
     "umkehren(w) = w falls länge(w) ≤ 1; umkehren(rest(w)) + erstes(w) sonst\n",
     "def umkehren(w):\n    if len(w) <= 1:\n        return w\n    return umkehren(w[1:]) + w[0]\n",
     "umkehren(\"rekursion\")"},
    {"binary digits",
     "binär(n) = text(n) falls n < 2; binär(n div 2) + text(n mod 2) sonst\n",
     "def binär(n):\n    if n < 2:\n        return str(n)\n    return binär(n // 2) + str(n % 2)\n",
     "binär(1000000007)"},
    {"sum of a list",
     "summe(l) = 0 falls l = []; erstes(l) + summe(rest(l)) sonst\n",
     "def summe(l):\n    if l == []:\n        return 0\n    return l[0] + summe(l[1:])\n",
     "summe([3, 1, 4, 1, 5, 9, 2, 6, -5, 35])"},
    {"maximum of a list",
     "maximum(l) = erstes(l) falls länge(l) = 1; max(erstes(l), maximum(rest(l))) sonst\n",
     "def maximum(l):\n    if len(l) == 1:\n        return l[0]\n    return max(l[0], maximum(l[1:]))\n",
     "maximum([3, 1, 4, 1, 5, 9, 2, 6, -5, 35, 8])"},
    {"binary search",
     "suche(l, x, links, rechts) = −1 falls links > rechts\n"
           "    = (links + rechts) div 2 falls l[(links + rechts) div 2] = x\n"
           "    = suche(l, x, (links + rechts) div 2 + 1, rechts) falls l[(links + rechts) div 2] < x\n"
           "    = suche(l, x, links, (links + rechts) div 2 − 1) sonst\n",
     "def suche(l, x, links, rechts):\n    if links > rechts:\n        return -1\n    m = (links + rechts) // 2\n"
           "    if l[m] == x:\n        return m\n    if l[m] < x:\n        return suche(l, x, m + 1, rechts)\n"
           "    return suche(l, x, links, m - 1)\n",
     "suche([2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41], 29, 0, 12)"},
    {"merge sort",
     "mische(a, b) = b falls a = []; a falls b = []\n"
           "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
           "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
           "sortiere(l) = l falls länge(l) ≤ 1\n"
           "    = mische(sortiere(teil(l, 0, länge(l) div 2)), sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n",
     "def mische(a, b):\n    if a == []:\n        return b\n    if b == []:\n        return a\n"
           "    if a[0] <= b[0]:\n        return [a[0]] + mische(a[1:], b)\n    return [b[0]] + mische(a, b[1:])\n\n"
           "def sortiere(l):\n    if len(l) <= 1:\n        return l\n"
           "    return mische(sortiere(l[0:len(l) // 2]), sortiere(l[len(l) // 2:len(l)]))\n",
     "sortiere([38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15])"},
    {"quicksort, parts made from the list",
     "quicksort(l) = l falls länge(l) ≤ 1\n"
           "    = quicksort([x für x in rest(l) falls x < erstes(l)]) + [erstes(l)] + quicksort([x für x in rest(l) falls x ≥ erstes(l)]) sonst\n",
     "def quicksort(l):\n    if len(l) <= 1:\n        return l\n"
           "    return quicksort([x for x in l[1:] if x < l[0]]) + [l[0]] + quicksort([x for x in l[1:] if x >= l[0]])\n",
     "quicksort([38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15])"},
    {"permutations",
     "permutationen(l) = [[]] falls l = []; alle(erstes(l), permutationen(rest(l))) sonst\n"
           "alle(x, ps) = [] falls ps = []; überall(x, erstes(ps), 0) + alle(x, rest(ps)) sonst\n"
           "überall(x, p, i) = [] falls i > länge(p); [teil(p, 0, i) + [x] + teil(p, i, länge(p))] + überall(x, p, i + 1) sonst\n",
     "def permutationen(l):\n    if l == []:\n        return [[]]\n    return alle(l[0], permutationen(l[1:]))\n\n"
           "def alle(x, ps):\n    if ps == []:\n        return []\n    return überall(x, ps[0], 0) + alle(x, ps[1:])\n\n"
           "def überall(x, p, i):\n    if i > len(p):\n        return []\n"
           "    return [p[0:i] + [x] + p[i:len(p)]] + überall(x, p, i + 1)\n",
     "permutationen([1, 2, 3, 4])"},
    {"subsets, words in lists",
     "teilmengen(l) = [[]] falls l = []\n"
           "    = teilmengen(rest(l)) + [[erstes(l)] + t für t in teilmengen(rest(l))] sonst\n",
     "def teilmengen(l):\n    if l == []:\n        return [[]]\n"
           "    return teilmengen(l[1:]) + [[l[0]] + t for t in teilmengen(l[1:])]\n",
     "teilmengen([\"a\", \"b\", \"c\", \"d\"])"},
    {"in, and a word's characters",
     "vokale(w) = 0 falls w = \"\"; 1 + vokale(rest(w)) falls erstes(w) in \"aeiouäöü\"; vokale(rest(w)) sonst\n",
     "def vokale(w):\n    if w == '':\n        return 0\n    if w[0] in 'aeiouäöü':\n        return 1 + vokale(w[1:])\n"
           "    return vokale(w[1:])\n",
     "vokale(\"Rekursion über Wörter\")"},
};

} // namespace

// Qt Test fills a table in each slot ending in _data and then runs the slot of the same name once
// per row, which fetches its columns by name. The slots share nothing but the constant table of
// sequences, so they can run alone or in any order. A test whose language is not installed is
// skipped, not failed.
class TestSichtOracle : public QObject
{
    Q_OBJECT

private slots:
    void python_data();
    void python();
    void java_data();
    void java();
    void javaWords_data();
    void javaWords();
    void board_data();
    void board();
    void costsOverLength_data();
    void costsOverLength();
};

void TestSichtOracle::python_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // 30! has 33 digits, so the value has to be computed exactly, beyond any 64-bit integer. The
    // run takes 31 calls, from fak(30) down to fak(0).
    QTest::newRow("factorial") << "def fak(n):\n    if n == 0:\n        return 1\n    return n * fak(n - 1)\n"
                               << "fak(30)";
    QTest::newRow("sum, conditional expression")
        << "def summe(n: int) -> int:\n    return 0 if n == 0 else n + summe(n - 1)\n" << "summe(100)";
    // An odd power of a negative base: the result is negative, and 3 to the 41st is already larger
    // than 2 to the 64th.
    QTest::newRow("power") << "def potenz(x, n):\n    if n == 0:\n        return 1\n    else:\n        return x * potenz(x, n - 1)\n"
                           << "potenz(-3, 41)";
    QTest::newRow("gcd") << "def ggt(a, b):\n    if b == 0:\n        return a\n    return ggt(b, a % b)\n"
                         << "ggt(1071, 462)";
    // The value is 2584, and the calls number 2 * 4181 - 1 = 8361, so this row checks a count that
    // is much larger than the depth of the recursion.
    QTest::newRow("fibonacci") << "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\n"
                               << "fib(18)";
    QTest::newRow("fibonacci with accumulators")
        << "def fib(n, a, b):\n    if n == 0:\n        return a\n    return fib(n - 1, b, a + b)\n" << "fib(200, 0, 1)";
    // A bare return makes the value None, which both sides must write. The five discs take 2^5 - 1
    // = 31 printed lines and 2^6 - 1 = 63 calls, those with n = 0 included.
    QTest::newRow("hanoi, printed")
        << "def hanoi(n, von, nach, ueber):\n    if n == 0:\n        return\n    hanoi(n - 1, von, ueber, nach)\n"
           "    print(\"Scheibe\", n, \"von\", von, \"nach\", nach)\n    hanoi(n - 1, ueber, nach, von)\n"
        << "hanoi(5, 1, 3, 2)";
    QTest::newRow("digit sum") << "def quersumme(n):\n    if n < 10:\n        return n\n    return n % 10 + quersumme(n // 10)\n"
                               << "quersumme(98765432123456789)";
    QTest::newRow("collatz steps")
        << "def collatz(n):\n    if n == 1:\n        return 0\n    elif n % 2 == 0:\n        return 1 + collatz(n // 2)\n"
           "    else:\n        return 1 + collatz(3 * n + 1)\n"
        << "collatz(27)";
    QTest::newRow("binomial") << "def binom(n, k):\n    if k == 0 or k == n:\n        return 1\n"
                                 "    return binom(n - 1, k - 1) + binom(n - 1, k)\n"
                              << "binom(12, 5)";
    QTest::newRow("ackermann")
        << "def ack(m, n):\n    if m == 0:\n        return n + 1\n    if n == 0:\n        return ack(m - 1, 1)\n"
           "    return ack(m - 1, ack(m, n - 1))\n"
        << "ack(2, 3)";
    // Two functions calling each other, and the count covers both: 22 calls, the last of them
    // ungerade(0), which gives False.
    QTest::newRow("even and odd") << "def gerade(n):\n    return True if n == 0 else ungerade(n - 1)\n\n"
                                     "def ungerade(n):\n    return False if n == 0 else gerade(n - 1)\n"
                                  << "gerade(21)";
    // The half power is stored in h and used twice but called for once. The exponents run 1000,
    // 500, 250, 125, 62, 31, 15, 7, 3, 1, 0, which makes 11 calls.
    QTest::newRow("fast power")
        << "def schnell(x, n):\n    if n == 0:\n        return 1\n    h = schnell(x, n // 2)\n"
           "    if n % 2 == 0:\n        return h * h\n    return x * h * h\n"
        << "schnell(3, 1000)";
    // The inner call's value is the outer call's argument, so the order in which the two are
    // computed matters. mc(87) gives 91 after 29 calls.
    QTest::newRow("mccarthy 91") << "def mc(n):\n    if n > 100:\n        return n - 10\n    return mc(mc(n + 11))\n"
                                 << "mc(87)";
    // Python rounds // down and gives % the sign of the divisor. So -1 // 2 is -1, the arguments
    // run -1, -61, -91, -106, and -106 % 7 is 6. Division that cuts toward zero would reach other
    // arguments altogether, as the Java row with the same f does.
    QTest::newRow("floor division of negatives")
        << "def f(n):\n    if n < -100:\n        return n % 7\n    return f(n // 2 - 60) + n // 3 - n % 5 + (-n) % 4\n"
        << "f(-1)";
    // For odd n the loop comes to k == 3 and has to skip it without ending: t(11) adds 66 + 45 +
    // 28 + 15 + 1 = 155 of its own before it calls t(10).
    QTest::newRow("loops and locals")
        << "def dreieck(n):\n    s = 0\n    i = 1\n    while i <= n:\n        s += i\n        i += 1\n    return s\n\n"
           "def t(n):\n    if n == 0:\n        return 0\n    summe = 0\n    for k in range(n, 0, -2):\n"
           "        if k == 3:\n            continue\n        summe += dreieck(k)\n        if summe > 500:\n"
           "            break\n    return summe + t(n - 1)\n"
        << "t(12)";
    // The right side is computed in full before a and b are set; setting them one after the other
    // would give wrong numbers from the second pass on. One call prints 90 lines, the first being
    // "0: 1".
    QTest::newRow("tuple assignment, printing in a loop")
        << "def fib(n):\n    a, b = 0, 1\n    for i in range(n):\n        a, b = b, a + b\n        print(i, a, sep=': ')\n"
           "    return a\n"
        << "fib(90)";
    // Each level replaces a line by four, so there are 4^4 = 256 steps forward and 1 + 4 + 16 + 64
    // + 256 = 341 calls. Just the number of steps is compared, not their lengths or the turns.
    QTest::newRow("koch curve")
        << "import turtle\n\ndef koch(n, l):\n    if n == 0:\n        turtle.forward(l)\n    else:\n"
           "        koch(n - 1, l / 3)\n        turtle.left(60)\n        koch(n - 1, l / 3)\n        turtle.right(120)\n"
           "        koch(n - 1, l / 3)\n        turtle.left(60)\n        koch(n - 1, l / 3)\n"
        << "koch(4, 300)";
    // Words and lists.
    QTest::newRow("palindromes, negative indexes and parts")
        << "def palindrom(s):\n"
           "    if len(s) <= 1:\n"
           "        return True\n"
           "    if s[0] != s[-1]:\n"
           "        return False\n"
           "    return palindrom(s[1:-1])\n"
        << "palindrom(\"reliefpfeiler\")";
    QTest::newRow("not a palindrome")
        << "def palindrom(s):\n"
           "    if len(s) <= 1:\n"
           "        return True\n"
           "    if s[0] != s[-1]:\n"
           "        return False\n"
           "    return palindrom(s[1:-1])\n"
        << "palindrom(\"Rentnerin\")";
    // The loop's result is checked against the recursion inside the program itself. The word has
    // 21 characters with its umlauts, so umkehren is called 22 times, down to the empty word, and
    // 23 calls are counted in all.
    QTest::newRow("a word reversed, recursively and in a loop")
        << "def umkehren(s):\n"
           "    if s == \"\":\n"
           "        return \"\"\n"
           "    return umkehren(s[1:]) + s[0]\n"
           "\n"
           "def rueckwaerts(s):\n"
           "    r = ''\n"
           "    for c in s:\n"
           "        r = c + r\n"
           "    return [r == umkehren(s), r]\n"
        << "rueckwaerts(\"Rekursion über Wörter\")";
    QTest::newRow("binary digits as a word")
        << "def binaer(n):\n"
           "    if n < 2:\n"
           "        return str(n)\n"
           "    return binaer(n // 2) + str(n % 2)\n"
        << "binaer(1000000007)";
    QTest::newRow("sum of a list")
        << "def summe(l):\n"
           "    if l == []:\n"
           "        return 0\n"
           "    return l[0] + summe(l[1:])\n"
        << "summe([3, 1, 4, 1, 5, 9, 2, 6, -5, 35])";
    // The built-ins len, max and min must not count as calls: 11 for maximum and one for pruefe
    // make 12.
    QTest::newRow("maximum of a list, max of one list")
        << "def maximum(l):\n"
           "    if len(l) == 1:\n"
           "        return l[0]\n"
           "    m = maximum(l[1:])\n"
           "    return l[0] if l[0] > m else m\n"
           "\n"
           "def pruefe(l):\n"
           "    return maximum(l) == max(l) and min(l) < max([len(l), 0])\n"
        << "pruefe([3, 1, 4, 1, 5, 9, 2, 6, -5, 35, 8])";
    QTest::newRow("binary search")
        << "def suche(l, x, links, rechts):\n"
           "    if links > rechts:\n"
           "        return -1\n"
           "    mitte = (links + rechts) // 2\n"
           "    if l[mitte] == x:\n"
           "        return mitte\n"
           "    if l[mitte] < x:\n"
           "        return suche(l, x, mitte + 1, rechts)\n"
           "    return suche(l, x, links, mitte - 1)\n"
        << "suche([2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41], 29, 0, 12)";
    // The list r is changed in place by append, and one of the two parts left over at the end is
    // empty. Twelve elements take 23 calls of sortiere and 11 of mische, 34 together.
    QTest::newRow("merge sort, appending to a list it made")
        << "def mische(a, b):\n"
           "    r = []\n"
           "    i, j = 0, 0\n"
           "    while i < len(a) and j < len(b):\n"
           "        if a[i] <= b[j]:\n"
           "            r.append(a[i])\n"
           "            i += 1\n"
           "        else:\n"
           "            r.append(b[j])\n"
           "            j += 1\n"
           "    return r + a[i:] + b[j:]\n"
           "\n"
           "def sortiere(l):\n"
           "    if len(l) <= 1:\n"
           "        return l\n"
           "    mitte = len(l) // 2\n"
           "    return mische(sortiere(l[:mitte]), sortiere(l[mitte:]))\n"
        << "sortiere([38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15])";
    // 3 and 27 occur twice. The pivot is taken out by l[1:] and equal elements go to the right
    // part through >=, so none is lost and both parts are shorter than l.
    QTest::newRow("quicksort, comprehensions")
        << "def quicksort(l):\n"
           "    if len(l) <= 1:\n"
           "        return l\n"
           "    p = l[0]\n"
           "    kleiner = [x for x in l[1:] if x < p]\n"
           "    groesser = [x for x in l[1:] if x >= p]\n"
           "    return quicksort(kleiner) + [p] + quicksort(groesser)\n"
        << "quicksort([38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15])";
    QTest::newRow("permutations, for over a list and range")
        << "def permutationen(l):\n"
           "    if len(l) <= 1:\n"
           "        return [l]\n"
           "    r = []\n"
           "    for i in range(len(l)):\n"
           "        for p in permutationen(l[:i] + l[i + 1:]):\n"
           "            r.append([l[i]] + p)\n"
           "    return r\n"
        << "permutationen([1, 2, 3, 4])";
    // Unlike the board's version in `sequences`, this one keeps the smaller list in a variable, so
    // 16 subsets take 5 calls.
    QTest::newRow("subsets of words")
        << "def teilmengen(l):\n"
           "    if l == []:\n"
           "        return [[]]\n"
           "    ohne = teilmengen(l[1:])\n"
           "    return ohne + [[l[0]] + t for t in ohne]\n"
        << "teilmengen([\"a\", \"b\", \"c\", \"d\"])";
    // Counting gives [1, 2, 2, 4]; swapping the first and the last element gives [4, 2, 2, 1]. The
    // swap needs both right-hand values read before either element is written.
    QTest::newRow("elements set, counted and swapped")
        << "def haeufig(l, n):\n"
           "    z = [0] * n\n"
           "    for x in l:\n"
           "        z[x] += 1\n"
           "    z[0], z[-1] = z[-1], z[0]\n"
           "    return z\n"
        << "haeufig([1, 2, 2, 0, 3, 3, 3, 1, 3], 4)";
    // range(10, 0, -3) gives 10, 7, 4, 1, of which 7 is in the list and drops out. wort(5) is
    // called for twice and takes 6 calls each time, so with ohne the count is 13.
    QTest::newRow("words made with f-strings, repeated, in and not in")
        << "def wort(n):\n"
           "    if n == 0:\n"
           "        return f\"{n}!\"\n"
           "    return f\"{n}-\" + wort(n - 1) + 'x' * (n % 3)\n"
           "\n"
           "def ohne(l, n):\n"
           "    return [x for x in range(10, 0, -3) if x not in l] + [str(n) in wort(n), '3-' in wort(n), [1] in [[1], 2]]\n"
        << "ohne([7, 2], 5)";
    // A word printed by itself has no quotes, but inside a list it has them, and str() and
    // f-strings must follow the same rule. The last call, with the empty list, prints "-" where
    // the others print the last part of the list.
    QTest::newRow("words and lists printed")
        << "def zeige(l, tiefe):\n"
           "    print(\"Liste:\", l, 'Tiefe', tiefe, [str(x) + \"!\" for x in l], sep=' | ')\n"
           "    print(l[:1], str(l), f'{l[-1:]}' if l else '-')\n"
           "    if l == []:\n"
           "        return tiefe\n"
           "    print(f\"<{l[0]}>\", '<' + str(l[0]) + '>')\n"
           "    return zeige(l[1:], tiefe + 1)\n"
        << "zeige([3, \"a\", [True, \"b\"]], 0)";
}

void TestSichtOracle::python()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    // Checked before Torvex runs, so without python3 the row reports a skip and nothing is
    // compared.
    if (!QFile::exists("/usr/bin/python3"))
        QSKIP("no python3");
    const Result ours = torvex(Notation::Python, text, call);
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    // The leading :: is needed because inside the class the name python means the test slot.
    const Result theirs = ::python(text, call);
    QCOMPARE(ours.value, theirs.value);
    QCOMPARE(ours.calls, theirs.calls);
    QCOMPARE(ours.printed, theirs.printed);
    QCOMPARE(ours.strokes, theirs.strokes);
}

void TestSichtOracle::java_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // Tells the probe to make the call as a statement, and the comparison to leave the value out.
    QTest::addColumn<bool>("isVoid");
    // The same text with checked arithmetic, where it wraps.
    QTest::addColumn<QString>("checked");
    // 12! = 479001600 still fits into an int and 13! = 6227020800 does not. The innermost products
    // are computed first, so the first call that wraps is fak(13), not fak(20).
    QTest::newRow("factorial in int, wrapping")
        << "static int fak(int n) {\n    if (n == 0) return 1;\n    return n * fak(n - 1);\n}\n"
        << "fak(20)" << false
        << "static int fak(int n) {\n    if (n == 0) return 1;\n    return Math.multiplyExact(n, fak(n - 1));\n}\n";
    // Here the limit is that of long: 20! fits and 21! does not, so fak(21) wraps first. The class
    // around the method is stripped before the text goes into the probe.
    QTest::newRow("factorial in long, wrapping")
        << "public class Rekursion {\n    public static long fak(long n) {\n        return n <= 1 ? 1 : n * fak(n - 1);\n    }\n}\n"
        << "fak(25)" << false
        << "static long fak(long n) {\n    return n <= 1 ? 1 : Math.multiplyExact(n, fak(n - 1));\n}\n";
    QTest::newRow("factorial in BigInteger")
        << "import java.math.BigInteger;\n\nclass F {\n    static BigInteger fak(int n) {\n"
           "        if (n == 0) return BigInteger.ONE;\n        return BigInteger.valueOf(n).multiply(fak(n - 1));\n    }\n}\n"
        << "fak(40)" << false << QString();
    // The squares fit, but their sum passes 2147483647 at i = 1861. The loop runs before the
    // recursive call, so the first wrap belongs to the outermost call, summe(3000).
    QTest::newRow("sum with a loop, int wraps")
        << "static int summe(int n) {\n    int s = 0;\n    for (int i = 1; i <= n; i++) {\n        s += i * i;\n    }\n"
           "    return s + (n > 0 ? summe(n - 1000) : 0);\n}\n"
        << "summe(3000)" << false
        << "static int summe(int n) {\n    int s = 0;\n    for (int i = 1; i <= n; i++) {\n"
           "        s = Math.addExact(s, Math.multiplyExact(i, i));\n    }\n"
           "    return Math.addExact(s, (n > 0 ? summe(n - 1000) : 0));\n}\n";
    QTest::newRow("fibonacci") << "static int fib(int n) {\n    if (n < 2) return n;\n    return fib(n - 1) + fib(n - 2);\n}\n"
                               << "fib(18)" << false << QString();
    // The sum is computed for the argument of the next call and belongs to the call that adds.
    // 1134903170 + 1836311903 is the first to pass the int limit, so the wrap is in fib(15,
    // 1134903170, 1836311903).
    QTest::newRow("fibonacci in int, wrapping")
        << "static int fib(int n, int a, int b) {\n    if (n == 0) return a;\n    return fib(n - 1, b, a + b);\n}\n"
        << "fib(60, 0, 1)" << false
        << "static int fib(int n, int a, int b) {\n    if (n == 0) return a;\n    return fib(n - 1, b, Math.addExact(a, b));\n}\n";
    QTest::newRow("hanoi, printed")
        << "static void hanoi(int n, int von, int nach, int ueber) {\n    if (n == 0) return;\n"
           "    hanoi(n - 1, von, ueber, nach);\n    System.out.println(\"Scheibe \" + n + \" von \" + von + \" nach \" + nach);\n"
           "    hanoi(n - 1, ueber, nach, von);\n}\n"
        << "hanoi(5, 1, 3, 2)" << true << QString();
    // Java cuts division toward zero and gives % the sign of the dividend: -1 / 2 is 0 and -1 % 5
    // is -1. The arguments of f run -1, -60, -90, -105, where Python's f goes through -61 and -91
    // to -106.
    QTest::newRow("gcd, digit sum, truncating division")
        << "static int ggt(int a, int b) {\n    return b == 0 ? a : ggt(b, a % b);\n}\n"
           "static int f(int n) {\n    if (n < -100) return n % 7;\n    return f(n / 2 - 60) + n / 3 - n % 5 + ggt(-n, 12);\n}\n"
        << "f(-1)" << false << QString();
    QTest::newRow("ackermann") << "static int ack(int m, int n) {\n    if (m == 0) return n + 1;\n"
                                  "    else if (n == 0) return ack(m - 1, 1);\n    else return ack(m - 1, ack(m, n - 1));\n}\n"
                               << "ack(2, 3)" << false << QString();
    QTest::newRow("even and odd")
        << "static boolean gerade(int n) {\n    if (n == 0) { return true; }\n    return ungerade(n - 1);\n}\n"
           "static boolean ungerade(int n) {\n    if (n == 0) { return false; }\n    return gerade(n - 1);\n}\n"
        << "gerade(21)" << false << QString();
    QTest::newRow("mccarthy 91") << "static int mc(int n) {\n    if (n > 100) return n - 10;\n    return mc(mc(n + 11));\n}\n"
                                 << "mc(87)" << false << QString();
    QTest::newRow("collatz in long, a while loop")
        << "static long schritte(long n) {\n    long k = 0;\n    while (n % 2 == 0) { n /= 2; k++; }\n"
           "    if (n == 1) return k;\n    return k + 1 + schritte(3 * n + 1);\n}\n"
        << "schritte(63728127L)" << false << QString();
    QTest::newRow("binomial in long") << "static long binom(int n, int k) {\n    if (k == 0 || k == n) return 1;\n"
                                         "    return binom(n - 1, k - 1) + binom(n - 1, k);\n}\n"
                                      << "binom(12, 5)" << false << QString();
    // The product is computed in long and fits; it is the cast to int that loses digits. The
    // argument grows 5, 36, 253, 1772, 12405, 86836, 607853, 4254972, and the cast in the eighth
    // call counts as the first wrap. Math.toIntExact throws at the same place.
    QTest::newRow("a cast that narrows")
        << "static int g(int n) {\n    if (n > 1000000) return (int) ((long) n * n);\n    return g(n * 7 + 1);\n}\n"
        << "g(5)" << false
        << "static int g(int n) {\n    if (n > 1000000) return Math.toIntExact((long) n * n);\n    return g(n * 7 + 1);\n}\n";
    // Java's checked arithmetic has no division: the wrap is not compared.
    QTest::newRow("the smallest int by -1, its absolute value")
        << "static int h(int n) {\n    return n == 0 ? Integer.MIN_VALUE / -1 + Math.abs(Integer.MIN_VALUE) : h(n - 1);\n}\n"
        << "h(3)" << false << "-";
}

// Torvex's run of `call` and the JVM's of `javaCall` (the same call as Java
// writes it) must agree in value, calls, lines printed and first wrap.
static void compareWithJava(const QString &text, const QString &call, const QString &javaCall, bool isVoid,
                     const QString &checked)
{
    // The checks below return from this function alone when they fail, not from the slot that
    // called it. Both slots call it as their last step, so nothing runs on after a failure.
    const Result ours = torvex(Notation::Java, text, call);
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    // A class as written keeps its name: its methods go into the probe.
    QString methods = text;
    // The probe puts the methods inside its own class, where an import would not compile. It
    // brings BigInteger and java.util.Arrays itself; a text that needs another class needs its
    // import added to the probe.
    methods.remove(QRegularExpression(R"(import [\w.*]+;)"));
    // Finds a class whose brace is the first one in the text, then keeps what lies between that
    // brace and the last closing one. Bare methods do not match and stay as they are.
    if (const auto m = QRegularExpression(R"(^[^{]*\bclass\s+\w+\s*\{)").match(methods); m.hasMatch())
        methods = methods.mid(m.capturedEnd(), methods.lastIndexOf('}') - m.capturedEnd());
    const Result theirs = ::java(methods, javaCall, isVoid);
    QVERIFY2(theirs.error.isEmpty(), qPrintable(theirs.error));
    if (!isVoid)
        QCOMPARE(ours.value, theirs.value);
    QCOMPARE(ours.calls, theirs.calls);
    QCOMPARE(ours.printed, theirs.printed);
    // An empty `checked` claims that nothing wraps, and "-" leaves the question open. Otherwise a
    // second run in the JVM finds the call. That text goes into the probe as it is, without the
    // stripping above, so it must consist of bare methods, and these need the same names and
    // parameters as the original for the call's text to match.
    if (checked.isEmpty())
        QCOMPARE(ours.firstWrap, QString());
    else if (checked != "-")
        QCOMPARE(ours.firstWrap, ::java(checked, javaCall, isVoid).firstWrap);
}

void TestSichtOracle::java()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(bool, isVoid);
    QFETCH(QString, checked);
    // Both tools are needed, javac to build the probe and java to run it.
    if (QStandardPaths::findExecutable("javac").isEmpty() || QStandardPaths::findExecutable("java").isEmpty())
        QSKIP("no JDK");
    compareWithJava(text, call, call, isVoid, checked);
}

void TestSichtOracle::javaWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");     // as the call field takes it
    QTest::addColumn<QString>("javaCall"); // the same in Java
    QTest::addColumn<bool>("isVoid");
    QTest::addColumn<QString>("checked");
    QTest::newRow("palindrome")
        << "static boolean palindrom(String s) {\n    if (s.length() <= 1) return true;\n"
           "    return s.charAt(0) == s.charAt(s.length() - 1) && palindrom(s.substring(1, s.length() - 1));\n}\n"
        << "palindrom(\"reliefpfeiler\")" << "palindrom(\"reliefpfeiler\")" << false << QString();
    // The capital Ö and the small ö are different characters, so the first call already gives
    // false.
    QTest::newRow("not a palindrome, with umlauts")
        << "static boolean palindrom(String s) {\n    if (s.isEmpty()) return true;\n"
           "    if (s.charAt(0) != s.charAt(s.length() - 1)) return false;\n"
           "    return palindrom(s.substring(1, s.length() - 1));\n}\n"
        << "palindrom(\"ÖtzÜtö\")" << "palindrom(\"ÖtzÜtö\")" << false << QString();
    // A char joined to a String adds the letter, not its number. Nine letters take nine calls,
    // since a word of one letter ends the recursion.
    QTest::newRow("reverse, a String and a char joined")
        << "static String umkehren(String s) {\n    if (s.length() <= 1) return s;\n"
           "    return umkehren(s.substring(1)) + s.charAt(0);\n}\n"
        << "umkehren(\"rekursion\")" << "umkehren(\"rekursion\")" << false << QString();
    // % binds more tightly than +, so n % 2 is computed first and its digit is then joined to the
    // String. 1000000007 has 30 binary digits, one for each call.
    QTest::newRow("binary digits, numbers joined as Java writes them")
        << "static String binaer(int n) {\n    if (n < 2) return \"\" + n;\n    return binaer(n / 2) + n % 2;\n}\n"
        << "binaer(1000000007)" << "binaer(1000000007)" << false << QString();
    // The sum builds up from the end: -5, 1999999995, 1999999998, and then 3999999998, which no
    // longer fits. So the outermost call wraps, and its text contains the whole array, which must
    // look the same on both sides.
    QTest::newRow("sum of an int array, wrapping")
        << "static int summe(int[] a, int i) {\n    if (i == a.length) return 0;\n    return a[i] + summe(a, i + 1);\n}\n"
        << "summe([2000000000, 3, 2000000000, -5], 0)" << "summe(new int[]{2000000000, 3, 2000000000, -5}, 0)" << false
        << "static int summe(int[] a, int i) {\n    if (i == a.length) return 0;\n"
           "    return Math.addExact(a[i], summe(a, i + 1));\n}\n";
    // 9000000000 does not fit into an int, so Java's call needs the L that the call field's does
    // without.
    QTest::newRow("maximum of a long array, for-each")
        << "import java.util.Arrays;\nstatic long groesste(long[] a, int bis) {\n    if (bis == 0) return Long.MIN_VALUE;\n"
           "    long m = groesste(a, bis - 1);\n    for (long x : Arrays.copyOfRange(a, 0, bis)) if (x > m) m = x;\n    return m;\n}\n"
        << "groesste([3, -1, 9000000000, 4, 1], 5)" << "groesste(new long[]{3, -1, 9000000000L, 4, 1}, 5)" << false
        << QString();
    QTest::newRow("binary search")
        << "static int suche(int[] a, int x, int lo, int hi) {\n    if (lo > hi) return -1;\n"
           "    int mitte = (lo + hi) / 2;\n    if (a[mitte] == x) return mitte;\n"
           "    if (a[mitte] < x) return suche(a, x, mitte + 1, hi);\n    return suche(a, x, lo, mitte - 1);\n}\n"
        << "suche([2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41], 29, 0, 12)"
        << "suche(new int[]{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41}, 29, 0, 12)" << false << QString();
    // Each level works on a clone, so the array passed in stays as it was. When -7 is moved to the
    // front, j reaches -1, and && must stop before r[j] is read.
    QTest::newRow("insertion sort into a copy it changes")
        << "static int[] sortiere(int[] a, int n) {\n    if (n <= 1) return a.clone();\n"
           "    int[] r = sortiere(a, n - 1).clone();\n    int x = r[n - 1];\n    int j = n - 2;\n"
           "    while (j >= 0 && r[j] > x) {\n        r[j + 1] = r[j];\n        j--;\n    }\n    r[j + 1] = x;\n    return r;\n}\n"
        << "sortiere([38, 27, 43, 3, 9, 82, 10, 3, -7, 0], 10)"
        << "sortiere(new int[]{38, 27, 43, 3, 9, 82, 10, 3, -7, 0}, 10)" << false << QString();
    // compareTo goes by character codes: Z comes before the small letters and ä after them, so the
    // answer is "Zitrone". "apfel" comes before "apfelbaum" because it is its beginning.
    QTest::newRow("smallest word, compareTo against 0")
        << "static String kleinstes(String[] w, int i) {\n    if (i == w.length - 1) return w[i];\n"
           "    String k = kleinstes(w, i + 1);\n    return w[i].compareTo(k) < 0 ? w[i] : k;\n}\n"
        << "kleinstes([\"birne\", \"apfel\", \"Zitrone\", \"äpfel\", \"apfelbaum\"], 0)"
        << "kleinstes(new String[]{\"birne\", \"apfel\", \"Zitrone\", \"äpfel\", \"apfelbaum\"}, 0)" << false << QString();
    // ü is not among the letters counted, ä is. The length is halved from 26 to 13, 6 and 3, which
    // makes four calls.
    QTest::newRow("vowels, a String run over by its chars")
        << "static int vokale(String s) {\n    int n = 0;\n    for (char c : s.toCharArray()) {\n"
           "        if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'ä') n++;\n    }\n"
           "    return s.length() < 4 ? n : n + vokale(s.substring(0, s.length() / 2));\n}\n"
        << "vokale(\"Rekursionsaufgabe für Säle\")" << "vokale(\"Rekursionsaufgabe für Säle\")" << false << QString();
    // The first line is "0: 4 true []": the part of the array from 0 to 0 is empty and still has
    // its brackets. Three lines are printed in four calls.
    QTest::newRow("arrays printed, booleans joined")
        << "import java.util.Arrays;\nclass Z {\n    static void zeige(int[] a, boolean[] b, int i) {\n"
           "        if (i == a.length) return;\n"
           "        System.out.println(i + \": \" + a[i] + \" \" + b[i] + \" \" + Arrays.toString(Arrays.copyOfRange(a, 0, i)));\n"
           "        zeige(a, b, i + 1);\n    }\n}\n"
        << "zeige([4, -2, 7], [true, false, true], 0)" << "zeige(new int[]{4, -2, 7}, new boolean[]{true, false, true}, 0)"
        << true << QString();
    // k++ and i++ give the old index and then move on, so one statement reads and writes at the
    // right places and advances both. The count is 34, as for the Python row with the same list.
    QTest::newRow("merge sort, merging into a new array with k++ in the indexes")
        << "import java.util.Arrays;\nstatic int[] mische(int[] l, int[] r) {\n    int[] e = new int[l.length + r.length];\n"
           "    int i = 0, j = 0, k = 0;\n    while (i < l.length && j < r.length) {\n"
           "        if (l[i] <= r[j]) e[k++] = l[i++]; else e[k++] = r[j++];\n    }\n"
           "    while (i < l.length) e[k++] = l[i++];\n    while (j < r.length) e[k++] = r[j++];\n    return e;\n}\n"
           "static int[] sortiere(int[] a) {\n    if (a.length < 2) return a;\n    int m = a.length / 2;\n"
           "    return mische(sortiere(Arrays.copyOfRange(a, 0, m)), sortiere(Arrays.copyOfRange(a, m, a.length)));\n}\n"
        << "sortiere([38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15])"
        << "sortiere(new int[]{38, 27, 43, 3, 9, 82, 10, 3, -7, 0, 27, 15})" << false << QString();
    // The quotes inside the third word come back with backslashes, since __show writes a String as
    // a literal. The value also holds spaces, which readTail() joins again.
    QTest::newRow("words of an array joined, += on a String")
        << "static String satz(String[] w, int i) {\n    String s = w[i];\n    if (i + 1 < w.length) s += \" \" + satz(w, i + 1);\n"
           "    return s;\n}\n"
        << "satz([\"Torvex\", \"zeigt\", \"\\\"jeden\\\"\", \"Aufruf\"], 0)"
        << "satz(new String[]{\"Torvex\", \"zeigt\", \"\\\"jeden\\\"\", \"Aufruf\"}, 0)" << false << QString();
}

void TestSichtOracle::javaWords()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, javaCall);
    QFETCH(bool, isVoid);
    QFETCH(QString, checked);
    if (QStandardPaths::findExecutable("javac").isEmpty() || QStandardPaths::findExecutable("java").isEmpty())
        QSKIP("no JDK");
    compareWithJava(text, call, javaCall, isVoid, checked);
}

// Words and lists on the board, and the same functions in Python, call
// for call: values and numbers of calls must agree.
void TestSichtOracle::board_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("python");
    QTest::addColumn<QString>("call");
    // One row of the table becomes one test row under the same name, so a function added to
    // `sequences` is tested without further code.
    for (const Sequences &row : sequences)
        QTest::newRow(row.name) << QString(row.board) << QString(row.python) << QString(row.call);
}

void TestSichtOracle::board()
{
    QFETCH(QString, text);
    QFETCH(QString, python);
    QFETCH(QString, call);
    if (!QFile::exists("/usr/bin/python3"))
        QSKIP("no python3");
    // Not const, because the value is rewritten into Python's notation below. That replaces text
    // anywhere in the value, so a result word that itself contains "wahr" or "falsch" would be
    // changed too.
    Result ours = torvex(Notation::Board, text, call);
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    // The board's words in Python's quotes, its truth values in Python's words.
    ours.value.replace('"', '\'').replace("wahr", "True").replace("falsch", "False");
    const Result theirs = ::python(python, call);
    QCOMPARE(ours.value, theirs.value);
    QCOMPARE(ours.calls, theirs.calls);
}

// The cost window over a list's or a word's length: its counts for each n
// are python3's for the argument it says it uses, which is the same list
// each time it is asked for (so counts repeat) and holds 1 to n.
void TestSichtOracle::costsOverLength_data()
{
    // Must be the name of a row in `sequences`, spelled exactly. The function has to take the list
    // or word as its one parameter, since costsOverLength() builds the Python call with a single
    // argument.
    QTest::addColumn<QString>("row");
    // The greatest length tried. Python is started anew for each length from 0 to this one, and
    // the permutations grow with the factorial: 720 of them at length 6.
    QTest::addColumn<int>("to");
    QTest::newRow("merge sort") << "merge sort" << 13;
    QTest::newRow("quicksort") << "quicksort, parts made from the list" << 13;
    QTest::newRow("permutations") << "permutations" << 6;
    QTest::newRow("palindrome") << "palindrome" << 9;
    QTest::newRow("reverse") << "reverse" << 9;
}

void TestSichtOracle::costsOverLength()
{
    QFETCH(QString, row);
    QFETCH(int, to);
    if (!QFile::exists("/usr/bin/python3"))
        QSKIP("no python3");
    // A misspelled row name gives the end of the table, which the check below turns into a failure
    // before `at` is used.
    const auto at = std::find_if(std::begin(sequences), std::end(sequences), [&](const Sequences &s) { return row == s.name; });
    QVERIFY(at != std::end(sequences));
    const auto program = parseProgram(at->board, nullptr);
    QVERIFY(program);
    const auto call = parseCall(*program, at->call, nullptr);
    QVERIFY(call);
    const auto costs = callCosts(*program, *call, Arithmetic::Exact);
    QVERIFY(costs);
    const CallCountSeries &plain = costs->series.front();
    QCOMPARE(plain.lowest, 0);
    // The series must reach at least as far as the lengths asked for below.
    QVERIFY2(plain.highest >= to, qPrintable(QString::number(plain.highest)));
    // The note shows the argument for the call's own length.
    const Expression &own = *call->literals.back();
    // A list's length is its number of elements. A word's is taken on the QString, because the
    // std::string would count an umlaut as two bytes.
    const auto length = own.kind == Expression::Kind::List ? own.operands.size() : q(own.name).size();
    QVERIFY2(q(costs->note).contains(q(expressionText(*lengthArgument(*call, std::int64_t(length))))),
             costs->note.c_str());
    // Both ends are included and the range starts at 0, so there are to + 1 counts and the one at
    // index n belongs to length n.
    const std::vector<Count> counts = plain.calls(0, to, nullptr);
    QCOMPARE(int(counts.size()), to + 1);
    const QString name = q(program->definitions[call->definition].name);
    for (int n = 0; n <= to; ++n) {
        const auto argument = lengthArgument(*call, n);
        QVERIFY(argument);
        const QString text = q(expressionText(*argument, Notation::Python));
        // Asked for a second time on purpose. The calls of quicksort depend on the order of the
        // elements, so a count means something only if the same length gives the same list again.
        QCOMPARE(q(expressionText(*lengthArgument(*call, n), Notation::Python)), text);
        // A list must hold 1 to n in some order; a word must be n characters between two quotes,
        // hence n + 2. For n = 0 that is [] and a pair of quotes.
        if (argument->kind == Expression::Kind::List) {
            QStringList sorted = text.mid(1, text.size() - 2).split(", ", Qt::SkipEmptyParts);
            // Sorted as numbers, because as text "10" would come before "2" and the comparison
            // would fail from ten elements on.
            std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
            QStringList expected;
            for (int k = 1; k <= n; ++k)
                expected << QString::number(k);
            QCOMPARE(sorted, expected);
        } else
            QCOMPARE(text.size(), n + 2);
        // Python gets the very argument the window names, so the two counts are for the same call.
        // Its value is not looked at here.
        const Result theirs = ::python(at->python, name + "(" + text + ")");
        QCOMPARE(q(counts[std::size_t(n)].exact().get_str()), theirs.calls);
    }
}

// Makes a main without a graphical application, so the test needs no screen; an application object
// is there all the same, and QProcess needs no more than that.
QTEST_GUILESS_MAIN(TestSichtOracle)
#include "tst_sicht_oracle.moc"
