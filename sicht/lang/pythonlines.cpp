/*
 * Cuts Python text into logical lines, each with its span and indentation depth, beside a copy of
 * the text in which comments and joined line ends are spaces. One forward pass does it: the head
 * of a physical line is measured, blank and comment lines drop out, and the indentation is settled
 * against a stack of open levels. Then the characters up to the logical line's end are walked,
 * with a second stack for brackets and a helper that jumps over string literals. Errors are thrown
 * as Problem with the byte they belong to, so a caller gets the whole result or none.
 */
#include "pythonlines.h"

#include "checks.h"
#include "notation.h"
#include "texts.h"

namespace python {

using reading::Problem;

namespace {

struct Bracket {
    char sign;
    // Kept so that a bracket that is never closed, or closed by the wrong sign, can be reported
    // where it was opened.
    std::size_t byte;
};

char closing(char open)
{
    return open == '(' ? ')' : open == '[' ? ']' : '}';
}

// Past the string literal whose first quote is at `i`.
std::size_t skipString(std::string_view text, std::size_t i)
{
    const char quote = text[i];
    // The empty literal "" is not triple: the scan starts at i + 1, meets the second quote there
    // and returns i + 2.
    const bool triple = text.substr(i, 3) == std::string(3, quote);
    std::size_t k = i + (triple ? 3 : 1);
    for (; k < text.size(); ++k) {
        const char c = text[k];
        // The character after a backslash is passed over whatever it is, so \" does not close the
        // literal and a backslash before a line end carries a single-quoted one into the next
        // line.
        if (c == '\\') {
            ++k;
            continue;
        }
        if (c == '\n' && !triple)
            break;
        if (c == quote && (!triple || text.substr(k, 3) == std::string(3, quote)))
            return k + (triple ? 3 : 1);
    }
    throw Problem{triple ? texts::fill(texts::say("Python", "Dieser Text in %1 wird nie geschlossen "
                                                           "(unterminated triple-quoted string literal)"),
                                       {std::string(3, quote)})
                         : texts::fill(texts::say("Python", "Dieser Text wird in seiner Zeile nicht mit %1 geschlossen "
                                                            "(unterminated string literal)"),
                                       {std::string(1, quote)}),
                  i};
}

} // namespace

LogicalLines logicalLines(std::string_view text)
{
    LogicalLines out;
    out.blanked = std::string(text);
    std::string &b = out.blanked;
    // Columns with a tab to the next multiple of 8, and with a tab as one
    // column: where the two orders differ, the indentation is ambiguous.
    std::vector<int> columns{0}, altColumns{0};
    std::size_t i = 0;
    // A byte order mark becomes three spaces, which keeps offsets equal in both texts. Starting at
    // 3 keeps it out of the first line's column count.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3, b.replace(0, 3, "   ");
    while (i < text.size()) {
        const std::size_t lineStart = i;
        int column = 0, altColumn = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ' ')
                ++column, ++altColumn;
            else if (c == '\t')
                column = (column / 8 + 1) * 8, ++altColumn;
            else if (c == '\f')
                column = altColumn = 0;
            else
                break;
        }
        if (i >= text.size())
            break;
        if (text[i] == '#' || text[i] == '\n' || text[i] == '\r' || text[i] == '\\') {
            // A blank or comment line; a lone backslash continues into the next.
            const std::size_t end = text.find('\n', i);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            if (text[i] == '\\' && stop != i + 1 && !(stop == i + 2 && text[i + 1] == '\r'))
                throw Problem{texts::say("Python", "Nach „\\“ darf in der Zeile nichts mehr stehen "
                                                   "(unexpected character after line continuation character)"),
                              i + 1};
            // The line end itself stays in the copy. Such a line never reaches the indentation
            // stacks, so a comment may stand at any column without opening or closing a level.
            for (std::size_t k = i; k < stop; ++k)
                b[k] = ' ';
            i = stop + (end != std::string_view::npos);
            continue;
        }
        const auto tabError = [&] {
            throw Problem{texts::say("Python", "Die Einrückung mischt Tabulatoren und Leerzeichen so, dass sie "
                                               "nicht eindeutig ist (TabError) – rücke nur mit Leerzeichen ein"),
                          lineStart};
        };
        if (column == columns.back()) {
            // A line indented by one tab has columns 8 and 1, one indented by eight spaces 8 and
            // 8. The first count calls them equal, the second does not, so the pair is refused.
            if (altColumn != altColumns.back())
                tabError();
        } else if (column > columns.back()) {
            if (altColumn <= altColumns.back())
                tabError();
            if (int(columns.size()) > deepestNesting)
                throw Problem{texts::fill(texts::say("Python", "Zu tief eingerückt (höchstens %1 Stufen)"),
                                          {std::to_string(deepestNesting)}),
                              i};
            columns.push_back(column);
            altColumns.push_back(altColumn);
        } else {
            // With levels 0, 4 and 8 open, column 4 pops the 8 and fits. Column 6 also pops the 8,
            // finds 4 and is refused below. The bottom 0 is never popped.
            while (columns.size() > 1 && column < columns.back()) {
                columns.pop_back();
                altColumns.pop_back();
            }
            if (column != columns.back())
                throw Problem{texts::say("Python", "Diese Zeile ist weniger eingerückt, aber auf keine Stufe einer "
                                                   "Zeile davor (unindent does not match any outer indentation "
                                                   "level)"),
                              i};
            if (altColumn != altColumns.back())
                tabError();
        }
        LogicalLine line;
        line.begin = i;
        line.depth = int(columns.size()) - 1;
        std::vector<Bracket> open;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n' && open.empty())
                break;
            // A line end gets here only inside brackets and is blanked, so the logical line goes
            // on. A carriage return is blanked anywhere outside strings, which lets the trimming
            // below drop it from the end.
            if (c == '\n' || c == '\r') {
                b[i++] = ' ';
            } else if (c == '#') {
                for (; i < text.size() && text[i] != '\n'; ++i)
                    b[i] = ' ';
            } else if (c == '"' || c == '\'') {
                // String contents stay unblanked, and a # or bracket inside them is never looked
                // at.
                i = skipString(text, i);
            } else if (c == '\\') {
                // `next` is where the line feed must be, one further on when a carriage return
                // comes first. Backslash and line end are all blanked, so the loop does not stop
                // at this line end.
                const std::size_t next = i + 1 < text.size() && text[i + 1] == '\r' ? i + 2 : i + 1;
                if (next >= text.size() || text[next] != '\n')
                    throw Problem{texts::say("Python", "Nach „\\“ darf in der Zeile nichts mehr stehen "
                                                       "(unexpected character after line continuation character)"),
                                  i + 1};
                for (; i <= next; ++i)
                    b[i] = ' ';
            } else if (c == '(' || c == '[' || c == '{') {
                if (int(open.size()) >= deepestNesting)
                    throw Problem{texts::fill(texts::say("Notation", "Klammern zu tief geschachtelt (höchstens %1)"),
                                              {std::to_string(deepestNesting)}),
                                  i};
                open.push_back({c, i++});
            } else if (c == ')' || c == ']' || c == '}') {
                if (open.empty())
                    throw Problem{texts::fill(texts::say("Python", "Zu „%1“ gehört keine öffnende Klammer "
                                                                   "(unmatched '%1')"),
                                              {std::string(1, c)}),
                                  i};
                if (closing(open.back().sign) != c)
                    throw Problem{texts::fill(texts::say("Python", "„%1“ schließt nicht die „%2“ aus Zeile %3"),
                                              {std::string(1, c), std::string(1, open.back().sign),
                                               std::to_string(reading::positionOf(text, open.back().byte).line)}),
                                  i};
                open.pop_back();
                ++i;
            } else {
                ++i;
            }
        }
        if (!open.empty())
            throw Problem{texts::fill(texts::say("Python", "Diese „%1“ wird nie geschlossen ('%1' was never closed)"),
                                      {std::string(1, open.back().sign)}),
                          open.back().byte};
        line.end = i;
        // Trims on the blanked copy, not on the text: for "x = 1  # n" the comment is spaces by
        // now, and the end lands right after the 1.
        while (line.end > line.begin && (b[line.end - 1] == ' ' || b[line.end - 1] == '\t' || b[line.end - 1] == '\f'))
            --line.end;
        out.lines.push_back(line);
        if (i < text.size())
            ++i; // the line's end
    }
    return out;
}

} // namespace python
