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
#include <string>
#include <string_view>
#include <vector>

namespace javareading {

using Node = tao::pegtl::parse_tree::node;
using reading::Problem;

// What javac types a value as; Text is a String, only ever printed.
enum class Type : std::uint8_t { Int, Long, Boolean, Big, Text, Void };

// 32 for int, 64 for long, else 0.
std::uint8_t bitsOf(Type t);
const char *typeName(Type t);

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

    explicit Reader(std::string_view t) : text(t), places(t) {}
    std::size_t byteOf(const Node &n) const;
    TextPosition at(const Node &n) const { return places(byteOf(n)); }
    std::string_view written(const Node &n) const; // a leaf's text
};

// The sentence for what Torvex does not take: what it is, then why.
std::string refused(const std::string &what);
// What is refused in more than one place: arrays, String values, input.
Problem noArrays(std::size_t byte);
Problem noText(std::size_t byte);
Problem noInput(std::size_t byte);
Problem incrementAlone(std::size_t byte);
// "„fak“ erwartet 1 Argument, nicht 2", "Die Variable „n“ gibt es hier schon".
Problem wrongCount(const std::string &name, std::size_t want, std::size_t got, std::size_t byte);
Problem defined(std::string_view name, std::size_t byte);
Problem unchangeable(std::string_view name, std::size_t byte);

// The type a type's node names; arrays, String, double and the like are
// refused with what they are.
Type typeOf(const Reader &r, const Node &type);

// An int or long literal as javac reads it (decimal, 0x, 0b, octal, "_",
// an L); `negated`: right after a unary minus, where 2147483648 may stand.
Expression literal(const Reader &r, const Node &integer, bool negated, Type *type);

// An expression with the type javac gives it.
struct Typed {
    Expression e;
    Type type = Type::Int;
    bool joined = false; // a string concatenation made here, to append to
};

// A method's body being read: its variables in scope, its loops.
struct Body {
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
    Typed call(const Node &n, const Node &name, const Node &arguments);
    Typed variable(const Node &n);
    Typed newObject(const Node &n);
    std::vector<Statement> part(const Node &n, bool *completes);
    void declaration(const Node &n, std::vector<Statement> &out);
    void statementExpression(const Node &n, std::vector<Statement> &out);
};

// A method's body read into its definition: slots, statements, types, acts.
void readBody(Reader &r, Definition &d, const Method &m, const Node &block);

// Whether `n` is System.out.println(…) or print(…): the method's name.
std::string_view printMethod(const Reader &r, const Node &n);

// The type a value must have to go where `to` is asked; refused as javac
// refuses it (no narrowing without a cast, no int for a BigInteger).
void convert(const Reader &r, Type from, Type to, std::size_t byte);

} // namespace javareading
