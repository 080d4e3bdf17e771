#pragma once

// The Python reader's statements and module lines, split over python.cpp
// (function bodies), pythonmodule.cpp (the module's own lines) and
// pythonnames.cpp (names and calls resolved at the end). Private to the
// library.

#include "pythonlines.h"
#include "pythonread.h"

#include "quote.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace python {

using K = Expression::Kind;
using S = Statement::Kind;

// If statements nested in each other's else (elif chains) and blocks.
inline constexpr int deepestStatements = 500;

struct TurtleWord {
    std::string_view word;
    Command command;
    bool negated;
};
inline constexpr TurtleWord turtleWords[] = {
    {"forward", Command::Forward, false}, {"fd", Command::Forward, false},   {"back", Command::Forward, true},
    {"bk", Command::Forward, true},       {"backward", Command::Forward, true}, {"left", Command::Turn, false},
    {"lt", Command::Turn, false},         {"right", Command::Turn, true},    {"rt", Command::Turn, true},
    {"penup", Command::PenUp, false},     {"pu", Command::PenUp, false},     {"up", Command::PenUp, false},
    {"pendown", Command::PenDown, false}, {"pd", Command::PenDown, false},   {"down", Command::PenDown, false},
};
// What only sets up the turtle's window, ignored at module level.
inline constexpr std::string_view windowWords[] = {"speed", "done",  "mainloop", "hideturtle", "ht",    "showturtle",
                                                   "st",    "exitonclick", "bye", "tracer",   "update", "delay",
                                                   "setup", "title", "bgcolor",  "shape"};

inline const TurtleWord *turtleWord(std::string_view w)
{
    for (const TurtleWord &t : turtleWords)
        if (t.word == w)
            return &t;
    return nullptr;
}
inline bool windowWord(std::string_view w)
{
    return std::find(std::begin(windowWords), std::end(windowWords), w) != std::end(windowWords);
}

struct Pending {
    std::string name;
    std::size_t byte;
    std::size_t known; // definitions read before it
    std::size_t arguments;
};

class Python {
public:
    Python(std::string_view text, LogicalLines lines) : r(text, std::move(lines.blanked)), lines(std::move(lines.lines))
    {
        r.program.notation = Notation::Python;
    }

    Program read();

private:
    Reader r;
    std::vector<LogicalLine> lines;
    std::size_t i = 0; // the line being read
    Definition *d = nullptr;
    int loops = 0;
    // The module's own names.
    std::map<std::string, Expression> constants;
    std::map<std::string, std::size_t> variables;
    std::set<std::string> turtles;
    bool starImport = false;
    std::vector<Pending> pending;

    // ---- Small pieces ------------------------------------------------------

    std::size_t skip(std::size_t at, std::size_t end) const
    {
        while (at < end && (r.blanked[at] == ' ' || r.blanked[at] == '\t' || r.blanked[at] == '\f'))
            ++at;
        return at;
    }
    std::string_view word(std::size_t at, std::size_t end) const
    {
        return std::string_view(r.blanked).substr(at, wordLength(r.blanked, at, end));
    }
    bool at(std::size_t at, std::size_t end, std::string_view s) const
    {
        return at + s.size() <= end && std::string_view(r.blanked).substr(at, s.size()) == s;
    }
    [[noreturn]] void fail(const std::string &message, std::size_t byte) const { throw Problem{message, byte}; }
    std::string quoted(std::size_t from, std::size_t to) const
    {
        return quoteTyped(trimmed(std::string_view(r.blanked).substr(from, to - from)));
    }

    // A name where one must stand.
    std::string name(std::size_t &at, std::size_t end, const char *what);

    Statement make(S kind, std::size_t byte);

    // Where the statement ends: its line's end or a ";" before the next.
    std::size_t finish(std::size_t at, std::size_t end, std::size_t start, bool single);

    static std::size_t distance(const std::string &a, std::string_view b);

    // Past the ":" that ends a header begun at `start`.
    std::size_t colon(std::size_t start, std::size_t at, std::size_t end);

    // ---- Function bodies ---------------------------------------------------

    // The body after a header's ":" at `at`: on the same line, or the
    // lines indented below it.
    void body(std::size_t start, std::size_t at, int depth, int nesting, std::vector<Statement> &out);
    // Past the header line begun at `start`: the block indented below it must follow.
    void expectBlock(std::size_t start, int depth);

    void block(int depth, int nesting, std::vector<Statement> &out);

    void simpleStatements(std::size_t at, std::size_t end, std::vector<Statement> &out);

    void statement(int depth, int nesting, std::vector<Statement> &out);

    void loopElse(int depth);

    void ifStatement(int depth, int nesting, std::vector<Statement> &out);

    void forStatement(int depth, int nesting, std::vector<Statement> &out);

    // One simple statement from `start`; where the next one begins.
    std::size_t simple(std::size_t start, std::size_t end, std::vector<Statement> &out);

    std::optional<std::string> refusedKeyword(std::string_view w) const;

    std::size_t print(std::size_t start, std::size_t end, std::vector<Statement> &out);

    static constexpr std::pair<std::string_view, Operator> augmented[] = {
        {"+=", Operator::Add},       {"-=", Operator::Subtract}, {"*=", Operator::Multiply},
        {"//=", Operator::FloorDiv}, {"%=", Operator::FloorMod}, {"**=", Operator::Power},
        {"/=", Operator::Divide},
    };
    // A name, or an element r[i] of a name's list, before an "=".
    struct Target {
        std::string name;
        std::size_t byte;
        std::optional<Expression> element; // r[i]: an Index of a Local
        std::string written;
    };
    // A name, or r[i], where an assignment may begin; none (`at` unmoved) where not.
    std::optional<Target> target(std::size_t &at, std::size_t end);
    Statement setItem(const Target &t, Expression value, std::size_t byte);

    // The names before an "=" or an augmented assignment, if it is one.
    std::optional<std::size_t> assignment(std::size_t start, std::size_t end, std::vector<Statement> &out);

    std::size_t append(Expression call, std::size_t start, std::size_t at, std::size_t end,
                       std::vector<Statement> &out);

    // ---- Functions ---------------------------------------------------------

    void function();

    // ---- The module's own lines --------------------------------------------

    [[noreturn]] void moduleRefused(std::size_t byte) const;

    void moduleStatement(int depth);

    struct LoopValue {
        std::string name;
        std::string value;
    };

    void moduleBody(std::size_t start, std::size_t at, int depth, const std::optional<LoopValue> &loop);

    // for i in range(a, b): print(f(i)) — a call for each i, 20 at most.
    void moduleLoop(int depth);

    // A whole number, truth value, word or list of them, as a literal.
    std::optional<Expression> moduleLiteral(const Expression &e, const std::optional<LoopValue> &loop) const;
    static std::string callText(const Expression &literal);

    // f(3) at module level, alone, printed or assigned: one of the calls.
    bool moduleCall(const Expression &e, const std::optional<LoopValue> &loop);

    void moduleSimple(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop);

    std::size_t moduleOne(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop);

    // ---- Resolving names and calls, once everything is read ----------------

    struct Resolved {
        std::vector<std::optional<std::size_t>> slots; // by provisional index
    };

    void resolve();

    void checkCount(const std::string &name, std::size_t want, std::size_t given, std::size_t byte) const;


    void resolveStatement(Statement &s, const Resolved &slots);

    void resolveExpression(Expression &e, const Resolved &slots);

    void call(Expression &e);

    void action(Expression &e, const TurtleWord &word);
};

} // namespace python
