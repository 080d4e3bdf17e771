#pragma once

// "Predict first": the student types what a call will return before it does;
// this says whether that was right. No Qt in here.

#include <cstdint>
#include <string>
#include <string_view>

struct Verdict {
    enum Kind { Right, Wrong, NotANumber } kind;
    std::string text; // in the language in use, to be shown as plain text
};

// `guess` as typed: an integer with an optional sign, in German grouping
// ("1.234.567", "1 234 567") or none; `call` the call's text ("Fib(5)");
// `value` what the call returns.
Verdict judge(std::string_view guess, const std::string &call, std::int64_t value);
// `truth` the value as the engine shows it ("832.040").
Verdict judge(std::string_view guess, const std::string &call, const std::string &truth);
// `whole` the value with its words and lists uncut ("[1, 2, 3]", "\"otto\""):
// a value that is no number is compared by content, blanks between elements
// and the kind of quotes not mattering, a word with or without its quotes.
Verdict judge(std::string_view guess, const std::string &call, const std::string &truth, const std::string &whole);
