/*
 * Turns the bytes of a lesson file into a Lesson, and a Lesson back into bytes. Reading decodes to
 * UTF-8, sorts the lines into calls, arithmetic, notation and definitions, and, if no error has
 * come up by then, parses the definitions and after them the calls. Writing comes in two forms:
 * one lays the file out afresh, the other merges a lesson into the text it was read from. Reading
 * and merging tell the lines apart with the same helpers, startsWith and trimmed, and have to go
 * on doing so: a line that one took for a call and the other for a definition would be lost or
 * doubled on saving.
 */
#include "lesson.h"

#include "texts.h"

#include <algorithm>
#include <map>

namespace {

// The result is a view into the same text as s and lives no longer than that text. Blanks and tabs
// go, "\r" stays.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    // Nothing but blanks: without this return, substr would be called with npos and throw.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The word, then a blank: "zeige (n) = …" is a definition named zeige.
bool startsWith(std::string_view line, std::string_view word, std::string_view *rest)
{
    // The length is checked before the character after the word is read. A line of the word alone
    // is refused too, so a bare "zeige" stays among the definitions.
    if (line.substr(0, word.size()) != word || line.size() == word.size()
        || (line[word.size()] != ' ' && line[word.size()] != '\t'))
        return false;
    *rest = trimmed(line.substr(word.size()));
    // *rest is already set here even where the answer is false, so callers may use it only after
    // true.
    return !rest->empty() && rest->front() != '(';
}

// Invalid bytes as U+FFFD, so the text can still be shown: all that is not
// well-formed UTF-8 (overlong forms and surrogates too, which Qt would
// replace itself), and NUL.
std::string repaired(std::string_view text)
{
    // The smallest code that needs n bytes, by n. E0 80 80 has the form of three bytes but gives
    // 0, less than 0x800, and is refused as overlong.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The length the first byte announces. 0 is for bytes that cannot begin a character:
        // continuation bytes, C0 and C1 (overlong forms only), and F5 upwards (past U+10FFFF).
        const std::size_t n = c < 0x80 ? 1 : c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
        bool ok = n > 0 && i + n <= text.size() && c != 0;
        // Keeps the first byte's own bits of the code: the mask is 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t code = n > 1 ? c & (0x7F >> n) : c;
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            code = code << 6 | (b & 0x3F);
        }
        // ED A0 80 passes the loop above and gives 0xD800; the range check here is what catches
        // such surrogates.
        ok = ok && code >= least[n] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (ok)
            out.append(text.substr(i, n));
        else
            out += "\xEF\xBF\xBD";
        // After a bad sequence just one byte is passed over, so a good character behind a cut one
        // survives: C3 41 becomes U+FFFD and "A".
        i += ok ? n : 1;
    }
    return out;
}

// UTF-16 after its byte-order mark, as UTF-8; unpaired surrogates, NUL and
// an odd last byte as U+FFFD, which *broken then tells.
std::string fromUtf16(std::string_view bytes, bool bigEndian, bool *broken)
{
    // The marker bits of the first UTF-8 byte, by the number of bytes; one-byte characters do not
    // use the table.
    static constexpr unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // Reads two bytes without a check of its own: the caller must know that i + 1 lies within the
    // bytes.
    const auto unit = [&](std::size_t i) {
        const char32_t a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? a << 8 | b : b << 8 | a;
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // An odd last byte has no partner and is taken as 0, which the branch for NUL below turns
        // into U+FFFD.
        char32_t c = i + 1 < bytes.size() ? unit(i) : 0;
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The second unit is used up
            // here, so i moves on by two bytes more than the loop itself adds.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c == 0 || (c >= 0xD800 && c < 0xE000)) {
            c = 0xFFFD;
            *broken = true;
        }
        const int n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // U+20AC takes three bytes: E0 | 2 is E2, then the loop adds six bits at a time, 82 and
        // AC.
        out += static_cast<char>(n == 1 ? c : lead[n] | c >> 6 * (n - 1));
        for (int k = n - 2; k >= 0; --k)
            out += static_cast<char>(0x80 | (c >> 6 * k & 0x3F));
    }
    return out;
}

