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


namespace {

// fromStdString reads the bytes as UTF-8, which the German quotation marks and umlauts in the
// reader's messages need.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Keeps apart operators that Java writes alike or nearly so: Div and Mod are Java's / and % on
// whole numbers, while FloorMod stands for BigInteger's mod, whose result is not negative.
const char *symbol(Operator op)
{
    // The switch has no default, so a compiler that warns about switches can point out an
    // enumerator added later.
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
    case Operator::In: return "in";
    }
    // Reached only by a value without a case above; the question mark then makes the comparison
    // with an expected tree fail.
    return "?";
}

// 32 gives i, 64 gives L, and 0, a value without a fixed width, gives nothing. Other widths give a
// question mark, which no expected tree contains.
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
    // Joins the operands from the given position on. Starting at 1 leaves out the receiver, which
    // is written before the dot: s#0.substring(1i, _).
    const auto list = [&](std::size_t from = 0) {
        std::string s;
        for (std::size_t i = from; i < e.operands.size(); ++i)
            s += (i > from ? ", " : "") + shape(e.operands[i]);
        return s;
    };
    // Widths are written for the operation's result, not for its operands, so a comparison of tree
    // lines also shows in how many bits each step is calculated.
    switch (e.kind) {
    // A literal with its sign is one number here: -1 comes out as -1i, whereas the minus before a
    // variable is a Negate node, written -(n#0).
    case K::Number: return e.number.get_str() + width(e.bits);
    case K::Truth: return e.truth ? "true" : "false";
    // A local's index is its slot, counted from 0 with the parameters first; in a call, index is
    // the position of the called method among the program's definitions.
    case K::Local: return e.name + "#" + std::to_string(e.index);
    case K::Call: return e.name + "@" + std::to_string(e.index) + "(" + list() + ")";
    // The name tells a minus sign from BigInteger's method: a.negate() becomes -.negate(a#0).
    case K::Negate: return "-" + (e.name.empty() ? "" : "." + e.name) + "(" + list() + ")" + width(e.bits);
    case K::Not: return "!(" + list() + ")";
    // The name carries the spelling: Math.abs with a width for int and long, plain abs for
    // BigInteger. A missing name shows as a question mark.
    case K::Abs:
    case K::Min:
    case K::Max:
        return (e.name.empty() ? "?" : e.name) + "(" + list() + ")" + width(e.bits);
    // Written for casts in the text and also for the silent cast of a compound assignment to an
    // array element, as in d[++n] *= 3L with an int array.
    case K::Narrow: return (e.bits == 32 ? "(int)" : "(long)") + list();
    // Operand 0 is the condition, 1 the value if true, 2 the value if false; the Choice itself is
    // written without a width.
    case K::Choice: return "(" + shape(e.operands[0]) + " ? " + shape(e.operands[1]) + " : " + shape(e.operands[2]) + ")";
    // Without operands it is a piece of literal text in double quotes; with operands it is the
    // joined argument of a print.
    case K::Text: return e.operands.empty() ? "\"" + e.name + "\"" : "text(" + list() + ")";
    // Strings and chars outside a print both come as Word, so "a" and 'a' look the same in a tree
    // line.
    case K::Word: return "'" + e.name + "'";
    case K::List: return "[" + list() + "]";
    // Stands for an operand left out, such as the end in s.substring(1), which gives
    // s#0.substring(1i, _).
    case K::Nothing: return "_";
    // Java's methods by the name the reader gives them: s#0.charAt(1i), a#0.length.
    case K::Index:
        // Without a name it is an array element and has the element's width: a#0[i#1]i. With a
        // name it is a String's method, as in s#0.charAt(0i).
        return e.name.empty() ? shape(e.operands[0]) + "[" + shape(e.operands[1]) + "]" + width(e.bits)
                              : shape(e.operands[0]) + "." + e.name + "(" + shape(e.operands[1]) + ")";
    case K::Slice:
        // A dot in the name marks a static method such as Arrays.copyOfRange, whose operands all
        // stand in the parentheses; otherwise operand 0 is the receiver.
        return e.name.empty() ? "?" : e.name.find('.') != std::string::npos ? e.name + "(" + list() + ")"
                                                                               : shape(e.operands[0]) + "." + e.name + "(" + list(1) + ")";
    case K::Builtin: {
        // The table is indexed by the value of e.builtin, so its order has to follow that
        // enumeration; an enumerator inserted in the middle would shift the names after it.
        static const char *const names[] = {"len", "first", "rest", "last", "str", "empty", "range", "filled"};
        // Unnamed builtins have no Java spelling of their own: new int[n] becomes filled(0i, n).
        if (e.name.empty())
            return std::string(names[std::size_t(e.builtin)]) + "(" + list() + ")";
        // The parentheses of a String's length belong to the name, so s#0.length() and an array's
        // a#0.length can be told apart.
        return e.name.find('.') != std::string::npos ? e.name + "(" + list() + ")" : shape(e.operands[0]) + "." + e.name;
    }
    case K::Binary: {
        // One node holds a whole run of operands. linkOperator gives the sign before operand i, so
        // n + 1 - 4 is written (n#0 + 1i - 4i)i without inner parentheses.
        std::string s = "(" + shape(e.operands[0]);
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            s += std::string(" ") + (e.name.empty() ? "" : "." + e.name + "/") + symbol(linkOperator(e, i)) + " "
                 + shape(e.operands[i]);
        return s + ")" + width(e.bits);
    }
    // Kinds without a case end here, and the question mark makes the expected tree differ.
    default: return "?";
    }
}

// Declared ahead because a statement writes its body through this overload, and this overload
// writes each statement in turn.
std::string shape(const std::vector<Statement> &statements);

// Writes one statement, with slot numbers for the targets: a loop variable or an assigned local
// appears as #2, while a read adds the name, i#2.
std::string shape(const Statement &s)
{
    using S = Statement::Kind;
    switch (s.kind) {
    case S::Block: return "{" + shape(s.body) + "}";
    // The operator stands before the equals sign and the target's width after it, so s += 5L on an
    // int reads #1 +=i 5L. String and array targets have no width.
    case S::Assign:
        return "#" + std::to_string(s.index) + " " + (s.op ? symbol(*s.op) : "") + "=" + width(s.bits) + " "
               + shape(s.expression);
    // An empty else list is left out, so else { } and no else at all give the same line.
    case S::If:
        return "if " + shape(s.expression) + " {" + shape(s.body) + "}"
               + (s.otherwise.empty() ? "" : " else {" + shape(s.otherwise) + "}");
    // A for loop is a While with its updates in step. They are kept out of the body because Java
    // still runs them after a continue.
    case S::While:
        return "while " + shape(s.expression) + " {" + shape(s.body) + "}"
               + (s.step.empty() ? "" : " step {" + shape(s.step) + "}");
    // hasValue decides, not the expression, which is there in a bare return too.
    case S::Return: return s.hasValue ? "return " + shape(s.expression) : "return";
    // The ending tells println from print; println() without an argument simply has no operands.
    case S::Print: {
        std::string p = s.ending == "\n" ? "println(" : "print(";
        for (std::size_t i = 0; i < s.operands.size(); ++i)
            p += (i ? ", " : "") + shape(s.operands[i]);
        return p + ")";
    }
    case S::Evaluate: return "do " + shape(s.expression);
    // The slot of the array is in index, the element's position in operands[0] and the new value
    // in expression.
    case S::SetItem:
        return "#" + std::to_string(s.index) + "[" + shape(s.operands[0]) + "] = " + shape(s.expression);
    case S::ForEach: return "for #" + std::to_string(s.index) + " in " + shape(s.expression) + " {" + shape(s.body) + "}";
    case S::Break: return "break";
    case S::Continue: return "continue";
    default: return "?";
    }
}

// The separator stands between statements only, so an empty list gives an empty text and an empty
// body reads {}.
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
    // The tree's order is not the text's order: the update of a for is written before the body but
    // visited after it, so the collected numbers are not sorted.
    for (const Statement &s : statements) {
        // A block has no number of its own; the statements inside it do.
        if (s.kind != Statement::Kind::Block)
            out->push_back(s.number);
        numbers(s.body, out);
        numbers(s.otherwise, out);
        numbers(s.step, out);
    }
}

// Works out anew whether an expression calls something and compares that with the flag the reader
// set, node by node. The flag in wrong only ever goes up, so one mismatch anywhere is remembered
// to the end.
bool anyActs(const Expression &e, bool *wrong)
{
    bool parts = false;
    // The recursive call stands left of the ||. The other way round, an operand after the first
    // acting one would be skipped and its flag not checked.
    for (const Expression &o : e.operands)
        parts = anyActs(o, wrong) || parts;
    // A call or an action acts by itself; another node acts as soon as one of its operands does,
    // as in n * fak(n - 1).
    const bool acts = e.kind == Expression::Kind::Call || e.kind == Expression::Kind::Action || parts;
    *wrong = *wrong || acts != e.acts;
    // The worked-out answer goes up, not the stored flag, so a wrong flag below does not spoil the
    // expectation for the nodes above.
    return acts;
}

// The same for statements: the expression, the operands, both branches and the loop step all
// count, so an if acts when just its else calls something.
bool anyActs(const std::vector<Statement> &statements, bool *wrong)
{
    bool any = false;
    for (const Statement &s : statements) {
        // As above, each recursive call comes before the || so that no part goes unvisited once
        // acts is true.
        bool acts = anyActs(s.expression, wrong);
        for (const Expression &o : s.operands)
            acts = anyActs(o, wrong) || acts;
        acts = anyActs(s.body, wrong) || acts;
        acts = anyActs(s.otherwise, wrong) || acts;
        acts = anyActs(s.step, wrong) || acts;
        *wrong = *wrong || acts != s.acts;
        // Tells the enclosing statement whether something in this list acts.
        any = any || acts;
    }
    return any;
}

// Names Java outright instead of letting the notation be recognised. A refusal gives an empty
// optional and fills in error.
std::optional<Program> read(const QString &text, TextError *error)
{
    return parseProgram(text.toStdString(), Notation::Java, error);
}

// The one wrapping used for both javac and the reader, so they judge the same text. The imports
// let the methods write BigInteger and Arrays without a package. The class is public, so javac
// wants the file to have the same name.
QString classText(const QString &name, const QString &methods)
{
    return "import java.math.BigInteger;\nimport java.util.Arrays;\npublic class " + name + " {\n" + methods + "\n}\n";
}

} // namespace

// Rows of Java text go through the reader and are compared with a tree line, a returned text, a
// list of calls or an error with its place. The last two tests ask an installed javac as well and
// are skipped without one. The expected trees depend on shape, so a change there touches most rows
// of trees_data.
class TestSichtJava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trees_data();
    void trees();
    void definitions();
    void writtenBack_data();
    void writtenBack();
    void mainCalls_data();
    void mainCalls();
    void refused_data();
    void refused();
    void hostile();
    void asJavacDecides_data();
    void asJavacDecides();
    void refusedOnPurpose_data();
    void refusedOnPurpose();
};

