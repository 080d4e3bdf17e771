#pragma once

// The sentences both programs show are written in German. The call viewer
// may show them in another language: it sets a Language here, and every
// sentence goes through `say` by the context and German text a translator
// looks it up by. Without a Language set, everything stays German.

#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// Marks a sentence kept in a table, for `say` to look up where it is shown.
#define TRANSLATABLE(context, german) german

namespace texts {

struct Language {
    // Looks a German sentence up; null, or an empty answer, keeps it German.
    std::string (*translate)(const char *context, const char *german) = nullptr;
    // How numbers are written: "6.765", "2,5".
    char groupSeparator = '.';
    char decimalSeparator = ',';
};

// Set before any sentence is made on another thread.
void setLanguage(const Language &language);
const Language &language();

std::string say(const char *context, const char *german);

// `say` for tables that hand out plain pointers: the sentence is kept for
// as long as the program runs.
const char *kept(const char *context, const char *german);

// A table of sentences in the language in use: `german` itself, or a copy
// `say` has put into that language, made once for each language.
template <class Table, class Say>
const Table &inLanguage(const Table &german, Say say)
{
    auto *const translate = language().translate;
    if (!translate)
        return german;
    static std::mutex guard;
    static std::map<decltype(Language::translate), Table> made;
    const std::lock_guard lock(guard);
    auto [it, fresh] = made.try_emplace(translate, german);
    if (fresh)
        say(it->second);
    return it->second;
}

// "%1" to "%9" replaced by args in one pass, so a value holding "%2" stays
// as it is; "%%" is a percent sign.
std::string fill(std::string_view sentence, std::initializer_list<std::string_view> args);

} // namespace texts