// The file's text as UTF-8, whatever it was written in.
std::string decoded(std::string_view bytes, bool *broken)
{
    // FF and FE occur nowhere in well-formed UTF-8, so these two marks cannot be mistaken for
    // text. substr copes with a file shorter than the mark.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return fromUtf16(bytes.substr(2), bytes[0] == '\xFE', broken);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Well-formed text comes back unchanged, so any difference means that something was replaced.
    // A U+FFFD that really stands in the file does not count as broken.
    std::string text = repaired(bytes);
    *broken = *broken || text != bytes;
    return text;
}

// A text's lines; a file's without their line ends ("\r\n" too).
std::vector<std::string_view> linesOf(std::string_view text, bool file = true)
{
    std::vector<std::string_view> lines;
    // With <= a text that ends in "\n" gives one more, empty line, and an empty text gives one
    // empty line. The views point into text, which has to outlive them.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (file && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// What follows "rechne": "mit 32 Bit", "mit 64 Bit" or "exakt", blanks
// between the words as they come; none for anything else.
std::optional<Arithmetic> arithmeticNamed(std::string_view rest)
{
    // Each run of blanks becomes one blank, so "mit  32 Bit" with two blanks still fits. The words
    // themselves must match exactly, capitals included.
    std::string words;
    for (const char c : rest)
        if (c != ' ' && c != '\t')
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    if (words == "mit 32 Bit")
        return Arithmetic::Bits32;
    if (words == "mit 64 Bit")
        return Arithmetic::Bits64;
    if (words == "exakt")
        return Arithmetic::Exact;
    return std::nullopt;
}

// Has to stay in step with arithmeticNamed: what is written here must be a line that one can read,
// or a saved lesson would come back with an error.
std::string arithmeticLine(Arithmetic a)
{
    return std::string(a == Arithmetic::Exact ? "rechne " : "rechne mit ") + arithmeticName(a);
}

// A text that itself begins with U+FEFF keeps it behind a byte-order mark,
// which reading takes off.
std::string marked(std::string out)
{
    if (out.starts_with("\xEF\xBB\xBF"))
        out.insert(0, "\xEF\xBB\xBF");
    return out;
}

// notationNamed has to recognise the name written here, or the line would not read back.
std::string notationLine(Notation n)
{
    return std::string("schreibweise ") + notationName(n);
}

// The number goes into the message for the reader and into the position for the caller; the rest
// of the position keeps its defaults.
TextError lineError(int line, const std::string &message)
{
    TextError e;
    e.position.line = line;
    e.message = texts::fill(texts::say("Lesson", "Zeile %1: %2"), {std::to_string(line), message});
    return e;
}

} // namespace

// A "schreibweise" line wins over what the text looks like. Without one the definitions are
// searched anew at each call.
Notation notationOf(const Lesson &lesson)
{
    return lesson.notation.value_or(recognisedNotation(lesson.definitions));
}

