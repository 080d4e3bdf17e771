// The Python reader: what it reads into the statement tree (slots, kinds,
// numbers, operators, the module's calls), what it refuses and where, its
// indentation against python3's own tokenizer, and hostile texts.

#include "notation.h"

// The variables of a definition, in order.
static std::string slotNames(const Definition &d)
{
    // A slot's number is its place in d.variables, so this joined list is the key to the "#"
    // numbers in a dumped tree. In "n a b (a) (b) i" slot #3 is the hidden "(a)" and #5 is "i".
    // The first name gets no space before it, and a definition without variables gives an empty
    // text.
    std::string out;
    for (const std::string &s : d.variables)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>


namespace {

// Decodes UTF-8, which matters here: messages, names and words hold umlauts, German quotation
// marks and an emoji. With QString on both sides, a failing QCOMPARE also prints both texts.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Short names for the dump. Python's own division family has names apart from "Div" and "Mod": the
// rows expect "Divide" for /, "FloorDiv" for // and "FloorMod" for %. A tree with the wrong kind
// of division therefore fails its row instead of looking the same.
const char *operatorName(Operator op)
{
    switch (op) {
    case Operator::Add: return "Add";
    case Operator::Subtract: return "Sub";
    case Operator::Multiply: return "Mul";
    case Operator::Div: return "Div";
    case Operator::Mod: return "Mod";
    case Operator::Power: return "Pow";
    case Operator::Equal: return "Eq";
    case Operator::NotEqual: return "Ne";
    case Operator::Less: return "Lt";
    case Operator::LessEqual: return "Le";
    case Operator::Greater: return "Gt";
    case Operator::GreaterEqual: return "Ge";
    case Operator::And: return "And";
    case Operator::Or: return "Or";
    case Operator::Divide: return "Divide";
    case Operator::FloorDiv: return "FloorDiv";
    case Operator::FloorMod: return "FloorMod";
    case Operator::Compare: return "Compare";
    case Operator::In: return "In";
    }
    // Reached for a value without a case above. The switch has no default, so a compiler that
    // checks enum switches can point out a new operator that still needs a name.
    return "?";
}

// The tree in a short form: "Sub(n#0, 1)", "fib@0(…)", "If … { … } else { … }";
// a "!" after what acts.
std::string dump(const Expression &e)
{
    using K = Expression::Kind;
    std::string out;
    // Writes the operands after an opening text and closes with ")". A Binary holds a whole run of
    // one precedence: e.op joins operands 0 and 1, and chain[i - 2] joins operand i to what stands
    // before it. For a - n - 1 + 2 that gives "Sub(a, n, Sub 1, Add 2)": operand 2 takes chain[0],
    // operand 3 takes chain[1]. The chain must hold an entry for each operand from the third on.
    const auto list = [&](const char *open) {
        std::string s = open;
        for (std::size_t i = 0; i < e.operands.size(); ++i) {
            if (i > 0)
                s += ", ";
            if (e.kind == K::Binary && i >= 2)
                s += std::string(operatorName(e.chain[i - 2].first)) + " ";
            s += dump(e.operands[i]);
        }
        return s + ")";
    };
    switch (e.kind) {
    // The number is printed in full decimal digits from its exact form, so a row can check
    // 1000000000000000000000, which no 64-bit integer holds.
    case K::Number: out = e.number.get_str(); break;
    case K::Truth: out = e.truth ? "True" : "False"; break;
    case K::Nothing: out = "None"; break;
    // Name and slot are both printed, so a variable resolved to another one's slot shows even
    // where the names agree. A hidden slot reads as "(a)#3".
    case K::Local: out = e.name + "#" + std::to_string(e.index); break;
    // The number after "@" is the place of the called definition in the program, not a slot:
    // "odd@1" calls the second definition.
    case K::Call: out = list((e.name + "@" + std::to_string(e.index) + "(").c_str()); break;
    case K::Abs: out = list("abs("); break;
    case K::Min: out = list("min("); break;
    case K::Max: out = list("max("); break;
    case K::Negate: out = list("-("); break;
    case K::Not: out = list("not("); break;
    case K::Binary: out = list((std::string(operatorName(e.op)) + "(").c_str()); break;
    case K::Choice: out = list("Choice("); break;
    // A Text without operands is a literal piece in single quotes; with operands it is a joined
    // text whose parts are dumped in turn. Word, in double quotes, is a literal used as a value.
    // So 'a' + str(n) inside print gives Text('a', Text(n#1)), while 'Hallo ' + s gives Add("Hallo
    // ", s#0). Neither escapes its content: a quote or line break inside appears as it is.
    case K::Text: out = e.operands.empty() ? "'" + e.name + "'" : list("Text("); break;
    case K::Word: out = "\"" + e.name + "\""; break;
    // The helper closes with ")", so the last character is exchanged for "]". This also holds for
    // an empty list, where "[)" becomes "[]".
    case K::List: out = list("["); out.back() = ']'; break;
    case K::Index: out = list("Index("); break;
    case K::Slice: out = list("Slice("); break;
    case K::Builtin: {
        // Indexed by the enum's numeric value, so the names must stand in the order of its
        // enumerators, and a new enumerator needs its name here or the lookup reads past the
        // array.
        const char *names[] = {"len", "first", "rest", "last", "str", "empty", "range"};
        out = list((std::string(names[int(e.builtin)]) + "(").c_str());
        break;
    }
    // The number is the slot of the running variable. The operands are the element, the source
    // and, if there is one, the condition: [x * x for x in l if x > 0] gives Comp#3(Mul(x#3, x#3),
    // l#0, Gt(x#3, 0)).
    case K::Comprehension: out = list(("Comp#" + std::to_string(e.index) + "(").c_str()); break;
    case K::Action: {
        // Bound to the enum's order like the names above. Right and back have no names of their
        // own because the reader turns them into the opposite command with a negated operand:
        // t.right(120) is expected as Turn(-(120)).
        const char *names[] = {"Move", "Forward", "Turn", "PenUp", "PenDown"};
        out = list((std::string(names[int(e.command)]) + "(").c_str());
        break;
    }
    // No expected tree contains a "?", so an expression of a kind not handled here makes its row
    // fail rather than pass unnoticed.
    default: out = "?"; break;
    }
    // The mark is set per node and climbs from a call or turtle command through what contains it.
    // In "return Add(fib@0(…)!, fib@0(…)!)!!" each call has its own mark, the first of the last
    // two belongs to the Add and the second to the return statement.
    return out + (e.acts ? "!" : "");
}

// Declared ahead because a statement dumps its nested bodies and a body dumps its statements, so
// each of the two overloads needs the other.
std::string dump(const std::vector<Statement> &body);

std::string dump(const Statement &s)
{
    using S = Statement::Kind;
    // The number is also the statement's index in Definition::statements, where places() looks up
    // its position. Numbers follow the text from top to bottom through nested bodies. A docstring,
    // pass and a bare annotation such as "y: int" make no statement and use up no number.
    std::string n = std::to_string(s.number) + ":";
    const std::string acts = s.acts ? "!" : "";
    switch (s.kind) {
    // A Block only groups: it is printed without a number and without the mark for acting.
    case S::Block: return "{" + dump(s.body) + "}";
    case S::Assign:
        // The operator is optional: "#1= 0" is a plain assignment, "#1 Add= k#2" an augmented one.
        // r.append(x) arrives as the second form too, with a list of one element on the right: "#1
        // Add= [x#3]".
        return n + "#" + std::to_string(s.index) + (s.op ? std::string(" ") + operatorName(*s.op) : "") + "= "
               + dump(s.expression) + acts;
    case S::If:
        // The else part is left out when it holds no statements, so an else with nothing but pass
        // prints like none at all. An elif shows up as an If nested in this part.
        return n + "if " + dump(s.expression) + " {" + dump(s.body) + "}"
               + (s.otherwise.empty() ? "" : " else {" + dump(s.otherwise) + "}") + acts;
    case S::While: return n + "while " + dump(s.expression) + " {" + dump(s.body) + "}" + acts;
    case S::ForRange: {
        // The operands are start, stop and step, and the reader fills in what the text leaves out:
        // range(n) gives "0 n#0 1". Three values after "in" thus mean a ForRange, one value a
        // ForEach.
        std::string r = n + "for #" + std::to_string(s.index) + " in";
        for (const Expression &o : s.operands)
            r += " " + dump(o);
        return r + " {" + dump(s.body) + "}" + acts;
    }
    case S::ForEach:
        return n + "for #" + std::to_string(s.index) + " in " + dump(s.expression) + " {" + dump(s.body) + "}" + acts;
    case S::SetItem:
        // Index is the slot of the list, operand 0 the position in it and the expression the new
        // value. There is no augmented form: k[-1] += 1 is spelled out as "#2[-(1)]=
        // Add(Index(k#2, -(1)), 1)", so the index is computed twice. That is why refuses_data()
        // expects r[f(n)] += 1 to be turned down.
        return n + "#" + std::to_string(s.index) + "[" + dump(s.operands[0]) + "]= " + dump(s.expression) + acts;
    // hasValue separates a bare return from one that gives something back; without a value the
    // expression is not looked at.
    case S::Return: return n + "return" + (s.hasValue ? " " + dump(s.expression) : "") + acts;
    case S::Print: {
        // Separator and ending are printed only where they differ from Python's defaults, one
        // space and one line break. A print with sep=", " and end="" therefore ends in "sep=', '
        // end=''", a plain one shows neither.
        std::string r = n + "print";
        for (const Expression &o : s.operands)
            r += " " + dump(o);
        if (s.separator != " ")
            r += " sep='" + s.separator + "'";
        if (s.ending != "\n")
            r += " end='" + s.ending + "'";
        return r + acts;
    }
    case S::Evaluate: return n + dump(s.expression) + acts;
    case S::Break: return n + "break";
    case S::Continue: return n + "continue";
    }
    return "?";
}

std::string dump(const std::vector<Statement> &body)
{
    // Joins with "; " and gives an empty text for an empty body, so "for … {}" stands for a loop
    // holding only pass.
    std::string out;
    for (const Statement &s : body)
        out += (out.empty() ? "" : "; ") + dump(s);
    return out;
}

// Fixes the notation to Python for all tests. A refusal comes back as an empty optional, with its
// reason in error if the caller passes one; leaving error out is for callers that only ask whether
// a text reads, as mutantsAgainstPython() does with its seeds.
std::optional<Program> read(const std::string &text, TextError *error = nullptr)
{
    return parseProgram(text, Notation::Python, error);
}

} // namespace

// Every definition as "name[slots]: body", joined by " | ".
std::string dump(const Program &p)
{
    // Goes straight to the statements inside the definition's outer Block, so the body appears
    // without braces. Each definition must have a body here; reads() confirms afterwards that it
    // is a Block.
    std::string out;
    for (const Definition &d : p.definitions)
        out += (out.empty() ? "" : " | ") + d.name + "[" + slotNames(d) + "]: " + dump(d.body->body);
    return out;
}

std::string joined(const std::vector<std::string> &parts)
{
    // The calls are joined with "; " in the order the reader collected them, so a row checks their
    // order as well as their text.
    std::string out;
    for (const std::string &s : parts)
        out += (out.empty() ? "" : "; ") + s;
    return out;
}

// Qt Test runs the private slots in the order of declaration and calls a slot named X_data first
// to build the rows for X. The pairs must keep matching names, and the column names in a _data
// slot must match the QFETCH calls in its test. The last two slots have no data and make their own
// texts. No state is shared between the tests.
class TestSichtPython : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void places();
    void refuses_data();
    void refuses();
    void againstPython_data();
    void againstPython();
    void examples_data();
    void examples();
    void mutantsAgainstPython();
    void hostile();
};

