// Definitions written out as text again, in the notation's own signs, so
// that what is shown reads back as the same definitions.

#include "notation.h"

int precedence(Operator op)
{
    switch (op) {
    case Operator::Or:
        return 1;
    case Operator::And:
        return 2;
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual:
        return 4;
    case Operator::Add:
    case Operator::Subtract:
        return 5;
    case Operator::Multiply:
    case Operator::Div:
    case Operator::Mod:
    case Operator::Divide:
        return 6;
    case Operator::Power:
        return 8;
    }
    return 0;
}

const char *operatorText(Operator op)
{
    static const char *const texts[] = {"+", "−", "·", "div", "mod", "^", "=", "≠", "<", "≤", ">", "≥", "und", "oder", "/"};
    return texts[std::size_t(op)];
}

const char *commandText(Command c)
{
    static const char *const texts[] = {"ziehe", "vor", "drehe", "hebe", "senke"};
    return texts[std::size_t(c)];
}

std::string programText(const Program &program)
{
    std::string out;
    for (const Definition &d : program.definitions) {
        out += d.name + "(";
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            out += (i ? ", " : "") + d.parameters[i];
        out += ")";
        for (const Case &c : d.cases)
            out += " = " + expressionText(c.value) + (c.condition ? " falls " + expressionText(*c.condition) : "")
                   + "\n";
    }
    return out;
}

std::string expressionText(const Expression &e)
{
    using K = Expression::Kind;
    const auto operand = [](const Expression &inner, int outer, bool right) {
        std::string text = expressionText(inner);
        if (inner.kind == K::Binary || inner.kind == K::Negate || inner.kind == K::Not) {
            const int p = inner.kind == K::Negate ? 7 : inner.kind == K::Not ? 3 : precedence(inner.op);
            // Powers group from the right, the others from the left.
            const bool power = inner.op == Operator::Power;
            if (p < outer || (p == outer && (right != power)))
                return "(" + text + ")";
        }
        return text;
    };
    switch (e.kind) {
    case K::Number:
        return e.number.get_str();
    case K::Fraction:
        return e.name;
    case K::Truth:
        return e.truth ? "wahr" : "falsch";
    case K::Parameter:
        return e.name;
    case K::Sequence: {
        std::string text;
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            text += (i ? " dann " : "") + expressionText(e.operands[i]);
        return text;
    }
    case K::Action:
        if (e.operands.empty())
            return e.name;
        [[fallthrough]];
    case K::Call:
    case K::Abs:
    case K::Min:
    case K::Max: {
        std::string text = e.name + "(";
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            text += (i ? ", " : "") + expressionText(e.operands[i]);
        return text + ")";
    }
    case K::Negate:
        return "−" + operand(e.operands[0], 7, true);
    case K::Not:
        return "nicht " + operand(e.operands[0], 3, true);
    case K::Binary: {
        std::string text = operand(e.operands[0], precedence(e.op), false);
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            text += std::string(" ") + operatorText(linkOperator(e, i)) + " "
                    + operand(e.operands[i], precedence(e.op), true);
        return text;
    }
    }
    return {};
}
