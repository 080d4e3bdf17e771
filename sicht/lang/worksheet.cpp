#include "worksheet.h"
#include "wide.h"

#include "exact.h"
#include "interpreter.h"
#include "texts.h"
#include "values.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

std::uint64_t below(std::mt19937_64 &random, std::uint64_t n)
{
    // Rejection keeps every value equally likely; the engine's output is
    // fixed by the standard, the library's distributions are not.
    const std::uint64_t top = std::mt19937_64::max() - std::mt19937_64::max() % n;
    for (;;) {
        const std::uint64_t r = random();
        if (r < top)
            return r % n;
    }
}

namespace {

std::int64_t drawIn(std::mt19937_64 &random, std::pair<std::int64_t, std::int64_t> range)
{
    const auto span = std::uint64_t(range.second) - std::uint64_t(range.first) + 1;
    return std::int64_t(std::uint64_t(range.first) + below(random, span));
}

std::vector<std::string> lines(const std::vector<DefinitionLine> &definition)
{
    std::vector<std::string> out;
    for (const DefinitionLine &line : definition)
        out.push_back(line.text);
    return out;
}

// The six's arguments where a student can follow them, and where their
// values wrap within a few calls of the first wrapping one.
void sixRanges(Function f, SheetSource &s)
{
    using R = std::pair<std::int64_t, std::int64_t>;
    switch (f) {
    case Function::NFR:
        s.small = {{R{1, 10}}};
        s.large = {{R{21, 25}}};
        break;
    case Function::Summe:
        s.small = {{R{1, 12}}};
        break;
    case Function::Quadratsumme:
        s.small = {{R{1, 10}}};
        break;
    case Function::Fib:
        s.small = {{R{2, 10}}};
        s.large = {{R{47, 55}}};
        break;
    case Function::Potenz:
        s.small = {{R{2, 5}, R{0, 6}}};
        s.large = {{R{2, 9}, R{10, 40}}};
        break;
    case Function::ggT:
        s.small = {{R{2, 60}, R{2, 60}}};
        break;
    }
}

// Small limits: a sheet tries many calls, and one that runs long is of no
// use on paper anyway.
Limits sheetLimits()
{
    Limits l;
    l.distinctCalls = 2'000;
    l.depth = 500;
    l.bytes = 64u << 20;
    l.numberBits = 4096;
    return l;
}

bool ends(const Engine &e)
{
    const Call root = e.root();
    return e.neverEnds().empty() && !e.failing() && e.valueText(root) && !e.calls(root).isInfinite();
}

std::uint64_t callsOf(const Engine &e)
{
    return e.calls(e.root()).small().value_or(~std::uint64_t(0));
}

// Every call of a small run, in preorder; with `only`, just the calls whose
// text begins so, each under its nearest caller among them. `whole` is
// cleared where a box leaves part of a long word or list out.
std::vector<SheetBox> boxes(const Engine &e, const std::string &only = {}, bool *whole = nullptr)
{
    std::vector<SheetBox> out;
    struct Item {
        Call call;
        int parent;
    };
    std::vector<Item> todo{{e.root(), -1}};
    while (!todo.empty()) {
        const Item at = todo.back();
        todo.pop_back();
        std::string text = e.text(at.call);
        int self = at.parent;
        if (out.empty() || text.compare(0, only.size(), only) == 0) {
            self = int(out.size());
            out.push_back({std::move(text), e.valueText(at.call).value_or("?"), at.parent, false});
            if (whole && e.shortened(at.call, true))
                *whole = false;
        }
        for (int k = e.children(at.call) - 1; k >= 0; --k)
            todo.push_back({e.child(at.call, k), self});
    }
    return out;
}

// The calls a tree with its helpers' calls left out is drawn from at most:
// merge sort of eight with its merging.
constexpr std::uint64_t sheetTreeWalked = 200;

// The tree a task draws: every call where few enough fit a page; else, where
// the calls of other definitions make it too large (merge sort's merging),
// those of `name` alone. None where neither fits.
std::optional<std::vector<SheetBox>> drawnTree(const Engine &e, const std::string &name)
{
    const std::uint64_t calls = callsOf(e);
    const auto height = e.height(e.root()).value_or(~std::uint64_t(0));
    bool whole = true;
    if (calls >= 3 && calls <= sheetTreeCalls && height <= 5) {
        std::vector<SheetBox> all = boxes(e, {}, &whole);
        return whole ? std::optional(std::move(all)) : std::nullopt;
    }
    if (calls <= sheetTreeCalls || calls > sheetTreeWalked)
        return std::nullopt;
    std::vector<SheetBox> own = boxes(e, name + "(", &whole);
    if (!whole)
        return std::nullopt;
    std::vector<int> depth(own.size(), 0);
    for (std::size_t i = 1; i < own.size(); ++i)
        depth[i] = depth[std::size_t(own[i].parent)] + 1;
    if (own.size() < 3 || own.size() > sheetTreeCalls || *std::max_element(depth.begin(), depth.end()) > 5)
        return std::nullopt;
    return own;
}

std::string largest(SheetWidth w)
{
    return groupedValue(w == SheetWidth::Bits32 ? INT32_MAX : INT64_MAX);
}

std::string smallest(SheetWidth w)
{
    // With a minus sign, not a hyphen, as printed.
    return "−" + grouped(w == SheetWidth::Bits32 ? std::uint64_t(1) << 31 : std::uint64_t(1) << 63);
}

std::string widthName(SheetWidth w)
{
    return w == SheetWidth::Bits32 ? texts::say("Worksheet", "32 Bit") : texts::say("Worksheet", "64 Bit");
}

class Maker
{
public:
    Maker(const SheetSource &source, std::uint64_t seed)
        : m_source(source)
        , m_random(seed)
    {
    }

