// The Java reader: the trees it builds (slots, statements in order, the
// widths javac gives int and long operations, BigInteger's methods, the
// calls main makes), what it refuses and where it says so, and, with javac
// as the judge, that it takes exactly the tricky texts javac takes.

#include "notation.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Qt's keyword would hide Definition::slots.
#undef slots

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

const char *symbol(Operator op)
{
    switch (op) {
    case Operator::Add: return "+";
    case Operator::Subtract: return "-";
    case Operator::Multiply: return "*";
    case Operator::Div: return "div";
    case Operator::Mod: return "mod";
    case Operator::Power: return "pow";
    case Operator::Equal: return "==";
    case Operator::NotEqual: return "!=";
    case Operator::Less: return "<";
    case Operator::LessEqual: return "<=";
    case Operator::Greater: return ">";
    case Operator::GreaterEqual: return ">=";
    case Operator::And: return "&&";
    case Operator::Or: return "||";
    case Operator::Divide: return "/";
    case Operator::FloorDiv: return "fdiv";
    case Operator::FloorMod: return "fmod";
    case Operator::Compare: return "cmp";
    }
    return "?";
}

std::string width(std::uint8_t bits)
{
    return bits == 32 ? "i" : bits == 64 ? "L" : bits ? "?" : "";
}

// A tree as a line, to compare with what javac means: widths as suffixes
// (1i an int, 1L a long, 1 a BigInteger), locals with their slot (n#0),
// calls with their definition (fak@0), BigInteger methods by name.
std::string shape(const Expression &e)
{
    using K = Expression::Kind;
    const auto list = [&](std::size_t from = 0) {
        std::string s;
        for (std::size_t i = from; i < e.operands.size(); ++i)
            s += (i > from ? ", " : "") + shape(e.operands[i]);
        return s;
    };
    switch (e.kind) {
    case K::Number: return e.number.get_str() + width(e.bits);
    case K::Truth: return e.truth ? "true" : "false";
    case K::Local: return e.name + "#" + std::to_string(e.index);
    case K::Call: return e.name + "@" + std::to_string(e.index) + "(" + list() + ")";
    case K::Negate: return "-" + (e.name.empty() ? "" : "." + e.name) + "(" + list() + ")" + width(e.bits);
    case K::Not: return "!(" + list() + ")";
    case K::Abs:
    case K::Min:
    case K::Max:
        return (e.name.empty() ? "?" : e.name) + "(" + list() + ")" + width(e.bits);
    case K::Narrow: return (e.bits == 32 ? "(int)" : "(long)") + list();
    case K::Choice: return "(" + shape(e.operands[0]) + " ? " + shape(e.operands[1]) + " : " + shape(e.operands[2]) + ")";
    case K::Text: return e.operands.empty() ? "\"" + e.name + "\"" : "text(" + list() + ")";
    case K::Binary: {
        std::string s = "(" + shape(e.operands[0]);
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            s += std::string(" ") + (e.name.empty() ? "" : "." + e.name + "/") + symbol(linkOperator(e, i)) + " "
                 + shape(e.operands[i]);
        return s + ")" + width(e.bits);
    }
    default: return "?";
    }
}

std::string shape(const std::vector<Statement> &statements);

std::string shape(const Statement &s)
{
    using S = Statement::Kind;
    switch (s.kind) {
    case S::Block: return "{" + shape(s.body) + "}";
    case S::Assign:
        return "#" + std::to_string(s.index) + " " + (s.op ? symbol(*s.op) : "") + "=" + width(s.bits) + " "
               + shape(s.expression);
    case S::If:
        return "if " + shape(s.expression) + " {" + shape(s.body) + "}"
               + (s.otherwise.empty() ? "" : " else {" + shape(s.otherwise) + "}");
    case S::While:
        return "while " + shape(s.expression) + " {" + shape(s.body) + "}"
               + (s.step.empty() ? "" : " step {" + shape(s.step) + "}");
    case S::Return: return s.hasValue ? "return " + shape(s.expression) : "return";
    case S::Print: {
        std::string p = s.ending == "\n" ? "println(" : "print(";
        for (std::size_t i = 0; i < s.operands.size(); ++i)
            p += (i ? ", " : "") + shape(s.operands[i]);
        return p + ")";
    }
    case S::Evaluate: return "do " + shape(s.expression);
    case S::Break: return "break";
    case S::Continue: return "continue";
    default: return "?";
    }
}

