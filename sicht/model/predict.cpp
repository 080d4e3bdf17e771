#include "predict.h"

#include "exact.h"
#include "quote.h"
#include "texts.h"

#include <optional>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}


struct Number {
    bool negative;
    std::string digits; // without leading zeros; empty for zero
};

// Digit groups after the first must be three long, all split by the same
// character, a blank or the language's group separator; a first group
// starting with 0 is a decimal fraction, not a grouping.
std::optional<Number> parse(std::string_view s)
{
    Number n{false, {}};
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        n.negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !isDigit(s[0]))
        return std::nullopt;
    const char separators[] = {' ', texts::language().groupSeparator, '\0'};
    const auto split = s.find_first_of(separators);
    if (split != s.npos) {
        const char separator = s[split];
        if (split > 3 || s[0] == '0' || (s.size() - split) % 4 != 0)
            return std::nullopt;
        for (auto i = split; i < s.size(); i += 4)
            if (s[i] != separator)
                return std::nullopt;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (split != s.npos && i >= split && (i - split) % 4 == 0)
            continue;
        if (!isDigit(s[i]))
            return std::nullopt;
        if (!n.digits.empty() || s[i] != '0')
            n.digits += s[i];
    }
    return n;
}

// Quotes as the board, Python and Java write them and a keyboard types them.
constexpr std::string_view quotes[] = {"\"", "'", "\u201E", "\u201C", "\u201D"};

std::size_t quoteAt(std::string_view s, std::size_t i)
{
    for (const std::string_view q : quotes)
        if (s.substr(i, q.size()) == q)
            return q.size();
    return 0;
}

// A word or list as its content: blanks outside words dropped, every quote
// the same, the minus sign as typed.
std::string content(std::string_view s)
{
    std::string out;
    bool inWord = false;
    for (std::size_t i = 0; i < s.size();) {
        if (const auto q = quoteAt(s, i)) {
            out += '"';
            inWord = !inWord;
            i += q;
        } else if (!inWord && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        } else if (!inWord && s.substr(i, 3) == "\u2212") {
            out += '-';
            i += 3;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The characters of a word written in quotes; none for anything else.
std::optional<std::string_view> wordIn(std::string_view s)
{
    const auto open = quoteAt(s, 0);
    if (!open || s.size() <= open)
        return std::nullopt;
    for (const std::string_view q : quotes)
        if (s.size() >= open + q.size() && s.substr(s.size() - q.size()) == q)
            return s.substr(open, s.size() - open - q.size());
    return std::nullopt;
}

} // namespace

Verdict judge(std::string_view guess, const std::string &call, std::int64_t value)
{
    return judge(guess, call, groupedValue(value));
}

Verdict judge(std::string_view guess, const std::string &call, const std::string &truth)
{
    const std::string typed(trimmed(guess));
    const std::string ask = texts::fill(texts::say("Predict", "Tippe den Wert ein, den %1 zurückgibt."), {call});
    if (typed.empty())
        return {Verdict::NotANumber, ask};
    const auto number = parse(typed);
    if (!number)
        return {Verdict::NotANumber,
                texts::fill(texts::say("Predict", "„%1“ ist keine ganze Zahl. %2"), {quoteTyped(typed), ask})};
    // The value as shown is grouped, as a guess may be.
    const auto value = parse(truth);
    if (value && number->digits == value->digits && (number->digits.empty() || number->negative == value->negative))
        return {Verdict::Right, texts::fill(texts::say("Predict", "Richtig: %1 gibt %2 zurück."), {call, truth})};
    return {Verdict::Wrong, texts::fill(texts::say("Predict", "Falsch: %1 gibt %2 zurück, nicht %3."),
                                        {call, truth, quoteTyped(typed)})};
}

Verdict judge(std::string_view guess, const std::string &call, const std::string &truth, const std::string &whole)
{
    if (parse(truth))
        return judge(guess, call, truth);
    const std::string typed(trimmed(guess));
    if (typed.empty())
        return {Verdict::NotANumber,
                texts::fill(texts::say("Predict", "Tippe den Wert ein, den %1 zurückgibt."), {call})};
    // A word may be typed without its quotes, its blanks then its own.
    const auto word = wordIn(whole);
    const bool right = content(typed) == content(whole) || (word && !quoteAt(typed, 0) && typed == *word);
    if (right)
        return {Verdict::Right, texts::fill(texts::say("Predict", "Richtig: %1 gibt %2 zurück."), {call, truth})};
    return {Verdict::Wrong, texts::fill(texts::say("Predict", "Falsch: %1 gibt %2 zurück, nicht %3."),
                                        {call, truth, quoteTyped(typed)})};
}
