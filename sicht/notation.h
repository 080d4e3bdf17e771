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

enum class Operator : std::uint8_t {
    Add, Subtract, Multiply, Div, Mod, Power,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    And, Or,
};

struct Expression {
    enum class Kind : std::uint8_t { Number, Truth, Parameter, Call, Abs, Min, Max, Negate, Not, Binary };
    Kind kind = Kind::Number;
    Operator op = Operator::Add;  // of a Binary
    bool truth = false;           // of a Truth
    std::size_t index = 0;        // a Parameter's place, a Call's definition
    std::string name;             // a Parameter's or Call's name as written
    mpz_class number;             // of a Number
    std::vector<Expression> operands;
    TextPosition position;        // where it starts; of a Binary its operator
};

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

// An expression as text again, in the notation's own signs ("n − 1").
std::string expressionText(const Expression &e);
// Binding strength of an operator, for parentheses: higher binds tighter.
int precedence(Operator op);
const char *operatorText(Operator op);
