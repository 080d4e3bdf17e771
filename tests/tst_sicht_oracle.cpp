// Python and Java functions as the class writes them, computed by Torvex
// and by the languages themselves: python3 with a profiler counting the
// calls, the JVM with a counter put into each method. Values, numbers of
// calls, the lines printed and, for Java, the first call whose int or long
// arithmetic wraps (found by Java's own checked arithmetic) must agree.

#include "interpreter.h"
#include "picturemodel.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// What a run gave: the value as the language prints it, the calls, the
// lines printed, the turtle's steps forward, the first call that wrapped.
struct Result {
    QString value;
    QString calls;
    QStringList printed;
    QString strokes;
    QString firstWrap;
    QString error;
};

Result torvex(Notation notation, const QString &text, const QString &call)
{
    Result r;
    TextError e;
    auto program = parseProgram(text.toStdString(), notation, &e);
    if (!program)
        return r.error = q(e.message), r;
    const auto request = parseCall(*program, call.toStdString(), &e);
    if (!request)
        return r.error = q(e.message), r;
    auto interpreter = std::make_shared<Interpreter>(std::move(*program), Arithmetic::Exact);
    if (interpreter->run(*request).kind != Outcome::Returned)
        return r.error = q(interpreter->outcome().message), r;
    const InterpretedRun run(interpreter);
    r.value = q(run.exactValue(run.root()));
    r.calls = q(run.calls(run.root()).exact().get_str());
    const PictureModel picture(run);
    QString out;
    for (const std::string &s : picture.prints())
        out += q(s);
    r.printed = out.split('\n', Qt::SkipEmptyParts);
    if (interpreter->program().picture == Program::Picture::Turtle)
        r.strokes = QString::number(picture.total());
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
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("@@RESULT ")) {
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

QString run(const QString &program, const QStringList &arguments, const QString &directory = {})
{
    QProcess p;
    p.setWorkingDirectory(directory);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        return "@@FAILED timeout";
    return QString::fromUtf8(p.readAll());
}

// python3 with a profiler: every call of a function of the text counts.
// The turtle is a stand-in that counts the steps forward: the real one
// wants a screen.
Result python(const QString &text, const QString &call)
{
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
    if event == 'call' and frame.f_code.co_filename == '<torvex>' and frame.f_code.co_name != '<module>':
        calls += 1
out = io.StringIO()
sys.setprofile(count)
with contextlib.redirect_stdout(out):
    r = eval(sys.argv[2], g)
sys.setprofile(None)
print(out.getvalue(), end='')
print('@@RESULT', r, calls)
if steps[0]: print('@@STROKES', steps[0])
)";
    Result r;
    readTail(run("/usr/bin/python3", {"-c", script, text, call}), r);
    return r;
}

// The methods in a class, a counter put into each, and a main that makes
// the call. Where they compute with Java's checked arithmetic
// (Math.multiplyExact and so on), the call in which it first throws is the
// first whose int or long arithmetic wraps.
Result java(const QString &text, const QString &call, bool isVoid)
{
    Result r;
    QTemporaryDir dir;
    QString source = text;
    static const QRegularExpression method(R"((static\s+[\w.]+\s+(\w+)\s*\(([^)]*)\)\s*\{))");
    QString instrumented;
    qsizetype from = 0;
    for (auto it = method.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        instrumented += source.mid(from, m.capturedEnd() - from);
        from = m.capturedEnd();
        QStringList names;
        for (const QString &p : m.captured(3).split(',', Qt::SkipEmptyParts))
            names << p.trimmed().split(QRegularExpression("\\s+")).last();
        QString args = names.isEmpty() ? "\"\"" : names.join(" + \", \" + ");
        instrumented += QString(" __calls++; __enter(\"%1(\" + %2 + \")\");").arg(m.captured(2), args);
    }
    instrumented += source.mid(from);
    const QString run = isVoid ? QString("%1; Object r = \"-\";").arg(call) : QString("Object r = %1;").arg(call);
    const QString program = QString(R"(import java.math.BigInteger;
public class Probe {
    static long __calls;
    static String[] __at = new String[1 << 20];
    // By depth: the frames from the method down to main.
    static void __enter(String call) { __at[new Throwable().getStackTrace().length - 1] = call; }
%1
    public static void main(String[] a) {
        try {
            %2
            System.out.println("@@RESULT " + r + " " + __calls);
        } catch (ArithmeticException e) {
            // Thrown by Math's checked method, one frame above the call.
            System.out.println("@@WRAP " + __at[e.getStackTrace().length - 1]);
        }
    }
}
)")
                                .arg(instrumented, run);
    QFile file(dir.filePath("Probe.java"));
    if (!file.open(QIODevice::WriteOnly))
        return r.error = "no file", r;
    file.write(program.toUtf8());
    file.close();
    const QString compiled = ::run("javac", {"-d", dir.path(), file.fileName()});
    if (!compiled.trimmed().isEmpty())
        return r.error = compiled, r;
    readTail(::run("java", {"-Xss512m", "-cp", dir.path(), "Probe"}), r);
    return r;
}

} // namespace

