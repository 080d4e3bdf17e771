/*
 * Measures how the number of calls of a user's own definition grows with its last argument n, and
 * packs the counts as series for a chart. callCosts takes the size of that argument, lets range
 * run the interpreter for rising n until a run fails or the budget is spent, and then builds the
 * series. The series hold functions that count again on demand, through the same count that range
 * uses. Cancelling through Progress ends the search without a result.
 */
#include "owncosts.h"
#include "wide.h"

#include "quote.h"
#include "texts.h"
#include "values.h"
#include "worksheet.h"

#include <memory>
#include <random>

namespace {

// What one run may cost, and all the runs that find a range together: the
// call's own, and the other definitions' beside it, all of them together.
constexpr std::uint64_t runBudget = 200'000, rangeBudget = 400'000;
// n runs from the smaller of 0 and the call's own to a little past the larger.
constexpr std::int64_t widest = 200, beyond = 20;

// plain and memo come from one and the same run, without and with a table of results; distinct is
// what that run is charged against the budget.
struct Counted {
    Count plain, memo;
    std::uint64_t distinct = 0;
};

// The same order on every machine and in every run: counts repeat.
constexpr std::uint64_t listSeed = 1;

// The word or list the call's last argument is, if it is one.
const Expression *sized(const CallRequest &call)
{
    // The last literal belongs to the last argument only if both vectors are equally long. They
    // must not both be empty, since back() would then be undefined; callCosts checks the arguments
    // before it calls this.
    if (call.literals.size() != call.arguments.size() || !call.literals.back())
        return nullptr;
    const Expression &e = *call.literals.back();
    return e.kind == Expression::Kind::Word || e.kind == Expression::Kind::List ? &e : nullptr;
}

bool cancelled(const Progress *progress)
{
    return progress && progress->cancel.load(std::memory_order_relaxed);
}

// None where the run does not return, or was cancelled.
std::optional<Counted> count(const Program &program, CallRequest call, std::int64_t n, Arithmetic arithmetic,
                             Progress *progress)
{
    // call is a copy, so its last argument can be replaced freely. lengthArgument gives nothing
    // when the argument is a number, and then n itself becomes the argument.
    if (auto argument = lengthArgument(call, n))
        call.literals.back() = std::move(argument);
    else
        call.arguments.back() = wide(std::int64_t(n));
    Limits limits;
    limits.distinctCalls = runBudget;
    limits.bytes = 256u << 20;
    auto interpreter = std::make_shared<Interpreter>(program, arithmetic, limits, progress);
    if (interpreter->run(call).kind != Outcome::Returned || cancelled(progress))
        return std::nullopt;
    // Both views read the one finished interpreter, so the program is not run a second time for
    // the memo count.
    const InterpretedRun plain(interpreter), memo(interpreter, true);
    return Counted{plain.calls(plain.root()), memo.calls(memo.root()), interpreter->distinctCalls()};
}

// The n upward, skipping those below that do not end, while runs end and
// the budget lasts; `spent` goes on from what earlier searches spent. None
// where cancelled: a range cut short is no range.
std::optional<std::pair<std::int64_t, std::int64_t>> range(const Program &program, const CallRequest &call,
                                                           Arithmetic arithmetic, std::int64_t own,
                                                           std::uint64_t &spent, Progress *progress)
{
    std::optional<std::int64_t> lowest;
    std::int64_t highest = 0;
    // For own = 6 this searches 0 to 26, for own = −5 it searches −5 to 20. For own = 1000 the end
    // is 200, so the call's own n can lie outside the range.
    const std::int64_t start = std::min<std::int64_t>(own, 0);
    const std::int64_t end = std::min(start + widest, std::max<std::int64_t>(own, 0) + beyond);
    for (std::int64_t n = start; n <= end && spent <= rangeBudget; ++n) {
        const auto c = count(program, call, n, arithmetic, progress);
        if (cancelled(progress))
            return std::nullopt;
        // A run that gives no count is charged the full runBudget. As the budget is tested before
        // each run, three such runs in a row are made: 0, 200 000 and 400 000 still pass, 600 000
        // does not.
        spent += c ? c->distinct : runBudget;
        if (c) {
            // The first n that returns is kept as the lower end. A later failure ends the loop, so
            // the range has no holes.
            lowest = lowest.value_or(n);
            highest = n;
        } else if (lowest)
            break;
    }
    if (!lowest)
        return std::nullopt;
    return std::pair{*lowest, highest};
}

// Operands are visited before the call itself, so a call nested in another's argument is listed
// first. Every branch of the expression is collected, whether or not a run would take it.
void collectCalls(const Expression &e, const Program &program, bool several, std::vector<std::string> &out)
{
    for (const Expression &o : e.operands)
        collectCalls(o, program, several, out);
    if (e.kind != Expression::Kind::Call)
        return;
    std::string text = several ? "A_" + program.definitions[e.index].name + "(" : std::string("A(");
    for (std::size_t i = 0; i < e.operands.size(); ++i)
        text += (i ? ", " : "") + expressionText(e.operands[i]);
    out.push_back(text + ")");
}

} // namespace