void TestSichtPython::reads_data()
{
    // Each row gives a text, its tree as dump() writes it and the module's calls as joined()
    // writes them. An empty tree has a special meaning: reads() then expects a refusal and looks
    // at nothing else.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("calls");

    // The elif becomes If number 2 inside the else of If number 0. The docstring gets no number,
    // so the first if starts at 0. Only the last return holds calls, yet both Ifs end in "!",
    // because acting climbs to whatever contains it.
    QTest::newRow("elif chain nests in else; docstring and annotations dropped")
        << "def fib(n: int) -> int:\n"
           "    \"\"\"Die n-te Zahl.\"\"\"\n"
           "    if n < 2:\n"
           "        return n\n"
           "    elif n == 2:\n"
           "        return 1\n"
           "    else:\n"
           "        return fib(n - 1) + fib(n - 2)\n"
           "\n"
           "print(fib(10))\n"
        << "fib[n]: 0:if Lt(n#0, 2) {1:return n#0} else {2:if Eq(n#0, 2) {3:return 1} else "
           "{4:return Add(fib@0(Sub(n#0, 1))!, fib@0(Sub(n#0, 2))!)!!}!}!"
        << "fib(10)";
    // The values go to the hidden slots (a) and (b) first and from there to a and b. With a = 0
    // and b = 1 the step a, b = b, a + b must give 1 and 1; assigning one after the other would
    // compute b from the new a and give 2. Both tuple assignments share the hidden slots #3 and
    // #4.
    QTest::newRow("tuple assignment through hidden slots, all right sides first")
        << "def fib(n):\n    a, b = 0, 1\n    for i in range(n):\n        a, b = b, a + b\n    return a\n"
        << "fib[n a b (a) (b) i]: 0:#3= 0; 1:#4= 1; 2:#1= (a)#3; 3:#2= (b)#4; "
           "4:for #5 in 0 n#0 1 {5:#3= b#2; 6:#4= Add(a#1, b#2); 7:#1= (a)#3; 8:#2= (b)#4}; 9:return a#1"
        << "";
    // Both loops run over k and share its slot #2, since one name has one slot in the function.
    // The negative step stays a Negate of 2 and is not folded into a number.
    QTest::newRow("range with start, stop and step as written")
        << "def f(n):\n    s = 0\n    for k in range(1, n + 1):\n        s += k\n"
           "    for k in range(n, 0, -2):\n        s -= k\n    return s\n"
        << "f[n s k]: 0:#1= 0; 1:for #2 in 1 Add(n#0, 1) 1 {2:#1 Add= k#2}; "
           "3:for #2 in n#0 0 -(2) {4:#1 Sub= k#2}; 5:return s#1"
        << "";
    // Operators of one precedence that group from the left go into one flat Binary, read from left
    // to right. Powers group from the right and have to nest: 2 ** 3 ** 2 is 2 ** 9 = 512, whereas
    // a run from the left would give 8 ** 2 = 64.
    QTest::newRow("Python's operators: floor division, modulo, power from the right, flat runs")
        << "def f(n):\n    return n // 2 % 3 / 4 * 5 - n - 1 + 2 ** 3 ** n\n"
        << "f[n]: 0:return Sub(FloorDiv(n#0, 2, FloorMod 3, Divide 4, Mul 5), n#0, Sub 1, Add Pow(2, Pow(3, n#0)))"
        << "";
    // -2 ** 2 is -(2 ** 2) = -4, not 4, so the Negate must stand outside the Pow. In the exponent
    // the sign takes in the whole power n ** 2. A unary plus leaves no node behind.
    QTest::newRow("unary minus binds looser than a power on either side")
        << "def f(n):\n    return -2 ** 2 + 2 ** -n ** 2 + +n\n"
        << "f[n]: 0:return Add(-(Pow(2, 2)), Pow(2, -(Pow(n#0, 2))), Add n#0)" << "";
    // Four terms give three comparisons, and each middle term appears in two of them: n and 10
    // stand twice in the tree though once in the text. For a variable or a number this changes
    // nothing; a call there would run twice, which is why refuses_data() has a row for one in the
    // middle of a chain.
    QTest::newRow("a chained comparison is two joined by and")
        << "def f(n):\n    return 0 <= n < 10 != n\n"
        << "f[n]: 0:return And(Le(0, n#0), Lt(n#0, 10), And Ne(10, n#0))" << "";
    // The empty tree marks this as a refusal. In "b is_ok" two names stand side by side: is_ok is
    // one name and must not be split into the keyword "is" and a rest.
    QTest::newRow("and, or, not, a conditional expression, abs, min, max, None, truth values")
        << "def f(n, b):\n    if not b and n > 0 or b is_ok:\n        pass\n"
        << "" << "";
    // The operands of a Choice are condition, value if true, value if false, while Python writes
    // the first value before the condition. The second conditional expression lies in the else
    // part of the first.
    QTest::newRow("conditional expressions group from the right")
        << "def f(n):\n    x = abs(n) if n else min(n, 1) if n > 1 else max(n, 2, 3)\n    return None if False else True\n"
        << "f[n x]: 0:#1= Choice(n#0, abs(n#0), Choice(Gt(n#0, 1), min(n#0, 1), max(n#0, 2, 3))); "
           "1:return Choice(False, None, True)"
        << "";
    QTest::newRow("not, and, or")
        << "def f(a, b):\n    return not a and b or not not b\n"
        << "f[a b]: 0:return Or(And(not(a#0), b#1), not(not(b#1)))" << "";
    QTest::newRow("while with augmented assignments, break and continue")
        << "def f(n):\n    while n > 0:\n        n //= 2\n        n %= 7\n        n **= 2\n        n *= 3\n"
           "        if n == 3: break\n        continue\n    return n\n"
        << "f[n]: 0:while Gt(n#0, 0) {1:#0 FloorDiv= 2; 2:#0 FloorMod= 7; 3:#0 Pow= 2; 4:#0 Mul= 3; "
           "5:if Eq(n#0, 3) {6:break}; 7:continue}; 8:return n#0"
        << "";
    // Inside print, an f-string, str(a) and joined words become Text nodes, and a text given alone
    // becomes a quoted piece. The escape in 'x\ty' is decoded, so the expected tree holds a real
    // tab.
    QTest::newRow("print with sep and end, f-strings, str() and texts joined")
        << "def hanoi(n, a, b):\n    print(\"Zug\", n, sep=\", \", end=\"\")\n    print()\n"
           "    print(f\"{n} nach {b + 1}!\", 'x\\ty')\n    print(\"von \" + str(a) + \" nach\")\n"
        << "hanoi[n a b]: 0:print 'Zug' n#0 sep=', ' end=''; 1:print; 2:print Text(n#0, ' nach ', Add(b#2, 1), '!') "
           "'x\ty'; 3:print Text('von ', Text(a#1), ' nach')"
        << "";
    // The body of even calls odd before odd is defined, so calls can only be given their "@"
    // number with all definitions known. At module level the order does count; see the refused
    // call before its definition. An argument True keeps its spelling in the call.
    QTest::newRow("mutual recursion: a call to a function defined below")
        << "def even(n):\n    return True if n == 0 else odd(n - 1)\n\ndef odd(n):\n"
           "    return False if n == 0 else even(n - 1)\n\nprint(even(10), odd(-3), even(True))\n"
        << "even[n]: 0:return Choice(Eq(n#0, 0), True, odd@1(Sub(n#0, 1))!)!! | "
           "odd[n]: 0:return Choice(Eq(n#0, 0), False, even@0(Sub(n#0, 1))!)!!"
        << "even(10); odd(-3); even(True)";
    // N and M leave no trace in the tree: the 10 stands where N was read. Calls are collected in
    // the order of the text, whether alone, assigned or inside print, and the loop over range(2,
    // 5) is unrolled to 2, 3 and 4. print(x) calls no function of the module and adds nothing.
    QTest::newRow("module constants inlined, calls alone, assigned and under __main__")
        << "N = 10\nM = -3\n\ndef f(n):\n    return n + N\n\nf(N)\nx = f(M)\nprint(x)\n"
           "if __name__ == \"__main__\":\n    print(f(1))\n    for i in range(2, 5):\n        print(f(i), 'x')\n"
        << "f[n]: 0:return Add(n#0, 10)" << "f(10); f(-3); f(1); f(2); f(3); f(4)";
    // The loop is unrolled call by call, so its length has to be bounded: range(100) stops after
    // f(19), the twentieth call.
    QTest::newRow("a module loop gives 20 calls at most")
        << "def f(n):\n    return n\nfor i in range(100):\n    f(i)\n"
        << "f[n]: 0:return n#0"
        << "f(0); f(1); f(2); f(3); f(4); f(5); f(6); f(7); f(8); f(9); f(10); f(11); f(12); f(13); f(14); f(15); "
           "f(16); f(17); f(18); f(19)";
    // speed, hideturtle and done move nothing and leave no statement. Statements separated by
    // semicolons get numbers of their own. The bare return has no "!", but the If around it does,
    // because the Forward beside it acts.
    QTest::newRow("turtle words on an object, right and back negated")
        << "import turtle\nt = turtle.Turtle()\nturtle.speed(0)\n\ndef koch(n, l):\n    if n == 0:\n"
           "        t.forward(l)\n        return\n    koch(n - 1, l // 3); t.left(60)\n    t.right(120)\n"
           "    t.back(l); t.penup(); t.pd()\n\nkoch(3, 300)\nt.hideturtle()\nturtle.done()\n"
        << "koch[n l]: 0:if Eq(n#0, 0) {1:Forward(l#1)!!; 2:return}!; 3:koch@0(Sub(n#0, 1), FloorDiv(l#1, 3))!!; "
           "4:Turn(60)!!; 5:Turn(-(120))!!; 6:Forward(-(l#1))!!; 7:PenUp()!!; 8:PenDown()!!"
        << "koch(3, 300)";
    QTest::newRow("turtle words bare after a star import")
        << "from turtle import *\ndef f(n):\n    fd(n)\n    rt(90)\n    pu()\nf(5)\ndone()\n"
        << "f[n]: 0:Forward(n#0)!!; 1:Turn(-(90))!!; 2:PenUp()!!" << "f(5)";
    // Lines inside an open parenthesis or after a backslash continue the one before, so their
    // indentation opens no block: the deeply indented "n < 2" still belongs to the condition.
    QTest::newRow("continuation lines, comments, tabs, semicolons and a body on the header's line")
        << "# Kopf\ndef f(n):  # hier\n\tif (n == 0 and\n\t\t\tn < 2):  return \\\n\t\t1\n\n\t# Mitte\n"
           "\tx = 1; x += n\n\treturn x\n"
        << "f[n x]: 0:if And(Eq(n#0, 0), Lt(n#0, 2)) {1:return 1}; 2:#1= 1; 3:#1 Add= n#0; 4:return x#1"
        << "";
    // "y: int" without a value assigns nothing, so there is no statement for it, but y still gets
    // slot #2.
    QTest::newRow("annotated variables")
        << "def f(n):\n    x: int = n\n    y: int\n    return x\n" << "f[n x y]: 0:#1= n#0; 1:return x#1" << "";
    QTest::newRow("integers exact and long, with underscores")
        << "def f(n):\n    return n * 1_000_000_000_000_000_000_000 + 0\n"
        << "f[n]: 0:return Add(Mul(n#0, 1000000000000000000000), 0)" << "";
    QTest::newRow("a variable is local everywhere it is assigned, in order of first appearance")
        << "def f(n):\n    if n > 0:\n        y = 1\n    x = y\n    while x:\n        y = x\n        x = 0\n    return y\n"
        << "f[n y x]: 0:if Gt(n#0, 0) {1:#1= 1}; 2:#2= y#1; 3:while x#2 {4:#1= x#2; 5:#2= 0}; 6:return y#1" << "";

    // Words and lists.
    QTest::newRow("word literals: quotes, escapes, adjacent ones joined, an f-string as words joined")
        << "def f(n):\n    a = 'ot\\'to'\n    b = \"a\\\"b\\\\c\\n\\td\" 'e'\n    c = f\"{n}-{a}!\"\n    return a + b + c\n"
        << "f[n a b c]: 0:#1= \"ot'to\"; 1:#2= \"a\"b\\c\n\tde\"; 2:#3= Add(str(n#0), \"-\", Add str(a#1), Add \"!\"); "
           "3:return Add(a#1, b#2, Add c#3)"
        << "";
    // The trailing comma adds no element. -2 in a list is a Negate like elsewhere, hence "-(2)".
    QTest::newRow("list displays, empty, nested, a trailing comma")
        << "def f(n):\n    return [[], [n, [1, -2]], 'x',]\n"
        << "f[n]: 0:return [[], [n#0, [1, -(2)]], \"x\"]" << "";
    // A bound left out is None, so s[:] has two of them, and the trailing colon in s[1:2:] gives
    // no step and is accepted. Chained brackets nest from the inside out: s[i(s)][0][1:2] is a
    // Slice of an Index of an Index, and since i is called in the innermost one, all three carry
    // the "!".
    QTest::newRow("indexes and parts, negative and left out, chained")
        << "def f(s):\n    return s[0] + s[-1] + s[1:] + s[:-1] + s[:] + s[1:2:] + s[i(s)][0][1:2]\n"
           "def i(s):\n    return len(s) - 1\n"
        << "f[s]: 0:return Add(Index(s#0, 0), Index(s#0, -(1)), Add Slice(s#0, 1, None), Add Slice(s#0, None, -(1)), "
           "Add Slice(s#0, None, None), Add Slice(s#0, 1, 2), Add Slice(Index(Index(s#0, i@1(s#0)!)!, 0)!, 1, 2)!)!! | "
           "i[s]: 0:return Sub(len(s#0), 1)"
        << "";
    // "not in" has no operator of its own: it is a Not around an In, the same tree as writing not
    // 'a' in s. max and min with one argument keep that single operand, here the list.
    QTest::newRow("len, str, max and min of one list, repeating, in and not in")
        << "def f(l, s):\n    return max(l) + min(l) + len(str(s)) + len([0] * 3 + 'ab' * 2) + (s in l) "
           "+ (not 'a' in s) + ('b' not in s)\n"
        << "f[l s]: 0:return Add(max(l#0), min(l#0), Add len(str(s#1)), Add len(Add(Mul([0], 3), Mul(\"ab\", 2))), "
           "Add In(s#1, l#0), Add not(In(\"a\", s#1)), Add not(In(\"b\", s#1)))"
        << "";
    QTest::newRow("comparing words and lists, chained with in")
        << "def f(a, b):\n    return a == 'x' or [1] < a <= b in [b] != []\n"
        << "f[a b]: 0:return Or(Eq(a#0, \"x\"), And(Lt([1], a#0), Le(a#0, b#1), And In(b#1, [b#1]), And Ne([b#1], [])))"
        << "";
    // The parameter x has slot #1, the x of the comprehension slot #3. With l = [5] and x = 2 the
    // closing [x] must still be [2], which one shared slot would turn into [5]. The third
    // comprehension runs over x again and reuses #3; its inner y gets #6.
    QTest::newRow("comprehensions over a list, a word and range, with and without if, in slots of their own")
        << "def f(l, x):\n    a = [x * x for x in l if x > 0]\n    b = [c + c for c in 'ab']\n"
           "    return [[y for y in range(x)] for x in range(1, 5, 2)] + a + b + [x]\n"
        << "f[l x a x b c y]: 0:#2= Comp#3(Mul(x#3, x#3), l#0, Gt(x#3, 0)); 1:#4= Comp#5(Add(c#5, c#5), \"ab\"); "
           "2:return Add(Comp#3(Comp#6(y#6, range(0, x#3, 1)), range(1, 5, 2)), a#2, Add b#4, Add [x#1])"
        << "";
    QTest::newRow("for over a list and over a word")
        << "def f(l, s):\n    n = 0\n    for x in l:\n        n += x\n    for c in s[1:]:\n        if c in 'aeiou':\n"
           "            n += 1\n    for i in range(3):\n        pass\n    return n\n"
        << "f[l s n x c i]: 0:#2= 0; 1:for #3 in l#0 {2:#2 Add= x#3}; 3:for #4 in Slice(s#1, 1, None) "
           "{4:if In(c#4, \"aeiou\") {5:#2 Add= 1}}; 6:for #5 in 0 3 1 {}; 7:return n#2"
        << "";
    // These lists may be changed because the function made them: r from a display, k from l[:],
    // which is a copy. append and += [x] become the same Add=, while r = r + [x] stays a plain
    // assignment of a new list.
    QTest::newRow("a list the function makes: appended to, joined, an element set")
        << "def f(l):\n    r = []\n    k = l[:]\n    for x in l:\n        r.append(x * 2)\n        r += [x]\n"
           "        r = r + [x]\n    r[0] = len(r)\n    k[-1] += 1\n    return r + k\n"
        << "f[l r k x]: 0:#1= []; 1:#2= Slice(l#0, None, None); 2:for #3 in l#0 {3:#1 Add= [Mul(x#3, 2)]; "
           "4:#1 Add= [x#3]; 5:#1= Add(r#1, [x#3])}; 6:#1[0]= len(r#1); 7:#2[-(1)]= Add(Index(k#2, -(1)), 1); "
           "8:return Add(r#1, k#2)"
        << "";
    // The hidden slots are named after their targets. For n = 5, r is [1, 2, 5]; the right sides
    // give 1, 2 and 1; then i becomes 1, r[0] becomes 2 and r[i], already using the new i, sets
    // r[1] to 1. The result is [2, 1, 5], as in Python.
    QTest::newRow("two elements swapped, all right sides first")
        << "def f(n):\n    r = [1, 2] + [n]\n    i, r[0], r[i] = 1, r[1], r[0]\n    return r\n"
        << "f[n r i (i) (r[0]) (r[i])]: 0:#1= Add([1, 2], [n#0]); 1:#3= 1; 2:#4= Index(r#1, 1); 3:#5= Index(r#1, 0); "
           "4:#2= (i)#3; 5:#1[0]= (r[0])#4; 6:#1[i#2]= (r[i])#5; 7:return r#1"
        << "";
    // Here a gets its list by way of the hidden slot (a). That passage must not count as a second
    // name for the list, or the append would be refused like the one after s = [r, 1].
    QTest::newRow("lists made by a tuple assignment may change")
        << "def f(n):\n    a, b = [], [n]\n    a.append(b[0])\n    return a\n"
        << "f[n a b (a) (b)]: 0:#3= []; 1:#4= [n#0]; 2:#1= (a)#3; 3:#2= (b)#4; 4:#1 Add= [Index(b#2, 0)]; 5:return a#1"
        << "";
    QTest::newRow("words printed: joined to values, chosen, indexed, in a list")
        << "def f(s, n):\n    print('Hallo ' + s, \"ja\" if n else 'nein', s[0], [s, 'x'])\n    print('a' + str(n))\n"
        << "f[s n]: 0:print Add(\"Hallo \", s#0) Choice(n#1, \"ja\", \"nein\") Index(s#0, 0) [s#0, \"x\"]; "
           "1:print Text('a', Text(n#1))"
        << "";
    // Calls are written anew in double quotes with escapes, so that each can be read back as a
    // call. W holds o"t\to and appears in the call as "o\"t\\to"; in the tree, which escapes
    // nothing, it stands raw.
    QTest::newRow("calls with words and lists, escaped, constants inlined")
        << "W = 'o\"t\\\\to'\nL = [5, -2, [True, 'x'], []]\ndef f(a, b):\n    return a + W\n\n"
           "print(f(\"otto\", [5, 2, 9, 1]))\nf(W, L)\nx = f('', [[]])\n"
        << "f[a b]: 0:return Add(a#0, \"o\"t\\to\")"
        << "f(\"otto\", [5, 2, 9, 1]); f(\"o\\\"t\\\\to\", [5, -2, [True, \"x\"], []]); f(\"\", [[]])";
}