class TestSichtOracle : public QObject
{
    Q_OBJECT

private slots:
    void python_data();
    void python();
    void java_data();
    void java();
};

void TestSichtOracle::python_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::newRow("factorial") << "def fak(n):\n    if n == 0:\n        return 1\n    return n * fak(n - 1)\n"
                               << "fak(30)";
    QTest::newRow("sum, conditional expression")
        << "def summe(n: int) -> int:\n    return 0 if n == 0 else n + summe(n - 1)\n" << "summe(100)";
    QTest::newRow("power") << "def potenz(x, n):\n    if n == 0:\n        return 1\n    else:\n        return x * potenz(x, n - 1)\n"
                           << "potenz(-3, 41)";
    QTest::newRow("gcd") << "def ggt(a, b):\n    if b == 0:\n        return a\n    return ggt(b, a % b)\n"
                         << "ggt(1071, 462)";
    QTest::newRow("fibonacci") << "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\n"
                               << "fib(18)";
    QTest::newRow("fibonacci with accumulators")
        << "def fib(n, a, b):\n    if n == 0:\n        return a\n    return fib(n - 1, b, a + b)\n" << "fib(200, 0, 1)";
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
    QTest::newRow("even and odd") << "def gerade(n):\n    return True if n == 0 else ungerade(n - 1)\n\n"
                                     "def ungerade(n):\n    return False if n == 0 else gerade(n - 1)\n"
                                  << "gerade(21)";
    QTest::newRow("fast power")
        << "def schnell(x, n):\n    if n == 0:\n        return 1\n    h = schnell(x, n // 2)\n"
           "    if n % 2 == 0:\n        return h * h\n    return x * h * h\n"
        << "schnell(3, 1000)";
    QTest::newRow("mccarthy 91") << "def mc(n):\n    if n > 100:\n        return n - 10\n    return mc(mc(n + 11))\n"
                                 << "mc(87)";
    QTest::newRow("floor division of negatives")
        << "def f(n):\n    if n < -100:\n        return n % 7\n    return f(n // 2 - 60) + n // 3 - n % 5 + (-n) % 4\n"
        << "f(-1)";
    QTest::newRow("loops and locals")
        << "def dreieck(n):\n    s = 0\n    i = 1\n    while i <= n:\n        s += i\n        i += 1\n    return s\n\n"
           "def t(n):\n    if n == 0:\n        return 0\n    summe = 0\n    for k in range(n, 0, -2):\n"
           "        if k == 3:\n            continue\n        summe += dreieck(k)\n        if summe > 500:\n"
           "            break\n    return summe + t(n - 1)\n"
        << "t(12)";
    QTest::newRow("tuple assignment, printing in a loop")
        << "def fib(n):\n    a, b = 0, 1\n    for i in range(n):\n        a, b = b, a + b\n        print(i, a, sep=': ')\n"
           "    return a\n"
        << "fib(90)";
    QTest::newRow("koch curve")
        << "import turtle\n\ndef koch(n, l):\n    if n == 0:\n        turtle.forward(l)\n    else:\n"
           "        koch(n - 1, l / 3)\n        turtle.left(60)\n        koch(n - 1, l / 3)\n        turtle.right(120)\n"
           "        koch(n - 1, l / 3)\n        turtle.left(60)\n        koch(n - 1, l / 3)\n"
        << "koch(4, 300)";
}