std::optional<Expression> lengthArgument(const CallRequest &call, std::int64_t n)
{
    const Expression *own = sized(call);
    if (!own || n < 0)
        return std::nullopt;
    Expression e;
    e.kind = own->kind;
    if (own->kind == Expression::Kind::Word) {
        e.name.assign(std::size_t(n), 'a');
        return e;
    }
    // Fisher–Yates on 1 … n, drawn afresh for each n from the one seed.
    std::vector<std::int64_t> numbers(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = std::int64_t(i) + 1;
    // The engine's sequence is fixed by the C++ standard, whereas std::shuffle and the standard
    // distributions may differ between libraries. below therefore has to give the same numbers
    // everywhere, from 0 to i − 1.
    std::mt19937_64 random(listSeed);
    for (std::size_t i = numbers.size(); i > 1; --i)
        std::swap(numbers[i - 1], numbers[below(random, i)]);
    for (const std::int64_t v : numbers) {
        Expression number;
        number.kind = Expression::Kind::Number;
        number.number = wide(v);
        number.acts = false;
        e.operands.push_back(std::move(number));
    }
    e.acts = false;
    return e;
}

// Writes one line per case, in which each call found becomes a summand and the closing 1 stands
// for the call itself. A case without calls gives "A(n) = 1", one with the calls X and Y gives
// "A(n) = X + Y + 1". With several definitions A carries the definition's name.
std::vector<std::string> callRecurrence(const Program &program, std::size_t definition)
{
    const Definition &d = program.definitions[definition];
    const bool several = program.definitions.size() > 1;
    std::string head = several ? "A_" + d.name + "(" : std::string("A(");
    for (std::size_t i = 0; i < d.parameters.size(); ++i)
        head += (i ? ", " : "") + d.parameters[i];
    head += ") = ";
    std::vector<std::string> lines;
    for (const Case &c : d.cases) {
        std::vector<std::string> calls;
        if (c.condition)
            collectCalls(*c.condition, program, several, calls);
        collectCalls(c.value, program, several, calls);
        std::string line = head;
        for (const std::string &call : calls)
            line += call + " + ";
        line += "1";
        line += c.condition ? " falls " + expressionText(*c.condition) : std::string(" sonst");
        lines.push_back(quoteTyped(line, 200));
    }
    return lines;
}

std::optional<CallCosts> callCosts(const Program &program, const CallRequest &call, Arithmetic arithmetic,
                                   Progress *progress)
{
    const Definition &d = program.definitions[call.definition];
    if (call.arguments.empty())
        return std::nullopt;
    // A word or list is measured by its length, a number by itself.
    const Expression *list = sized(call);
    // A truth value has no size to vary, and a number must fit 64 bits before int64Of may read it.
    if (!list && (call.truths.back() || !fitsInt64(call.arguments.back())))
        return std::nullopt;
    // A word's name.size() would count UTF-8 bytes, two for ä, hence the detour through
    // characters.
    const std::int64_t own = !list                                   ? int64Of(call.arguments.back())
                             : list->kind == Expression::Kind::Word ? std::int64_t(interp::characters(list->name).size())
                                                                     : std::int64_t(list->operands.size());
    // From −200 a search of at most 200 steps still reaches 0. The upper bound 2^40 keeps own +
    // beyond far from overflow.
    if (own < -widest || own > std::int64_t(1) << 40)
        return std::nullopt;
    std::uint64_t spent = 0;
    const auto span = range(program, call, arithmetic, own, spent, progress);
    if (!span)
        return std::nullopt;

    // "ack(2, n)", "sortiere(l)": the other arguments as in the call.
    const std::string varied = list ? quoteTyped(d.parameters.back(), 20) : std::string("n");
    std::string title = quoteTyped(d.name, 40) + "(";
    for (std::size_t i = 0; i + 1 < call.arguments.size(); ++i) {
        const bool literal = i < call.literals.size() && call.literals[i];
        title += (literal           ? quoteTyped(expressionText(*call.literals[i]), 30)
                  : call.truths[i] ? (call.arguments[i] != 0 ? "wahr" : "falsch")
                                    : call.arguments[i].get_str())
                 + ", ";
    }
    title += varied + ")";

    CallCosts costs;
    costs.title = title;
    const auto series = [&](const std::string &name, bool memo, std::size_t definition, std::int64_t lowest,
                            std::int64_t highest) {
        CallCountSeries s;
        s.name = name;
        s.recurrence = memo
            ? std::vector<std::string>{texts::say("OwnCosts",
                                                  "jeder verschiedene Aufruf einmal gerechnet, "
                                                  "jeder wiederholte einmal in der Tabelle nachgeschlagen")}
            : callRecurrence(program, definition);
        s.lowest = lowest;
        s.highest = highest;
        CallRequest request = call;
        request.definition = definition;
        // The function is called after callCosts has returned, so it holds copies of the program
        // and the request, not references. It counts from and to inclusively; an n without a
        // result gets an infinite count, which keeps the entries in step with n. After a cancel
        // the vector is shorter.
        s.calls = [program, request, arithmetic, memo](std::int64_t from, std::int64_t to, Progress *progress) {
            std::vector<Count> out;
            for (std::int64_t n = from; n <= to; ++n) {
                const auto c = count(program, request, n, arithmetic, progress);
                // The n cancelled is not counted, nor any after it.
                if (cancelled(progress))
                    break;
                out.push_back(c ? (memo ? c->memo : c->plain) : Count::infinite());
            }
            return out;
        };
        return s;
    };
    std::string rule;
    if (list) {
        costs.size = texts::fill(texts::say("OwnCosts", "n = Länge von %1"), {varied});
        // Brings the example into the range that was counted: with own = 1000 and a range of 0 to
        // 200 it shows 200. A list's range starts at 0 or later, so lengthArgument has a value to
        // dereference below.
        const std::int64_t example = std::clamp<std::int64_t>(own, span->first, span->second);
        rule = texts::fill(
            list->kind == Expression::Kind::Word
                ? texts::say("OwnCosts", "%1 ist für jedes n das Wort aus n-mal dem Buchstaben a; für n = %2: %3.")
                : texts::say("OwnCosts", "%1 ist für jedes n die Liste der Zahlen 1 bis n in fester "
                                         "Zufallsreihenfolge, bei jeder Zählung dieselbe; für n = %2: %3."),
            {varied, std::to_string(example), quoteTyped(expressionText(*lengthArgument(call, example)), 80)});
    }
    costs.series.push_back(series(title, false, call.definition, span->first, span->second));
    costs.series.push_back(series(texts::fill(texts::say("OwnCosts", "%1 mit Gedächtnis"), {title}), true,
                                  call.definition, span->first, span->second));
    // Another way to the same, where the text has one: the chart compares
    // them. All the others share one budget, however many the text has.
    std::uint64_t spentOnOthers = 0;
    // Only a definition with as many parameters can take the same arguments, and the first one
    // that yields a range is the only one added.
    for (std::size_t k = 0; k < program.definitions.size() && spentOnOthers <= rangeBudget; ++k) {
        const Definition &other = program.definitions[k];
        if (k == call.definition || other.parameters.size() != d.parameters.size())
            continue;
        CallRequest request = call;
        request.definition = k;
        if (const auto otherSpan = range(program, request, arithmetic, own, spentOnOthers, progress)) {
            costs.series.push_back(series(quoteTyped(other.name, 40) + (d.parameters.size() == 1 ? "(" : "(…, ") + varied + ")",
                                          false, k, otherSpan->first, otherSpan->second));
            break;
        }
        // range returns nothing both for a definition without results and after a cancel; only the
        // second ends the whole computation.
        if (cancelled(progress))
            return std::nullopt;
    }
    // Which list or word is counted comes first: the counts hold for it alone.
    costs.note = (rule.empty() ? std::string() : rule + "\n") + texts::say("OwnCosts",
                            "Gezählt wird, was der Interpreter zählt: jeder Aufruf einmal, auch die, deren "
                            "Bedingung einen Aufruf enthält. Eine geschlossene Form kennt das Programm für "
                            "eigene Definitionen nicht. n läuft, solange jede Rechnung endet und das Zählen "
                            "rasch geht.");
    // Chooses the section of the range shown first, at least ten steps where the range allows.
    // With a range of 0 to 26, own = 6 gives 0 to 10 and own = 15 gives 0 to 15.
    costs.from = std::max(span->first, std::min<std::int64_t>(own, 0));
    costs.to = std::min(span->second, std::max(own, costs.from + 10));
    return costs;
}