    // A task of this kind on a call not used yet; false where none is found.
    bool add(SheetTask::Kind kind, std::vector<SheetTask> &tasks)
    {
        if (kind == SheetTask::Wrap && m_source.width == SheetWidth::Exact)
            return false;
        const auto &sets = kind == SheetTask::Wrap ? m_source.large : m_source.small;
        // Wrapping is looked for among fewer calls: large ones that stop at
        // a limit would use up the runs the other kinds need.
        const int tries = kind == SheetTask::Wrap ? 20 : std::max<int>(20, 60 / std::max<int>(1, int(sets.size())));
        for (const SheetSource::Ranges &ranges : sets) {
            if (ranges.size() != m_source.parameters.size())
                return false;
            for (const std::vector<std::int64_t> &arguments : candidates(ranges, tries))
                if (tried(kind, arguments, tasks))
                    return true;
        }
        return false;
    }

private:
    // Every call of a small set, in an order the seed shuffles, so none is
    // missed; of a larger set, `tries` drawn from it.
    std::vector<std::vector<std::int64_t>> candidates(const SheetSource::Ranges &ranges, int tries)
    {
        constexpr std::uint64_t allAtMost = 400;
        std::uint64_t all = 1;
        for (const auto &[low, high] : ranges)
            all = std::min(allAtMost + 1, all * (std::uint64_t(high) - std::uint64_t(low) + 1));
        std::vector<std::vector<std::int64_t>> out;
        if (all > allAtMost) {
            for (int i = 0; i < tries; ++i) {
                out.emplace_back();
                for (const auto &range : ranges)
                    out.back().push_back(drawIn(m_random, range));
            }
            return out;
        }
        out.emplace_back();
        for (const auto &[low, high] : ranges) {
            std::vector<std::vector<std::int64_t>> longer;
            for (const auto &head : out)
                for (std::int64_t v = low; v <= high; ++v) {
                    longer.push_back(head);
                    longer.back().push_back(v);
                }
            out = std::move(longer);
        }
        for (std::size_t i = out.size(); i > 1; --i)
            std::swap(out[i - 1], out[below(m_random, i)]);
        return out;
    }

