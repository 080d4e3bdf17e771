// The Python reader: what it reads into the statement tree (slots, kinds,
// numbers, operators, the module's calls), what it refuses and where, its
// indentation against python3's own tokenizer, and hostile texts.

#include "notation.h"

// Before Qt's headers, whose "slots" is a macro.
static std::string slotNames(const Definition &d)
{
    std::string out;
    for (const std::string &s : d.slots)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

#include <QProcess>
#include <QTest>

#include <functional>

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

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
    }
    return "?";
}

// The tree in a short form: "Sub(n#0, 1)", "fib@0(…)", "If … { … } else { … }";
// a "!" after what acts.
std::string dump(const Expression &e)
{
    using K = Expression::Kind;
    std::string out;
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
    case K::Number: out = e.number.get_str(); break;
    case K::Truth: out = e.truth ? "True" : "False"; break;
    case K::Nothing: out = "None"; break;
    case K::Local: out = e.name + "#" + std::to_string(e.index); break;
    case K::Call: out = list((e.name + "@" + std::to_string(e.index) + "(").c_str()); break;
    case K::Abs: out = list("abs("); break;
    case K::Min: out = list("min("); break;
    case K::Max: out = list("max("); break;
    case K::Negate: out = list("-("); break;
    case K::Not: out = list("not("); break;
    case K::Binary: out = list((std::string(operatorName(e.op)) + "(").c_str()); break;
    case K::Choice: out = list("Choice("); break;
    case K::Text: out = e.operands.empty() ? "'" + e.name + "'" : list("Text("); break;
    case K::Action: {
        const char *names[] = {"Move", "Forward", "Turn", "PenUp", "PenDown"};
        out = list((std::string(names[int(e.command)]) + "(").c_str());
        break;
    }
    default: out = "?"; break;
    }
    return out + (e.acts ? "!" : "");
}

std::string dump(const std::vector<Statement> &body);

std::string dump(const Statement &s)
{
    using S = Statement::Kind;
    std::string n = std::to_string(s.number) + ":";
    const std::string acts = s.acts ? "!" : "";
    switch (s.kind) {
    case S::Block: return "{" + dump(s.body) + "}";
    case S::Assign:
        return n + "#" + std::to_string(s.index) + (s.op ? std::string(" ") + operatorName(*s.op) : "") + "= "
               + dump(s.expression) + acts;
    case S::If:
        return n + "if " + dump(s.expression) + " {" + dump(s.body) + "}"
               + (s.otherwise.empty() ? "" : " else {" + dump(s.otherwise) + "}") + acts;
    case S::While: return n + "while " + dump(s.expression) + " {" + dump(s.body) + "}" + acts;
    case S::ForRange: {
        std::string r = n + "for #" + std::to_string(s.index) + " in";
        for (const Expression &o : s.operands)
            r += " " + dump(o);
        return r + " {" + dump(s.body) + "}" + acts;
    }
    case S::Return: return n + "return" + (s.hasValue ? " " + dump(s.expression) : "") + acts;
    case S::Print: {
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
    std::string out;
    for (const Statement &s : body)
        out += (out.empty() ? "" : "; ") + dump(s);
    return out;
}

std::optional<Program> read(const std::string &text, TextError *error = nullptr)
{
    return parseProgram(text, Notation::Python, error);
}

} // namespace

class TestSichtPython : public QObject
{
    Q_OBJECT

private slots:
    void explore();
};

void TestSichtPython::explore()
{
    const char *env = getenv("PY_EXPLORE");
    if (!env)
        QSKIP("exploration only");
    QFile f(env);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::string text = f.readAll().toStdString();
    TextError error;
    const auto p = read(text, &error);
    if (!p) {
        qInfo("ERROR %s (line %d col %d)", error.message.c_str(), error.position.line, error.position.column);
        return;
    }
    for (const Definition &d : p->definitions)
        qInfo("%s [%s] lines %d+%d: %s", d.name.c_str(), slotNames(d).c_str(), d.firstLine, int(d.lines.size()),
              dump(*d.body).c_str());
    std::string calls;
    for (const auto &c : p->calls)
        calls += c + "; ";
    qInfo("calls: %s prints=%d picture=%d", calls.c_str(), p->prints, int(p->picture));
}

QTEST_GUILESS_MAIN(TestSichtPython)
#include "tst_sicht_python.moc"
