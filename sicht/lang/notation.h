#pragma once

// Own recursive definitions as a teacher writes them on the board:
//
//     ack(m, n) = n + 1                       falls m = 0
//               = ack(m − 1, 1)               falls n = 0
//               = ack(m − 1, ack(m, n − 1))   sonst
//
// read into a tree the interpreter evaluates. Every error is a German
// message with the place it refers to, so an editor can mark it. No Qt in
// here.
//
// A case may also move the towers or draw, as the board shows it, its parts
// in order joined by "dann" (";" already separates cases):
//
//     hanoi(n, von, nach, über) = 0 falls n = 0
//         = hanoi(n − 1, von, über, nach) dann ziehe(von, nach) dann hanoi(n − 1, über, nach, von)
//     koch(n, l) = vor(l) falls n = 0
//         = koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) dann drehe(−120)
//           dann koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) sonst
//
// - ziehe(von, nach) moves the top disc from peg `von` to peg `nach`
//   (pegs 1 to 8); vor(länge) goes forward, drawing while the pen is down;
//   drehe(winkel) turns left by degrees; hebe and senke lift and lower the
//   pen. A text either moves towers or draws, not both.
// - A case with "dann" is worth the sum of its parts, ziehe and vor worth 1,
//   the others 0: hanoi above counts its moves, koch its strokes.
// - Numbers may have a decimal point (0.5) and "/" divides exactly (l / 3),
//   so lengths and angles are exact fractions; both only when computing
//   exactly, never in a fixed width. div and mod stay whole.
// A definition without these reads and runs exactly as before.

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place in the text: line and column count from 1, the column in
// characters; the offsets count from 0, in bytes and in UTF-16 units (what
// a text editor's cursor counts).
struct TextPosition {
    int line = 1;
    int column = 1;
    std::size_t byte = 0;
    std::size_t utf16 = 0;
    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

struct TextError {
    std::string message; // "Zeile 3, Spalte 12: „)“ erwartet"
    TextPosition position;
};

// A message at its place in the text: "Zeile 3, Spalte 12: „)“ erwartet".
std::string where(const TextPosition &p, const std::string &message);

enum class Operator : std::uint8_t {
    Add, Subtract, Multiply, Div, Mod, Power,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    And, Or,
    Divide, // "/", exact: gives fractions
};

// What a case does beside computing, in the order it does it.
enum class Command : std::uint8_t { Move, Forward, Turn, PenUp, PenDown };

struct Expression {
    enum class Kind : std::uint8_t {
        Number, Truth, Parameter, Call, Abs, Min, Max, Negate, Not, Binary,
        Fraction, // a number with a decimal point, its text in `name`
        Sequence, // parts joined by "dann"
        Action,   // ziehe, vor, drehe, hebe, senke
    };
    Kind kind = Kind::Number;
    Operator op = Operator::Add;  // of a Binary
    Command command = Command::Move; // of an Action
    bool truth = false;           // of a Truth
    std::size_t index = 0;        // a Parameter's place, a Call's definition
    std::string name;             // a Parameter's or Call's name as written
    mpz_class number;             // of a Number
    mpq_class fraction;           // of a Fraction
    std::vector<Expression> operands;
    TextPosition position;        // where it starts; of a Binary its operator
    // A Binary of more than two operands is a run of operators of one
    // precedence, read from the left (1 + 2 − 3): the operator before
    // operands[i], i ≥ 2, with its place, is chain[i − 2]. Kept flat, so
    // that a long run does not make the tree deep.
    std::vector<std::pair<Operator, TextPosition>> chain;
    // It or a part of it calls or acts: a replay that only lists children
    // and actions must look at it. Set when the text is checked.
    bool acts = true;
};

// The operator before operands[i] of a Binary, i ≥ 1, and where it stands.
inline Operator linkOperator(const Expression &e, std::size_t i)
{
    return i < 2 ? e.op : e.chain[i - 2].first;
}
inline const TextPosition &linkPosition(const Expression &e, std::size_t i)
{
    return i < 2 ? e.position : e.chain[i - 2].second;
}

struct Case {
    Expression value;
    std::optional<Expression> condition; // none: "sonst" or no condition
    TextPosition position;               // of its value
};

struct Definition {
    std::string name;
    std::vector<std::string> parameters;
    std::vector<Case> cases;
    TextPosition position;
    // The lines it spans, as written, for showing which case a call takes.
    int firstLine = 1;
    std::vector<std::string> lines;
};

struct Program {
    std::vector<Definition> definitions;
    // What its actions make: nothing, moves of towers, or a drawing.
    enum class Picture : std::uint8_t { None, Towers, Turtle };
    Picture picture = Picture::None;
    std::optional<std::size_t> find(std::string_view name) const;
};

// The largest text read, and how deep parentheses and calls may nest.
constexpr std::size_t largestText = 256 * 1024;
constexpr int deepestNesting = 64;

// The definitions in `text`, checked: every name known, every call with as
// many arguments as its definition has parameters. None, with `error` set,
// where the text is wrong.
std::optional<Program> parseProgram(std::string_view text, TextError *error);

// A call as typed in the field beside the editor: "ack(2, 3)", arguments
// whole numbers (or wahr/falsch). Positions count within `text`.
struct CallRequest {
    std::size_t definition = 0;
    std::vector<mpz_class> arguments; // truth values as 1 and 0
    std::vector<bool> truths;         // which arguments are truth values
};
std::optional<CallRequest> parseCall(const Program &program, std::string_view text, TextError *error);

// The definitions as text again, a case a line, the conditions after
// "falls": read back, the same definitions.
std::string programText(const Program &program);
// An expression as text again, in the notation's own signs ("n − 1").
std::string expressionText(const Expression &e);
// Binding strength of an operator, for parentheses: higher binds tighter.
int precedence(Operator op);
const char *operatorText(Operator op);
// "ziehe", "vor", …
const char *commandText(Command c);