    bool tried(SheetTask::Kind kind, const std::vector<std::int64_t> &arguments, std::vector<SheetTask> &tasks)
    {
        // A call is asked about once in each way; a tree shown whole
        // would answer the same tree to fill in.
        const int way = kind == SheetTask::Definition ? int(SheetTask::Tree) : int(kind);
        if (m_used.count({way, arguments}))
            return false;
        const Engine *run = runOf(arguments);
        // A call or answer on paper is whole: a student cannot work with
        // a list cut in the middle. A count shows no value.
        if (!run || run->shortened(run->root(), kind == SheetTask::Value) || !suits(kind, *run))
            return false;
        // Two calls whose first wrapping call is the same ask the same.
        if (kind == SheetTask::Wrap && !m_wrapping.insert(firstWrappingCall(*run)).second)
            return false;
        // A box to fill in must not stand filled in another tree; a box of
        // a call whose value another task asks for is left to fill in.
        m_shown.clear();
        m_asked.clear();
        for (const SheetTask &t : tasks) {
            for (const SheetBox &box : t.tree)
                if (!box.blank)
                    m_shown.insert(box.call);
            if (t.kind == SheetTask::Value)
                m_asked.insert(t.call);
        }
        SheetTask made = task(kind, arguments, *run);
        if (kind == SheetTask::Tree && std::count_if(made.tree.begin(), made.tree.end(), [](const SheetBox &b) {
                                           return b.blank;
                                       }) < 2)
            return false;
        if (std::any_of(tasks.begin(), tasks.end(), [&](const SheetTask &other) {
                return answers(other, made) || answers(made, other);
            }))
            return false;
        m_used.insert({way, arguments});
        tasks.push_back(std::move(made));
        return true;
    }

    // What `shown` prints gives away an answer `asked` wants: a box with
    // its value answers that value, any box the count of its calls (its
    // whole subtree stands below it), a filled box a blank one elsewhere.
    static bool answers(const SheetTask &shown, const SheetTask &asked)
    {
        const auto in = [&](const std::string &call, bool valueShown) {
            return std::any_of(shown.tree.begin(), shown.tree.end(), [&](const SheetBox &b) {
                return b.call == call && (!valueShown || !b.blank);
            });
        };
        switch (asked.kind) {
        case SheetTask::Value:
            return in(asked.call, true);
        case SheetTask::Count:
            return in(asked.call, false);
        case SheetTask::Tree:
            return std::any_of(asked.tree.begin(), asked.tree.end(),
                               [&](const SheetBox &b) { return b.blank && in(b.call, true); });
        default:
            return false;
        }
    }

    const Engine *runOf(const std::vector<std::int64_t> &arguments)
    {
        auto it = m_runs.find(arguments);
        if (it == m_runs.end()) {
            // A run that stops at a limit takes a moment; after so many the
            // sheet makes do with the calls it has.
            if (m_stopped == mostStopped)
                return nullptr;
            std::string why;
            std::unique_ptr<Engine> run = m_source.run ? m_source.run(arguments, &why) : nullptr;
            // Only runs that end are of use; the others are forgotten at once.
            if (!run || !ends(*run)) {
                run.reset();
                ++m_stopped;
            }
            it = m_runs.emplace(arguments, std::move(run)).first;
        }
        return it->second.get();
    }

    bool suits(SheetTask::Kind kind, const Engine &e) const
    {
        const std::uint64_t calls = callsOf(e);
        const auto height = e.height(e.root()).value_or(~std::uint64_t(0));
        switch (kind) {
        case SheetTask::Value:
            // A base case would be read off the definition.
            return calls >= 3 && calls <= 200 && !e.wraps(e.root());
        case SheetTask::Tree:
            return drawnTree(e, m_source.name).has_value();
        case SheetTask::Definition: {
            if (calls < 4 || calls > sheetTreeCalls || height > 5)
                return false;
            bool whole = true;
            boxes(e, {}, &whole);
            return whole;
        }
        case SheetTask::Count:
            return calls >= 4 && calls <= 2'000;
        case SheetTask::Wrap:
            return e.firstWrapping().has_value();
        }
        return false;
    }

    static Call firstWrappingCallOf(const Engine &e)
    {
        Call c = e.root();
        const Path way = *e.firstWrapping();
        for (const Path::Leg &leg : way.legs())
            c = e.descend(c, leg.child, leg.times);
        return c;
    }
    static std::string firstWrappingCall(const Engine &e) { return e.text(firstWrappingCallOf(e)); }

