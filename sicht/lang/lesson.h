#pragma once

// Lesson files (".torvex"): UTF-8 text (UTF-16 with its byte-order mark is
// read too, as Windows editors write it) with the definitions as typed, then
// lines "zeige ack(2, 3)" naming prepared calls (the first is shown on
// opening), at most one line "rechne mit 32 Bit", "rechne mit 64 Bit" or
// "rechne exakt", and at most one "schreibweise Python", "schreibweise Java"
// or "schreibweise Tafel" (without it, the notation the text is recognised
// in). Reading never throws: a file too large, not text, or not
// parsing comes back with a message and as much text as can be shown.
// No Qt in here; the window reads and writes the bytes.

#include "interpreter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t largestLesson = 1024 * 1024;

struct Lesson {
    std::string definitions;
    std::vector<std::string> calls;
    std::optional<Arithmetic> arithmetic; // none: no line, exact
    // A line "schreibweise Python" (or Java, Tafel); none: no line, the
    // notation recognised from the definitions.
    std::optional<Notation> notation;
    friend bool operator==(const Lesson &, const Lesson &) = default;
};

struct LessonFile {
    Lesson lesson;
    // What is wrong, in German; positions within lesson.definitions where
    // the error lies there.
    std::optional<TextError> error;
    // False when the text is not what the file holds (cut, or unreadable
    // bytes shown as U+FFFD): saved over the file, it would destroy it.
    bool faithful = true;
};

// fileSize: the file's size where it is known (a regular file); the bytes
// may be only the first part of it.
// The notation a lesson's definitions are read in.
Notation notationOf(const Lesson &lesson);
LessonFile readLesson(std::string_view bytes, std::optional<std::uint64_t> fileSize = std::nullopt);
std::string writeLesson(const Lesson &lesson);
// The lesson written over the file it was read from (its bytes): what did
// not change stays where it stood, comments beside their calls and calls
// beside their tasks; changed lines are replaced where they were, new calls
// follow the call before them. UTF-8 out, with the file's line ends.
std::string writeLesson(const Lesson &lesson, std::string_view before);
