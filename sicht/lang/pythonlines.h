#pragma once

// Python's logical lines, as its tokenizer makes them: indentation levels
// from tabs and spaces, comments and line continuations taken out. Private
// to the library's Python reader.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace python {

struct LogicalLine {
    std::size_t begin = 0; // its first character after the indentation
    std::size_t end = 0;   // past its last character, comments left out
    int depth = 0;         // indentation level: 0 at the module's
};

struct LogicalLines {
    // The text with comments, line continuations and line ends inside
    // brackets turned into spaces, byte for byte: an offset into it is one
    // into the text.
    std::string blanked;
    std::vector<LogicalLine> lines;
};

// Throws reading::Problem where the tokenizer refuses the text: an
// unclosed bracket or string, a dedent to no earlier level, tabs and spaces
// mixed ambiguously.
LogicalLines logicalLines(std::string_view text);

} // namespace python