// Each row is a text and the line that shape makes of its last method. Texts may be bare methods
// or a whole class; several rows lean on an earlier method in the same text, which then is
// definition 0.
void TestSichtJava::trees_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree"); // of the last method

    // The inner n - 1 has its own width, and so has the product around the call; fak@0 is the
    // method itself.
    QTest::newRow("factorial") << "static int fak(int n) { if (n == 0) return 1; return n * fak(n - 1); }"
                               << "{if (n#0 == 0i) {return 1i}; return (n#0 * fak@0((n#0 - 1i)i))i}";
    // The width follows the operands: a * a is an int, a * b a long because b is one. The division
    // and the remainder have equal rank and make one run from left to right.
    QTest::newRow("int and long widths")
        << "static long f(int a, long b) { int c = a * a; long d = a * b + c; return d / 3 % a; }" 
        << "{#2 =i (a#0 * a#0)i; #3 =L ((a#0 * b#1)L + c#2)L; return (d#3 div 3i mod a#0)L}";
    // The int product is made first and may wrap: with a = 65536, a * a is 2^32, which is 0 in 32
    // bits, so the result is 0 and not 8589934592.
    QTest::newRow("int overflow before widening")
        << "static long f(int a) { return a * a * 2L; }" 
        << "{return ((a#0 * a#0)i * 2L)L}";
    // The first cast belongs to a alone, and that is enough to make the product a long. The second
    // encloses the whole choice.
    QTest::newRow("casts")
        << "static int f(int a) { long b = (long) a * a; return (int) (b == 0 ? 1 : b); }" 
        << "{#1 =L ((long)a#0 * a#0)L; return (int)((b#1 == 0i) ? 1i : b#1)}";
    // A cast binds tighter than +, so each one covers its own operand; the division in parentheses
    // is still done in 64 bits.
    QTest::newRow("cast narrows")
        << "static int f(long a) { return (int) a + (int) (a / 2); }" 
        << "{return ((int)a#0 + (int)(a#0 div 2i)L)i}";
    // Java casts the result of a compound assignment back to the target's type, so s += 5L is
    // allowed and stays an int. s++ and --s as statements are the same as adding or subtracting 1.
    QTest::newRow("compound assignments narrow")
        << "static int f(int n) { int s = 0; s += 5L; s -= n; s *= 2; s /= 3; s %= 7; s++; --s; return s; }" 
        << "{#1 =i 0i; #1 +=i 5L; #1 -=i n#0; #1 *=i 2i; #1 div=i 3i; #1 mod=i 7i; #1 +=i 1i; #1 -=i 1i; return s#1}";
    // The start and the loop share a block of their own, which is where the loop variable i lives;
    // s has slot 1 and i slot 2.
    QTest::newRow("for loop")
        << "static int f(int n) { int s = 0; for (int i = 1; i <= n; i++) { s += i; } return s; }" 
        << "{#1 =i 0i; {#2 =i 1i; while (i#2 <= n#0) {#1 +=i i#2} step {#2 +=i 1i}}; return s#1}";
    // Without a condition the loop runs on true, and without an update no step is written. The
    // block around the loop stays.
    QTest::newRow("for without parts")
        << "static int f(int n) { for (;;) { if (n > 3) break; n++; } return n; }" 
        << "{{while true {if (n#0 > 3i) {break}; #0 +=i 1i}}; return n#0}";
    // n-- on a long is stored as a long although the 1 itself is an int. The literal 0 for k gets
    // no cast of its own: the L after the sign shows the width.
    QTest::newRow("while with continue")
        << "static long f(long n) { long k = 0; while (n > 0) { n--; if (n % 2 == 0) continue; k++; } return k; }" 
        << "{#1 =L 0i; while (n#0 > 0i) {#0 -=L 1i; if ((n#0 mod 2i)L == 0i) {continue}; #1 +=L 1i}; return k#1}";
    // There is no node for else if: the second if is the only statement in the first one's else.
    QTest::newRow("else if chain")
        << "static int sign(int n) { if (n < 0) { return -1; } else if (n == 0) { return 0; } else { return 1; } }" 
        << "{if (n#0 < 0i) {return -1i} else {if (n#0 == 0i) {return 0i} else {return 1i}}}";
    // The rows fix the ranks: && before ||, both before the choice, and -2 read as one number.
    QTest::newRow("conditional and logic")
        << "static boolean f(int a, boolean b) { return a > 0 && b || !b && a != 3 ? true : a <= -2; }" 
        << "{return ((((a#0 > 0i) && b#1) || (!(b#1) && (a#0 != 3i))) ? true : (a#0 <= -2i))}";
    // BigInteger values have no width, and ZERO and ONE become the numbers 0 and 1. equals is an
    // ordinary == here, with its name kept.
    QTest::newRow("BigInteger methods")
        << "import java.math.BigInteger;\nclass K { static BigInteger fak(BigInteger n) {\n"
           "  if (n.equals(BigInteger.ZERO)) return BigInteger.ONE;\n"
           "  return n.multiply(fak(n.subtract(BigInteger.ONE)));\n} }" 
        << "{if (n#0 .equals/== 0) {return 1}; return (n#0 .multiply/* fak@0((n#0 .subtract/- 1)))}";
    // mod and remainder part ways on negative numbers: for -7 and 3, mod gives 2 and remainder
    // gives -1. Chained methods nest, unlike runs of + signs, because each one is called on the
    // result before it.
    QTest::newRow("BigInteger division kinds")
        << "static BigInteger f(BigInteger a, int k) { return a.divide(a).add(a.mod(a)).add(a.remainder(a))"
           ".add(a.pow(k)).add(a.negate().abs()).min(a.max(new BigInteger(\"-123\"))); }" 
        << "{return min((((((a#0 .divide/div a#0) .add/+ (a#0 .mod/fmod a#0)) .add/+ (a#0 .remainder/mod a#0)) .add/+ (a#0 .pow/pow k#1)) .add/+ abs(-.negate(a#0))), max(a#0, -123))}";
    // valueOf leaves no trace, but its argument n * 2 is still a long product that may wrap before
    // it becomes a BigInteger.
    QTest::newRow("BigInteger compareTo and valueOf")
        << "static boolean f(BigInteger a, long n) { return a.compareTo(BigInteger.valueOf(n * 2)) < 0; }" 
        << "{return ((a#0 .compareTo/cmp (n#1 * 2i)L) < 0i)}";
    // The limits turn into numbers with their widths. The width of Math.abs matters here: in 32
    // bits the absolute value of -2147483648 does not fit and is -2147483648 again.
    QTest::newRow("Math and limits")
        << "static long f(int a, long b) { return Math.abs(Integer.MIN_VALUE) + Math.max(a, b) + Math.min(a, 3)"
           " + Long.MAX_VALUE; }" 
        << "{return (Math.abs(-2147483648i)i + Math.max(a#0, b#1)L + Math.min(a#0, 3i)i + 9223372036854775807L)L}";
    // A hexadecimal literal may fill all 32 bits, so 0xFFFFFFFF is -1; the leading 0 makes 010
    // octal, which is 8. The smallest int is read only together with its minus sign. Without
    // parameters the slots begin at 0 with a.
    QTest::newRow("literal bounds")
        << "static long f() { int a = -2147483648; long b = -9223372036854775808L; int c = 0x7fffffff;"
           " int d = 0xFFFFFFFF; int e = 1_000; return a + b + c + d + e + 010; }" 
        << "{#0 =i -2147483648i; #1 =L -9223372036854775808L; #2 =i 2147483647i; #3 =i -1i; #4 =i 1000i; return (a#0 + b#1 + c#2 + d#3 + e#4 + 8i)L}";
    // Java joins from left to right: 1 + 2 is still a sum, and only after "x" are 1 and 2
    // appended, so the line printed is 3x12.
    QTest::newRow("println and string concatenation")
        << "static void hanoi(int n, int von, int nach) { if (n == 0) return;\n"
           "  hanoi(n - 1, von, 6 - von - nach);\n"
           "  System.out.println(\"Zug \" + n + \" nach \" + nach);\n"
           "  System.out.print(1 + 2 + \"x\" + 1 + 2);\n  System.out.println();\n"
           "  hanoi(n - 1, 6 - von - nach, nach); }" 
        << "{if (n#0 == 0i) {return}; do hanoi@0((n#0 - 1i)i, von#1, (6i - von#1 - nach#2)i); println(text(\"Zug \", n#0, \" nach \", nach#2)); print(text((1i + 2i)i, \"x\", 1i, 2i)); println(); do hanoi@0((n#0 - 1i)i, (6i - von#1 - nach#2)i, nach#2)}";
    // A variable without a value takes a slot but makes no statement: b has slot 2, and c goes on
    // with 3. Both loops name their variable i, and both use slot 4.
    QTest::newRow("several declarators, slots reused by name")
        << "static int f(int n) { int a = 1, b, c = a; for (int i = 0; i < n; i++) a++;"
           " for (int i = 0; i < n; i++) { b = i; c += b; } return a + c; }" 
        << "{#1 =i 1i; #3 =i a#1; {#4 =i 0i; while (i#4 < n#0) {#1 +=i 1i} step {#4 +=i 1i}}; {#4 =i 0i; while (i#4 < n#0) {#2 =i i#4; #3 +=i b#2} step {#4 +=i 1i}}; return (a#1 + c#3)i}";
    // Constants are put in by value, N as 10i and AN as true, but N / N is not worked out: it
    // stays a division. The compared method is the second one, so its call goes back to definition
    // 0.
    QTest::newRow("mutual recursion, constant")
        << "class M { static final int N = 10; static final boolean AN = true;\n"
           "static boolean gerade(int n) { return n == 0 ? AN : ungerade(n - 1); }\n"
           "static boolean ungerade(int n) { return n != 0 && gerade(n - N / N); } }" 
        << "{return ((n#0 != 0i) && gerade@0((n#0 - (10i div 10i)i)i))}";
    // All three kinds of comment are passed over. A call as a statement of its own reads do
    // zaehle@0.
    QTest::newRow("void method, bare return, comments")
        << "/** Zählt. */\nstatic void zaehle(int n) { // bis null\n  if (n < 0) { return; } /* sonst */ zaehle(n - 1); }" 
        << "{if (n#0 < 0i) {return}; do zaehle@0((n#0 - 1i)i)}";
    // One node with six operands. The flat form keeps the depth of the tree from growing with the
    // length of a sum, which hostile tries with 20000 signs.
    QTest::newRow("long run stays flat")
        << "static int f(int n) { return n + 1 + 2 + 3 - 4 + 5; }" 
        << "{return (n#0 + 1i + 2i + 3i - 4i + 5i)i}";
    // Words and arrays.
    QTest::newRow("palindrome")
        << "static boolean palindrom(String s) {\n  if (s.length() <= 1) return true;\n"
           "  return s.charAt(0) == s.charAt(s.length() - 1) && palindrom(s.substring(1, s.length() - 1)); }"
        << "{if (s#0.length() <= 1i) {return true}; return ((s#0.charAt(0i) == s#0.charAt((s#0.length() - 1i)i)) && palindrom@0(s#0.substring(1i, (s#0.length() - 1i)i)))}";
    // Outside a print, joining is a + without a width. The one-argument substring has an empty
    // place where the end would be.
    QTest::newRow("reversing joins a String and a char")
        << "static String umkehren(String s) { if (s.isEmpty()) return \"\"; return umkehren(s.substring(1)) + s.charAt(0); }"
        << "{if s#0.isEmpty() {return ''}; return (umkehren@0(s#0.substring(1i, _)) + s#0.charAt(0i))}";
    // From the first String on, each + appends: n % 2 is calculated as an int and then written,
    // and so are 1 and 2L, each as a part of its own.
    QTest::newRow("binary digits join numbers as Java writes them")
        << "static String binaer(int n) { if (n < 2) return \"\" + n; return binaer(n / 2) + n % 2 + \"\" + 1 + 2L; }"
        << "{if (n#0 < 2i) {return ('' + n#0)}; return (binaer@0((n#0 div 2i)i) + (n#0 mod 2i)i + '' + 1i + 2L)}";
    // valueOf of a char or a String is the value itself and disappears; that of a number stays.
    // compareTo may stand on either side of the comparison with 0.
    QTest::newRow("escapes, equals, compareTo, valueOf")
        << "static boolean f(String s, String t) { String u = \"a\\tb\\\\\\\"\\u00e4'\"; char c = '\\'';"
           " return s.equals(t) && s.compareTo(u) < 0 && 0 != t.compareTo(s) && String.valueOf(c).equals(s)"
           " && String.valueOf(3L).equals(String.valueOf(s)); }"
        << "{#2 = 'a\tb\\\"ä''; #3 = '''; return ((s#0 .equals/== t#1) && ((s#0 .compareTo/cmp u#2) < 0i) && (0i != (t#1 .compareTo/cmp s#0)) && (c#3 .equals/== s#0) && (String.valueOf(3L) .equals/== s#0))}";
    // A char is a Word of one character, so its variable is stored without a width, and
    // comparisons work on it directly.
    QTest::newRow("chars compare")
        << "static boolean ziffer(String s, int i) { char c = s.charAt(i); return c >= '0' && c <= '9' || c == 'x'; }"
        << "{#2 = s#0.charAt(i#1); return (((c#2 >= '0') && (c#2 <= '9')) || (c#2 == 'x'))}";
    // += on a String appends a String or a number alike. In the println the char '!' becomes
    // literal text, while a String printed alone is not wrapped in text().
    QTest::newRow("String += and a join in println")
        << "static String f(String s, int n) { String r = \"\"; for (int i = 0; i < n; i++) { r += s; r += i; }"
           " System.out.println(\"r = \" + r + '!'); System.out.println(r); return r; }"
        << "{#2 = ''; {#3 =i 0i; while (i#3 < n#1) {#2 += s#0; #2 += i#3} step {#3 +=i 1i}}; println(text(\"r = \", r#2, \"!\")); println(r#2); return r#2}";
    // The length is read without parentheses, and an element of an int array is an int, which
    // makes the sum one too.
    QTest::newRow("sum of an array")
        << "static int summe(int[] a, int i) { if (i == a.length) return 0; return a[i] + summe(a, i + 1); }"
        << "{if (i#1 == a#0.length) {return 0i}; return (a#0[i#1]i + summe@0(a#0, (i#1 + 1i)i))i}";
    // The brackets may stand after the parameter's name. The loop variable is a long over an int
    // array, which Java allows because it only widens.
    QTest::newRow("maximum with for-each widens")
        << "static long groesste(int a[]) { long m = Long.MIN_VALUE; for (long x : a) if (x > m) m = x; return m; }"
        << "{#1 =L -9223372036854775808L; for #2 in a#0 {if (x#2 > m#1) {#1 =L x#2}}; return m#1}";
    // The sum lo + hi is marked as an int of its own before the division, so it wraps where Java's
    // does.
    QTest::newRow("binary search")
        << "static int suche(int[] a, int x, int lo, int hi) {\n  if (lo > hi) return -1;\n  int mitte = (lo + hi) / 2;\n"
           "  if (a[mitte] == x) return mitte;\n  if (a[mitte] < x) return suche(a, x, mitte + 1, hi);\n"
           "  return suche(a, x, lo, mitte - 1);\n}"
        << "{if (lo#2 > hi#3) {return -1i}; #4 =i ((lo#2 + hi#3)i div 2i)i; if (a#0[mitte#4]i == x#1) {return mitte#4}; if (a#0[mitte#4]i < x#1) {return suche@0(a#0, x#1, (mitte#4 + 1i)i, hi#3)}; return suche@0(a#0, x#1, lo#2, (mitte#4 - 1i)i)}";
    // An increment in an index becomes a statement after the assignment: result[k++] = l[i++] sets
    // the element with the old k and i, then adds 1 to k and to i. The three stay together in one
    // block, so that a branch without braces still takes all of them.
    QTest::newRow("merge with k++ in indexes")
        << "static int[] merge(int[] l, int[] r) {\n  int[] result = new int[l.length + r.length];\n"
           "  int i = 0, j = 0, k = 0;\n  while (i < l.length && j < r.length) {\n"
           "    if (l[i] <= r[j]) result[k++] = l[i++]; else result[k++] = r[j++];\n  }\n"
           "  while (i < l.length) result[k++] = l[i++];\n  while (j < r.length) { result[k] = r[j]; k++; j++; }\n"
           "  return result;\n}"
        << "{#2 = filled(0i, (l#0.length + r#1.length)i); #3 =i 0i; #4 =i 0i; #5 =i 0i; while ((i#3 < l#0.length) && (j#4 < r#1.length)) {if (l#0[i#3]i <= r#1[j#4]i) {{#2[k#5] = l#0[i#3]i; #5 +=i 1i; #3 +=i 1i}} else {{#2[k#5] = r#1[j#4]i; #5 +=i 1i; #4 +=i 1i}}}; while (i#3 < l#0.length) {{#2[k#5] = l#0[i#3]i; #5 +=i 1i; #3 +=i 1i}}; while (j#4 < r#1.length) {#2[k#5] = r#1[j#4]i; #5 +=i 1i; #4 +=i 1i}; return result#2}";
    // Arrays is known with its package written out and by import, and both give the same node. The
    // calls go to definition 0 for merge and 1 for sortiere.
    QTest::newRow("merge sort copies ranges")
        << "import java.util.Arrays;\nclass M {\n static int[] merge(int[] l, int[] r) { return l; }\n"
           " static int[] sortiere(int[] a) {\n  if (a.length < 2) return a;\n  int mitte = a.length / 2;\n"
           "  return merge(sortiere(Arrays.copyOfRange(a, 0, mitte)), sortiere(java.util.Arrays.copyOfRange(a, mitte, a.length)));\n"
           " }\n}"
        << "{if (a#0.length < 2i) {return a#0}; #1 =i (a#0.length div 2i)i; return merge@0(sortiere@1(Arrays.copyOfRange(a#0, 0i, mitte#1)), sortiere@1(Arrays.copyOfRange(a#0, mitte#1, a#0.length)))}";
    // A clone is simply the array's value. Element assignments like c[0] += 5 are written out as
    // set c[0] to c[0] + 5. With ++n in the index the addition comes before the assignment, so the
    // new n picks the element; the int array casts the long product back.
    QTest::newRow("own arrays change in place")
        << "static boolean[] f(long[] given, int n) { boolean[] b = new boolean[n]; long[] c = given.clone();"
           " String[] w = {\"a\", \"b\",}; int[] d = new int[]{1, -2}; c[0] += 5; d[++n] *= 3L; w[1] += 'x';"
           " b[d[0]] = !b[1]; d = new int[n]; d[0]--; long[] e = c.clone(); c[1] = e[0]; return b; }"
        << "{#2 = filled(false, n#1); #3 = given#0; #4 = ['a', 'b']; #5 = [1i, -2i]; #3[0i] = (c#3[0i]L + 5i)L; {#1 +=i 1i; #5[n#1] = (int)(d#5[n#1]i * 3L)L}; #4[1i] = (w#4[1i] + 'x'); #2[d#5[0i]i] = !(b#2[1i]); #5 = filled(0i, n#1); #5[0i] = (d#5[0i]i - 1i)i; #6 = c#3; #3[1i] = e#6[0i]L; return b#2}";
    // toCharArray is dropped: the loop runs over the String itself, and the length of the char
    // array is the String's own.
    QTest::newRow("for-each over a String's chars")
        << "static int vokale(String s) { int n = 0; for (final char c : s.toCharArray()) { if (c == 'a') n++; }"
           " return n + s.toCharArray().length; }"
        << "{#1 =i 0i; for #2 in s#0 {if (c#2 == 'a') {#1 +=i 1i}}; return (n#1 + s#0.length())i}";
    // r is changed first and then handed on. That is read because the results of the calls are
    // printed, dropped or returned and no second variable is left holding the array.
    QTest::newRow("an own array returned through a call")
        << "static int[] sortiere(int[] a) { return a; }\n"
           "static int[] f(int n) { int[] r = new int[n]; r[0] = n; System.out.println(sortiere(r)[0]); sortiere(r);"
           " return n > 0 ? sortiere(r) : r; }"
        << "{#1 = filled(0i, n#0); #1[0i] = n#0; println(sortiere@0(r#1)[0i]i); do sortiere@0(r#1); return ((n#0 > 0i) ? sortiere@0(r#1) : r#1)}";
    // Arrays.equals compares contents and becomes ==; the array's == in Java is refused elsewhere.
    // The import with the star is enough for Arrays.
    QTest::newRow("Arrays.toString and Arrays.equals")
        << "import java.util.*;\nclass A { static void f(int[] a, int[] b) { System.out.println(Arrays.toString(a) + \" \" + Arrays.equals(a, b)); } }"
        << "{println(text(Arrays.toString(a#0), \" \", (a#0 == b#1)))}";
    // The return after an endless loop can be reached because of the break. Of the two values of
    // the choice, each has its own int arithmetic.
    QTest::newRow("while true with break")
        << "static int f(int n) { while (true) { if (n == 1) break; n = n % 2 == 0 ? n / 2 : 3 * n + 1; } return n; }" 
        << "{while true {if (n#0 == 1i) {break}; #0 =i (((n#0 mod 2i)i == 0i) ? (n#0 div 2i)i : ((3i * n#0)i + 1i)i)}; return n#0}";
}