void TestSichtOracle::python()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    if (!QFile::exists("/usr/bin/python3"))
        QSKIP("no python3");
    const Result ours = torvex(Notation::Python, text, call);
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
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
    QTest::addColumn<bool>("isVoid");
    // The same text with checked arithmetic, where it wraps.
    QTest::addColumn<QString>("checked");
    QTest::newRow("factorial in int, wrapping")
        << "static int fak(int n) {\n    if (n == 0) return 1;\n    return n * fak(n - 1);\n}\n"
        << "fak(20)" << false
        << "static int fak(int n) {\n    if (n == 0) return 1;\n    return Math.multiplyExact(n, fak(n - 1));\n}\n";
    QTest::newRow("factorial in long, wrapping")
        << "public class Rekursion {\n    public static long fak(long n) {\n        return n <= 1 ? 1 : n * fak(n - 1);\n    }\n}\n"
        << "fak(25)" << false
        << "static long fak(long n) {\n    return n <= 1 ? 1 : Math.multiplyExact(n, fak(n - 1));\n}\n";
    QTest::newRow("factorial in BigInteger")
        << "import java.math.BigInteger;\n\nclass F {\n    static BigInteger fak(int n) {\n"
           "        if (n == 0) return BigInteger.ONE;\n        return BigInteger.valueOf(n).multiply(fak(n - 1));\n    }\n}\n"
        << "fak(40)" << false << QString();
    QTest::newRow("sum with a loop, int wraps")
        << "static int summe(int n) {\n    int s = 0;\n    for (int i = 1; i <= n; i++) {\n        s += i * i;\n    }\n"
           "    return s + (n > 0 ? summe(n - 1000) : 0);\n}\n"
        << "summe(3000)" << false
        << "static int summe(int n) {\n    int s = 0;\n    for (int i = 1; i <= n; i++) {\n"
           "        s = Math.addExact(s, Math.multiplyExact(i, i));\n    }\n"
           "    return Math.addExact(s, (n > 0 ? summe(n - 1000) : 0));\n}\n";
    QTest::newRow("fibonacci") << "static int fib(int n) {\n    if (n < 2) return n;\n    return fib(n - 1) + fib(n - 2);\n}\n"
                               << "fib(18)" << false << QString();
    QTest::newRow("fibonacci in int, wrapping")
        << "static int fib(int n, int a, int b) {\n    if (n == 0) return a;\n    return fib(n - 1, b, a + b);\n}\n"
        << "fib(60, 0, 1)" << false
        << "static int fib(int n, int a, int b) {\n    if (n == 0) return a;\n    return fib(n - 1, b, Math.addExact(a, b));\n}\n";
    QTest::newRow("hanoi, printed")
        << "static void hanoi(int n, int von, int nach, int ueber) {\n    if (n == 0) return;\n"
           "    hanoi(n - 1, von, ueber, nach);\n    System.out.println(\"Scheibe \" + n + \" von \" + von + \" nach \" + nach);\n"
           "    hanoi(n - 1, ueber, nach, von);\n}\n"
        << "hanoi(5, 1, 3, 2)" << true << QString();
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
    QTest::newRow("a cast that narrows")
        << "static int g(int n) {\n    if (n > 1000000) return (int) ((long) n * n);\n    return g(n * 7 + 1);\n}\n"
        << "g(5)" << false
        << "static int g(int n) {\n    if (n > 1000000) return Math.toIntExact((long) n * n);\n    return g(n * 7 + 1);\n}\n";
    // Java's checked arithmetic has no division: the wrap is not compared.
    QTest::newRow("the smallest int by -1, its absolute value")
        << "static int h(int n) {\n    return n == 0 ? Integer.MIN_VALUE / -1 + Math.abs(Integer.MIN_VALUE) : h(n - 1);\n}\n"
        << "h(3)" << false << "-";
}

void TestSichtOracle::java()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(bool, isVoid);
    QFETCH(QString, checked);
    if (QStandardPaths::findExecutable("javac").isEmpty() || QStandardPaths::findExecutable("java").isEmpty())
        QSKIP("no JDK");
    const Result ours = torvex(Notation::Java, text, call);
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    // A class as written keeps its name: its methods go into the probe.
    QString methods = text;
    methods.remove(QRegularExpression(R"(import [\w.*]+;)"));
    if (const auto m = QRegularExpression(R"(^[^{]*\bclass\s+\w+\s*\{)").match(methods); m.hasMatch())
        methods = methods.mid(m.capturedEnd(), methods.lastIndexOf('}') - m.capturedEnd());
    const Result theirs = ::java(methods, call, isVoid);
    QVERIFY2(theirs.error.isEmpty(), qPrintable(theirs.error));
    if (!isVoid)
        QCOMPARE(ours.value, theirs.value);
    QCOMPARE(ours.calls, theirs.calls);
    QCOMPARE(ours.printed, theirs.printed);
    if (checked.isEmpty())
        QCOMPARE(ours.firstWrap, QString());
    else if (checked != "-")
        QCOMPARE(ours.firstWrap, ::java(checked, call, isVoid).firstWrap);
}

QTEST_GUILESS_MAIN(TestSichtOracle)
#include "tst_sicht_oracle.moc"