// Compares tree and calls with the row, then checks the program's flags against the text itself:
// an indented print means that a function prints, unless the indentation comes from the __main__
// guard. New rows have to fit these textual checks, for instance by not using the word "turtle"
// without importing it.
void TestSichtPython::reads()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QFETCH(QString, calls);
    TextError error;
    const auto program = read(text.toStdString(), &error);
    if (tree.isEmpty()) { // only that it reads
        QVERIFY2(!program, "is_ok after a name is no Python");
        return;
    }
    QVERIFY2(program, error.message.c_str());
    QCOMPARE(q(dump(*program)), tree);
    QCOMPARE(q(joined(program->calls)), calls);
    QCOMPARE(program->notation, Notation::Python);
    // Prints where a function's body does; a module's print only calls.
    QCOMPARE(program->prints, text.contains(QRegularExpression("\n +print\\(")) && !text.contains("__main__"));
    // Holds for the rows as they are: a text that contains the word at all also imports the module
    // and moves the turtle in a function.
    QCOMPARE(program->picture == Program::Picture::Turtle, text.contains("turtle"));
    // A Python definition has one body and no list of cases, and its parameters take the first
    // slots in their order. In f(l, s) the slots #0 and #1 are l and s, whatever the body assigns
    // first.
    for (const Definition &d : program->definitions) {
        QVERIFY(d.cases.empty());
        QCOMPARE(d.body->kind, Statement::Kind::Block);
        QVERIFY(d.variables.size() >= d.parameters.size());
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            QCOMPARE(d.variables[i], d.parameters[i]);
    }
}