// Beyond the tree line it checks what the line does not show: the notation, the slots of the
// parameters, the numbering of the statements and the acts flags.
void TestSichtJava::trees()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    TextError error;
    const auto program = read(text, &error);
    // A refused text is reported with the reader's own message; the checks below would otherwise
    // follow an empty optional.
    QVERIFY2(program, error.message.c_str());
    QCOMPARE(program->notation, Notation::Java);
    // Only the last method is compared, so a row can put helpers before it.
    const Definition &d = program->definitions.back();
    QVERIFY(d.body);
    QCOMPARE(q(shape(*d.body)), tree);
    // A Java method is held as a body of statements, so the list of cases stays empty.
    QVERIFY(d.cases.empty());
    // Slots begin with the parameters; statements are numbered as written.
    QVERIFY(d.variables.size() >= d.parameters.size());
    // This equal reads as many variables as there are parameters; the size check before it keeps
    // it within the list.
    QVERIFY(std::equal(d.parameters.begin(), d.parameters.end(), d.variables.begin()));
    std::vector<int> seen;
    numbers(d.body->body, &seen);
    // Sorted because the tree gives a for loop's update after the body, though it is written
    // before it.
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen.size(), d.statements.size());
    // With the equal sizes above, this means the numbers run from 0 without a gap or a repeat.
    for (std::size_t i = 0; i < seen.size(); ++i)
        QCOMPARE(seen[i], int(i));
    // Each statement begins strictly later in the text than the one before it, so the numbers
    // follow the writing even when the tree does not.
    for (std::size_t i = 1; i < d.statements.size(); ++i)
        QVERIFY(d.statements[i - 1].byte < d.statements[i].byte);
    bool wrong = false;
    anyActs(d.body->body, &wrong);
    QVERIFY2(!wrong, "acts set where nothing calls, or missing where something does");
}

