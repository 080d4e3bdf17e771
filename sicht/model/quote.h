#pragma once

// Text the user typed, as a message quotes it: cut to a short piece, and
// with characters one cannot see written out, so a message never says that
// "Fib(40)" is not like "Fib(40)". No Qt in here.

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 in and out: at most `most` characters of `typed`, then "…" where
// more follow; control characters, spaces other than the plain one and
// invisible marks as "⟨U+200F⟩". Bytes that are not UTF-8 are shown as
// "⟨U+FFFD⟩".
std::string quoteTyped(std::string_view typed, std::size_t most = 40);

// Without the blanks (spaces, tabs, line ends) at either end.
std::string_view trimmed(std::string_view text);