void TestSichtPython::places()
{
    const std::string text = "N = 2\n\n# f\ndef  fak(n):\n    if n == 0:\n        return 1\n"
                             "    return n * fak(n - N)\n\n    # danach\n\nprint(fak(5))\n";
    TextError error;
    const auto program = read(text, &error);
    QVERIFY2(program, error.message.c_str());
    const Definition &d = program->definitions.front();
    QCOMPARE(d.position.line, 4);
    QCOMPARE(d.position.column, 6);
    QCOMPARE(d.position.byte, text.find("fak"));
    QCOMPARE(d.firstLine, 4);
    QCOMPARE(d.lines, (std::vector<std::string>{"def  fak(n):", "    if n == 0:", "        return 1",
                                                 "    return n * fak(n - N)"}));
    // Every statement's place, by its number.
    QCOMPARE(d.statements.size(), std::size_t(3));
    QCOMPARE(d.statements[0].line, 5);
    QCOMPARE(d.statements[1].line, 6);
    QCOMPARE(d.statements[1].column, 9);
    QCOMPARE(d.statements[2].line, 7);
    // The Block holds two statements, the if and this return, so it has index 1 there but number
    // 2: the return nested in the if took number 1.
    const Statement &last = d.body->body[1];
    QCOMPARE(last.number, 2);
    // A Binary at its operator, a call at its name, an inlined constant where it is read.
    const Expression &product = last.expression;
    QCOMPARE(product.position.column, 14);
    QCOMPARE(product.operands[1].position.column, 16);
    QCOMPARE(product.operands[1].operands[0].position.column, 22);
    QCOMPARE(product.operands[1].operands[0].operands[1].kind, Expression::Kind::Number);
    QCOMPARE(product.operands[1].operands[0].operands[1].position.column, 24);
    // Columns count characters, the UTF-16 offset surrogate pairs.
    const std::string wide = "def f(n):\n    print(\"ä😀\", n / 0)\n";
    const auto w = read(wide, &error);
    QVERIFY2(w, error.message.c_str());
    const Expression &quotient = w->definitions[0].body->body[0].operands[1];
    // Counting characters, ä and the emoji take one column each, which puts the slash at column
    // 19. The UTF-16 offset starts at 0: 10 units for the first line, 18 characters before the
    // slash and one more for the emoji's surrogate pair make 29. The byte offset is larger again
    // and is taken from the text itself.
    QCOMPARE(quotient.position.column, 19);
    QCOMPARE(quotient.position.utf16, std::size_t(29));
    QCOMPARE(quotient.position.byte, wide.find('/'));
    // CRLF line ends are line ends.
    const auto crlf = read("def f(n):\r\n    return n\r\n\r\nprint(f(1))\r\n", &error);
    // The carriage return must belong to the line end and not to the line, or it would show up in
    // Definition::lines.
    QVERIFY2(crlf, error.message.c_str());
    QCOMPARE(crlf->definitions[0].lines.back(), std::string("    return n"));
    QCOMPARE(crlf->calls, std::vector<std::string>{"f(1)"});
}