// Checks what surrounds the trees: where each method stands, its lines as typed, the widths of its
// parameters and result, and whether the program prints.
void TestSichtJava::definitions()
{
    const QString text = "import java.math.BigInteger;\n\n/** Zwei Methoden. */\npublic class R {\n"
                         "    public static long f(int a, long b, boolean c, BigInteger d) {\n"
                         "        return a;\n\n    }\n\n"
                         "    private static void g() {\n        System.out.println(f(1, 2, true, d()));\n    }\n"
                         "    static BigInteger d() { return BigInteger.TEN; }\n}\n";
    TextError error;
    const auto program = read(text, &error);
    QVERIFY2(program, error.message.c_str());
    QCOMPARE(program->definitions.size(), std::size_t(3));
    const Definition &f = program->definitions[0], &g = program->definitions[1], &d = program->definitions[2];
    QCOMPARE(f.name, std::string("f"));
    // The position is that of the name, not of the line's beginning: four blanks, then public,
    // static and long with a blank each make 23 characters before f.
    QCOMPARE(f.position.line, 5);
    QCOMPARE(f.position.column, 24);
    QCOMPARE(f.firstLine, 5);
    // The lines keep their indentation and the empty line inside the method; the one after the
    // closing brace no longer belongs to it.
    QCOMPARE(f.lines, (std::vector<std::string>{"    public static long f(int a, long b, boolean c, BigInteger d) {",
                                                "        return a;", "", "    }"}));
    QCOMPARE(f.parameters, (std::vector<std::string>{"a", "b", "c", "d"}));
    // boolean and BigInteger have no width and give 0, just like the void result of g below.
    QCOMPARE(f.parameterBits, (std::vector<std::uint8_t>{32, 64, 0, 0}));
    QCOMPARE(f.resultBits, std::uint8_t(64));
    QCOMPARE(g.resultBits, std::uint8_t(0));
    QCOMPARE(g.firstLine, 10);
    QCOMPARE(g.lines.size(), std::size_t(3));
    QCOMPARE(d.lines, (std::vector<std::string>{"    static BigInteger d() { return BigInteger.TEN; }"}));
    QCOMPARE(d.resultBits, std::uint8_t(0));
    // One println in g is enough for the whole program to count as printing.
    QVERIFY(program->prints);
    QCOMPARE(program->picture, Program::Picture::None);
    // The call of d() inside f's arguments makes the print act; f's return does not.
    QVERIFY(g.body->body.at(0).acts);
    QVERIFY(!f.body->body.at(0).acts);
    // f calls d() before d is defined in the text; its index 2 shows that calls find later methods
    // as well.
    QCOMPARE(q(shape(*g.body)), QString("{println(f@0(1i, 2i, true, d@2()))}"));

    // A bare method without a class, without prints and without main: nothing is printed, and the
    // list of calls is empty rather than an error.
    const auto quiet = read("static int f(int n) { return n; }", &error);
    QVERIFY(quiet);
    QVERIFY(!quiet->prints);
    QVERIFY(quiet->calls.empty());
    // The notation is recognised by a static method's header.
    QCOMPARE(recognisedNotation(text.toStdString()), Notation::Java);
}

// The way back: the tree of a returned value is written as Java again and has to match the source,
// apart from blanks and line ends.
void TestSichtJava::writtenBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // the last method's returned value, as Java again
    // The open end in substring(2) must not appear again as an argument, and the subtraction must
    // come back without added parentheses.
    QTest::newRow("String's methods")
        << "static boolean p(String s) { return s.charAt(0) == s.charAt(s.length() - 1) && p(s.substring(1, s.length() - 1))"
           " && !s.substring(2).isEmpty() && s.compareTo(\"b\") < 0 && s.equals(String.valueOf(7)); }"
        << "s.charAt(0) == s.charAt(s.length() - 1) && p(s.substring(1, s.length() - 1)) && !s.substring(2).isEmpty() "
           "&& s.compareTo(\"b\") < 0 && s.equals(String.valueOf(7))";
    // Static methods come back with their class, Arrays.copyOfRange, while length and the index
    // stay with the array.
    QTest::newRow("arrays")
        << "import java.util.Arrays;\nclass A { static String f(int[] a, int i) {"
           " return Arrays.toString(Arrays.copyOfRange(a, i, a.length)) + a[i] + a.length; } }"
        << "Arrays.toString(Arrays.copyOfRange(a, i, a.length)) + a[i] + a.length";
}

void TestSichtJava::writtenBack()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    TextError error;
    const auto program = read(text, &error);
    QVERIFY2(program, error.message.c_str());
    // Takes the last statement of the last method; the check after it makes sure this is the
    // return whose expression is written out.
    const Statement &r = program->definitions.back().body->body.back();
    QCOMPARE(r.kind, Statement::Kind::Return);
    QCOMPARE(q(expressionText(r.expression, Notation::Java)), written);
}

// Each row gives the calls in main that can be offered as they stand, with the arguments turned
// into values in the notation of the call field.
void TestSichtJava::mainCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");

    const QString fak = "static int fak(int n) { return n <= 1 ? 1 : n * fak(n - 1); }\n";
    // A call is found in a print, as a starting value, alone as a statement and inside joined
    // text. The class name before the dot is dropped.
    QTest::newRow("the usual lines")
        << "public class Rekursion {\n" + fak
               + "public static void main(String[] args) {\n  System.out.println(fak(5));\n  int x = fak(6);\n"
                 "  fak(7);\n  System.out.println(\"fak(8) = \" + Rekursion.fak(-8));\n}\n}"
        << QStringList{"fak(5)", "fak(6)", "fak(7)", "fak(-8)"};
    // In the loop the argument i has no fixed value, so fak(i) is left out; of fak(fak(3)) only
    // the inner call has one. N is replaced by its 12.
    QTest::newRow("constants, loops and nested calls")
        << "class K { static final int N = 12;\n" + fak
               + "public static void main(String... args) {\n  for (int i = 0; i < 5; i++) System.out.println(fak(i));\n"
                 "  System.out.println(fak(fak(3)));\n  System.out.println(fak(N));\n}\n}"
        << QStringList{"fak(3)", "fak(12)"};
    // The different spellings of a number come down to its digits: 5L gives 5, and valueOf(20),
    // new BigInteger("-21") and TEN give 20, -21 and 10.
    QTest::newRow("BigInteger, long and boolean arguments")
        << "import java.math.*;\nclass K {\n static BigInteger f(BigInteger n, long k, boolean b) { return n; }\n"
           " public static void main(String[] args) {\n  f(BigInteger.valueOf(20), 5L, true);\n"
           "  f(new BigInteger(\"-21\"), -3, false);\n  f(BigInteger.TEN, 2147483648L, true);\n }\n}"
        << QStringList{"f(20, 5, true)", "f(-21, -3, false)", "f(10, 2147483648, true)"};
    // Without main the text is still read, and the list is empty.
    QTest::newRow("no main") << fak << QStringList{};
    // The text stops inside main's body; each row adds its statements and both closing braces.
    const QString words = "import java.util.Arrays;\nclass W {\n static boolean palindrom(String s) { return true; }\n"
                          " static int[] sortiere(int[] a) { return a; }\n static long f(long[] a, boolean[] b, String[] w) { return 0; }\n"
                          " public static void main(String[] args) {\n";
    // Arrays are written in square brackets, and quotes and backslashes in a String keep their
    // escapes. An array made by size alone, new int[0], lists no values, and its call is not
    // offered.
    QTest::newRow("words and arrays")
        << words + "  System.out.println(palindrom(\"otto\"));\n  palindrom(\"sag \\\"a\\\" \\\\ ä\");\n"
                   "  System.out.println(Arrays.toString(sortiere(new int[]{5, -2, 9, 1})));\n"
                   "  f(new long[]{1, 2L}, new boolean[]{true, false}, new String[]{\"a\", \"\"});\n  sortiere(new int[0]);\n }\n}"
        << QStringList{"palindrom(\"otto\")", "palindrom(\"sag \\\"a\\\" \\\\ ä\")", "sortiere([5, -2, 9, 1])",
                       "f([1, 2], [true, false], [\"a\", \"\"])"};
    // A local set once to written-out values is replaced by them, so sortiere(a) becomes
    // sortiere([5, 2, 9, 1]); an empty initializer gives [].
    QTest::newRow("locals initialised and passed")
        << words + "  int[] a = {5, 2, 9, 1};\n  String s = \"anna\";\n  long[] l = {3};\n  boolean[] b = {};\n"
                   "  String[] w = {\"x\"};\n  System.out.println(Arrays.toString(sortiere(a)) + palindrom(s));\n"
                   "  f(l, b, w);\n }\n}"
        << QStringList{"sortiere([5, 2, 9, 1])", "palindrom(\"anna\")", "f([3], [], [\"x\"])"};
    // As soon as main sets an element, sorts the array or appends to the String, the starting
    // value no longer holds and the call is left out. The text with a line break is not offered
    // either. The last array has just a second name, which changes nothing, so its call stays.
    QTest::newRow("locals main changes are no literals")
        << words + "  int[] a = {5, 2};\n  a[0] = 7;\n  sortiere(a);\n  int[] b = {1};\n  Arrays.sort(b);\n  sortiere(b);\n"
                   "  String s = \"x\";\n  s += \"y\";\n  palindrom(s);\n  String t = \"zeile\\n\";\n  palindrom(t);\n"
                   "  int[] c = {1};\n  { int[] c2 = c; }\n  sortiere(c);\n }\n}"
        << QStringList{"sortiere([1])"};
}

void TestSichtJava::mainCalls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    TextError error;
    const auto program = read(text, &error);
    QVERIFY2(program, error.message.c_str());
    // Order and repeats count: the calls are compared as a list, in the order in which main writes
    // them.
    QStringList made;
    for (const std::string &c : program->calls)
        made << q(c);
    QCOMPARE(made, calls);
    // main is no definition of its own, and each call reads in the call field.
    QVERIFY(!program->find("main"));
    // Closes the circle: what is offered must be accepted by parseCall against the same program,
    // or choosing it would give an error.
    for (const std::string &c : program->calls)
        QVERIFY2(parseCall(*program, c, &error), (c + ": " + error.message).c_str());
}