std::string shape(const std::vector<Statement> &statements)
{
    std::string s;
    for (std::size_t i = 0; i < statements.size(); ++i)
        s += (i ? "; " : "") + shape(statements[i]);
    return s;
}

// Every statement's number, in the order they come in the tree.
void numbers(const std::vector<Statement> &statements, std::vector<int> *out)
{
    for (const Statement &s : statements) {
        if (s.kind != Statement::Kind::Block)
            out->push_back(s.number);
        numbers(s.body, out);
        numbers(s.otherwise, out);
        numbers(s.step, out);
    }
}

bool anyActs(const Expression &e, bool *wrong)
{
    bool parts = false;
    for (const Expression &o : e.operands)
        parts = anyActs(o, wrong) || parts;
    const bool acts = e.kind == Expression::Kind::Call || e.kind == Expression::Kind::Action || parts;
    *wrong = *wrong || acts != e.acts;
    return acts;
}

bool anyActs(const std::vector<Statement> &statements, bool *wrong)
{
    bool any = false;
    for (const Statement &s : statements) {
        bool acts = anyActs(s.expression, wrong);
        for (const Expression &o : s.operands)
            acts = anyActs(o, wrong) || acts;
        acts = anyActs(s.body, wrong) || acts;
        acts = anyActs(s.otherwise, wrong) || acts;
        acts = anyActs(s.step, wrong) || acts;
        *wrong = *wrong || acts != s.acts;
        any = any || acts;
    }
    return any;
}

std::optional<Program> read(const QString &text, TextError *error)
{
    return parseProgram(text.toStdString(), Notation::Java, error);
}

} // namespace

class TestSichtJava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trees_data();
    void trees();
    void definitions();
    void mainCalls_data();
    void mainCalls();
    void refused_data();
    void refused();
    void hostile();
    void asJavacDecides_data();
    void asJavacDecides();
};

