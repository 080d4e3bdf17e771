#pragma once

// What the Java reader's parts share: the parse tree PEGTL gives, the types
// javac gives expressions, the methods and constants known once the whole
// text is read. Private to the library.

#include "checks.h"
#include "notation.h"

#include <tao/pegtl.hpp>
#include <tao/pegtl/contrib/parse_tree.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace javareading {

using Node = tao::pegtl::parse_tree::node;
using reading::Problem;

// What javac types a value as; Text is a String, a Char one character of
// it (a word of one at run time). Chars is what s.toCharArray() gives, only
// to be run over by a for-each.
enum class Type : std::uint8_t {
    Int, Long, Boolean, Big, Text, Void, Char,
    IntArray, LongArray, BooleanArray, TextArray, Chars,
};

// 32 for int, 64 for long, else 0.
std::uint8_t bitsOf(Type t);
// The width of a parameter or result: an array's is its elements'.
std::uint8_t slotBits(Type t);
const char *typeName(Type t);
bool isArray(Type t);
Type elementOf(Type array);
std::optional<Type> arrayOf(Type element);

// Where a byte stands, in constant time: a text of many short nodes on one
// long line costs no more than a text of many lines.
class Places {
public:
    explicit Places(std::string_view text);
    TextPosition operator()(std::size_t byte) const;

private:
    std::vector<std::size_t> lineStarts;
    std::vector<std::uint32_t> characters, units; // before each byte
};

struct Method {
    std::size_t definition = 0;
    std::vector<Type> parameters;
    Type result = Type::Void;
};

struct Constant {
    Expression value; // a Number or a Truth
    Type type = Type::Int;
};

// The text, the methods and constants every body may use.
struct Reader {
    std::string_view text;
    Places places;
    Program program;
    std::map<std::string, Method> methods;
    std::map<std::string, Constant> constants;
    std::vector<std::string> classes;
    bool arraysImported = false; // import java.util.Arrays or java.util.*

    explicit Reader(std::string_view t) : text(t), places(t) {}
    std::size_t byteOf(const Node &n) const;
    TextPosition at(const Node &n) const { return places(byteOf(n)); }
    std::string_view written(const Node &n) const; // a leaf's text
};

// The sentence for what Torvex does not take: what it is, then why.
std::string refused(const std::string &what);
// What is refused in more than one place: arrays, String values, input.
Problem nested(std::size_t byte);
Problem charArithmetic(std::size_t byte);
Problem noInput(std::size_t byte);
Problem incrementAlone(std::size_t byte);
// "„fak“ erwartet 1 Argument, nicht 2", "Die Variable „n“ gibt es hier schon".
Problem wrongCount(const std::string &name, std::size_t want, std::size_t got, std::size_t byte);
Problem defined(std::string_view name, std::size_t byte);
Problem unchangeable(std::string_view name, std::size_t byte);

// The type a type's node names, with `dims` more pairs of brackets after
// the name (int a[]); arrays of arrays, double and the like are refused with
// what they are.
Type typeOf(const Reader &r, const Node &type, std::size_t dims = 0);

// A string literal's characters with Java's escapes undone, as UTF-8.
std::string unescaped(std::string_view quoted);
// A string or char literal's characters, refused where javac refuses them
// or where Java would count them otherwise than Torvex does.
std::string literalText(const Reader &r, const Node &literal);
std::size_t characters(std::string_view utf8);

// An int or long literal as javac reads it (decimal, 0x, 0b, octal, "_",
// an L); `negated`: right after a unary minus, where 2147483648 may stand.
Expression literal(const Reader &r, const Node &integer, bool negated, Type *type);

// An expression with the type javac gives it.
struct Typed {
    Expression e;
    Type type = Type::Int;
    bool joined = false; // a string concatenation made here, to append to
    bool fresh = false;  // an array made here, that no one else holds
    bool sign = false;   // String's compareTo: only its sign is Java's
};