void TestSichtPython::refuses_data()
{
    // Each row gives a text, a part of the expected message and the place as line and column, both
    // counted from 1. The message needs to be only a fragment, so its other words may change
    // without touching the row; the place must match exactly.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    const QString because = "das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis nur von ihren Argumenten abhängt";

    // Mistakes, in words with Python's own term beside them.
    QTest::newRow("missing colon") << "def f(n):\n    if n == 0\n        return 1\n    return n\n"
                                   << "Nach „if n == 0“ fehlt der Doppelpunkt" << 2 << 14;
    // The place is where the colon belongs, just behind the last character: "def f(n) -> int" is
    // 15 characters long, so column 16.
    QTest::newRow("missing colon after def") << "def f(n) -> int\n    return n\n"
                                             << "Nach „def f(n) -> int“ fehlt der Doppelpunkt" << 1 << 16;
    QTest::newRow("= for ==") << "def f(n):\n    while n = 0:\n        return 1\n" << "„==“" << 2 << 13;
    // Two parentheses are open, at columns 13 and 18. The refusal points at the inner one, the
    // last to be opened, and not at the end of the text, where the missing bracket is noticed.
    QTest::newRow("unclosed parenthesis, at the opening one")
        << "def f(n):\n    return f(n + (1\n\nprint(f(2))\n" << "'(' was never closed" << 2 << 18;
    QTest::newRow("closing bracket of another kind") << "def f(n):\n    return (n]\n" << "„]“ schließt nicht" << 2 << 14;
    QTest::newRow("else if") << "def f(n):\n    if n:\n        return 1\n    else if n == 1:\n        return 2\n"
                             << "„elif“" << 4 << 5;
    QTest::newRow("misspelt keyword") << "def f(n):\n    retrun n\n" << "gemeint ist wohl „return“" << 2 << 5;
    QTest::newRow("misspelt while") << "def f(n):\n    whiel n > 0:\n        n -= 1\n"
                                    << "gemeint ist wohl „while“" << 2 << 5;
    // Fib and fib are different names in Python. Since a definition differs only in case, the
    // message names it as the likely one.
    QTest::newRow("unknown function, differing in case") << "def f(n):\n    return Fib(n)\ndef fib(n):\n    return 1\n"
                                                         << "unbekannte Funktion „Fib“ – definiert ist „fib“" << 2 << 12;
    QTest::newRow("wrong number of arguments") << "def f(n):\n    return f(n, 1)\n" << "„f“ erwartet 1 Argument, nicht 2" << 2 << 12;
    // Calls at module level are checked against the definition like those in a body, and are
    // reported where the call stands.
    QTest::newRow("wrong number of arguments at module level") << "def f(a, b):\n    return a\nf(1)\n"
                                                               << "„f“ erwartet 2 Argumente, nicht 1" << 3 << 1;
    QTest::newRow("unknown name") << "def f(n):\n    return m\n" << "Unbekannter Name „m“" << 2 << 12;
    QTest::newRow("break outside a loop") << "def f(n):\n    break\n" << "'break' outside loop" << 2 << 5;
    QTest::newRow("leading zero") << "def f(n):\n    return 09\n" << "leading zeros" << 2 << 12;
    // The line ends after the plus sign at column 11, so the missing expression is reported at
    // column 12, before the next line is taken into account.
    QTest::newRow("expression missing") << "def f(n):\n    x = 1 +\n    return x\n" << "Ausdruck erwartet" << 2 << 12;
    QTest::newRow("unterminated string") << "def f(n):\n    print('ab)\n" << "unterminated string literal" << 2 << 11;
    QTest::newRow("unterminated triple-quoted string") << "def f(n):\n    \"\"\"Doc\n    return 1\n"
                                                       << "unterminated triple-quoted" << 2 << 5;
    // The place is the number, which needs str(), and not the plus sign in front of it.
    QTest::newRow("a word joined to a number") << "def f(n):\n    print(\"Zug \" + 5)\n" << "eine Zahl wird mit str(n) zum Wort" << 2 << 20;
    QTest::newRow("a minus sign from a word processor") << "def f(n):\n    return n − 1\n" << "Das Zeichen „−“ gibt es in Python nicht, man schreibt „-“" << 2 << 14;
    QTest::newRow("a square written as a superscript") << "def f(n):\n    return n²\n" << "„** 2“" << 2 << 13;
    QTest::newRow("^ for a power") << "def f(n):\n    return n ^ 2\n" << "Potenzen schreibt man mit „**“" << 2 << 14;
    QTest::newRow("&& for and") << "def f(n):\n    if n && n:\n        return 1\n" << "„&&“ heißt in Python „and“" << 2 << 10;
    QTest::newRow("a number before a name") << "def f(n):\n    return 2n\n" << "„2 * n“" << 2 << 12;
    QTest::newRow("a constant set after the first call") << "def f(n):\n    return n + N\nprint(f(1))\nN = 2\n"
                                                          << "„N“ wird erst in Zeile 4 gesetzt" << 2 << 16;
    // The module runs from top to bottom, so a call there needs its definition above it. A call
    // inside a function body may look ahead, as the row on mutual recursion shows.
    QTest::newRow("called before its definition") << "print(f(2))\ndef f(n):\n    return n\n"
                                                  << "erst in Zeile 2 definiert" << 1 << 7;
    QTest::newRow("no function at all") << "x = 1\n" << "Keine Funktion" << 1 << 1;
    QTest::newRow("defined twice") << "def f(n):\n    return 1\ndef f(n):\n    return 2\n" << "schon in Zeile 1 definiert" << 3 << 5;
    QTest::newRow("parameter twice") << "def f(n, n):\n    return n\n" << "Parameter „n“ steht zweimal da" << 1 << 10;
    QTest::newRow("too few values") << "def f(n):\n    a, b = n\n    return a\n" << "Links stehen 2 Namen, rechts 1 Werte" << 2 << 10;
    QTest::newRow("a turtle word with the wrong count") << "import turtle\ndef f(n):\n    turtle.forward()\n"
                                                        << "„turtle.forward“ erwartet 1 Argument (Länge), nicht 0" << 3 << 5;

    // Indentation.
    QTest::newRow("unexpected indent") << "def f(n):\n  return 1\n    x = 2\n" << "(unexpected indent)" << 3 << 5;
    QTest::newRow("unexpected indent on the first line") << "\n  def f(n):\n    return 1\n" << "(unexpected indent)" << 2 << 3;
    QTest::newRow("expected an indented block") << "def f(n):\nreturn 1\n" << "(expected an indented block)" << 2 << 1;
    QTest::newRow("expected an indented block after if")
        << "def f(n):\n    if n:\n    return 1\n" << "Nach „if n:“ fehlt der eingerückte Block" << 3 << 5;
    // The open levels are 0, 4 and 8 spaces. The last line has 6, less than 8 but equal to none of
    // the levels below.
    QTest::newRow("dedent to no earlier level") << "def f(n):\n    if n:\n        return 1\n      return 2\n"
                                                << "(unindent does not match any outer indentation level)" << 4 << 7;
    // A tab reaches column 8, so the if and the line with eight spaces look equally deep, yet with
    // another tab width they would not. Python refuses indentation whose depth depends on the tab
    // width, and the reader must follow.
    QTest::newRow("tab and spaces ambiguous") << "def f(n):\n\tif n:\n        return 1\n\treturn 2\n" << "(TabError)" << 3 << 1;

    // Outside the subset: what it is and why.
    QTest::newRow("global") << "def f(n):\n    global x\n    return 1\n" << "„global“ ändert eine Variable außerhalb der Funktion – " + because << 2 << 5;
    QTest::newRow("nonlocal") << "def f(n):\n    nonlocal x\n" << because << 2 << 5;
    QTest::newRow("assigning a module name") << "N = 1\ndef f(n):\n    N = n\n    return N\n" << "„N“ ist außerhalb der Funktion gesetzt" << 3 << 5;
    QTest::newRow("input") << "def f(n):\n    x = input()\n    return 1\n" << "input() fragt nach einer Eingabe – " + because << 2 << 9;
    QTest::newRow("input at module level") << "def f(n):\n    return n\nprint(f(int(input(\"n: \"))))\n"
                                           << "input() fragt nach einer Eingabe – " + because << 3 << 13;
    QTest::newRow("open") << "def f(n):\n    open(n)\n" << "open() liest und schreibt Dateien" << 2 << 5;
    QTest::newRow("try") << "def f(n):\n    try:\n        return 1\n    except:\n        return 2\n" << "„try“ behandelt Fehler – " + because << 2 << 5;
    QTest::newRow("raise") << "def f(n):\n    raise ValueError\n" << "„raise“ behandelt Fehler" << 2 << 5;
    QTest::newRow("lambda") << "def f(n):\n    return lambda x: x\n" << "„lambda“ macht eine Funktion zum Wert – " + because << 2 << 12;
    QTest::newRow("a function as a value") << "def f(n):\n    return f\n" << "„f“ ohne Klammern macht die Funktion zum Wert" << 2 << 12;
    QTest::newRow("class") << "class A:\n    pass\n" << "Eine Klasse" << 1 << 1;
    QTest::newRow("another module") << "import random\ndef f(n):\n    return 1\n" << "Das Modul „random“" << 1 << 8;
    QTest::newRow("with") << "def f(n):\n    with open(\"x\") as d:\n        return 1\n" << "„with“" << 2 << 5;
    QTest::newRow("yield") << "def f(n):\n    yield n\n" << "„yield“ unterbricht eine Funktion" << 2 << 5;
    QTest::newRow("a tuple") << "def f(n):\n    return n, 1\n" << "ein Tupel" << 2 << 13;
    QTest::newRow("a dictionary") << "def f(n):\n    return {}\n" << "Dictionaries" << 2 << 12;
    QTest::newRow("a float") << "def f(n):\n    return 2.5 * n\n" << "es rechnet genau, nur mit ganzen Zahlen" << 2 << 12;
    QTest::newRow("a method") << "def f(n):\n    return n.bit_length()\n" << "Die Methode „bit_length“ nimmt Torvex nicht" << 2 << 12;
    QTest::newRow("a default value") << "def f(n, m=2):\n    return n\n" << "Vorgabewert" << 1 << 11;
    QTest::newRow("*args") << "def f(*args):\n    return 1\n" << "*args" << 1 << 7;
    QTest::newRow("a keyword argument") << "def f(n):\n    return f(n=1)\n" << "„n=…“" << 2 << 14;
    QTest::newRow("a nested def") << "def f(n):\n    def g(x):\n        return x\n    return g(n)\n" << "Eine Funktion in einer Funktion" << 2 << 5;
    // The middle of a chain stands in two comparisons of the tree, so f(n - 1) would be called
    // twice where Python calls it once. The place is the call itself.
    QTest::newRow("a chained comparison calling in its middle") << "def f(n):\n    return 0 <= f(n - 1) < 10\n" << "Vergleichskette" << 2 << 17;
    QTest::newRow("math") << "import math\ndef f(n):\n    return math.sqrt(n)\n" << "„math.sqrt“ rechnet mit Kommazahlen" << 3 << 12;
    // Words and lists: what lies outside, and lists changed in place.
    const QString given = "mit der die Funktion aufgerufen wurde. Torvex zeigt jeden Aufruf mit seinen Argumenten";
    // The list belongs to the caller. If the function changed it, the call would be shown with
    // arguments other than those it was made with, which is the reason the message gives. The rows
    // after this one try other ways to change such a list: an element, a swap, sort, pop and +=.
    QTest::newRow("appending to a parameter's list") << "def f(l):\n    l.append(1)\n    return l\n"
                                                     << "„l.append(…)“ ändert die Liste „l“, " + given << 2 << 5;
    QTest::newRow("setting an element of a parameter's list") << "def f(l, i):\n    l[i] = 0\n    return l\n"
                                                              << "„l[i] = …“ ändert die Liste „l“, " + given << 2 << 5;
    QTest::newRow("swapping in a parameter's list") << "def f(a, i, j):\n    a[i], a[j] = a[j], a[i]\n"
                                                    << "„a[i] = …“ ändert die Liste „a“" << 2 << 5;
    QTest::newRow("sorting a parameter's list") << "def f(l):\n    l.sort()\n    return l[0]\n"
                                                << "„l.sort(…)“ ändert die Liste „l“, " + given << 2 << 5;
    QTest::newRow("popping from a parameter's list in an expression") << "def f(l):\n    return l.pop() + f(l)\n"
                                                                      << "„l.pop(…)“ ändert die Liste „l“" << 2 << 12;
    QTest::newRow("extending a parameter's list") << "def f(l, x):\n    l += [x]\n    return f(l, x)\n"
                                                  << "„l += […]“ ändert die Liste „l“" << 2 << 5;
    QTest::newRow("a parameter's list copied by assignment, then changed")
        << "def f(l):\n    r = []\n    if l:\n        r = l\n    r.append(1)\n    return r\n"
        << "„r.append(…)“ ändert „r“, und „r“ kann nach Zeile 4 eine Liste halten, die auch anderswo steht" << 5 << 5;
    QTest::newRow("an element of a list of lists changed")
        << "def f(l):\n    for x in l:\n        x[0] = 1\n    return l\n" << "nach Zeile 2" << 3 << 9;
    // g hands its parameter straight back, so r is the very list l. A call's result therefore does
    // not count as a list the function made.
    QTest::newRow("a call's result changed") << "def f(l):\n    r = g(l)\n    r.append(1)\n    return r\ndef g(l):\n    return l\n"
                                             << "nach Zeile 2" << 3 << 5;
    // s holds r itself and not a copy, so the append would change s as well. The message names the
    // line where r was stored, the place is the later change.
    QTest::newRow("an own list changed after another name took it")
        << "def f(n):\n    r = []\n    s = [r, 1]\n    r.append(n)\n    return s\n"
        << "„r.append(…)“ ändert „r“, das in Zeile 3 auch anderswo abgelegt wird" << 4 << 5;
    QTest::newRow("an own list changed while a loop runs over it")
        << "def f(n):\n    r = [n]\n    for x in r:\n        r.append(x)\n    return r\n" << "in Zeile 3 auch anderswo" << 4 << 9;
    QTest::newRow("changing an element of a parameter's list") << "def f(l):\n    l[0].append(1)\n    return l\n"
                                                               << "„l[…].append(…)“ ändert die Liste „l“, " + given << 2 << 10;
    QTest::newRow("changing an element of an own list") << "def f(n):\n    r = [[n]]\n    r[-1].sort()\n    return r\n"
                                                        << "Die Listenmethode „sort“" << 3 << 11;
    QTest::newRow("a list the function never made") << "L = [1]\ndef f(n):\n    L.append(n)\n    return n\n"
                                                    << "„L.append(…)“ ändert „L“, das die Funktion nicht selbst als Liste anlegt" << 3 << 5;
    // append changes the list and gives None, so returning its result would not return the list.
    QTest::newRow("append used as a value") << "def f(n):\n    r = []\n    return r.append(n)\n" << "gibt nichts zurück (None)" << 3 << 12;
    QTest::newRow("append with two arguments") << "def f(n):\n    r = []\n    r.append(n, n)\n" << "„r.append“ erwartet 1 Argument, nicht 2" << 3 << 5;
    QTest::newRow("another list method on an own list") << "def f(n):\n    r = [n, 1]\n    r.sort()\n    return r\n"
                                                        << "Die Listenmethode „sort“ nimmt Torvex nicht" << 3 << 5;
    QTest::newRow("a word's method") << "def f(s):\n    return s.upper()\n" << "Die Methode „upper“ nimmt Torvex nicht" << 2 << 12;
    // The place depends on what stands before the dot: with a plain name it is the name, as for
    // s.upper() at column 12; with a literal or an element it is the method's own name, here join
    // at column 17.
    QTest::newRow("a literal's method") << "def f(l):\n    return ', '.join(l)\n" << "Die Methode „join“" << 2 << 17;
    QTest::newRow("an element's method") << "def f(l):\n    return l[0].split()\n" << "Die Methode „split“" << 2 << 17;
    QTest::newRow("a part assigned") << "def f(n):\n    r = [1, 2, 3]\n    r[1:2] = [n]\n    return r\n" << "Einem Teil wie r[a:b]" << 3 << 6;
    QTest::newRow("an element of an element assigned") << "def f(n):\n    r = [[1]]\n    r[0][0] = n\n    return r\n"
                                                        << "„r[0][0]“ lässt sich nichts zuweisen" << 3 << 5;
    // Spelled out, the statement sets r[f(n)] to r[f(n)] + 1 and would call f twice. An index
    // without a call, as in k[-1] += 1, is accepted.
    QTest::newRow("an element's index computed twice") << "def f(n):\n    r = [0]\n    r[f(n)] += 1\n    return r\n"
                                                       << "Rechne den Index vorher in eine Variable" << 3 << 7;
    QTest::newRow("a part with a step") << "def f(s):\n    return s[::-1]\n" << "Torvex zeigt die Rekursion, etwa umkehren(s[1:]) + s[0]" << 2 << 16;
    QTest::newRow("an index with a comma") << "def f(s):\n    return s[1, 2]\n" << "ein Tupel" << 2 << 15;
    // The running variable has a slot of its own that ends with the comprehension, so the x in the
    // return is unknown, as in Python.
    QTest::newRow("a comprehension's variable after it") << "def f(l):\n    r = [x for x in l]\n    return x\n"
                                                        << "Unbekannter Name „x“" << 3 << 12;
    QTest::newRow("a comprehension with two for") << "def f(l):\n    return [x for x in l for y in l]\n"
                                                  << "mit einem „for“ und höchstens einem „if“" << 2 << 26;
    QTest::newRow("a comprehension with two if") << "def f(l):\n    return [x for x in l if x if x > 1]\n"
                                                 << "höchstens einem „if“" << 2 << 31;
    QTest::newRow("a comprehension over pairs") << "def f(l):\n    return [x for i, x in enumerate(l)]\n"
                                                << "Mehrere Laufvariablen – " + because << 2 << 20;
    QTest::newRow("a generator") << "def f(l):\n    return max(x * x for x in l)\n" << "eine Liste schreibt man [… for … in …]" << 2 << 22;
    QTest::newRow("a word in triple quotes") << "def f(n):\n    s = '''ab'''\n    return s\n" << "drei Anführungszeichen" << 2 << 9;
    QTest::newRow("a raw word") << "def f(n):\n    return r'\\d' + n\n" << "Präfix „r“" << 2 << 12;
    QTest::newRow("bytes") << "def f(n):\n    return b'x'\n" << "Bytes" << 2 << 12;
    QTest::newRow("range as a value") << "def f(n):\n    return range(n)\n" << "range(…) nimmt Torvex nur in „for i in range(…)“" << 2 << 12;
    QTest::newRow("len with two arguments") << "def f(a, b):\n    return len(a, b)\n" << "„len“ erwartet 1 Argument, nicht 2" << 2 << 12;
    QTest::newRow("sorted") << "def f(l):\n    return sorted(l)\n" << "Die eingebaute Funktion „sorted“" << 2 << 12;
    // l + [1] must be a list whatever l holds, so adding a word can be refused while reading. The
    // place is the word at column 22.
    QTest::newRow("a list joined to a word") << "def f(l):\n    return l + [1] + 'a'\n" << "(TypeError)" << 2 << 22;
    QTest::newRow("a module-level call with a computed list") << "def f(l):\n    return l\nprint(f([1 + 1]))\n"
                                                              << "Wörter, Listen davon" << 3 << 9;
    // The collected calls are meant for a field of one line, so a word with a line break cannot be
    // part of one, even though the same word is accepted inside a function.
    QTest::newRow("a module-level call with a line break in a word") << "def f(s):\n    return s\nf(['a\\nb'])\n"
                                                                     << "das Aufruffeld hat nur eine Zeile" << 3 << 3;
    QTest::newRow("other module-level code") << "def f(n):\n    return n\nwhile True:\n    f(1)\n" << "Auf der obersten Ebene" << 3 << 1;
    QTest::newRow("a module-level call with a computed argument") << "def f(n):\n    return n\nprint(f(1 + 1))\n"
                                                                   << "nur ganze Zahlen" << 3 << 11;
    QTest::newRow("the turtle moving outside a function") << "import turtle\ndef f(n):\n    return n\nturtle.forward(10)\n"
                                                           << "außerhalb einer Funktion" << 4 << 1;
}

