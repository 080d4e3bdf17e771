#pragma once

// Worksheets to hand out: tasks on one definition, drawn from a seed, each
// with its solution taken from the engine. The same seed gives the same
// sheet on every machine, so a teacher can print it again. The source is
// one of the six or an own definition; the sheet sees only SheetSource and
// Engine. No Qt in here.

#include "calls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct Program;
struct CallRequest;
enum class Arithmetic; // interpreter.h

enum class SheetWidth { Bits32, Bits64, Exact };

// What a worksheet needs of a definition.
struct SheetSource {
    std::string title;                   // "Fibonacci-Zahlen: Fib(n)"
    std::string name;                    // "Fib"
    std::vector<std::string> definition; // its lines as written
    std::vector<std::string> parameters; // "x", "n"
    SheetWidth width = SheetWidth::Exact;
    // The run of a call with these arguments; nullptr where it cannot run,
    // with `why` set.
    std::function<std::unique_ptr<Engine>(const std::vector<std::int64_t> &arguments, std::string *why)> run;
    // Arguments a task is drawn from, one range per parameter: small calls
    // a student can follow by hand, wider sets tried where the first gives
    // no task; and larger ones where values wrap (none in exact arithmetic).
    using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;
    std::vector<Ranges> small, large;
};

// One of the six, in the width the dialogs compute in.
SheetSource sheetSource(Function f);
// An own definition among `program`'s, computed in `arithmetic`. Where
// `call` (the lesson's call of it) gives a parameter a word or a list, its
// tasks take that word or list, or a shorter part of it, there: the
// parameter's argument is then the part's place among those parts.
SheetSource sheetSource(const Program &program, std::size_t definition, Arithmetic arithmetic,
                        const CallRequest *call = nullptr);

// A box of a call tree, in preorder: parent before children.
struct SheetBox {
    std::string call;  // "Fib(3)"
    std::string value; // "2"
    int parent = -1;   // index of its caller; -1 for the first call
    bool blank = false; // left empty on the student's sheet
};

struct SheetTask {
    enum Kind { Value, Tree, Count, Wrap, Definition };
    Kind kind = Value;
    std::vector<std::int64_t> arguments; // as the source's `run` takes them
    std::string call;                // "Fib(6)"
    std::string question;       // German sentences
    std::vector<SheetBox> tree; // Tree and Definition
    // Lines to fill in: "Fib(6) = " and "8" on the solution.
    struct Blank {
        std::string prompt;
        std::string solution;
    };
    std::vector<Blank> blanks;
};
constexpr int sheetKinds = 5;
// "Wert vorhersagen", …
const char *kindName(SheetTask::Kind kind);

struct Worksheet {
    std::string title;
    std::uint64_t seed = 1;              // printed, to make it again
    std::string name;                    // the definition's: "Fib"
    std::vector<std::string> definition; // shown on top; empty where a task asks for it
    std::string note;                    // said under the definition
    std::vector<SheetTask> tasks;
};

struct SheetRequest {
    std::string title;
    std::uint64_t seed = 1;
    int tasks = 5;
    std::vector<SheetTask::Kind> kinds{SheetTask::Value, SheetTask::Tree, SheetTask::Count, SheetTask::Wrap};
};

// A tree small enough to draw on a page.
constexpr std::uint64_t sheetTreeCalls = 15;

// Tasks of the kinds asked for, in turns; a kind that does not apply (no
// wrapping in exact arithmetic, no small call that ends) gives way to the
// next. Fewer tasks, or none, where too few calls fit.
Worksheet makeWorksheet(const SheetSource &source, const SheetRequest &request);

// Uniform in [0, n), the same on every standard library.
std::uint64_t below(std::mt19937_64 &random, std::uint64_t n);