// The first error found is the one that stays: later ones are set only while file.error is empty.
// Lines are sorted on after an error, so the lesson still holds what can be shown.
LessonFile readLesson(std::string_view bytes, std::optional<std::uint64_t> fileSize)
{
    LessonFile file;
    // Past the limit nothing is decoded and the lesson stays empty. fileSize serves the message
    // alone; the decision rests on the bytes given.
    if (bytes.size() > largestLesson) {
        file.faithful = false;
        // What was read is cut one byte past the limit: never to be given as the size.
        file.error = lineError(
            1, fileSize && *fileSize > largestLesson
                   ? texts::fill(texts::say("Lesson", "Die Datei ist zu groß für eine Lektion (%1 Bytes, höchstens %2)"),
                                 {grouped(*fileSize), grouped(largestLesson)})
                   : texts::fill(texts::say("Lesson", "Die Datei ist zu groß für eine Lektion (mehr als %1 Bytes)"),
                                 {grouped(largestLesson)}));
        return file;
    }
    bool broken = false;
    const std::string text = decoded(bytes, &broken);
    // Reading goes on with the repaired text, but the error set here keeps the parser from running
    // below.
    if (broken) {
        file.faithful = false;
        file.error = lineError(
            1, texts::say("Lesson", "Die Datei ist keine UTF-8-Textdatei; nicht lesbare Zeichen sind als � gezeigt"));
    }

    std::vector<std::string> kept;
    int number = 0;
    for (const std::string_view line : linesOf(text)) {
        ++number;
        std::string_view rest;
        // The call is kept as text for now: it can be parsed only once all definitions are known,
        // and it may stand above the one it names.
        if (startsWith(trimmed(line), "zeige", &rest)) {
            file.lesson.calls.emplace_back(rest);
            continue;
        }
        // A "rechne" line is taken out of the definitions even if it names nothing known. The
        // first line that names an arithmetic counts; a later one brings an error but does not
        // replace it.
        if (startsWith(trimmed(line), "rechne", &rest)) {
            const std::optional<Arithmetic> a = arithmeticNamed(rest);
            if (!file.error && !a)
                file.error = lineError(
                    number,
                    texts::say("Lesson", "„rechne mit 32 Bit“, „rechne mit 64 Bit“ oder „rechne exakt“ erwartet"));
            else if (!file.error && file.lesson.arithmetic)
                file.error = lineError(number, texts::say("Lesson", "Die Rechenart steht schon weiter oben"));
            if (a && !file.lesson.arithmetic)
                file.lesson.arithmetic = a;
            continue;
        }
        // Same rules as for "rechne". The value must be settled before the definitions are parsed,
        // since it chooses their parser.
        if (startsWith(trimmed(line), "schreibweise", &rest)) {
            const std::optional<Notation> n = notationNamed(trimmed(rest));
            if (!file.error && !n)
                file.error = lineError(
                    number, texts::say("Lesson", "„schreibweise Tafel“, „schreibweise Python“ oder „schreibweise Java“ erwartet"));
            else if (!file.error && file.lesson.notation)
                file.error = lineError(number, texts::say("Lesson", "Die Schreibweise steht schon weiter oben"));
            if (n && !file.lesson.notation)
                file.lesson.notation = n;
            continue;
        }
        kept.emplace_back(line);
    }
    // Definitions thus end in exactly one "\n", or are empty if nothing but blank lines was kept.
    while (!kept.empty() && trimmed(kept.back()).empty())
        kept.pop_back();
    for (const std::string &line : kept)
        file.lesson.definitions += line + "\n";
    if (file.error)
        return file;

    TextError error;
    // The program serves to check the definitions and the calls and is then thrown away; the
    // lesson keeps the text.
    const auto program = parseProgram(file.lesson.definitions, notationOf(file.lesson), &error);
    if (!program) {
        file.error = error;
        return file;
    }
    for (const std::string &call : file.lesson.calls)
        if (!parseCall(*program, call, &error)) {
            // The call's own place means nothing in the file.
            const std::size_t colon = error.message.find(": ");
            file.error = TextError{};
            // parseCall's message begins with "Zeile 1, Spalte 3: " or the like; the text after
            // the first ": " is the message without that place.
            file.error->message = texts::fill(texts::say("Lesson", "„zeige %1“: %2"),
                                              {call.substr(0, 80), error.message.substr(colon + 2)});
            return file;
        }
    return file;
}