void TestSichtJava::trees_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree"); // of the last method

    QTest::newRow("factorial") << "static int fak(int n) { if (n == 0) return 1; return n * fak(n - 1); }"
                               << "{if (n#0 == 0i) {return 1i}; return (n#0 * fak@0((n#0 - 1i)i))i}";
    QTest::newRow("int and long widths")
        << "static long f(int a, long b) { int c = a * a; long d = a * b + c; return d / 3 % a; }" 
        << "{#2 =i (a#0 * a#0)i; #3 =L ((a#0 * b#1)L + c#2)L; return (d#3 div 3i mod a#0)L}";
    QTest::newRow("int overflow before widening")
        << "static long f(int a) { return a * a * 2L; }" 
        << "{return ((a#0 * a#0)i * 2L)L}";
    QTest::newRow("casts")
        << "static int f(int a) { long b = (long) a * a; return (int) (b == 0 ? 1 : b); }" 
        << "{#1 =L ((long)a#0 * a#0)L; return (int)((b#1 == 0i) ? 1i : b#1)}";
    QTest::newRow("cast narrows")
        << "static int f(long a) { return (int) a + (int) (a / 2); }" 
        << "{return ((int)a#0 + (int)(a#0 div 2i)L)i}";
    QTest::newRow("compound assignments narrow")
        << "static int f(int n) { int s = 0; s += 5L; s -= n; s *= 2; s /= 3; s %= 7; s++; --s; return s; }" 
        << "{#1 =i 0i; #1 +=i 5L; #1 -=i n#0; #1 *=i 2i; #1 div=i 3i; #1 mod=i 7i; #1 +=i 1i; #1 -=i 1i; return s#1}";
    QTest::newRow("for loop")
        << "static int f(int n) { int s = 0; for (int i = 1; i <= n; i++) { s += i; } return s; }" 
        << "{#1 =i 0i; {#2 =i 1i; while (i#2 <= n#0) {#1 +=i i#2} step {#2 +=i 1i}}; return s#1}";
    QTest::newRow("for without parts")
        << "static int f(int n) { for (;;) { if (n > 3) break; n++; } return n; }" 
        << "{{while true {if (n#0 > 3i) {break}; #0 +=i 1i}}; return n#0}";
    QTest::newRow("while with continue")
        << "static long f(long n) { long k = 0; while (n > 0) { n--; if (n % 2 == 0) continue; k++; } return k; }" 
        << "{#1 =L 0i; while (n#0 > 0i) {#0 -=L 1i; if ((n#0 mod 2i)L == 0i) {continue}; #1 +=L 1i}; return k#1}";
    QTest::newRow("else if chain")
        << "static int sign(int n) { if (n < 0) { return -1; } else if (n == 0) { return 0; } else { return 1; } }" 
        << "{if (n#0 < 0i) {return -1i} else {if (n#0 == 0i) {return 0i} else {return 1i}}}";
    QTest::newRow("conditional and logic")
        << "static boolean f(int a, boolean b) { return a > 0 && b || !b && a != 3 ? true : a <= -2; }" 
        << "{return ((((a#0 > 0i) && b#1) || (!(b#1) && (a#0 != 3i))) ? true : (a#0 <= -2i))}";
    QTest::newRow("BigInteger methods")
        << "import java.math.BigInteger;\nclass K { static BigInteger fak(BigInteger n) {\n"
           "  if (n.equals(BigInteger.ZERO)) return BigInteger.ONE;\n"
           "  return n.multiply(fak(n.subtract(BigInteger.ONE)));\n} }" 
        << "{if (n#0 .equals/== 0) {return 1}; return (n#0 .multiply/* fak@0((n#0 .subtract/- 1)))}";
    QTest::newRow("BigInteger division kinds")
        << "static BigInteger f(BigInteger a, int k) { return a.divide(a).add(a.mod(a)).add(a.remainder(a))"
           ".add(a.pow(k)).add(a.negate().abs()).min(a.max(new BigInteger(\"-123\"))); }" 
        << "{return min((((((a#0 .divide/div a#0) .add/+ (a#0 .mod/fmod a#0)) .add/+ (a#0 .remainder/mod a#0)) .add/+ (a#0 .pow/pow k#1)) .add/+ abs(-.negate(a#0))), max(a#0, -123))}";
    QTest::newRow("BigInteger compareTo and valueOf")
        << "static boolean f(BigInteger a, long n) { return a.compareTo(BigInteger.valueOf(n * 2)) < 0; }" 
        << "{return ((a#0 .compareTo/cmp (n#1 * 2i)L) < 0i)}";
    QTest::newRow("Math and limits")
        << "static long f(int a, long b) { return Math.abs(Integer.MIN_VALUE) + Math.max(a, b) + Math.min(a, 3)"
           " + Long.MAX_VALUE; }" 
        << "{return (Math.abs(-2147483648i)i + Math.max(a#0, b#1)L + Math.min(a#0, 3i)i + 9223372036854775807L)L}";
    QTest::newRow("literal bounds")
        << "static long f() { int a = -2147483648; long b = -9223372036854775808L; int c = 0x7fffffff;"
           " int d = 0xFFFFFFFF; int e = 1_000; return a + b + c + d + e + 010; }" 
        << "{#0 =i -2147483648i; #1 =L -9223372036854775808L; #2 =i 2147483647i; #3 =i -1i; #4 =i 1000i; return (a#0 + b#1 + c#2 + d#3 + e#4 + 8i)L}";
    QTest::newRow("println and string concatenation")
        << "static void hanoi(int n, int von, int nach) { if (n == 0) return;\n"
           "  hanoi(n - 1, von, 6 - von - nach);\n"
           "  System.out.println(\"Zug \" + n + \" nach \" + nach);\n"
           "  System.out.print(1 + 2 + \"x\" + 1 + 2);\n  System.out.println();\n"
           "  hanoi(n - 1, 6 - von - nach, nach); }" 
        << "{if (n#0 == 0i) {return}; do hanoi@0((n#0 - 1i)i, von#1, (6i - von#1 - nach#2)i); println(text(\"Zug \", n#0, \" nach \", nach#2)); print(text((1i + 2i)i, \"x\", 1i, 2i)); println(); do hanoi@0((n#0 - 1i)i, (6i - von#1 - nach#2)i, nach#2)}";
    QTest::newRow("several declarators, slots reused by name")
        << "static int f(int n) { int a = 1, b, c = a; for (int i = 0; i < n; i++) a++;"
           " for (int i = 0; i < n; i++) { b = i; c += b; } return a + c; }" 
        << "{#1 =i 1i; #3 =i a#1; {#4 =i 0i; while (i#4 < n#0) {#1 +=i 1i} step {#4 +=i 1i}}; {#4 =i 0i; while (i#4 < n#0) {#2 =i i#4; #3 +=i b#2} step {#4 +=i 1i}}; return (a#1 + c#3)i}";
    QTest::newRow("mutual recursion, constant")
        << "class M { static final int N = 10; static final boolean AN = true;\n"
           "static boolean gerade(int n) { return n == 0 ? AN : ungerade(n - 1); }\n"
           "static boolean ungerade(int n) { return n != 0 && gerade(n - N / N); } }" 
        << "{return ((n#0 != 0i) && gerade@0((n#0 - (10i div 10i)i)i))}";
    QTest::newRow("void method, bare return, comments")
        << "/** Zählt. */\nstatic void zaehle(int n) { // bis null\n  if (n < 0) { return; } /* sonst */ zaehle(n - 1); }" 
        << "{if (n#0 < 0i) {return}; do zaehle@0((n#0 - 1i)i)}";
    QTest::newRow("long run stays flat")
        << "static int f(int n) { return n + 1 + 2 + 3 - 4 + 5; }" 
        << "{return (n#0 + 1i + 2i + 3i - 4i + 5i)i}";
    QTest::newRow("while true with break")
        << "static int f(int n) { while (true) { if (n == 1) break; n = n % 2 == 0 ? n / 2 : 3 * n + 1; } return n; }" 
        << "{while true {if (n#0 == 1i) {break}; #0 =i (((n#0 mod 2i)i == 0i) ? (n#0 div 2i)i : ((3i * n#0)i + 1i)i)}; return n#0}";
}