// The place is checked twice: in the message, which must begin with "Zeile L, Spalte C: ", and in
// error.position, so that text and position cannot drift apart.
void TestSichtPython::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    TextError error;
    const auto program = read(text.toStdString(), &error);
    QVERIFY(!program);
    QVERIFY2(q(error.message).contains(message), error.message.c_str());
    QVERIFY2(q(error.message).startsWith(QString("Zeile %1, Spalte %2: ").arg(line).arg(column)), error.message.c_str());
    QCOMPARE(error.position.line, line);
    QCOMPARE(error.position.column, column);
}

// python3 decides what is Python: where it refuses a text, so does the
// reader, and where it reads one inside the subset, the reader does too.
// Where python3 reports an indentation error, the reader names it alike.
void TestSichtPython::againstPython_data()
{
    // inSubset counts only for texts that python3 accepts: true means the reader must read them
    // too, false that it must refuse them. Where python3 refuses, the reader must refuse in either
    // case, so the flag can keep its default there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSubset");
    // The rows hold characters outside ASCII, such as the name größe and a typographic minus sign,
    // so the literals are decoded as UTF-8.
    const auto row = [](const char *name, const char *text, bool inSubset = true) {
        QTest::newRow(name) << QString::fromUtf8(text) << inSubset;
    };
    row("plain", "def f(n):\n    return n\n");
    row("tab indents a level of 8", "def f(n):\n\tif n:\n\t\treturn 1\n\treturn 2\n");
    // This row and the next are consistent: each deeper line is deeper at any tab width, because
    // it begins with exactly the white space of the line above it. The two rows after them mix a
    // tab with eight spaces at the same depth, where the depth depends on the tab width.
    row("tab then spaces to the same column", "def f(n):\n\tif n:\n\t        return 1\n\treturn 2\n");
    row("spaces then a tab", "def f(n):\n    if n:\n    \treturn 1\n    return 2\n");
    row("tab where spaces were", "def f(n):\n        if n:\n            return 1\n\treturn 2\n");
    row("tab and eight spaces mixed in one block", "def f(n):\n\tx = 1\n        return x\n");
    row("dedent to no level", "def f(n):\n    if n:\n        return 1\n  return 2\n");
    row("unexpected indent", "def f(n):\n    x = 1\n      return x\n");
    row("missing block at the end", "def f(n):\n    if n:\n");
    row("missing block, comment only", "def f(n):\n    # nichts\n");
    row("comment lines at any indentation", "def f(n):\n  # a\n        # b\n    return n\n# c\n");
    row("blank lines with spaces", "def f(n):\n    x = 1\n   \n\n    return x\n");
    row("backslash continuation", "def f(n):\n    return n + \\\n1\n");
    row("backslash before a comment", "def f(n):\n    return n + \\ # x\n        1\n");
    row("brackets across lines ignore indentation", "def f(n):\n    return max(n,\n1,\n            2)\n");
    row("closing bracket too many", "def f(n):\n    return n)\n");
    row("unclosed bracket at the end", "def f(n):\n    return (n\n");
    row("body on the header's line", "def f(n): return n\n");
    row("compound statement after a colon", "def f(n):\n    if n: while n: pass\n", false);
    row("semicolons", "def f(n):\n    x = 1; y = 2; return x + y\n");
    row("trailing semicolon", "def f(n):\n    return n;\n");
    row("double semicolon", "def f(n):\n    x = 1;; return x\n");
    row("no newline at the end", "def f(n):\n    return n");
    row("form feed", "def f(n):\n\f    return n\n");
    row("CRLF", "def f(n):\r\n    if n:\r\n        return 1\r\n    return 2\r\n");
    row("leading zeros", "def f(n):\n    return 007\n");
    row("zeros only", "def f(n):\n    return 000\n");
    row("underscores", "def f(n):\n    return 1_0\n");
    row("double underscore", "def f(n):\n    return 1__0\n");
    row("trailing underscore", "def f(n):\n    return 10_\n");
    row("power with a sign", "def f(n):\n    return 2 ** -n ** 2\n");
    row("not after a comparison", "def f(n):\n    return n == not n\n");
    row("conditional without else", "def f(n):\n    return 1 if n\n");
    row("a call's trailing comma", "def f(n):\n    return max(n, 1,)\n");
    row("an empty f-string part", "def f(n):\n    print(f\"{}\")\n");
    row("single } in an f-string", "def f(n):\n    print(f\"a}b\")\n");
    row("f-string escapes", "def f(n):\n    print(f\"{{{n}}}\")\n");
    row("string prefixes", "def f(n):\n    print(r\"\\d\", Rf'{n}', u'x')\n");
    row("bad string prefix", "def f(n):\n    print(ur'x')\n");
    row("adjacent strings", "def f(n):\n    print('a' \"b\")\n");
    row("elif after else", "def f(n):\n    if n:\n        pass\n    else:\n        pass\n    elif n:\n        pass\n");
    row("else without if", "def f(n):\n    else:\n        return 1\n");
    row("keyword as a name", "def f(n):\n    if = 2\n");
    row("keyword as a parameter", "def f(class):\n    return 1\n");
    row("assignment to a literal", "def f(n):\n    1 = n\n");
    row("augmented assignment to two names", "def f(n):\n    a, b += 1\n");
    // python3 is asked with ast.parse, which only builds the tree. A return outside a function, or
    // a break outside a loop further down, is turned down at a later stage of Python, so here
    // python3 says yes and the flag must be false for the reader's refusal.
    row("return outside a function", "return 1\ndef f(n):\n    return n\n", false);
    row("continue in a loop", "def f(n):\n    while n:\n        continue\n");
    row("break outside a loop", "def f(n):\n    break\n", false);
    row("main guard", "def f(n):\n    return n\nif __name__ == '__main__':\n    f(1)\n");
    row("unicode name", "def größe(n):\n    return n\n");
    row("minus sign from a word processor", "def f(n):\n    return n − 1\n");
    row("walrus", "def f(n):\n    return (x := n)\n", false);
    // The counterpart to the 5000 brackets in hostile(): a limit on depth must leave room for 60.
    row("nested parentheses, 60 deep",
        "def f(n):\n    return ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((n))))))))))))))))))))))))))))))))))))))))))))))))))))))))))\n");
    row("dedent at the end of the text", "def f(n):\n    if n:\n        return 1");
    row("keywords right before parentheses", "def f(n):\n    if(n==0):return(1)\n    elif(n):n-=1\n    while(n):n//=2\n    return(n)\n");
    row("names beginning with keywords", "def f(n):\n    iffy = n\n    returned = iffy\n    return returned\n");
    row("a space before a call's parenthesis", "def f(n):\n    print (n)\n    return f (n)\n");
    row("annotated variable", "def f(n):\n    x: int = n\n    y: 'int'\n    return x\n");
    row("annotation without a name", "def f(n):\n    1: int = n\n");
    // Annotations alone are accepted, as an earlier row of reads_data() shows; the default value
    // for m puts this text outside the subset.
    row("annotation and return annotation", "def f(n: int, m: 'int' = 2) -> int:\n    return n\n", false);
    // Words and lists.
    row("words, escapes and lists", "def f(n):\n    s = 'a\\'b' + \"\\n\" + f'{n}'\n    return [s, [], [1, [2]],]\n");
    row("indexes and parts", "def f(s):\n    return s[0] + s[-1] + s[1:] + s[:-1] + s[:] + s[1:2:]\n");
    row("a part with a step", "def f(s):\n    return s[::-1]\n", false);
    row("an empty index", "def f(s):\n    return s[]\n");
    row("three colons", "def f(s):\n    return s[1:2:3:4]\n");
    row("comprehension with if", "def f(l):\n    return [x * 2 for x in l if x > 0]\n");
    row("comprehension over range and a word", "def f(n):\n    return [c for c in 'ab'] + [i for i in range(n)]\n");
    row("comprehension without a source", "def f(l):\n    return [x for x in]\n");
    row("comprehension without a name", "def f(l):\n    return [x for in l]\n");
    row("comprehension with an empty condition", "def f(l):\n    return [x for x in l if]\n");
    row("comprehension with two for", "def f(l):\n    return [x for x in l for y in l]\n", false);
    row("comprehension with else", "def f(l):\n    return [x for x in l if x else 0]\n");
    row("conditional element", "def f(l):\n    return [x if x else 0 for x in l]\n");
    row("a generator in a call", "def f(l):\n    return max(x for x in l)\n", false);
    row("a double comma in a list", "def f(l):\n    return [1,, 2]\n");
    row("a starred element", "def f(l):\n    return [*l]\n", false);
    row("in and not in", "def f(l):\n    return 1 in l and 2 not in l and not 3 in l\n");
    row("not in the wrong order", "def f(l):\n    return 1 in not l\n");
    row("for over a list, append, an element set",
        "def f(l):\n    r = []\n    for x in l:\n        r.append(x)\n        r += [x]\n    r[0] = 1\n    return r\n");
    row("append assigned to", "def f(l):\n    r = []\n    r.append(1) = 2\n");
    row("an element swapped", "def f(n):\n    r = [1, 2]\n    r[0], r[1] = r[1], r[0]\n    return r\n");
    row("calls with words and lists", "def f(s, l):\n    return s\nprint(f(\"otto\", [5, [2], 'x']))\n");
}