    SheetTask task(SheetTask::Kind kind, const std::vector<std::int64_t> &arguments, const Engine &e)
    {
        SheetTask t;
        t.kind = kind;
        t.arguments = arguments;
        const Call root = e.root();
        t.call = e.text(root);
        switch (kind) {
        case SheetTask::Value:
            t.question = texts::fill(texts::say("Worksheet", "Welchen Wert gibt %1 zurück?"), {t.call});
            t.blanks = {{t.call + " = ", *e.valueText(root)}};
            break;
        case SheetTask::Count:
            t.question = texts::fill(texts::say("Worksheet",
                                                "Wie viele Aufrufe macht die Berechnung von %1 insgesamt? "
                                                "Der erste Aufruf %1 zählt mit."),
                                     {t.call});
            t.blanks = {{texts::say("Worksheet", "Anzahl der Aufrufe: "), e.calls(root).text()}};
            break;
        case SheetTask::Tree: {
            t.tree = *drawnTree(e, m_source.name);
            t.question = std::uint64_t(t.tree.size()) == callsOf(e)
                ? texts::fill(texts::say("Worksheet",
                                         "Ergänze den Aufrufbaum von %1: Schreibe in jedes leere "
                                         "Kästchen den Aufruf und den Wert, den er zurückgibt."),
                              {t.call})
                : texts::fill(texts::say("Worksheet",
                                         "Ergänze den Aufrufbaum von %1. Er zeigt nur die Aufrufe von %2, "
                                         "nicht die der anderen Funktionen, die dabei aufgerufen werden. "
                                         "Schreibe in jedes leere Kästchen den Aufruf und den Wert, den er "
                                         "zurückgibt."),
                              {t.call, m_source.name});
            // About a third of the calls below the first, at least two; not
            // one filled in elsewhere on the sheet.
            std::vector<int> below1;
            for (int i = 1; i < int(t.tree.size()); ++i) {
                SheetBox &box = t.tree[std::size_t(i)];
                box.blank = m_asked.count(box.call) > 0;
                if (!m_shown.count(box.call) && !box.blank)
                    below1.push_back(i);
            }
            for (std::size_t i = below1.size(); i > 1; --i)
                std::swap(below1[i - 1], below1[below(m_random, i)]);
            const std::size_t blanks = std::max<std::size_t>(2, t.tree.size() / 3);
            for (std::size_t i = 0, made = std::size_t(std::count_if(t.tree.begin(), t.tree.end(),
                                                                      [](const SheetBox &b) { return b.blank; }));
                 made < blanks && i < below1.size(); ++i, ++made)
                t.tree[std::size_t(below1[i])].blank = true;
            break;
        }
        case SheetTask::Definition:
            t.question = texts::fill(texts::say("Worksheet",
                                                "Der Baum zeigt jeden Aufruf von %1 mit dem Wert, den er "
                                                "zurückgibt. Schreibe eine Definition von %2, die genau "
                                                "diese Aufrufe macht und diese Werte liefert."),
                                     {t.call, m_source.name});
            t.tree = boxes(e);
            for (const std::string &line : m_source.definition)
                t.blanks.push_back({"", line});
            break;
        case SheetTask::Wrap: {
            const Call c = firstWrappingCallOf(e);
            t.question = texts::fill(texts::say("Worksheet",
                                                "%1 rechnet mit %2: Ein Wert über %3 läuft über und wird "
                                                "falsch. Welcher Aufruf gibt bei der Berechnung von %4 "
                                                "als erster einen übergelaufenen Wert zurück? Gib auch "
                                                "seinen richtigen Wert an."),
                                     {m_source.name, widthName(m_source.width), largest(m_source.width), t.call});
            t.blanks = {{texts::say("Worksheet", "Erster übergelaufener Aufruf: "), e.text(c)},
                        {texts::say("Worksheet", "Sein richtiger Wert: "), e.trueValue(c)},
                        {texts::say("Worksheet", "Er gibt stattdessen zurück: "), e.valueText(c).value_or("")}};
            break;
        }
        }
        return t;
    }

    const SheetSource &m_source;
    std::mt19937_64 m_random;
    std::map<std::vector<std::int64_t>, std::unique_ptr<Engine>> m_runs;
    std::set<std::pair<int, std::vector<std::int64_t>>> m_used;
    std::set<std::string> m_wrapping;
    // Calls other tasks show filled in, and those whose value they ask for.
    std::set<std::string> m_shown, m_asked;
    static constexpr int mostStopped = 60;
    int m_stopped = 0;
};

} // namespace

const char *kindName(SheetTask::Kind kind)
{
    switch (kind) {
    case SheetTask::Value:
        return "Wert vorhersagen";
    case SheetTask::Tree:
        return "Aufrufbaum ergänzen";
    case SheetTask::Count:
        return "Aufrufe zählen";
    case SheetTask::Wrap:
        return "Ersten Überlauf finden";
    case SheetTask::Definition:
        return "Definition aus dem Baum finden";
    }
    return "";
}

