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

// Which language a text is written in: the board's notation, or the subset
// of Python or Java a class writes its functions in (see python.h, java.h).
enum class Notation : std::uint8_t { Board, Python, Java };

enum class Operator : std::uint8_t {
    Add, Subtract, Multiply, Div, Mod, Power,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    And, Or,
    Divide,   // "/", exact: gives fractions
    FloorDiv, // Python's "//" and "%": toward minus infinity (div and mod,
    FloorMod, // and Java's "/" and "%", go toward zero)
    Compare,  // BigInteger's compareTo: −1, 0 or 1
    In,       // x in l: an element of a list, a part of a word
};

// What a built-in function of words and lists does (Expression::Builtin).
enum class Builtin : std::uint8_t {
    Length, // länge(x), len(x), s.length(), a.length
    First,  // erstes(l): l[0]
    Rest,   // rest(l): all but the first
    Last,   // letztes(l)
    Text,   // text(n), str(n): a value as a word
    Empty,  // s.isEmpty()
    Range,  // Python's range(start, stop, step), all three given: only as
            // what a comprehension runs over
    Filled, // Java's new int[n]: operands the value every element starts
            // with (0, false) and the count; a negative count stops the run
            // (NegativeArraySizeException)
};

// What a case does beside computing, in the order it does it.
enum class Command : std::uint8_t { Move, Forward, Turn, PenUp, PenDown };