void TestSichtPython::againstPython()
{
    QFETCH(QString, text);
    QFETCH(bool, inSubset);
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import ast,sys\n"
                        "try:\n    ast.parse(sys.stdin.buffer.read())\nexcept SyntaxError as e:\n"
                        "    print(type(e).__name__, e.msg.split(' after ')[0], sep=': ')\n"});
    if (!python.waitForStarted())
        QSKIP("no python3");
    python.write(text.toUtf8());
    // The script reads its input to the end, so the channel has to be closed before waiting, or
    // the script would never finish.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished());
    const QString verdict = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    TextError error;
    const auto program = read(text.toStdString(), &error);
    if (!verdict.isEmpty()) {
        QVERIFY2(!program, qPrintable("python3 says " + verdict));
        // The class name is printed as raised, so a TabError, which Python derives from
        // IndentationError, is told apart. For it the reader must use the term "TabError"; for the
        // others the text after the first ": " must appear in the reader's message.
        if (verdict.startsWith("IndentationError") || verdict.startsWith("TabError")) {
            const QString term = verdict.startsWith("TabError") ? "TabError" : verdict.section(": ", 1);
            QVERIFY2(q(error.message).contains(term), qPrintable(q(error.message) + " / python3: " + verdict));
        }
    } else if (inSubset) {
        QVERIFY2(program, error.message.c_str());
    } else {
        QVERIFY(!program);
    }
}

// Words and lists as a class writes them: read with the calls the module
// makes, and python3 prints for each call, written as the call field takes
// it, what the module itself prints for it.
void TestSichtPython::examples_data()
{
    // The calls column lists what the module prints, in order. examples() compares the whole
    // output with these calls, so an example may print nothing but the results of its calls, one
    // per line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("calls");
    const auto row = [](const char *name, const char *text, const char *calls) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(calls);
    };
    row("palindrom",
        "def palindrom(s):\n"
        "    if len(s) <= 1:\n"
        "        return True\n"
        "    if s[0] != s[-1]:\n"
        "        return False\n"
        "    return palindrom(s[1:-1])\n"
        "\n"
        "print(palindrom(\"otto\"))\n"
        "print(palindrom(\"rentner\"))\n"
        "print(palindrom(\"torvex\"))\n",
        "palindrom(\"otto\"); palindrom(\"rentner\"); palindrom(\"torvex\")");
    row("umkehren",
        "def umkehren(s):\n"
        "    if s == \"\":\n"
        "        return \"\"\n"
        "    return umkehren(s[1:]) + s[0]\n"
        "\n"
        "print(umkehren(\"Rekursion\"))\n",
        "umkehren(\"Rekursion\")");
    // The result is a word built from the right: 37 gives 1, then 18, 9, 4 and 2 give 0, 1, 0 and
    // 0, and the last 1 ends the recursion, so binaer(37) is "100101".
    row("binaer",
        "def binaer(n):\n"
        "    if n < 2:\n"
        "        return str(n)\n"
        "    return binaer(n // 2) + str(n % 2)\n"
        "\n"
        "print(binaer(37))\n",
        "binaer(37)");
    row("summe",
        "def summe(l):\n"
        "    if l == []:\n"
        "        return 0\n"
        "    return l[0] + summe(l[1:])\n"
        "\n"
        "print(summe([3, 1, 4, 1, 5, 9, 2, 6]))\n",
        "summe([3, 1, 4, 1, 5, 9, 2, 6])");
    row("maximum",
        "def maximum(l):\n"
        "    if len(l) == 1:\n"
        "        return l[0]\n"
        "    m = maximum(l[1:])\n"
        "    return l[0] if l[0] > m else m\n"
        "\n"
        "print(maximum([3, 1, 4, 1, 5, 9, 2, 6]))\n",
        "maximum([3, 1, 4, 1, 5, 9, 2, 6])");
    // The row traces three levels: the middle index 3 holds 7, less than 9; then 4 to 6 gives
    // index 5 with 11, too large; then index 4 holds 9. Four arguments, a list among them, have to
    // survive in the written call.
    row("suche",
        "def suche(l, x, links, rechts):\n"
        "    if links > rechts:\n"
        "        return -1\n"
        "    mitte = (links + rechts) // 2\n"
        "    if l[mitte] == x:\n"
        "        return mitte\n"
        "    if l[mitte] < x:\n"
        "        return suche(l, x, mitte + 1, rechts)\n"
        "    return suche(l, x, links, mitte - 1)\n"
        "\n"
        "print(suche([1, 3, 4, 7, 9, 11, 15], 9, 0, 6))\n",
        "suche([1, 3, 4, 7, 9, 11, 15], 9, 0, 6)");
    // mische may append to r since it made the list itself, while a and b are only read. i and j
    // come from a tuple assignment, and sortiere uses the result of one call as the argument of
    // another.
    row("mergesort",
        "def mische(a, b):\n"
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
        "\n"
        "print(sortiere([5, 2, 9, 1, 7, 3]))\n",
        "sortiere([5, 2, 9, 1, 7, 3])");
    // The pivot is taken out with l[1:], and >= keeps its equals: for [5, 2, 9, 1, 7, 3, 5] the
    // parts are [2, 1, 3] and [9, 7, 5], so the second 5 is not lost. With < on both sides it
    // would be.
    row("quicksort",
        "def quicksort(l):\n"
        "    if len(l) <= 1:\n"
        "        return l\n"
        "    p = l[0]\n"
        "    kleiner = [x for x in l[1:] if x < p]\n"
        "    groesser = [x for x in l[1:] if x >= p]\n"
        "    return quicksort(kleiner) + [p] + quicksort(groesser)\n"
        "\n"
        "print(quicksort([5, 2, 9, 1, 7, 3, 5]))\n",
        "quicksort([5, 2, 9, 1, 7, 3, 5])");
    // The inner loop runs over a call's result, which is only read: [l[i]] + p makes a new list,
    // and r is the only one that is changed.
    row("permutationen",
        "def permutationen(l):\n"
        "    if len(l) <= 1:\n"
        "        return [l]\n"
        "    r = []\n"
        "    for i in range(len(l)):\n"
        "        for p in permutationen(l[:i] + l[i + 1:]):\n"
        "            r.append([l[i]] + p)\n"
        "    return r\n"
        "\n"
        "print(permutationen([1, 2, 3]))\n",
        "permutationen([1, 2, 3])");
    row("teilmengen",
        "def teilmengen(l):\n"
        "    if l == []:\n"
        "        return [[]]\n"
        "    ohne = teilmengen(l[1:])\n"
        "    return ohne + [[l[0]] + t for t in ohne]\n"
        "\n"
        "print(teilmengen([\"a\", \"b\", \"c\"]))\n",
        "teilmengen([\"a\", \"b\", \"c\"])");
}

void TestSichtPython::examples()
{
    QFETCH(QString, text);
    QFETCH(QString, calls);
    TextError error;
    const auto program = read(text.toStdString(), &error);
    QVERIFY2(program, error.message.c_str());
    QCOMPARE(q(joined(program->calls)), calls);
    QProcess python;
    // Runs the module with its output caught, then evaluates each call in the same namespace and
    // puts str() of each result on a line of its own, as print does. It answers "same" if both
    // texts agree and otherwise prints both, so a failure shows the difference.
    QStringList arguments{"-c", "import sys, io, contextlib\n"
                                "out = io.StringIO()\n"
                                "g = {}\n"
                                "with contextlib.redirect_stdout(out):\n    exec(sys.argv[1], g)\n"
                                "again = ''.join(str(eval(c, g)) + '\\n' for c in sys.argv[2:])\n"
                                "print('same' if again == out.getvalue() else out.getvalue() + '/' + again)\n",
                          text};
    // The calls follow the text as separate arguments and no shell lies between, so their quotes
    // and backslashes need no further escaping.
    for (const std::string &call : program->calls)
        arguments << q(call);
    python.start("/usr/bin/python3", arguments);
    if (!python.waitForStarted())
        QSKIP("no python3");
    QVERIFY(python.waitForFinished());
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QString("same"));
}

// Texts a byte or two away from a valid one: none that python3 refuses is
// read. (The reader may refuse more: what lies outside the subset.)
void TestSichtPython::mutantsAgainstPython()
{
    // Both seeds pack many constructs of the subset into a short text, so that an edit is likely
    // to hit something of interest. They are plain ASCII like the alphabet below, which keeps the
    // mutants valid UTF-8.
    const std::string seeds[] = {
        "import turtle\nN = 3\ndef f(n, m):\n    \"\"\"d\"\"\"\n    if n <= 0 or not m: return 1\n"
        "    elif n % 2 == 0:\n        a, b = n // 2, m ** -2\n        print(f\"{a} {b}\", 'x', sep='')\n"
        "    for i in range(1, n, 2):\n        turtle.forward(i); turtle.right(90)\n"
        "    while (n > 0 and\n           m):\n        n -= 1\n        break\n"
        "    return -f(n - 1, m) if m else 0\nprint(f(N, True))\n",
        // Words and lists.
        "W = 'ab'\ndef f(s, l):\n    r = [s[1:], []]\n    for x in l[:-1]:\n        if x in s and not x[0] == 'a':\n"
        "            r.append(x * 2)\n    r[0] = [c for c in s if c != \"b\"]\n"
        "    return r + [len(s), str(s)[-1:]] if l else f(s[:-1], [l])\nprint(f(W, [1, [2], 'x']))\n",
    };
    // A generator with a fixed start, so each run makes the same mutants and a failure can be
    // repeated. The shift drops the low bits, which repeat with short periods in a generator of
    // this kind, and the results are used with small moduli.
    std::uint32_t state = 4711;
    const auto next = [&] { return state = state * 1103515245u + 12345u, state >> 8; };
    const std::string alphabet = " \t\n\\#:()[]'\"f=+-*/%<>,.;_019anrx";
    // The seeds themselves must read; otherwise a refused mutant would say nothing about its edit.
    for (const std::string &seed : seeds)
        QVERIFY(read(seed));
    std::vector<std::string> mutants;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[round % 2];
        for (int k = 1 + int(next() % 2); k-- > 0;) {
            // The position may equal the length, so that an insertion can append. Erasing and
            // replacing need an existing character and do nothing there, which can leave a mutant
            // equal to its seed.
            const std::size_t at = next() % (text.size() + 1);
            switch (next() % 3) {
            case 0: text.insert(at, 1, alphabet[next() % alphabet.size()]); break;
            case 1: if (at < text.size()) text.erase(at, 1); break;
            default: if (at < text.size()) text[at] = alphabet[next() % alphabet.size()]; break;
            }
        }
        mutants.push_back(text);
    }
    QProcess python;
    // One process judges all mutants, since starting one for each of 3000 would be slow. Each line
    // of its input is a text as a JSON string, and it answers each with one line, "ok" or "no".
    python.start("/usr/bin/python3",
                 {"-c", "import ast,sys,json\n"
                        "for line in sys.stdin:\n"
                        "    try:\n        ast.parse(json.loads(line)); print('ok')\n"
                        "    except SyntaxError:\n        print('no')\n"});
    if (!python.waitForStarted())
        QSKIP("no python3");
    for (const std::string &m : mutants) {
        QString escaped = "\"";
        // Escapes just the characters that JSON forbids inside a string and that seeds and
        // alphabet can produce: quote, backslash, line break and tab. Another control character in
        // the alphabet would need its own case here, and a raw line break would split one mutant
        // into two lines.
        for (const QChar c : QString::fromStdString(m))
            escaped += c == '"' ? QString("\\\"") : c == '\\' ? QString("\\\\") : c == '\n' ? QString("\\n")
                     : c == '\t' ? QString("\\t") : QString(c);
        python.write((escaped + "\"\n").toUtf8());
    }
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    const QStringList verdicts = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Verdicts are matched to mutants by position, so the counts must agree before any pair is
    // compared. A script that stopped early shows here.
    QCOMPARE(verdicts.size(), qsizetype(mutants.size()));
    int readByBoth = 0;
    for (std::size_t i = 0; i < mutants.size(); ++i) {
        TextError error;
        // The check goes one way: what the reader accepts, python3 must accept as well. A mutant
        // that only python3 accepts passes, since the edit may have led out of the subset.
        const bool ours = bool(read(mutants[i], &error));
        QVERIFY2(!ours || verdicts[qsizetype(i)] == "ok", mutants[i].c_str());
        readByBoth += ours;
    }
    QVERIFY(readByBoth > 50); // the mutants do reach the reader's trees
}