SheetSource sheetSource(Function f)
{
    const FunctionInfo &fi = info(f);
    SheetSource s;
    s.title = fi.title;
    s.name = fi.name;
    s.definition = lines(definition(f));
    s.parameters = fi.arity == 2 ? std::vector<std::string>{std::string(1, fi.parameters[0]), "n"}
                                 : std::vector<std::string>{"n"};
    s.width = fi.bits == 32 ? SheetWidth::Bits32 : SheetWidth::Bits64;
    sixRanges(f, s);
    s.run = [f](const std::vector<std::int64_t> &arguments, std::string *) -> std::unique_ptr<Engine> {
        const auto at = [&](std::size_t i) { return i < arguments.size() ? std::int32_t(arguments[i]) : 0; };
        return std::make_unique<Run>(Input{f, at(0), at(1)});
    };
    return s;
}

namespace {

// What a task may give a parameter the lesson's call gives a word or a list:
// the word or list itself where it is short, then its parts of one element
// or character up, shortest first, each once. Those of a long one come from
// its beginning only: a student follows a dozen by hand, not more.
constexpr std::size_t longestPart = 12, partsFrom = 24;

std::size_t lengthOf(const Expression &e)
{
    return e.kind == Expression::Kind::Word ? interp::characters(e.name).size() : e.operands.size();
}

std::vector<Expression> partsOf(const Expression &whole)
{
    const bool word = whole.kind == Expression::Kind::Word;
    const std::u32string letters = word ? interp::characters(whole.name) : std::u32string();
    const std::size_t size = std::min(lengthOf(whole), partsFrom);
    std::vector<Expression> out;
    std::set<std::string> seen;
    if (lengthOf(whole) <= longestPart) {
        out.push_back(whole);
        seen.insert(expressionText(whole));
    }
    for (std::size_t length = 1; length <= std::min(size, longestPart); ++length)
        for (std::size_t from = 0; from + length <= size; ++from) {
            Expression part;
            part.kind = whole.kind;
            part.acts = false;
            if (word)
                part.name = interp::utf8(std::u32string_view(letters).substr(from, length));
            else
                part.operands.assign(whole.operands.begin() + std::ptrdiff_t(from),
                                     whole.operands.begin() + std::ptrdiff_t(from + length));
            if (seen.insert(expressionText(part)).second)
                out.push_back(std::move(part));
        }
    return out;
}

// How many of the parts, the whole and those at most `length` long, come
// first.
std::int64_t partsUpTo(const std::vector<Expression> &parts, std::size_t length)
{
    const auto at = std::find_if(parts.begin() + 1, parts.end(), [&](const Expression &e) { return lengthOf(e) > length; });
    return std::int64_t(at - parts.begin());
}

} // namespace