// Each row holds a text, a part of the message and the place it names, counted from 1. Mismatched
// types are placed at the start of the value, wrong operators at the sign, and something missing
// right after what precedes it or at the bracket left open.
void TestSichtJava::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // a part of it
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    const QString fak = "static int fak(int n) {\n    if (n == 0) return 1;\n    return n * fak(n - 1);\n}\n";
    QTest::newRow("missing semicolon") << "static int f(int n) {\n    int x = n\n    return x;\n}" 
        << "Hier fehlt das Semikolon „;“ am Ende der Anweisung" << 2 << 14;
    // Two are opened and one is closed; the outer parenthesis at column 8 is the one to blame,
    // since the inner one has its partner.
    QTest::newRow("missing close paren") << "static int f(int n) {\n    if ((n == 0) {\n        return 1;\n    }\n    return n;\n}" 
        << "Zu dieser „(“ fehlt die schließende „)“" << 2 << 8;
    QTest::newRow("missing close paren of call") << "static int f(int n) {\n    return f(n - 1;\n}" 
        << "Zu dieser „(“ fehlt die schließende „)“" << 2 << 13;
    // By counting alone, the last brace would close the if and leave the method's brace open. The
    // row wants the brace of the if named.
    QTest::newRow("missing close brace") << "static int f(int n) {\n    if (n == 0) {\n        return 1;\n    return n;\n}" 
        << "Zu dieser „{“ fehlt die schließende „}“" << 2 << 17;
    QTest::newRow("assignment in condition") << "static int f(int n) {\n    if (n = 0) return 1;\n    return n;\n}" 
        << "Hier steht „=“, eine Zuweisung; vergleichen schreibt man in Java mit" << 2 << 11;
    QTest::newRow("if without parentheses") << "static int f(int n) {\n    if n == 0 { return 1; }\n    return n;\n}" 
        << "Die Bedingung steht in Klammern, etwa „if (n == 0)“, gefunden: „n“" << 2 << 8;
    QTest::newRow("unknown type") << "static Integer f(int n) { return n; }" 
        << "Integer ist ein Objekt um einen einfachen Wert: nimm int" << 1 << 8;
    // With the type missing, fak stands where a type is expected, so the place is the name's.
    QTest::newRow("missing return type") << "static fak(int n) { return 1; }" 
        << "Vor „fak“ fehlt der Ergebnistyp, etwa „static int fak(…)“ (return" << 1 << 8;
    // The end of the method is reached when n is not positive; the place is the closing brace.
    QTest::newRow("missing return") << "static int f(int n) {\n    if (n > 0) {\n        return 1;\n    }\n}" 
        << "Am Ende von „f“ fehlt ein „return“: Java verlangt, dass jeder Weg" << 5 << 1;
    // A loop with a real condition may not run at all, so the return inside it does not count for
    // the end of the method.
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
    // The sum n + 1 is a long because n is; the place is the beginning of the value, not the sign.
    QTest::newRow("narrowing without cast") << "static int f(long n) { return n + 1; }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 1 << 31;
    QTest::newRow("narrowing in declaration") << "static int f(int n) { int x = 5L; return x; }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 1 << 31;
    // The result type does not help: without an L the literal itself must fit an int, and
    // 2147483648 is one too large.
    QTest::newRow("int literal too large") << "static long f() { return 2147483648; }" 
        << "Die Zahl 2147483648 ist zu groß für int (höchstens 2147483647): als" << 1 << 26;
    // The parentheses part the minus from the number, so it is judged alone and does not fit;
    // without them it is the smallest int.
    QTest::newRow("int literal too large in parentheses") << "static int f() { return -(2147483648); }" 
        << "Die Zahl 2147483648 ist zu groß für int (höchstens 2147483647): als" << 1 << 27;
    QTest::newRow("BigInteger plus") << "static BigInteger f(BigInteger a) { return a + 1; }" 
        << "„+“ geht in Java nicht mit BigInteger: dafür hat BigInteger Methoden" << 1 << 46;
    QTest::newRow("BigInteger from int") << "static BigInteger f(int a) { return a; }" 
        << "Hier wird BigInteger verlangt, hier steht int: BigInteger.valueOf(…)" << 1 << 37;
    // javac takes this comparison, but a BigInteger never equals an Integer object, so the answer
    // would be false for each a.
    QTest::newRow("BigInteger equals int") << "static boolean f(BigInteger a) { return a.equals(0); }" 
        << "equals vergleicht hier BigInteger mit int und ergibt in Java immer" << 1 << 50;
    // The place is the sign: == compares the objects, not the numbers, and the message is about
    // that.
    QTest::newRow("BigInteger ==") << "static boolean f(BigInteger a) { return a == BigInteger.ONE; }" 
        << "„==“ und „!=“ fragen bei BigInteger nur, ob es dasselbe Objekt ist:" << 1 << 43;
    QTest::newRow("field changed") << "class Z { static int zaehler = 0;\n  static int f(int n) { zaehler++; return n; } }" 
        << "Das Feld „zaehler“ ist nicht final: Methoden könnten es ändern – das" << 1 << 22;
    // Here the field may stand, because it is final, and the assignment inside the method is what
    // gets refused.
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
    // The message is about the lambda and points to its parentheses, although the unknown type
    // Runnable comes earlier in the line.
    QTest::newRow("lambda") << "static int f(int n) { Runnable r = () -> {}; return n; }" 
        << "Ein Lambda-Ausdruck (->) – das nimmt Torvex nicht: es zeigt" << 1 << 37;
    QTest::newRow("double") << "static double f(double x) { return x; }" 
        << "double rechnet mit Kommazahlen, die gerundet werden; Torvex rechnet" << 1 << 8;
    QTest::newRow("double literal") << "static int f(int n) { return n * 1.5; }" 
        << "Eine Kommazahl ist in Java ein double, der gerundet wird; Torvex" << 1 << 34;
    QTest::newRow("char for int") << "static int f(int n) { return 'a'; }" 
        << "Mit char rechnet Torvex nicht: ein char ist hier ein Zeichen, keine Zahl" << 1 << 30;
    QTest::newRow("Math.pow") << "static int f(int n) { return (int) Math.pow(2, n); }" 
        << "Math.pow rechnet mit double, Kommazahlen, die gerundet werden; Torvex" << 1 << 41;
    QTest::newRow("other import") << "import java.util.List;\nstatic int f(int n) { return n; }" 
        << "„import java.util.List“ holt weitere Klassen herein; Torvex kennt nur" << 1 << 1;
    // The place is the angle bracket, not the type's name, so the message about generics wins over
    // the one about an unknown type.
    QTest::newRow("generics") << "static int f(int n) { java.util.List<Integer> l = null; return n; }" 
        << "Generics („<…>“) nimmt Torvex nicht: es zeigt Funktionen über int," << 1 << 37;
    QTest::newRow("generic method") << "static <T> T f(T x) { return x; }" << "Generics („<…>“) nimmt Torvex nicht" << 1 << 8;
    QTest::newRow("switch") << "static int f(int n) {\n  switch (n) { default: return 1; } }" 
        << "switch nimmt Torvex nicht: schreibe die Fälle mit if und else if" << 2 << 3;
    QTest::newRow("do while") << "static int f(int n) {\n  do { n--; } while (n > 0); return n; }" 
        << "do … while nimmt Torvex nicht: schreibe die Schleife mit while" << 2 << 3;
    QTest::newRow("label") << "static int f(int n) {\n  aussen: while (n > 0) { break aussen; } return n; }" 
        << "Die Sprungmarke „aussen“ (label) – das nimmt Torvex nicht: es zeigt" << 2 << 3;
    QTest::newRow("bit operator") << "static int f(int n) { return n & 1; }" 
        << "Bitoperatoren (~, &, |, ^, <<, >>) nimmt Torvex nicht: es rechnet mit" << 1 << 32;
    // The value of n++ would be the old n with a change on the side; inside a larger expression
    // that is refused.
    QTest::newRow("increment in expression") << "static int f(int n) { return n++ + 1; }" 
        << "„++“ und „--“ stehen in Torvex nur als eigene Anweisung (n++;), nicht" << 1 << 31;
    QTest::newRow("not a statement") << "static int f(int n) { n + 1; return n; }" 
        << "Das ist keine Anweisung: ein Wert allein tut nichts (not a statement)" << 1 << 23;
    // Java compiles this, but the sum is thrown away and n stays as it was, so the row expects a
    // refusal instead of a statement without effect.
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
    // Nothing in the text is wrong by itself, so the place is its end, one column after the last
    // brace.
    QTest::newRow("no method") << "class Leer { }" 
        << "Keine Methode gefunden: schreibe etwa „static int fak(int n) { … }“" << 1 << 15;
    // The place is where the comment opens; its missing end could be anywhere after that.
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
    // For a condition that is constantly false Java calls the body unreachable, and the place is
    // the brace of that body.
    QTest::newRow("while false") << "static int f(int n) { while (false) { n++; } return n; }" 
        << "Diese Anweisung wird nie erreicht (unreachable statement): davor" << 1 << 37;
    // The calls in main are checked like those in a method; here the line number again counts the
    // four lines of fak.
    QTest::newRow("main calls an unknown method") << fak + "public static void main(String[] args) { System.out.println(fib(5)); }" 
        << "unbekannte Funktion „fib“" << 5 << 61;
    QTest::newRow("main passes a long for an int") << fak + "public static void main(String[] args) { fak(5L); }" 
        << "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an" << 5 << 46;
    // The semicolon after the condition is an empty statement and ends the if, so the later else
    // has none to belong to.
    QTest::newRow("else without if") << "static int f(int n) { if (n > 0); return 1; else return 2; }"
        << "zu diesem else gehört kein if" << 1 << 45;
    QTest::newRow("method without body") << "static int f(int n);" << "„{“ erwartet: hier beginnt der Rumpf" << 1 << 20;
    // An array the method was given stays as it is, under any name.
    const QString given = "an Ort und Stelle geändert wird, wäre nicht mehr das, mit dem der Aufruf gemacht wurde";
    QTest::newRow("element of a parameter set") << "static void f(int[] a) {\n  a[0] = 1; }"
        << "„a“ ist ein Array, das die Methode bekommen hat, und bleibt, wie es ist: Torvex zeigt jeden Aufruf" << 2 << 3;
    QTest::newRow("swap in a parameter")
        << "static void tausche(int[] a, int i, int j) {\n  int t = a[i];\n  a[i] = a[j];\n  a[j] = t; }"
        << given << 3 << 3;
    QTest::newRow("increment of a parameter's element") << "static void f(long[] a) { a[0]++; }" << given << 1 << 27;
    QTest::newRow("Arrays.sort of a parameter")
        << "import java.util.Arrays;\nstatic int[] f(int[] a) {\n  Arrays.sort(a); return a; }" << given << 3 << 15;
    // Sorting is refused for an array of the method's own as well, with a different reason and
    // with the place at sort instead of at the argument.
    QTest::newRow("Arrays.sort of an own array")
        << "import java.util.Arrays;\nstatic int[] f(int n) {\n  int[] a = new int[n]; Arrays.sort(a); return a; }"
        << "Arrays.sort ändert ein Array an Ort und Stelle; das nimmt Torvex nicht" << 3 << 32;
    QTest::newRow("parameter copied by name")
        << "static int[] f(int[] a) {\n  int[] r = new int[2];\n  r[0] = 1;\n  if (a.length > 3) r = a;\n  return r; }"
        << "„r“ hält vielleicht ein Array, das die Methode bekommen hat (Zeile 4)" << 3 << 3;
    // id may hand back the very array it was given, so r could be a; the result of a call with a
    // given array is treated like the array itself.
    QTest::newRow("call result may be the parameter")
        << "static int[] id(int[] a) { return a; }\nstatic int[] f(int[] a) { int[] r = id(a); r[0] = 1; return r; }"
        << "„r“ hält vielleicht ein Array, das die Methode bekommen hat (Zeile 2)" << 2 << 44;
    // The other direction: r is the method's own and may be changed, but then no second variable
    // may hold it, or q would have to change along with r. The place is where q gets it.
    QTest::newRow("own array under a second name")
        << "static int[] f(int n) {\n  int[] r = new int[n];\n  int[] q = r;\n  r[0] = 1;\n  return q; }"
        << "„r“ ändert die Methode an Ort und Stelle; hier bekäme es einen zweiten Namen" << 3 << 13;
    // A call that takes the changed array counts as a second name too, since id returns what it
    // was given.
    QTest::newRow("own array given back by a call")
        << "static int[] id(int[] a) { return a; }\nstatic int[] f(int n) { int[] r = new int[n]; int[] q = id(r); r[0] = 1; return q; }"
        << "„r“ ändert die Methode an Ort und Stelle; hier bekäme es einen zweiten" << 2 << 60;
    // Java adds 1 to k before it reads the right side, so a[0] becomes 1. With the addition moved
    // behind the assignment, as the tree has it, a[0] would be 0; hence a variable changed this
    // way may appear once only.
    QTest::newRow("increment named twice") << "static int[] f(int n) { int[] a = new int[n]; int k = 0; a[k++] = k; return a; }"
        << "„k“ wird hier um 1 verändert und kommt in derselben Anweisung noch einmal vor" << 1 << 61;
    // In a condition there is no statement after which the addition could be placed, so an index
    // with ++ is refused there.
    QTest::newRow("increment in a condition") << "static int f(int[] a) { int k = 0; while (a[k++] > 0) { } return k; }"
        << "„++“ und „--“ stehen in Torvex nur als eigene Anweisung" << 1 << 46;
    QTest::newRow("array of arrays") << "static int f(int[][] a) { return 0; }"
        << "Arrays aus Arrays (int[][]) nimmt Torvex nicht" << 1 << 19;
    // The other element types start with 0 or false, which the tree writes as filled; null is no
    // value of a String here.
    QTest::newRow("new String array is full of null") << "static String[] f(int n) { return new String[n]; }"
        << "new String[n] füllt das Array mit null, keinem Wort" << 1 << 35;
    QTest::newRow("size and values") << "static int[] f() { return new int[2]{1, 2}; }"
        << "Bei new int[…]{…} steht entweder die Größe oder die Werte" << 1 << 34;
    QTest::newRow("initializer outside a declaration") << "static int[] f() { int[] a; a = {1}; return a; }"
        << "Ausdruck erwartet" << 1 << 33;
    QTest::newRow("array printed") << "static void f(int[] a) { System.out.println(a); }"
        << "Ein Array schreibt Java als seine Adresse (etwa [I@1b6d3586), nicht seine" << 1 << 45;
    QTest::newRow("array joined") << "static String f(int[] a) { return \"a = \" + a; }"
        << "Ein Array schreibt Java als seine Adresse" << 1 << 44;
    // The bare method is read without a class or an import for BigInteger, but Arrays needs its
    // import or its full name.
    QTest::newRow("Arrays not imported") << "static String f(int[] a) { return Arrays.toString(a); }"
        << "Arrays steht in java.util: schreibe oben „import java.util.Arrays;“" << 1 << 35;
    QTest::newRow("length of an array called") << "static int f(int[] a) { return a.length(); }"
        << "Bei einem Array steht length ohne Klammern: a.length" << 1 << 34;
    QTest::newRow("for-each over a String") << "static int f(String s) { int n = 0; for (char c : s) n++; return n; }"
        << "Über einen String läuft for-each in Java nicht: for (char c :" << 1 << 51;
    // The mismatch is placed at the loop variable's type, column 42, since that is what would have
    // to become long.
    QTest::newRow("for-each narrows") << "static int f(long[] a) { int n = 0; for (int x : a) n += x; return n; }"
        << "Ein long passt nicht ohne Weiteres in int" << 1 << 42;
    QTest::newRow("compound on a boolean element") << "static boolean[] f(int n) { boolean[] b = new boolean[n]; b[0] += 1; return b; }"
        << "„+=“ geht nicht mit boolean (bad operand types)" << 1 << 64;
    // An index is an int in Java, and k++ does not change that: the long k is refused before its
    // increment matters.
    QTest::newRow("long as an index") << "static int[] f(int n) { int[] a = new int[n]; long k = 0; a[k++] = 1; return a; }"
        << "Ein long passt nicht ohne Weiteres in int" << 1 << 61;
    // Two declarations after one type count as a single statement, so i++ in both is the repeated
    // use that is refused.
    QTest::newRow("two increments of one variable in a declaration")
        << "static int f(int[] a) { int i = 0; int x = a[i++], y = a[i++]; return x + y; }"
        << "„i“ wird hier um 1 verändert und kommt in derselben Anweisung noch einmal vor" << 1 << 47;
    // Strings and chars.
    QTest::newRow("String ==") << "static boolean f(String s) { return s == \"otto\"; }"
        << "„==“ und „!=“ fragen bei Strings nur, ob es dasselbe Objekt ist" << 1 << 39;
    QTest::newRow("char arithmetic") << "static int f(String s) { return s.charAt(0) - '0'; }"
        << "Mit char rechnet Torvex nicht" << 1 << 45;
    // Java would compare the character's code with 65; a char here is a character without a
    // number, so there is nothing to compare.
    QTest::newRow("char compared with a number") << "static boolean f(String s) { return s.charAt(0) == 65; }"
        << "Mit char rechnet Torvex nicht" << 1 << 49;
    QTest::newRow("char parameter") << "static boolean f(char c) { return c == 'a'; }"
        << "Ein char als Parameter nimmt Torvex nicht: nimm einen String aus einem Zeichen" << 1 << 18;
    QTest::newRow("char incremented") << "static String f(String s) { char c = s.charAt(0); c++; return \"\" + c; }"
        << "Mit char rechnet Torvex nicht" << 1 << 52;
    // The sign of the result is all the tree keeps, through the cmp operator. Java's value is a
    // distance, so it is refused unless it is compared with 0, and the next row shows that 1 will
    // not do.
    QTest::newRow("compareTo as a number") << "static int f(String s, String t) { return s.compareTo(t); }"
        << "s.compareTo(t) gibt in Java den Abstand der ersten verschiedenen Zeichen" << 1 << 43;
    QTest::newRow("compareTo with 1") << "static boolean f(String s, String t) { return s.compareTo(t) == 1; }"
        << "Torvex nimmt es nur im Vergleich mit 0" << 1 << 47;
    QTest::newRow("String indexed") << "static String f(String s) { return \"\" + s[0]; }"
        << "Ein Zeichen eines Strings liest s.charAt(i), nicht s[i]" << 1 << 42;
    QTest::newRow("String element set") << "static String f(String s) { s[0] = 'a'; return s; }"
        << "Ein String ändert sich nie: setze einen neuen zusammen" << 1 << 30;
    QTest::newRow("equals with a number") << "static boolean f(String s) { return s.equals(5); }"
        << "equals vergleicht hier einen String mit int und ergibt in Java immer false" << 1 << 46;
    QTest::newRow("unknown String method") << "static String f(String s) { return s.toUpperCase(); }"
        << "Die String-Methode „toUpperCase“ kennt Torvex nicht" << 1 << 38;
    QTest::newRow("char of two characters") << "static boolean f(String s) { return s.charAt(0) == 'ab'; }"
        << "Ein char ist genau ein Zeichen, etwa 'a'" << 1 << 52;
    // Java counts this character as two chars, so the length would be 3. The place is the
    // character itself inside the text, not the opening quote.
    QTest::newRow("character outside the basic plane") << "static int f() { return \"a😀\".length(); }"
        << "außerhalb der Grundebene von Unicode (etwa ein Emoji) zählt Java als zwei char" << 1 << 27;
    // The same character written as its two halves; the first escape is enough for the refusal.
    QTest::newRow("surrogate escape") << "static int f() { return \"\\uD83D\\uDE00\".length(); }"
        << "außerhalb der Grundebene von Unicode" << 1 << 26;
    QTest::newRow("unicode escape of a quote") << "static int f() { return \"\\u0022\".length(); }"
        << "Dieses \\u-Zeichen liest Java, bevor es den Text liest" << 1 << 26;
    QTest::newRow("illegal escape") << "static String f() { return \"a\\qb\"; }"
        << "„\\q“ ist in Java kein Zeichen (illegal escape character)" << 1 << 30;
    QTest::newRow("String for int") << "static int f(String s) { return s; }"
        << "Hier wird int verlangt, hier steht String (incompatible types)" << 1 << 33;
    QTest::newRow("char for String") << "static String f(String s) { return s.charAt(0); }"
        << "Ein char ist kein String: String.valueOf(c) oder \"\" + c macht daraus" << 1 << 36;
    QTest::newRow("String minus") << "static String f(String s) { return s - 1; }"
        << "Mit Text (String) rechnet „-“ nicht" << 1 << 38;
    QTest::newRow("this") << "static int f(int n) { return this.g(n); }" 
        << "this und super meinen ein Objekt – das nimmt Torvex nicht: es zeigt" << 1 << 30;
}

