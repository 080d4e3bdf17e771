#pragma once

// The Python reader's state, shared by its statements and its expressions.
// Private to the library.

#include "checks.h"
#include "notation.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace python {

using reading::Problem;

// Places of byte offsets, counted from a mark every 256 bytes, so that
// many places in a long line cost no more than their number.
class Locator {
public:
    explicit Locator(std::string_view text);
    TextPosition at(std::size_t byte) const;

private:
    std::string_view text_;
    std::vector<TextPosition> marks_;
};

// A name a function's body uses, by order of first appearance; parameters
// first. Which are variables is known once the body is read, which are
// module constants once the module is.
struct Name {
    std::string name;
    bool assigned = false;
    std::size_t firstUse = 0;
    std::size_t firstAssign = 0;
    bool bound = false; // a comprehension's variable, in a slot of its own
};

// A list changed in place by a function's body, checked once the body is
// read: only a list the function made itself may change (pythonchanges.cpp).
struct Change {
    enum class Kind : std::uint8_t {
        Append,      // r.append(x) as a statement
        Extend,      // r += [x]
        SetItem,     // r[i] = x
        Method,      // r.sort(), r.pop(), …
        AppendValue, // r.append(x) inside an expression
    };
    Kind kind;
    std::string key;     // the name's key among the function's names
    std::string written; // "r.append(…)"
    std::string method;
    std::size_t byte;
};

struct Reader {
    Reader(std::string_view text, std::string blanked) : text(text), blanked(std::move(blanked)), locator(text) {}
    std::string_view text;
    std::string blanked;
    Locator locator;
    Program program;
    // Beside program.definitions: each one's names, its Locals' `index`
    // counting in these until resolved.
    std::vector<std::vector<Name>> names;
    // The function being read; none at module level, where names stay
    // unresolved for the module's own evaluation.
    std::vector<Name> *scope = nullptr;
    std::map<std::string, std::size_t> scopeIndex; // its names' places in it
    std::vector<Change> changes;                  // the function's, in order
    std::size_t parameters = 0;                   // the function's, the first names
    // The variables of the comprehensions being read, innermost last: a
    // name and the key of its own slot.
    std::vector<std::pair<std::string, std::string>> bound;

    TextPosition at(std::size_t byte) const { return locator.at(byte); }
    // The provisional slot of `name`, registered on its first appearance.
    std::size_t use(const std::string &name, std::size_t byte, bool assigned);
    // A comprehension's variable: a slot of its own under `key`.
    std::size_t bind(const std::string &key, const std::string &name, std::size_t byte);
    // The key a name stands under here: a comprehension's variable or itself.
    std::string keyOf(const std::string &name) const;
};

// The expression from `at` (blanks before it skipped) in the logical line
// ending at `end`; `at` moves past it and the blanks after it. Printed:
// texts allowed (literals, f-strings, str(…), texts joined by "+").
Expression readExpression(Reader &r, std::size_t &at, std::size_t end, bool printed = false);
// A call's parts read without resolving them, for print(…) and range(…).
struct CallParts {
    std::string callee;
    TextPosition position;
    std::vector<Expression> arguments;
    std::vector<std::pair<std::string, Expression>> keywords; // name=value
    std::vector<std::size_t> keywordBytes;
};
// print(…)'s or another call's parts, where the expression at `at` is a
// call; none (and `at` unmoved) where it is something else.
std::optional<CallParts> readCall(Reader &r, std::size_t &at, std::size_t end, bool printed);
// Only checks that an expression stands there, for what is ignored
// (annotations, the turtle window's settings).
void skipExpression(Reader &r, std::size_t &at, std::size_t end);

// Whether `name` is a Python identifier (no keyword).
bool isIdentifier(std::string_view name);
// The length of the identifier's characters at `at` (a keyword included).
std::size_t wordLength(std::string_view text, std::size_t at, std::size_t end);
// A construct outside what is taken, said as a sentence with the reason.
std::string refused(const std::string &what);
// What is wrong with the character at `byte` where reading stops, if it is
// one Python does not have there (−, ², ^, 3x, &&); none for others.
std::optional<std::string> characterProblem(std::string_view text, std::size_t byte);
// What a built-in function of Python is, where Torvex does not take it
// (input, open, len, …); none for others.
std::optional<std::string> builtin(std::string_view name);
// Whether a method of that name changes the list it is called on.
bool changesList(std::string_view method);
// A method of a word or list refused, named (s.upper(), l.count(x)).
std::string methodRefused(std::string_view method);
// Why `written` may not change the list the parameter `name` holds.
std::string givenChanged(const std::string &written, const std::string &name);
// Checks the function's changes of lists in place once its body is read.
void checkChanges(const Reader &r, const Definition &d);
// Whether the expression calls a function or acts (before resolving).
bool calls(const Expression &e);

} // namespace python