std::string writeLesson(const Lesson &lesson)
{
    std::string out = lesson.definitions;
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ' || out.back() == '\t' || out.back() == '\r'))
        out.pop_back();
    out += "\n";
    // This blank line does not pile up over several savings: readLesson drops blank lines at the
    // end of the definitions.
    if (!lesson.calls.empty() || lesson.arithmetic || lesson.notation)
        out += "\n";
    for (const std::string &call : lesson.calls)
        out += "zeige " + call + "\n";
    if (lesson.arithmetic)
        out += arithmeticLine(*lesson.arithmetic) + "\n";
    if (lesson.notation)
        out += notationLine(*lesson.notation) + "\n";
    return marked(std::move(out));
}

// Works out a plan before writing: each old line gets a kind, then lines to drop and lines to
// insert are noted by index, and one pass at the end writes the result. Old lines are never moved,
// which keeps what was not changed in place.
std::string writeLesson(const Lesson &lesson, std::string_view before)
{
    bool broken = false;
    const std::string text = decoded(before, &broken);
    std::vector<std::string_view> lines = linesOf(text);
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // what follows the last line end
    enum class Kind { Definition, Call, Arithmetic, Notation };
    // Runs beside lines, one kind for each. definitionAt and callAt lead from the k-th definition
    // line or call back to its index in lines.
    std::vector<Kind> kinds;
    std::vector<std::size_t> definitionAt, callAt;
    std::vector<std::string_view> oldCalls;
    std::optional<std::size_t> arithmeticAt, notationAt;
    std::optional<Arithmetic> oldArithmetic;
    std::optional<Notation> oldNotation;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view rest;
        if (startsWith(trimmed(lines[i]), "zeige", &rest)) {
            kinds.push_back(Kind::Call);
            callAt.push_back(i);
            oldCalls.push_back(rest);
        } else if (startsWith(trimmed(lines[i]), "rechne", &rest)) {
            kinds.push_back(Kind::Arithmetic);
            if (!arithmeticAt)
                arithmeticAt = i;
            // The first that names one counts, as in reading.
            if (!oldArithmetic)
                oldArithmetic = arithmeticNamed(rest);
        } else if (startsWith(trimmed(lines[i]), "schreibweise", &rest)) {
            kinds.push_back(Kind::Notation);
            if (!notationAt)
                notationAt = i;
            if (!oldNotation)
                oldNotation = notationNamed(trimmed(rest));
        } else {
            kinds.push_back(Kind::Definition);
            definitionAt.push_back(i);
        }
    }
    // Blank lines after the last definition belong to the file's layout.
    std::vector<std::string_view> oldDefinitions;
    for (std::size_t i : definitionAt)
        oldDefinitions.push_back(lines[i]);
    std::size_t used = oldDefinitions.size();
    while (used > 0 && trimmed(oldDefinitions[used - 1]).empty())
        --used;
    // "\r" is kept here: one left at the end of a definition line is part of the text, as reading
    // has already taken off the one belonging to "\r\n".
    std::vector<std::string_view> newDefinitions = linesOf(lesson.definitions, false);
    while (!newDefinitions.empty() && trimmed(newDefinitions.back()).empty())
        newDefinitions.pop_back();

    // Lines put in before an old line (or at the end), and the old lines dropped.
    std::vector<std::vector<std::string>> insertedBefore(lines.size() + 1);
    // insertedBefore has one place more than there are lines: the last one stands for the end of
    // the file.
    std::vector<bool> dropped(lines.size(), false);

    // One changed stretch of definitions, between what stayed before and after it.
    std::size_t head = 0;
    // Old A B C and new A X C give head 1 and tail 1: B is dropped and X goes in where B stood.
    while (head < used && head < newDefinitions.size() && oldDefinitions[head] == newDefinitions[head])
        ++head;
    std::size_t tail = 0;
    // The bounds keep tail from counting lines head already has. Old "a", "a" and new "a" give
    // head 1 and tail 0, so one old line is dropped; otherwise the size minus tail would fall
    // below head.
    while (tail < used - head && tail < newDefinitions.size() - head
           && oldDefinitions[used - 1 - tail] == newDefinitions[newDefinitions.size() - 1 - tail])
        ++tail;
    // Lines added after the last definition go before the blank lines that
    // end the definitions, so those still end them.
    const std::size_t place = head < definitionAt.size() ? definitionAt[head] : lines.size();
    for (std::size_t k = head; k < used - tail; ++k)
        dropped[definitionAt[k]] = true;
    for (std::size_t k = head; k < newDefinitions.size() - tail; ++k)
        insertedBefore[place].emplace_back(newDefinitions[k]);

    // Calls that stayed keep their lines, in order; the others go, and new
    // ones follow the call before them.
    std::map<std::string_view, std::vector<std::size_t>> oldPlaces;
    // The places are added in rising order, which upper_bound below relies on.
    for (std::size_t k = 0; k < oldCalls.size(); ++k)
        oldPlaces[oldCalls[k]].push_back(k);
    std::vector<bool> callKept(oldCalls.size(), false);
    std::optional<std::size_t> last; // the old call matched last
    std::size_t after = callAt.empty() ? lines.size() : callAt.front();
    bool afterLine = false; // new calls go after the line at after, not before it
    for (const std::string &call : lesson.calls) {
        const auto found = oldPlaces.find(call);
        std::optional<std::size_t> match;
        if (found != oldPlaces.end()) {
            const std::vector<std::size_t> &places = found->second;
            // Each call takes the first equal old line behind the last match, so no old line
            // serves twice and the order holds. Old a, b and new b, a: b keeps its line, a finds
            // none after it and is written anew, and the old a goes.
            const auto next = last ? std::upper_bound(places.begin(), places.end(), *last) : places.begin();
            if (next != places.end())
                match = *next;
        }
        if (match) {
            callKept[*match] = true;
            last = match;
            after = callAt[*match];
            afterLine = true;
        } else {
            // Several new calls in a row land in the same place in their order, since after does
            // not move. Before the first match that place is the first old call, or the end of the
            // file if there was none.
            insertedBefore[afterLine ? after + 1 : after].push_back("zeige " + call);
        }
    }
    for (std::size_t k = 0; k < oldCalls.size(); ++k)
        dropped[callAt[k]] = !callKept[k];

    // If the value is unchanged, its lines stay as they are. Otherwise all "rechne" lines go,
    // unreadable and repeated ones too, and the new one stands where the first stood, or at the
    // end.
    if (lesson.arithmetic != oldArithmetic) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            dropped[i] = dropped[i] || kinds[i] == Kind::Arithmetic;
        if (lesson.arithmetic)
            insertedBefore[arithmeticAt.value_or(lines.size())].push_back(arithmeticLine(*lesson.arithmetic));
    }

    // As for the arithmetic: all old "schreibweise" lines go, and at most one new line takes the
    // first one's place.
    if (lesson.notation != oldNotation) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            dropped[i] = dropped[i] || kinds[i] == Kind::Notation;
        if (lesson.notation)
            insertedBefore[notationAt.value_or(lines.size())].push_back(notationLine(*lesson.notation));
    }

    // One "\r\n" anywhere decides for the whole output, so a file with mixed line ends comes out
    // with one kind.
    const std::string_view end = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // A line that itself ends in "\r" keeps it only before "\r\n".
    std::string out;
    // "x\r" is written as "x\r\r\n" and reads back as "x\r"; with a bare "\n" it would read back
    // as "x".
    const auto put = [&](std::string_view line) {
        out.append(line).append(!line.empty() && line.back() == '\r' ? "\r\n" : end);
    };
    // Runs one past the last line to reach what is inserted at the end. Insertions come before the
    // old line even if that one is dropped, so a replacement lands where the old text was.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        for (const std::string &line : insertedBefore[i])
            put(line);
        if (i < lines.size() && !dropped[i])
            put(lines[i]);
    }
    return marked(std::move(out));
}
