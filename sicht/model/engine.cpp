/*
 * Stores a way down a call tree as runs of equal steps and reads such ways from typed text. Path
 * keeps its runs merged, so comparing, cutting and looking up go run by run and cost by the number
 * of turns, not the depth. Engine::parseWay splits the text with wayTokens, then walks down from
 * root(), matching each typed call against the texts of the children and pushing the step it
 * found.
 */
#include "engine.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>

void Path::push(int child, std::uint64_t times)
{
    // An empty leg would make two equal ways differ, because the defaulted == compares the legs
    // themselves.
    if (times == 0)
        return;
    // Neighbouring legs never name the same child: push(0, 3), push(0, 2), push(1) leaves 0 five
    // times, then 1 once, at depth 6.
    if (!m_legs.empty() && m_legs.back().child == child)
        m_legs.back().times += times;
    else
        m_legs.push_back({child, times});
    m_depth += times;
}

int Path::pop()
{
    // Needs a depth of at least 1. The child is read first because its leg may be removed next.
    const int child = m_legs.back().child;
    if (--m_legs.back().times == 0)
        m_legs.pop_back();
    --m_depth;
    return child;
}

int Path::at(std::uint64_t d) const
{
    for (const Leg &leg : m_legs) {
        if (d < leg.times)
            return leg.child;
        // d becomes relative to the next leg: with 0 five times, then 1 once, at(5) leaves d = 0
        // and answers 1.
        d -= leg.times;
    }
    // Past the end the answer is 0, which looks like a first child, so check depth() beforehand.
    return 0;
}

Path Path::first(std::uint64_t d) const
{
    Path p;
    for (const Leg &leg : m_legs) {
        if (p.m_depth >= d)
            break;
        // The last leg is cut to what is left of d; a d beyond the end gives the whole way.
        p.push(leg.child, std::min(leg.times, d - p.m_depth));
    }
    return p;
}

bool operator<(const Path &a, const Path &b)
{
    // Level by level, a leg at a time.
    std::size_t i = 0, j = 0;
    std::uint64_t usedA = 0, usedB = 0;
    while (i < a.m_legs.size() && j < b.m_legs.size()) {
        const Path::Leg &x = a.m_legs[i], &y = b.m_legs[j];
        if (x.child != y.child)
            return x.child < y.child;
        // Legs of the two ways may end at different levels, so only the stretch both still share
        // is skipped. For 0 three times then 1, against 0 five times, that is 3, and then 1 meets
        // 0.
        const std::uint64_t step = std::min(x.times - usedA, y.times - usedB);
        usedA += step;
        usedB += step;
        if (usedA == x.times)
            ++i, usedA = 0;
        if (usedB == y.times)
            ++j, usedB = 0;
    }
    return a.m_depth < b.m_depth; // a caller comes before its calls
}

std::vector<std::string> wayTokens(const std::string &text)
{
    // Each arrow searched for once from where the last token ended: a way
    // of a hundred thousand calls is read in one pass.
    std::vector<std::string> tokens;
    const std::string_view all = text;
    std::size_t from = 0, nextArrow = all.find("→"), nextAscii = all.find("->");
    for (;;) {
        // A found position stays valid until the scan passes it; npos means no further search for
        // that arrow.
        if (nextArrow != std::string_view::npos && nextArrow < from)
            nextArrow = all.find("→", from);
        if (nextAscii != std::string_view::npos && nextAscii < from)
            nextAscii = all.find("->", from);
        // npos is the largest value, so a missing arrow loses to one that was found.
        const bool ascii = nextAscii < nextArrow;
        const std::size_t cut = ascii ? nextAscii : nextArrow;
        tokens.push_back(std::string(trimmed(all.substr(from, cut == std::string_view::npos ? all.npos : cut - from))));
        if (cut == std::string_view::npos)
            break;
        from = cut + (ascii ? 2 : std::string_view("→").size());
    }
    return tokens;
}

namespace {

// A call's text without blanks, for comparing what was typed.
std::string squeezed(const std::string &s)
{
    std::string out;
    // isspace needs an unsigned char value; bytes of "…" or umlauts may be negative as plain char.
    for (const char ch : s)
        if (!std::isspace((unsigned char)ch))
            out += ch;
    return out;
}

} // namespace

std::optional<Path> Engine::parseWay(const std::string &text, std::string *error) const
{
    const auto fail = [&](const std::string &why) -> std::optional<Path> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const std::vector<std::string> tokens = wayTokens(text);
    const Call top = root();
    // wayTokens gives at least one token, even for empty text, so tokens[0] exists.
    if (tokens.size() == 1 && tokens[0].empty())
        return fail(texts::fill(texts::say("Walk", "Gib einen Weg ein, Aufrufe mit → dazwischen, etwa „%1“."),
                                {this->text(top) + " → …"}));
    if (squeezed(tokens[0]) != squeezed(this->text(top)))
        return fail(texts::fill(texts::say("Walk", "Der Weg beginnt beim ersten Aufruf, %1."), {this->text(top)}));
    Path path;
    Call at = top;
    bool skipping = false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string want = squeezed(tokens[i]);
        if (tokens[i] == "…" || tokens[i] == "...") {
            skipping = true;
            continue;
        }
        int found = -1;
        std::string callees;
        // Down by first calls after "…", as far as the run goes; a run
        // that never ends is searched a million calls deep.
        for (std::uint64_t level = 0;; ++level) {
            const int n = children(at);
            // Of two children with the same text the earlier one is taken.
            for (int k = 0; k < n && found < 0; ++k)
                if (squeezed(this->text(child(at, k))) == want)
                    found = k;
            // Without "…" only the direct children are tried.
            if (found >= 0 || !skipping || n == 0 || level == 1'000'000)
                break;
            at = child(at, 0);
            path.push(0);
        }
        if (found < 0) {
            if (skipping)
                return fail(texts::fill(texts::say("Walk", "Dort kommt „%1“ nicht vor."), {quoteTyped(tokens[i])}));
            if (children(at) == 0)
                return fail(texts::fill(texts::say("Walk", "%1 ruft nichts mehr auf."), {this->text(at)}));
            // Three callees a, b, c fold into "a und b und c".
            for (int k = 0; k < children(at); ++k)
                callees = k ? texts::fill(texts::say("Walk", "%1 und %2"), {callees, this->text(child(at, k))})
                            : this->text(child(at, k));
            return fail(texts::fill(texts::say("Walk", "%1 ruft „%2“ nicht auf, nur %3."),
                                    {this->text(at), quoteTyped(tokens[i]), callees}));
        }
        skipping = false;
        path.push(found);
        at = child(at, found);
    }
    if (skipping)
        return fail(texts::say("Walk", "Nach „…“ fehlt der Aufruf, zu dem der Weg gehen soll."));
    return path;
}