// Checks the refusal in both forms: the place in the error's fields and the same line and column
// at the head of the message.
void TestSichtJava::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    TextError error;
    // Also fails when a text that should be refused is suddenly read, before a stale message is
    // looked at.
    QVERIFY(!read(text, &error));
    QVERIFY2(q(error.message).contains(message), error.message.c_str());
    QCOMPARE(error.position.line, line);
    QCOMPARE(error.position.column, column);
    QVERIFY(q(error.message).startsWith(QStringLiteral("Zeile %1, Spalte %2: ").arg(line).arg(column)));
}

// Broken bytes, oversized and deeply nested texts, and texts cut off at some point: the reader has
// to answer with a message instead of running out of stack or pointing outside the text.
void TestSichtJava::hostile()
{
    TextError error;
    // The error is cleared first, so a message left by the check before cannot satisfy this one.
    // The byte may equal the text's size, which stands for its end.
    const auto refusedWith = [&](const std::string &text, const char *part) {
        error = {};
        const auto program = parseProgram(text, Notation::Java, &error);
        return !program && error.message.find(part) != std::string::npos && error.position.byte <= text.size();
    };
    QVERIFY(refusedWith("static int f(int n) { return n; } // \xff", "UTF-8"));
    // Bytes count from 0: the method takes 33, the blank, the two slashes and another blank four
    // more, so the bad byte is number 37.
    QCOMPARE(error.position.byte, std::size_t(37));
    // The length is given because a C string would end at the zero byte; 34 takes in the 33
    // characters and that zero.
    QVERIFY(refusedWith(std::string("static int f(int n) { return n; }\0", 34), "UTF-8"));
    // One byte over the limit. The text is all blanks, so a reader that ignored the limit would
    // complain about something else.
    QVERIFY(refusedWith(std::string(largestText + 1, ' '), "zu lang"));

    const auto repeat = [](const std::string &s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i)
            r += s;
        return r;
    };
    // Nesting is held to a depth; runs of operators stay flat.
    const int deep = deepestNesting + 5;
    // Five levels over the limit, once for each construct that makes the reader call itself:
    // parentheses here, then blocks, ifs without braces and choices.
    QVERIFY(refusedWith("static int f(int n) { return " + repeat("(", deep) + "n" + repeat(")", deep) + "; }", "tief"));
    QVERIFY2(refusedWith("static int f(int n) { " + repeat("{", deep) + repeat("}", deep) + " return n; }", "tief"),
             error.message.c_str());
    QVERIFY(refusedWith("static int f(int n) { " + repeat("if (n > 0) ", deep) + "n++; return n; }", "tief"));
    QVERIFY(refusedWith("static int f(boolean b) { return " + repeat("b ? 1 : ", deep) + "0; }", "tief"));
    // The blank keeps two minus signs from being read as one --.
    QVERIFY(refusedWith("static int f(int n) { return " + repeat("- ", deep) + "n; }", "Vorzeichen"));
    // A chain of else if nests in the tree although it looks flat in the text, so it is held to a
    // length with a message of its own.
    QVERIFY(refusedWith("static int f(int n) { if (n == 0) return 0;" + repeat(" else if (n == 1) return 1;", 300)
                            + " return 2; }",
                        "else if"));
    // 20000 plus signs join 20001 operands in one node. A tree that went one level deeper per sign
    // would need that depth in each function that walks it.
    const auto flat = parseProgram("static int f(int n) { return n" + repeat(" + n", 20000) + "; }", Notation::Java, &error);
    QVERIFY2(flat, error.message.c_str());
    QCOMPARE(flat->definitions[0].body->body[0].expression.operands.size(), std::size_t(20001));
    // The other side of the limit: nesting just below it still has to be read.
    const auto fine = parseProgram("static int f(int n) { return " + repeat("(", deepestNesting - 2) + "n"
                                       + repeat(")", deepestNesting - 2) + "; }",
                                   Notation::Java, &error);
    QVERIFY2(fine, error.message.c_str());

    // Array initializers nest only as deep as parentheses; a long one stays flat.
    QVERIFY(refusedWith("static int[] f() { int[] a = " + repeat("{", deep) + repeat("}", deep) + "; return a; }", "tief"));
    // Within the permitted depth, it is the type that is refused: an int array cannot hold another
    // array.
    QVERIFY(refusedWith("static int[] f() { int[] a = {{1}}; return a; }", "Arrays aus Arrays"));
    // As with the long sum, length is no reason to refuse: 20001 values are operands of one List.
    const auto wide = parseProgram("static int[] f() { int[] a = {1" + repeat(", 1", 20000) + "}; return a; }",
                                   Notation::Java, &error);
    QVERIFY2(wide, error.message.c_str());
    QCOMPARE(wide->definitions[0].body->body[0].expression.operands.size(), std::size_t(20001));
    // Escapes javac reads before the text, or not at all, cannot slip a quote or a half character in.
    QVERIFY(refusedWith("static String f() { return \"\\u\"; }", "vier Hexziffern"));
    QVERIFY(refusedWith("static String f() { return \"ab\\u12\"; }", "vier Hexziffern"));
    QVERIFY(refusedWith("static String f() { return \"\" + '\\u0027'; }", "liest Java, bevor"));
    // This escape is a backslash. Read ahead of the text, as Java does, it would escape the
    // closing quote and leave the String open.
    QVERIFY(refusedWith("static String f() { return \"\\u005c\"; }", "liest Java, bevor"));
    // The second half of a pair without the first one; it is refused just like a whole pair.
    QVERIFY(refusedWith("static String f() { return \"\\uDE00\"; }", "Grundebene"));
    QVERIFY(refusedWith("static String f() { return \"\" + 'a; }", "Ausdruck erwartet"));
    // Four escapes that are allowed: repeated u's and octal 101 both give A, \s is a blank and \0
    // a zero byte.
    const auto escaped = parseProgram("static String f() { return \"\\uuu0041\\101\\s\\0\"; }", Notation::Java, &error);
    QVERIFY2(escaped, error.message.c_str());
    // The expected value is built with its length, 4, because the zero byte would otherwise cut it
    // short.
    QCOMPARE(escaped->definitions[0].body->body[0].expression.name, std::string("AA \0", 4));

    // Every beginning of a text reads or says where it stops.
    const std::string sample =
        "import java.math.BigInteger;\n/* Hanoi */ public class H { static final int N = 3;\n"
        "  static void h(int n, int a, int b) { if (n == 0) { return; } h(n - 1, a, 6 - a - b);\n"
        "    System.out.println(\"Zug \" + a + \"→\" + b); h(n - 1, 6 - a - b, b); }\n"
        "  static BigInteger p(BigInteger x, long k) { for (long i = 0; i < k; i++) { x = x.multiply(x); } "
        "return k > 0 ? x : x.negate(); }\n"
        "  static int[] s(int[] a, String w) { int[] r = new int[a.length]; int k = 0;\n"
        "    for (int x : a) { r[k++] = x; } return w.charAt(0) == 'x' ? r : java.util.Arrays.copyOfRange(a, 0, 1); }\n"
        "  public static void main(String[] args) { h(N, 1, 3); p(BigInteger.TWO, 2L); s(new int[]{1, 2}, \"x\"); } }\n";
    // The whole sample must be readable, or the shortened ones could all be refused for one and
    // the same reason.
    QVERIFY(parseProgram(sample, Notation::Java, &error));
    // Cuts after each character from the empty text on. The arrow has three bytes, so the two cuts
    // inside it are left out.
    for (std::size_t n = 0; n < sample.size(); ++n) {
        // Not in the middle of the arrow's bytes: that is not UTF-8.
        if ((static_cast<unsigned char>(sample[n]) & 0xC0) == 0x80)
            continue;
        const std::string part = sample.substr(0, n);
        error = {};
        // A shortened text may still be readable, for instance when it ends between tokens that
        // need nothing more; only a refusal has to name a place within the text and begin with its
        // line.
        if (!parseProgram(part, Notation::Java, &error)) {
            QVERIFY2(error.position.byte <= part.size(), part.c_str());
            QVERIFY2(error.message.rfind("Zeile ", 0) == 0, error.message.c_str());
        }
    }
}