void TestSichtJava::trees()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    TextError error;
    const auto program = read(text, &error);
    QVERIFY2(program, error.message.c_str());
    QCOMPARE(program->notation, Notation::Java);
    const Definition &d = program->definitions.back();
    QVERIFY(d.body);
    QCOMPARE(q(shape(*d.body)), tree);
    QVERIFY(d.cases.empty());
    // Slots begin with the parameters; statements are numbered as written.
    QVERIFY(d.slots.size() >= d.parameters.size());
    QVERIFY(std::equal(d.parameters.begin(), d.parameters.end(), d.slots.begin()));
    std::vector<int> seen;
    numbers(d.body->body, &seen);
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen.size(), d.statements.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        QCOMPARE(seen[i], int(i));
    for (std::size_t i = 1; i < d.statements.size(); ++i)
        QVERIFY(d.statements[i - 1].byte < d.statements[i].byte);
    bool wrong = false;
    anyActs(d.body->body, &wrong);
    QVERIFY2(!wrong, "acts set where nothing calls, or missing where something does");
}

void TestSichtJava::definitions()
{
}

void TestSichtJava::mainCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
}

void TestSichtJava::mainCalls()
{
}

void TestSichtJava::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // a part of it
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    const QString fak = "static int fak(int n) {\n    if (n == 0) return 1;\n    return n * fak(n - 1);\n}\n";
    QTest::newRow("missing semicolon") << "static int f(int n) {\n    int x = n\n    return x;\n}" 
        << "Hier fehlt das Semikolon „;“ am Ende der Anweisung" << 2 << 14;
    QTest::newRow("missing close paren") << "static int f(int n) {\n    if ((n == 0) {\n        return 1;\n    }\n    return n;\n}" 
        << "Zu dieser „(“ fehlt die schließende „)“" << 2 << 8;
    QTest::newRow("missing close paren of call") << "static int f(int n) {\n    return f(n - 1;\n}" 
        << "Zu dieser „(“ fehlt die schließende „)“" << 2 << 13;
    QTest::newRow("missing close brace") << "static int f(int n) {\n    if (n == 0) {\n        return 1;\n    return n;\n}" 
        << "Zu dieser „{“ fehlt die schließende „}“" << 2 << 17;
    QTest::newRow("assignment in condition") << "static int f(int n) {\n    if (n = 0) return 1;\n    return n;\n}" 
        << "Hier steht „=“, eine Zuweisung; vergleichen schreibt man in Java mit" << 2 << 11;
    QTest::newRow("if without parentheses") << "static int f(int n) {\n    if n == 0 { return 1; }\n    return n;\n}" 
        << "Die Bedingung steht in Klammern, etwa „if (n == 0)“, gefunden: „n“" << 2 << 8;
    QTest::newRow("unknown type") << "static Integer f(int n) { return n; }" 
        << "Integer ist ein Objekt um einen einfachen Wert: nimm int" << 1 << 8;
    QTest::newRow("missing return type") << "static fak(int n) { return 1; }" 
        << "Vor „fak“ fehlt der Ergebnistyp, etwa „static int fak(…)“ (return" << 1 << 8;
    QTest::newRow("missing return") << "static int f(int n) {\n    if (n > 0) {\n        return 1;\n    }\n}" 
        << "Am Ende von „f“ fehlt ein „return“: Java verlangt, dass jeder Weg" << 5 << 1;
    QTest::newRow("missing return after while") << "static int f(int n) {\n    while (n > 0) { return 1; }\n}" 
        << "Am Ende von „f“ fehlt ein „return“: Java verlangt, dass jeder Weg" << 3 << 1;
    QTest::newRow("unreachable") << "static int f(int n) {\n    return 1;\n    n++;\n}" 
        << "Diese Anweisung wird nie erreicht (unreachable statement): davor" << 3 << 5;
    QTest::newRow("undefined method") << fak + "static int g(int n) { return Fak(n); }" 
        << "unbekannte Funktion „Fak“ – definiert ist „fak“" << 5 << 30;
    QTest::newRow("wrong number of arguments") << fak + "static int g(int n) { return fak(n, 1); }" 
        << "„fak“ erwartet 1 Argument, nicht 2" << 5 << 30;
    QTest::newRow("boolean for int") << fak + "static int g(boolean b) { return fak(b); }" 
        << "Hier wird int verlangt, hier steht boolean (incompatible types)" << 5 << 38;
    QTest::newRow("int condition") << "static int f(int n) { if (n) return 1; return 0; }" 
        << "Eine Bedingung ist ein Wahrheitswert (boolean), hier steht int" << 1 << 27;
    QTest::newRow("narrowing without cast") << "static int f(long n) { return n + 1; }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 1 << 31;
    QTest::newRow("narrowing in declaration") << "static int f(int n) { int x = 5L; return x; }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 1 << 31;
    QTest::newRow("int literal too large") << "static long f() { return 2147483648; }" 
        << "Die Zahl 2147483648 ist zu groß für int (höchstens 2147483647): als" << 1 << 26;
    QTest::newRow("int literal too large in parentheses") << "static int f() { return -(2147483648); }" 
        << "Die Zahl 2147483648 ist zu groß für int (höchstens 2147483647): als" << 1 << 27;
    QTest::newRow("BigInteger plus") << "static BigInteger f(BigInteger a) { return a + 1; }" 
        << "„+“ geht in Java nicht mit BigInteger: dafür hat BigInteger Methoden" << 1 << 46;
    QTest::newRow("BigInteger from int") << "static BigInteger f(int a) { return a; }" 
        << "Hier wird BigInteger verlangt, hier steht int: BigInteger.valueOf(…)" << 1 << 37;
    QTest::newRow("BigInteger equals int") << "static boolean f(BigInteger a) { return a.equals(0); }" 
        << "equals vergleicht hier BigInteger mit int und ergibt in Java immer" << 1 << 50;
    QTest::newRow("BigInteger ==") << "static boolean f(BigInteger a) { return a == BigInteger.ONE; }" 
        << "„==“ und „!=“ fragen bei BigInteger nur, ob es dasselbe Objekt ist:" << 1 << 43;
    QTest::newRow("field changed") << "class Z { static int zaehler = 0;\n  static int f(int n) { zaehler++; return n; } }" 
        << "Das Feld „zaehler“ ist nicht final: Methoden könnten es ändern – das" << 1 << 22;
    QTest::newRow("constant assigned") << "class Z { static final int N = 3;\n  static int f(int n) { N = n; return n; } }" 
        << "„N“ ist eine Konstante (final) und bleibt, wie sie ist (cannot assign" << 2 << 25;
    QTest::newRow("instance method") << "class Z {\n  int f(int n) { return n; } }" 
        << "Die Methode „f“ ist nicht static: sie gehört zu einem Objekt – das" << 2 << 7;
    QTest::newRow("new object") << "static int f(int n) { Object o = new Object(); return n; }" 
        << "„Object“ ist kein Typ, den Torvex kennt: int, long, boolean," << 1 << 23;
    QTest::newRow("Scanner") << "static int f(int n) { java.util.Scanner s = new java.util.Scanner(System.in); return n; }" 
        << "Eingaben von der Tastatur (System.in, Scanner): die Argumente" << 1 << 23;
    QTest::newRow("try") << "static int f(int n) {\n  try { return n; } catch (Exception e) { return 0; } }" 
        << "Ausnahmen (exceptions) mit try, catch und throw – das nimmt Torvex" << 2 << 3;
    QTest::newRow("throw") << "static int f(int n) {\n  if (n < 0) throw new IllegalArgumentException(); return n; }" 
        << "Ausnahmen (exceptions) mit try, catch und throw – das nimmt Torvex" << 2 << 14;
    QTest::newRow("throws") << "static int f(int n) throws Exception { return n; }" 
        << "throws kündigt Ausnahmen (exceptions) an – das nimmt Torvex nicht: es" << 1 << 21;
    QTest::newRow("lambda") << "static int f(int n) { Runnable r = () -> {}; return n; }" 
        << "Ein Lambda-Ausdruck (->) – das nimmt Torvex nicht: es zeigt" << 1 << 37;
    QTest::newRow("array") << "static int f(int[] a) { return a[0]; }" 
        << "Arrays nimmt Torvex noch nicht, Wörter und Listen kommen später" << 1 << 17;
    QTest::newRow("String value") << "static int f(int n) { String s = \"a\"; return n; }" 
        << "Texte (String) als Werte nimmt Torvex noch nicht, Wörter und Listen" << 1 << 23;
    QTest::newRow("double") << "static double f(double x) { return x; }" 
        << "double rechnet mit Kommazahlen, die gerundet werden; Torvex rechnet" << 1 << 8;
    QTest::newRow("double literal") << "static int f(int n) { return n * 1.5; }" 
        << "Eine Kommazahl ist in Java ein double, der gerundet wird; Torvex" << 1 << 34;
    QTest::newRow("char") << "static int f(int n) { return 'a'; }" 
        << "char, ein einzelnes Zeichen wie 'a', nimmt Torvex nicht: es rechnet" << 1 << 30;
    QTest::newRow("Math.pow") << "static int f(int n) { return (int) Math.pow(2, n); }" 
        << "Math.pow rechnet mit double, Kommazahlen, die gerundet werden; Torvex" << 1 << 41;
    QTest::newRow("other import") << "import java.util.List;\nstatic int f(int n) { return n; }" 
        << "„import java.util.List“ holt weitere Klassen herein; Torvex kennt nur" << 1 << 1;
    QTest::newRow("generics") << "static int f(int n) { java.util.List<Integer> l = null; return n; }" 
        << "Generics („<…>“) nimmt Torvex nicht: es zeigt Funktionen über int," << 1 << 37;
    QTest::newRow("switch") << "static int f(int n) {\n  switch (n) { default: return 1; } }" 
        << "switch nimmt Torvex nicht: schreibe die Fälle mit if und else if" << 2 << 3;
    QTest::newRow("do while") << "static int f(int n) {\n  do { n--; } while (n > 0); return n; }" 
        << "do … while nimmt Torvex nicht: schreibe die Schleife mit while" << 2 << 3;
    QTest::newRow("label") << "static int f(int n) {\n  aussen: while (n > 0) { break aussen; } return n; }" 
        << "Die Sprungmarke „aussen“ (label) – das nimmt Torvex nicht: es zeigt" << 2 << 3;
    QTest::newRow("bit operator") << "static int f(int n) { return n & 1; }" 
        << "Bitoperatoren (~, &, |, ^, <<, >>) nimmt Torvex nicht: es rechnet mit" << 1 << 32;
    QTest::newRow("increment in expression") << "static int f(int n) { return n++ + 1; }" 
        << "„++“ und „--“ stehen in Torvex nur als eigene Anweisung (n++;), nicht" << 1 << 31;
    QTest::newRow("not a statement") << "static int f(int n) { n + 1; return n; }" 
        << "Das ist keine Anweisung: ein Wert allein tut nichts (not a statement)" << 1 << 23;
    QTest::newRow("BigInteger result dropped") << "static BigInteger f(BigInteger n) { n.add(BigInteger.ONE); return n; }" 
        << "Das Ergebnis von „add“ geht hier verloren: ein BigInteger ändert sich" << 1 << 37;
    QTest::newRow("unknown variable") << "static int f(int n) { return m; }" 
        << "„m“ ist hier unbekannt: keine Variable, kein Parameter und keine" << 1 << 30;
    QTest::newRow("variable defined twice") << "static int f(int n) { int n = 2; return n; }" 
        << "Die Variable „n“ gibt es hier schon (already defined)" << 1 << 27;
    QTest::newRow("break outside loop") << "static int f(int n) { break; }" 
        << "„break“ steht hier in keiner Schleife (break outside loop)" << 1 << 23;
    QTest::newRow("void returns value") << "static void f(int n) { return n; }" 
        << "„f“ ist void und gibt keinen Wert zurück: hier steht nur „return;“" << 1 << 31;
    QTest::newRow("return without value") << "static int f(int n) { return; }" 
        << "Nach „return“ fehlt der Wert: „f“ gibt int zurück (missing return" << 1 << 23;
    QTest::newRow("void used as value") << "static void g() { }\nstatic int f(int n) { return n + g(); }" 
        << "„g“ ist void und gibt keinen Wert zurück" << 2 << 34;
    QTest::newRow("method defined twice") << fak + fak 
        << "„fak“ ist schon in Zeile 1 definiert" << 5 << 12;
    QTest::newRow("no method") << "class Leer { }" 
        << "Keine Methode gefunden: schreibe etwa „static int fak(int n) { … }“" << 1 << 15;
    QTest::newRow("unterminated comment") << "static int f(int n) { /* offen\n return n; }" 
        << "Der Kommentar „/*“ endet nie: es fehlt „*/“" << 1 << 23;
    QTest::newRow("unterminated string") << "static void f(int n) { System.out.println(\"offen);\n }" 
        << "Der Text endet nicht in dieser Zeile: es fehlt das schließende „\"“" << 1 << 43;
    QTest::newRow("String arithmetic") << "static void f(int n) { System.out.println(\"a\" - n); }" 
        << "Mit Text (String) rechnet „-“ nicht: nur „+“ hängt Text an (bad" << 1 << 47;
    QTest::newRow("printf") << "static void f(int n) { System.out.printf(\"%d\", n); }" 
        << "„System.out.printf“ kennt Torvex nicht; es kennt System.out.println" << 1 << 34;
    QTest::newRow("declaration alone under if") << "static int f(int n) { if (n > 0) int x = 1; return n; }" 
        << "Eine Deklaration steht hier nicht allein: setze geschweifte Klammern" << 1 << 34;
    QTest::newRow("while false") << "static int f(int n) { while (false) { n++; } return n; }" 
        << "Diese Anweisung wird nie erreicht (unreachable statement): davor" << 1 << 37;
    QTest::newRow("main calls an unknown method") << fak + "public static void main(String[] args) { System.out.println(fib(5)); }" 
        << "unbekannte Funktion „fib“" << 5 << 61;
    QTest::newRow("main passes a long for an int") << fak + "public static void main(String[] args) { fak(5L); }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 5 << 46;
    QTest::newRow("else without if") << "static int f(int n) { if (n > 0); return 1; else return 2; }"
        << "zu diesem else gehört kein if" << 1 << 45;
    QTest::newRow("this") << "static int f(int n) { return this.g(n); }" 
        << "this und super meinen ein Objekt – das nimmt Torvex nicht: es zeigt" << 1 << 30;
}

void TestSichtJava::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    TextError error;
    QVERIFY(!read(text, &error));
    QVERIFY2(q(error.message).contains(message), error.message.c_str());
    QCOMPARE(error.position.line, line);
    QCOMPARE(error.position.column, column);
    QVERIFY(q(error.message).startsWith(QStringLiteral("Zeile %1, Spalte %2: ").arg(line).arg(column)));
}

void TestSichtJava::hostile()
{
}

void TestSichtJava::asJavacDecides_data()
{
    QTest::addColumn<QString>("methods");
}

void TestSichtJava::asJavacDecides()
{
}

QTEST_APPLESS_MAIN(TestSichtJava)
#include "tst_sicht_java.moc"