// A method's body being read: its variables in scope, its loops.
struct Body {
    Body(Reader &reader, Definition &definition, const Method &method) : r(reader), d(definition), m(method) {}
    Reader &r;
    Definition &d;
    const Method &m;
    struct Visible {
        std::string name;
        std::size_t slot;
        Type type;
        bool fixed = false; // final, with its value given
    };
    std::vector<Visible> scope;
    std::vector<bool> loops; // of each loop around: a break leaves it
    // Which slots surely hold a value here, by javac's rules of definite
    // assignment (after a loop, what held before it).
    std::vector<bool> assigned;
    // Where each local array is first changed in place (a[i] = …), and
    // where it is first given an array someone else may hold: both at once
    // are refused when the body is read.
    std::map<std::size_t, std::size_t> changed, shared;
    std::set<std::size_t> copies; // where a.clone() reads a whole: a copy, no second name
    // i++ as an index (a[i++]): taken where a statement allows it, done
    // after it (++i before), the variable nowhere else in the statement.
    struct Increment {
        std::size_t slot;
        bool pre;
        Operator op;
        std::uint8_t bits;
        std::size_t byte;
    };
    std::vector<Increment> *increments = nullptr;
    // Slots of increments whose index a[i++] += x reads twice, as one.
    std::vector<std::size_t> echoes;

    // Expressions (javaexpressions.cpp).
    Typed value(const Node &n);
    Typed valueOf(const Node &n, Type wanted); // converted as an assignment does
    Typed condition(const Node &n);            // a boolean
    const Visible *visible(std::string_view name) const;
    void readable(const Visible &v, std::size_t byte) const; // refuses a read before any value

    // Statements (javastatements.cpp); each says whether it can complete
    // normally, by javac's rules of reachability.
    bool statement(const Node &n, std::vector<Statement> &out, bool alone);
    bool block(const Node &n, std::vector<Statement> &out);
    Statement make(Statement::Kind kind, std::size_t byte);

private:
    Typed choice(const Node &n);
    Typed logic(const Node &n);
    Typed comparisons(const Node &n);
    Typed arithmetic(const Node &n);
    Typed unary(const Node &n);
    Typed postfix(const Node &n);
    Typed staticMember(const Node &n, std::size_t *used);
    Typed bigMethod(Typed receiver, const Node &selector);
    Typed member(Typed receiver, const Node &selector);
    Typed textMethod(Typed receiver, const Node &selector);
    Typed arrayMember(Typed receiver, const Node &selector);
    Typed arrays(const Node &n, const std::string &name, const Node *arguments, std::size_t byte);
    Typed element(Typed sequence, const Node &index);
    Typed indexValue(const Node &n);
    Typed initializer(const Node &n, Type array);
    Typed newArray(const Node &n);
    Typed any(const Node &n);
    Typed call(const Node &n, const Node &name, const Node &arguments);
    Typed variable(const Node &n);
    Typed newObject(const Node &n);
    std::vector<Statement> part(const Node &n, bool *completes);
    void declaration(const Node &n, std::vector<Statement> &out);
    void statementExpression(const Node &n, std::vector<Statement> &out);
    void setItem(const Node &n, const Node &target, std::vector<Statement> &out);
    bool forEach(const Node &n, std::vector<Statement> &out);
    void withIncrements(const Node &n, std::vector<Statement> &out, bool declaring);
    void given(const Visible &v, std::size_t byte) const;
};

// Refuses an array changed in place (changed: slot and where) that may
// hold one the method was given (shared: slot and where it got it).
void checkInPlace(const Reader &r, const Definition &d, const Body &body);

// A method's body read into its definition: slots, statements, types, acts.
void readBody(Reader &r, Definition &d, const Method &m, const Node &block);

Expression node(Expression::Kind kind, const TextPosition &p);
// What an operand may not be anywhere: void.
void valueOnly(const Typed &t, std::size_t byte);

// A value printed or joined into a String as Java writes it; an array
// would print as its address.
void printable(const Typed &t, std::size_t byte);

// Whether `n` is System.out.println(…) or print(…): the method's name.
std::string_view printMethod(const Reader &r, const Node &n);

// The type a value must have to go where `to` is asked; refused as javac
// refuses it (no narrowing without a cast, no int for a BigInteger).
void convert(const Reader &r, Type from, Type to, std::size_t byte);

} // namespace javareading