void TestSichtJava::asJavacDecides_data()
{
    // The lists mix methods that compile with near twins that do not, so being too strict shows up
    // as well as being too lax. In the first, n += 5L compiles because of the built-in cast while
    // n = n + 5L does not, and n =+ 1 is an assignment of plus 1.
    QTest::addColumn<QStringList>("methods");
    // Each goes into a class of its own; the reader must take exactly those javac compiles.
    QTest::newRow("narrowing") << QStringList{
        "static int f(long n) { return (int) n; }",
        "static int f(long n) { return n; }",
        "static int f(int n) { n += 5L; return n; }",
        "static int f(int n) { n = n + 5L; return n; }",
        "static long f(int a) { return a * a * 2L; }",
        "static int f(long n) { int x = (int) n * 2; return x; }",
        "static int f(boolean b) { return b ? 1 : 2L; }",
        "static long f(boolean b) { return b ? 1 : 2L; }",
        "static long f(int a, long b) { return Math.max(a, b); }",
        "static int f(int a, long b) { return Math.max(a, b); }",
        "static BigInteger f(BigInteger a) { return a.pow(2L); }",
        "static BigInteger f(BigInteger a) { return a.add(1); }",
        "static int f(BigInteger a) { return a.compareTo(BigInteger.ZERO); }",
        "static int f(int n) { n =+ 1; return n; }",
    };
    // Octal 017777777777 is one 1 and ten 7s, 31 bits, and is exactly the largest int; 0x1FFFFFFFF
    // needs 33 bits and 08 has a digit octal does not know.
    QTest::newRow("int literal bounds") << QStringList{
        "static long f() { return 2147483648L; }",
        "static long f() { return 2147483648; }",
        "static int f() { return -2147483648; }",
        "static int f() { return -(2147483648); }",
        "static long f() { return -9223372036854775808L; }",
        "static long f() { return 9223372036854775808L; }",
        "static int f() { return 0xFFFFFFFF; }",
        "static int f() { return 0x1FFFFFFFF; }",
        "static int f() { return 017777777777 + 0b101; }",
        "static int f() { return 08; }",
    };
    // Java does not look into the condition of an if, so if (true) still leaves the return
    // missing, while an endless loop needs none. A break ends that only for its own loop: in the
    // nested for loops the outer one goes on forever.
    QTest::newRow("missing return and reachability") << QStringList{
        "static int f(int n) { if (n > 0) return 1; else return 2; }",
        "static int f(int n) { if (n > 0) return 1; }",
        "static int f(int n) { if (true) return 1; }",
        "static int f(int n) { while (true) { } }",
        "static int f(int n) { while (true) { if (n > 0) break; } }",
        "static int f(int n) { for (;;) { n++; } }",
        "static int f(int n) { for (;;) { for (;;) { break; } } }",
        "static int f(int n) { while (n > 0) { return 1; } }",
        "static int f(int n) { if (n > 0) { return 1; } else if (n < 0) { return -1; } else { return 0; } }",
        "static int f(int n) { if (n > 0) { return 1; } else if (n < 0) { return -1; } }",
        "static int f(int n) { return n; n++; }",
        "static int f(int n) { while (true) { continue; } }",
        "static int f(int n) { while (false) { } return n; }",
        "static void f(int n) { return; }",
        "static void f(int n) { if (n > 0) return; f(n - 1); }",
        "static int f(int n) { break; }",
    };
    // Only a String among the operands makes + a join: n + true has none and is an error, while
    // the parenthesised comparison after "x" is appended.
    QTest::newRow("string concatenation") << QStringList{
        "static void f(int n) { System.out.println(1 + 2 + \"x\" + 1 + 2); }",
        "static void f(int n) { System.out.println(\"x\" - 1); }",
        "static void f(int n) { System.out.println(\"x\" + n * 2 + (n > 0)); }",
        "static void f(BigInteger n) { System.out.print(n + \" \" + n.add(n)); }",
        "static void f(int n) { System.out.println(n + true); }",
        "static void f() { System.out.println(); }",
    };
    // A variable may be read only if each way there has set it. A loop body may not run and so
    // does not count, the start of a for does. x += 1 reads before it sets. A name may come again
    // once the block that held it is closed.
    QTest::newRow("scopes") << QStringList{
        "static int f(int n) { int x; x = 3; return x; }",
        "static int f(int n) { int x; return x; }",
        "static int f(int n) { int x; if (n > 0) x = 1; else x = 2; return x; }",
        "static int f(int n) { int x; if (n > 0) x = 1; return x; }",
        "static int f(int n) { int x; if (n > 0) { x = 1; } else if (n < 0) { return 0; } else { x = 3; } return x; }",
        "static int f(int n) { int x; if (n > 0) { x = 1; } else if (n < 0) { x = 2; } return x; }",
        "static int f(int n) { int x; x += 1; return x; }",
        "static int f(int n) { int x; while (n > 0) { x = n; n--; } return x; }",
        "static int f(int n) { int x; for (x = 0; x < n; x++) { } return x; }",
        "static int f(int n) { int x, y = 2; if (y > n) { int z; z = 1; x = z; } else { x = y; } return x; }",
        "static int f(int n) { if (n > 0) int x = 1; return n; }",
        "static int f(int n) { for (int i = 0; i < n; i++) { } for (int i = 0; i < n; i++) { } return n; }",
        "static int f(int n) { int i = 0; for (int i = 0; i < n; i++) { } return n; }",
        "static int f(int n) { { int k = 1; } int k = 2; return k; }",
        "static int f(int n) { final int k = 3; return n + k; }",
        "static int f(int n) { final int k = 3; k++; return n + k; }",
        "static int f(int n) { int n = 1; return n; }",
    };
    // Pairs that are easily mixed up stand side by side: length with and without parentheses, a
    // long as an index, size together with values, and a = {1}, b = 2 after one type, where the
    // brackets belong to a alone.
    QTest::newRow("words and arrays") << QStringList{
        "static int f(String s) { return s.length(); }",
        "static int f(String s) { return s.length; }",
        "static int f(int[] a) { return a.length; }",
        "static int f(int[] a) { return a.length(); }",
        "static String f(String s) { return s.charAt(0); }",
        "static String f(String s) { return s.charAt(0) + \"\" + s.charAt(1) + 2 + true; }",
        "static boolean f(String s) { return s.charAt(0) == s.charAt(1); }",
        "static boolean f(String s) { char c = s.charAt(0); return c >= 'a' && c <= 'z' || c == '\\u00e4'; }",
        "static boolean f(String s, String t) { return s.compareTo(t) < 0 && !s.isEmpty() && s.equals(t); }",
        "static boolean f(String s) { return s < \"b\"; }",
        "static String f(String s) { return s.substring(1, 2) + s.substring(3); }",
        "static String f(String s) { return s.substring(1L); }",
        "static int f(int[] a) { return a[1L]; }",
        "static int f(int[] a) { return a[0][1]; }",
        "static long f(long[] a) { int s = 0; for (long x : a) s += x; return s; }",
        "static int f(long[] a) { int s = 0; for (int x : a) s += x; return s; }",
        "static int f(int[] a) { for (int x : a) { } return x; }",
        "static int[] f(int n) { int[] a = new int[n]; a[0] = 1; return a; }",
        "static long[] f(int n) { return new int[n]; }",
        "static long[] f(int n) { long[] a = {1, 2, n}; return a; }",
        "static int[] f(int n) { int[] a = {1L}; return a; }",
        "static int[] f() { return new int[]{1, 2,}; }",
        "static int[] f() { return new int[2]{1, 2}; }",
        "static int[] f() { return new int[]; }",
        "static int[] f() { int a[] = {1}, b = 2; a[0] = b; return a; }",
        "static int f() { int a[] = {1}, b = {2}; return b; }",
        "static String f(int[] a) { return Arrays.toString(a); }",
        "static boolean f(int[] a, long[] b) { return Arrays.equals(a, b); }",
        "static int[] f(int[] a) { return Arrays.copyOfRange(a, 1, a.length); }",
        "static String f(String s) { String r = \"\"; for (char c : s.toCharArray()) r = c + r; return r; }",
        "static int f(String s) { int n = 0; for (char c : s) n++; return n; }",
        "static String f(int n) { return String.valueOf(n) + String.valueOf(true) + String.valueOf('c'); }",
        "static String f(String s) { s += 1; s += 'c'; s += true; return s; }",
        "static String f(String s) { s -= 1; return s; }",
        "static String f() { return \"\\q\"; }",
        "static String f() { return \"\\u0022\"; }",
        "static String f() { char c = 'ab'; return \"\" + c; }",
        "static String f() { char c = ''; return \"\" + c; }",
        "static int[] f(int n) { int[] a = new int[n]; int k = 0; a[k++] = 5; a[++k] = 6; a[k]++; a[k] += 2L; return a; }",
        "static String f(String[] w) { w = new String[]{\"a\"}; return w[0] + w.length; }",
        "static int f(int[] a, boolean b) { int[] c = b ? a : new int[2]; return c[0]; }",
        "static int[] f(int[] a) { int[] b = a.clone(); b[0] = 1; return b; }",
        "static boolean[] f(int n) { boolean[] b = new boolean[n]; b[0] = !b[1]; return b; }",
        "static int f(boolean[] b) { return b[0] + 1; }",
    };
}