SheetSource sheetSource(const Program &program, std::size_t index, Arithmetic arithmetic, const CallRequest *lesson)
{
    const Definition &d = program.definitions.at(index);
    SheetSource s;
    s.title = texts::fill(texts::say("Worksheet", "Eigene Definition: %1"), {d.name});
    s.name = d.name;
    // Every definition, since one may call another.
    for (const Definition &each : program.definitions)
        s.definition.insert(s.definition.end(), each.lines.begin(), each.lines.end());
    s.parameters = d.parameters;
    s.width = arithmetic == Arithmetic::Exact   ? SheetWidth::Exact
              : arithmetic == Arithmetic::Bits32 ? SheetWidth::Bits32
                                                 : SheetWidth::Bits64;
    const std::size_t arity = d.parameters.size();
    // The parts a task may give each parameter the lesson gives a word or a list.
    std::vector<std::vector<Expression>> parts(arity);
    if (lesson && lesson->definition == index)
        for (std::size_t i = 0; i < arity && i < lesson->literals.size(); ++i)
            if (const auto &literal = lesson->literals[i];
                literal && (literal->kind == Expression::Kind::Word || literal->kind == Expression::Kind::List))
                parts[i] = partsOf(*literal);
    // Nothing is known of its numbers: small ones first, wider where those
    // make no calls worth asking about (quersumme(7)), and for wrapping
    // larger ones; the limits leave out what runs long. Words and lists go
    // from short parts to longer ones alike.
    const std::pair<std::int64_t, std::size_t> sets[] = {{8, 6}, {30, 9}, {1000, longestPart}, {99999, longestPart}};
    for (const auto &[most, length] : sets) {
        SheetSource::Ranges ranges(arity, {0, most});
        for (std::size_t i = 0; i < arity; ++i)
            if (!parts[i].empty())
                ranges[i] = {0, std::max<std::int64_t>(1, partsUpTo(parts[i], length)) - 1};
        if (std::find(s.small.begin(), s.small.end(), ranges) == s.small.end())
            s.small.push_back(std::move(ranges));
    }
    if (s.width != SheetWidth::Exact) {
        s.large.push_back(SheetSource::Ranges(arity, {1, 100}));
        for (std::size_t i = 0; i < arity; ++i)
            if (!parts[i].empty())
                s.large.back()[i] = {0, std::int64_t(parts[i].size()) - 1};
    }
    auto shared = std::make_shared<const Program>(program);
    s.run = [shared, index, arithmetic, parts = std::move(parts)](const std::vector<std::int64_t> &arguments,
                                                                  std::string *why) -> std::unique_ptr<Engine> {
        CallRequest call;
        call.definition = index;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::int64_t a = arguments[i];
            const bool part = i < parts.size() && !parts[i].empty();
            call.arguments.push_back(wide(std::int64_t(part ? 0 : a)));
            call.truths.push_back(false);
            if (part) {
                call.literals.resize(arguments.size());
                call.literals[i] = parts[i].at(std::size_t(a));
            }
        }
        auto interpreter = std::make_shared<Interpreter>(*shared, arithmetic, sheetLimits());
        const Outcome &outcome = interpreter->run(call);
        if (interpreter->distinctCalls() == 0) {
            if (why)
                *why = outcome.message;
            return nullptr;
        }
        return std::make_unique<InterpretedRun>(std::move(interpreter));
    };
    return s;
}

Worksheet makeWorksheet(const SheetSource &source, const SheetRequest &request)
{
    Worksheet sheet;
    sheet.title = request.title.empty() ? texts::fill(texts::say("Worksheet", "Arbeitsblatt: %1"), {source.title})
                                        : request.title;
    sheet.name = source.name;
    sheet.seed = request.seed;

    // The kinds asked for, each once, in an order the seed shuffles; a
    // definition to be found comes first, since the sheet then hides it.
    std::mt19937_64 order(request.seed ^ 0x5eedu);
    std::vector<SheetTask::Kind> kinds;
    for (const SheetTask::Kind k : request.kinds)
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end())
            kinds.push_back(k);
    for (std::size_t i = kinds.size(); i > 1; --i)
        std::swap(kinds[i - 1], kinds[below(order, i)]);
    const auto definition = std::find(kinds.begin(), kinds.end(), SheetTask::Definition);
    if (definition != kinds.end())
        std::rotate(kinds.begin(), definition, definition + 1);

    Maker maker(source, request.seed);
    std::vector<bool> spent(kinds.size(), false);
    std::size_t turn = 0;
    for (int i = 0; i < request.tasks && !kinds.empty(); ++i) {
        // The kind whose turn it is, or the next that still finds a call.
        bool added = false;
        for (std::size_t tried = 0; tried < kinds.size() && !added; ++tried, ++turn) {
            const std::size_t k = turn % kinds.size();
            // One definition to find is enough: the tree gives it away.
            if (spent[k] || (kinds[k] == SheetTask::Definition && i > 0))
                continue;
            added = maker.add(kinds[k], sheet.tasks);
            if (!added)
                spent[k] = true;
        }
        if (!added)
            break;
    }

    const bool hidden = !sheet.tasks.empty() && sheet.tasks.front().kind == SheetTask::Definition;
    if (hidden)
        sheet.note = texts::fill(
            texts::say("Worksheet", "Die Definition von %1 findest du in Aufgabe 1 selbst heraus."), {source.name});
    else
        sheet.definition = source.definition;
    if (source.width != SheetWidth::Exact && !hidden)
        sheet.note = texts::fill(texts::say("Worksheet", "%1 rechnet mit %2: ganze Zahlen von %3 bis %4."),
                                 {source.name, widthName(source.width), smallest(source.width), largest(source.width)});
    return sheet;
}