struct Expression {
    enum class Kind : std::uint8_t {
        Number, Truth, Parameter, Call, Abs, Min, Max, Negate, Not, Binary,
        Fraction, // a number with a decimal point, its text in `name`
        Sequence, // parts joined by "dann"
        Action,   // ziehe, vor, drehe, hebe, senke
        // Of Python and Java:
        Local,    // a variable of a body of statements: `index` is its slot
        Choice,   // operands: condition, value if it holds, value if not
        Text,     // only where something is printed: a string literal (in
                  // `name`), or with operands the texts of them joined (an
                  // f-string, Java's "a " + n), numbers as the language writes them
        Narrow,   // Java's (int) or (long): its one operand wrapped to `bits`
        Nothing,  // Python's None, what a function without return gives
        // Words and lists, unchangeable values compared by content:
        Word,     // a word as written, its characters in `name` (UTF-8)
        List,     // a list display: its operands are the elements
        Index,    // operands: a word or list, the place (from 0)
        Slice,    // operands: a word or list, from, to (to excluded); a
                  // part left out (Python's l[1:]) is a Nothing
        Builtin,  // `builtin` applied to its operands
        Comprehension, // operands: the element, the list it runs over, and
                       // a condition if there is one; the variable is
                       // slot `index` of the definition's `variables`
    };
    Kind kind = Kind::Number;
    Operator op = Operator::Add;  // of a Binary
    Command command = Command::Move; // of an Action
    Builtin builtin = Builtin::Length; // of a Builtin
    bool truth = false;           // of a Truth
    std::size_t index = 0;        // a Parameter's place, a Call's definition
    std::string name;             // a Parameter's or Call's name as written;
                                  // of a Java BigInteger Binary its method
                                  // ("add"), drawn a.add(b); of a
                                  // Comprehension its variable; of a Java
                                  // Index, Slice or Builtin the method or
                                  // field as written ("charAt", "substring",
                                  // "length()", "length", "Arrays.copyOfRange"),
                                  // elsewhere empty or the function's name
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
    // Java: the width its int (32) or long (64) arithmetic wraps at, for a
    // Binary, Negate, Abs, a Number, a Narrow; 0 where the run's arithmetic
    // decides (the board, Python, BigInteger, boolean).
    std::uint8_t bits = 0;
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

// A statement of a Python or Java function's body.
struct Statement {
    enum class Kind : std::uint8_t {
        Block,    // `body`, in order
        Assign,   // slot `index` = expression; with `op`: slot op= expression
        If,       // if expression: `body`, else `otherwise` (elif: an If there)
        While,    // while expression: `body`, then `step` (Java for's update,
                  // also after continue)
        ForRange, // Python: for slot `index` in range(operands…): `body`;
                  // operands are start, stop, step as range has them
        ForEach,  // for slot `index` in expression (a list, a word's
                  // characters): `body`
        Return,   // expression; `hasValue` false: a bare return
        Print,    // operands printed, joined by `separator`, `ending` after
        Evaluate, // expression for what it does: a call, an action
        SetItem,  // slot `index`[operands[0]] = expression: an element of a
                  // list the function made itself (never one it was given)
        Break,
        Continue,
    };
    Kind kind = Kind::Block;
    std::optional<Operator> op;
    std::size_t index = 0;
    Expression expression;
    std::vector<Expression> operands;
    std::vector<Statement> body, otherwise, step;
    std::string separator = " ";
    std::string ending = "\n";
    bool hasValue = true;
    // Java: an Assign's variable's width (32 int, 64 long): x += e computes
    // in the wider of it and e's, then wraps to it as Java's compound
    // assignment does. 0 elsewhere.
    std::uint8_t bits = 0;
    // Its number in the definition's `statements`: a call that stops in it,
    // or returns by it, "takes" it, as a board definition takes a case.
    std::uint16_t number = 0;
    TextPosition position;
    // It or a part calls or acts (as Expression::acts), set when read.
    bool acts = true;
};

struct Definition {
    std::string name;
    std::vector<std::string> parameters;
    std::vector<Case> cases;
    TextPosition position;
    // The lines it spans, as written, for showing which case a call takes.
    int firstLine = 1;
    std::vector<std::string> lines;
    // Python and Java: a body of statements in place of cases (which stay
    // empty). Its variables are slots, the parameters first (so slot i <
    // parameters.size() is parameter i), then locals in order of first use;
    // `variables` names them. `statements` lists where each statement stands,
    // by its number, for the line a call takes.
    std::optional<Statement> body;
    std::vector<std::string> variables;
    std::vector<TextPosition> statements;
    // Java: each parameter's width (32 int, 64 long, 0 BigInteger or
    // boolean) and the result's; empty elsewhere.
    std::vector<std::uint8_t> parameterBits;
    std::uint8_t resultBits = 0;
};

struct Program {
    std::vector<Definition> definitions;
    // What its actions make: nothing, moves of towers, or a drawing.
    enum class Picture : std::uint8_t { None, Towers, Turtle };
    Picture picture = Picture::None;
    Notation notation = Notation::Board;
    // Python and Java: some function prints (the window shows its output).
    bool prints = false;
    // The calls the text itself makes, in order, as the call field takes
    // them: Python's module-level lines (print(fib(10)): "fib(10)"), the
    // calls in Java's main. Each names a definition with whole numbers or
    // truth values as arguments.
    std::vector<std::string> calls;
    std::optional<std::size_t> find(std::string_view name) const;
};

// The largest text read, and how deep parentheses and calls may nest.
constexpr std::size_t largestText = 256 * 1024;
constexpr int deepestNesting = 64;

// The definitions in `text`, checked: every name known, every call with as
// many arguments as its definition has parameters. None, with `error` set,
// where the text is wrong.
std::optional<Program> parseProgram(std::string_view text, TextError *error);
// The text read in the notation given (Board as above, Python, Java).
std::optional<Program> parseProgram(std::string_view text, Notation notation, TextError *error);
// The notation a pasted text is written in: Python where a line begins
// "def name(…):", Java where a method is declared "static … name(…) {",
// else the board's.
Notation recognisedNotation(std::string_view text);
// "Tafel", "Python", "Java"; and back, none for another word.
const char *notationName(Notation n);
std::optional<Notation> notationNamed(std::string_view name);

// A call as typed in the field beside the editor: "ack(2, 3)", arguments
// whole numbers (or wahr/falsch; in Python True/False, in Java true/false
// and 5L). Positions count within `text`.
struct CallRequest {
    std::size_t definition = 0;
    std::vector<mpz_class> arguments; // truth values as 1 and 0
    std::vector<bool> truths;         // which arguments are truth values
    // Of an argument that is a word or a list, its literal (a Word, or a
    // List of literals), with 0 in `arguments`; none for the others. Empty
    // where no argument is one.
    std::vector<std::optional<Expression>> literals;
};
std::optional<CallRequest> parseCall(const Program &program, std::string_view text, TextError *error);

// The definitions as text again, a case a line, the conditions after
// "falls": read back, the same definitions.
std::string programText(const Program &program);
// An expression as text again, in the notation's own signs ("n − 1";
// Python "n - 1", Java "n.subtract(BigInteger.ONE)").
std::string expressionText(const Expression &e, Notation n = Notation::Board);
// A built-in function's name as the notation writes it: länge, len, length().
std::string builtinText(Builtin b, Notation n);
// A word in quotes as the notation writes it: "otto"; Python 'otto'.
std::string quotedWord(std::string_view word, Notation n);
// A List, Index, Slice, Builtin or Comprehension written with its parts
// already written: [a, b], w[i], teil(w, i, j), länge(l), s.length().
std::string sequenceText(const Expression &e, const std::vector<std::string> &parts, Notation n);
// Binding strength of an operator, for parentheses: higher binds tighter.
int precedence(Operator op);
// "−", "div", "und"; Python "-", "//", "and"; Java "-", "/", "&&".
const char *operatorText(Operator op, Notation n = Notation::Board);
// "ziehe", "vor", …
const char *commandText(Command c);