// Each method compiled by javac in a class of its own: whether it compiles,
// or javac's first word on it. Empty where javac is not installed.
std::vector<std::optional<QString>> javacSays(const QStringList &methods)
{
    // Only this path is tried. An empty answer tells the callers to skip; it also comes back when
    // a file cannot be opened or javac does not finish in time.
    const QString javac = "/usr/bin/javac";
    if (!QFile::exists(javac))
        return {};
    // The folder with the sources and whatever javac writes is removed when the function returns,
    // so the verdicts are copied out as texts.
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < methods.size(); ++i) {
        // P0, P1 and so on serve as class name, file name and the key by which the messages are
        // matched to the methods later.
        const QString name = QString("P%1").arg(i);
        // The file object ends with each round of the loop, which closes it and empties its
        // buffer, so the sources are complete when javac starts.
        QFile file(dir.filePath(name + ".java"));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(classText(name, methods[i]).toUtf8());
        files << file.fileName();
    }
    // One run for all: javac goes on through its flow analysis past the
    // errors of other files, and names each file it refuses.
    QProcess p;
    // The encoding is given because the sources hold umlauts and other characters in UTF-8,
    // whatever the machine's default is. Stopping at FLOW also without errors saves making class
    // files, as only the verdict counts.
    p.start(javac, QStringList{"-nowarn", "-encoding", "UTF-8", "-XDshould-stop.ifError=FLOW",
                               "-XDshould-stop.ifNoError=FLOW", "-d", dir.filePath("out")}
                       + files);
    // Up to five minutes for the whole batch, since all files go into one run.
    if (!p.waitForFinished(300000))
        return {};
    // Both channels are joined, so it does not matter on which of them javac writes its messages.
    const QString said = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    std::vector<std::optional<QString>> verdicts;
    for (int i = 0; i < methods.size(); ++i) {
        // Looks for the file's first error line; warnings do not match. The escaped dot directly
        // after the number keeps P1 from matching P11.java.
        const auto match = QRegularExpression(QString("P%1\\.java:\\d+: error: ([^\\n]*)").arg(i)).match(said);
        // An empty optional means that the method compiles, a filled one holds the reason against
        // it. There is one entry per method, in the order given.
        verdicts.push_back(match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt);
    }
    return verdicts;
}

// Fails in both directions: on a method that javac compiles and the reader refuses, and on one
// that is read although javac refuses it.
void TestSichtJava::asJavacDecides()
{
    QFETCH(QStringList, methods);
    const auto verdicts = javacSays(methods);
    // Without verdicts there is nothing to compare with; the row is skipped rather than passed.
    if (verdicts.empty())
        QSKIP("javac is not installed");
    for (int i = 0; i < methods.size(); ++i) {
        TextError error;
        // Builds the same class text that javac was given, name included, so the two cannot differ
        // over the wrapping.
        const bool ours = bool(read(classText(QString("P%1").arg(i), methods[i]), &error));
        const auto &refusal = verdicts[std::size_t(i)];
        // The message carries the method and the words of whichever side refused it.
        QVERIFY2(!refusal == ours, qPrintable(methods[i] + (!refusal ? " compiles, but is refused: " + q(error.message)
                                                                     : " is read, but javac says: " + refusal.value_or(QString()))));
    }
}

// The exceptions to asJavacDecides: here the two must disagree, so a method belongs in one of the
// two tables, never in both.
void TestSichtJava::refusedOnPurpose_data()
{
    QTest::addColumn<QStringList>("methods");
    // Java that compiles, refused because Torvex would show it otherwise than Java runs it.
    QTest::newRow("arrays changed in place") << QStringList{
        "static void f(int[] a) { a[0] = 1; }",
        "static void f(int[] a, int i, int j) { int t = a[i]; a[i] = a[j]; a[j] = t; }",
        "static int[] f(int[] a) { Arrays.sort(a); return a; }",
        "static int[] f(int[] a) { int[] r = a; r[0] = 1; return r; }",
        "static int[] f(int[] a) { int[] r = new int[1]; int[] q = r; r[0] = 1; return q; }",
        "static int[] f(int n) { int[] a = new int[n]; int k = 0; a[k++] = k; return a; }",
        "static int f(int[] a) { int k = 0; while (a[k++] > 0) { } return k; }",
    };
    // What these give in Java hangs on an object's identity, its address, a character's code or
    // null, none of which the trees hold. The emoji is here because its length would be counted in
    // half characters.
    QTest::newRow("references, addresses and codes") << QStringList{
        "static boolean f(String s) { return s == \"otto\"; }",
        "static boolean f(int[] a, int[] b) { return a == b; }",
        "static void f(int[] a) { System.out.println(a); }",
        "static String f(int[] a) { return \"a\" + a; }",
        "static boolean f(String s) { return s.equals(5); }",
        "static int f(String s, String t) { return s.compareTo(t); }",
        "static int f(String s) { return s.charAt(0) - '0'; }",
        "static char f(String s) { return s.charAt(0); }",
        "static boolean f(char c) { return c == 'a'; }",
        "static String[] f(int n) { return new String[n]; }",
        "static int f() { return \"a😀\".length(); }",
        "static String f(String s) { return s + null; }",
    };
}

// Both halves are needed: a method that javac refuses too would say nothing about a refusal on
// purpose.
void TestSichtJava::refusedOnPurpose()
{
    QFETCH(QStringList, methods);
    const auto verdicts = javacSays(methods);
    if (verdicts.empty())
        QSKIP("javac is not installed");
    for (int i = 0; i < methods.size(); ++i) {
        TextError error;
        const auto &refusal = verdicts[std::size_t(i)];
        // Checked before the reader is asked, so a mistake in a row shows as not compiling instead
        // of passing as a refusal.
        QVERIFY2(!refusal, qPrintable(methods[i] + " does not compile: " + refusal.value_or(QString())));
        QVERIFY2(!read(classText(QString("P%1").arg(i), methods[i]), &error), qPrintable(methods[i] + " is read"));
    }
}

// Runs without an application object. The tests need no event loop: waitForFinished in javacSays
// waits for the process by itself.
QTEST_APPLESS_MAIN(TestSichtJava)
#include "tst_sicht_java.moc"