void TestSichtPython::hostile()
{
    TextError error;
    // Gives the byte of the refusal, or npos if the text was read, so "!= npos" below means
    // refused. It also leaves the message in the shared error, which the checks on wording read
    // right after the call.
    const auto refusedAt = [&](const std::string &text) {
        const auto p = read(text, &error);
        return p ? std::string::npos : error.position.byte;
    };
    // Deep brackets, in the text and inside an f-string.
    const std::string deep(5000, '(');
    QVERIFY(refusedAt("def f(n):\n    return " + deep + "n" + std::string(5000, ')') + "\n") != std::string::npos);
    QVERIFY(q(error.message).contains("tief"));
    // The expression in the braces of an f-string has to obey a limit on depth as well, or the
    // brackets could be hidden there.
    QVERIFY(refusedAt("def f(n):\n    print(f\"{" + deep + "n" + std::string(5000, ')') + "}\")\n") != std::string::npos);
    // A long run of one precedence stays one flat Binary.
    std::string run = "def f(n):\n    return n";
    for (int i = 0; i < 20000; ++i)
        run += i % 2 ? " - n" : " + 1";
    run += "\n";
    const auto flat = read(run, &error);
    QVERIFY2(flat, error.message.c_str());
    // 20000 operators join 20001 operands. Were each step a node of its own, the tree would be
    // 20000 deep and any recursive walk over it, dump() included, would need as much stack.
    QCOMPARE(flat->definitions[0].body->body[0].expression.operands.size(), std::size_t(20001));
    // Runs that must nest are held to a depth.
    std::string powers = "def f(n):\n    return n";
    for (int i = 0; i < 20000; ++i)
        powers += " ** n";
    // Powers group from the right, so they cannot be laid flat like sums: each ** adds a level.
    // The same goes for the signs and the conditional expressions that follow.
    QVERIFY(refusedAt(powers + "\n") != std::string::npos);
    QVERIFY(refusedAt("def f(n):\n    return " + std::string(20000, '-') + "n\n") != std::string::npos);
    QVERIFY(refusedAt("def f(n):\n    return " + [] {
                std::string s;
                for (int i = 0; i < 5000; ++i)
                    s += "n if n else ";
                return s;
            }() + "n\n") != std::string::npos);
    // Long elif chains and deep blocks.
    std::string chain = "def f(n):\n    if n == 0:\n        return 0\n";
    for (int i = 1; i < 3000; ++i)
        chain += "    elif n == " + std::to_string(i) + ":\n        return 1\n";
    // Each elif is an If in the else part of the one before, so this chain, though flat in the
    // text, would give a tree about 3000 levels deep.
    QVERIFY(refusedAt(chain) != std::string::npos);
    std::string blocks = "def f(n):\n";
    for (int i = 1; i < 200; ++i)
        blocks += std::string(std::size_t(i), ' ') + "if n:\n";
    blocks += std::string(200, ' ') + "return 1\n";
    // 199 ifs, each indented by one more space, with the return at 200 spaces: here the statements
    // nest and not the expressions.
    QVERIFY(refusedAt(blocks) != std::string::npos);
    // Words and lists: long ones stay flat, deep ones are held to a depth.
    std::string elements = "def f(n):\n    return [n";
    for (int i = 0; i < 5000; ++i)
        elements += ", [" + std::to_string(i) + "]";
    const auto list = read(elements + "]\n", &error);
    QVERIFY2(list, error.message.c_str());
    QCOMPARE(list->definitions[0].body->body[0].expression.operands.size(), std::size_t(5001));
    std::string indexes = "def f(n):\n    return n";
    for (int i = 0; i < 5000; ++i)
        indexes += "[0]";
    // Each [0] wraps what stands before it in another Index, so the row of brackets is as deep as
    // it is long, unlike the list above with its 5001 elements side by side.
    QVERIFY(refusedAt(indexes + "\n") != std::string::npos);
    QVERIFY(q(error.message).contains("tief"));
    QVERIFY(refusedAt("def f(n):\n    return " + std::string(5000, '[') + std::string(5000, ']') + "\n") != std::string::npos);
    std::string nested = "def f(n):\n    return n";
    // 21 is the length of "def f(n):\n    return ", so the expression behind it is wrapped anew in
    // each round: n becomes [x for x in n], then [x for x in [x for x in n]], up to 100 levels.
    for (int i = 0; i < 100; ++i)
        nested = nested.substr(0, 21) + "[x for x in " + nested.substr(21) + "]";
    QVERIFY(refusedAt(nested + "\n") != std::string::npos);
    const std::string escapes = "def f(n):\n    return '" + [] {
        std::string s;
        for (int i = 0; i < 10000; ++i)
            s += "\\n\\x41\\u00e4\\'";
        return s;
    }() + "'\n";
    const auto word = read(escapes, &error);
    QVERIFY2(word, error.message.c_str());
    // Each repetition decodes to a line break, an A, an ä and an apostrophe. In UTF-8 the ä takes
    // two bytes, so that is 5 bytes, and 10000 repetitions give 50000.
    QCOMPARE(word->definitions[0].body->body[0].expression.name.size(), std::size_t(10000 * 5));
    std::string changes = "def f(l):\n    r = []\n";
    for (int i = 0; i < 2000; ++i)
        changes += "    r.append(l[" + std::to_string(i) + "]); r[0] = r; s = r\n";
    // The list r is stored in itself and under a second name again and again, while each line also
    // changes it. The reader has to follow 2000 such lines and still come to the usual refusal for
    // a shared list.
    QVERIFY(refusedAt(changes) != std::string::npos);
    QVERIFY(q(error.message).contains("auch anderswo"));
    // Too long a text, invalid UTF-8 and a null byte.
    QCOMPARE(refusedAt("def f(n):\n    return n\n" + std::string(largestText, '#')), std::size_t(0));
    // The first line is 10 bytes and "    return " another 11, so the broken byte is at offset 21.
    // It announces a second byte, but "(" cannot continue a character.
    QCOMPARE(refusedAt(std::string("def f(n):\n    return \xC3(n)\n")), std::size_t(21));
    // The length 24 is given because a string built from the literal alone would end at the null
    // byte, which stands at offset 22, right behind the n.
    QCOMPARE(refusedAt(std::string("def f(n):\n    return n\0\n", 24)), std::size_t(22));
    // Many names and statements in one function read in reasonable time.
    std::string many = "def f(n):\n";
    for (int i = 0; i < 12000; ++i)
        many += "    v" + std::to_string(i) + " = n\n";
    many += "    return n\n";
    const auto wide = read(many, &error);
    QVERIFY2(wide, error.message.c_str());
    // 12000 assigned names and the parameter n make 12001 slots. Each new name has to be looked up
    // among those already known, so the cost of that lookup counts here.
    QCOMPARE(wide->definitions[0].variables.size(), std::size_t(12001));
    // Any bytes: a tree or a message placed in the text, never a crash.
    const std::string seed = "import turtle\nN = 3\ndef f(n, m):\n    \"\"\"d\"\"\"\n    if n <= 0 or not m: return 1\n"
                             "    elif n % 2 == 0:\n        a, b = n // 2, m ** 2\n        print(f\"{a} {b}\", sep='')\n"
                             "    for i in range(1, n, 2):\n        turtle.forward(i); turtle.right(90)\n"
                             "    while True:\n        break\n    return -f(n - 1, m) if m else 0\nprint(f(N, True))\n";
    std::uint32_t state = 12345;
    const auto next = [&] { return state = state * 1103515245u + 12345u, state >> 8; };
    // Besides ASCII it holds the two bytes of an ä as separate choices, so an edit may place one
    // alone and make the text invalid UTF-8. Braces are included too, unlike in the alphabet for
    // the comparison with python3.
    const std::string alphabet = " \t\n\\#:()[]{}'\"f=+-*/%<>,.;_0123456789abcdefnrtuxy\xC3\xA4";
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int k = 1 + int(next() % 4); k-- > 0;) {
            const std::size_t at = next() % (text.size() + 1);
            switch (next() % 3) {
            case 0: text.insert(at, 1, alphabet[next() % alphabet.size()]); break;
            // Removes one to three bytes; erase stops at the end of the text if fewer are left.
            case 1: if (at < text.size()) text.erase(at, 1 + next() % 3); break;
            default: if (at < text.size()) text[at] = alphabet[next() % alphabet.size()]; break;
            }
        }
        const auto p = read(text, &error);
        if (!p) {
            // The position may equal the text's length, for what is missing at the end, but must
            // not lie beyond it. Line and column in the message have to agree with the same
            // position. Whether a mutant was rightly read is not judged here, only that a refusal
            // is well formed.
            QVERIFY(error.position.byte <= text.size());
            QVERIFY(q(error.message).startsWith(QString("Zeile %1, Spalte %2: ").arg(error.position.line).arg(error.position.column)));
        }
    }
}

// Provides main() with a QCoreApplication and no window system, so the tests run without a
// display. The moc include must stay, because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSichtPython)
#include "tst_sicht_python.moc"
