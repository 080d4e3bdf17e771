/*
 * Holds the language in use and makes sentences in it. The lookups read the one shared Language
 * and fall back to the German text. None of them locks it, so it has to be set before other
 * threads ask.
 */
#include "texts.h"

#include <mutex>
#include <set>

namespace texts {

namespace {
Language current;
} // namespace

void setLanguage(const Language &language)
{
    current = language;
}

const Language &language()
{
    return current;
}

std::string say(const char *context, const char *german)
{
    if (current.translate) {
        std::string translated = current.translate(context, german);
        if (!translated.empty())
            return translated;
    }
    return german;
}

const char *kept(const char *context, const char *german)
{
    if (!current.translate)
        return german;
    static std::mutex guard;
    // Equal sentences share one entry, and entries are not removed, so a pointer handed out stays
    // valid after the language changes.
    static std::set<std::string> sentences; // nodes stay where they are
    const std::lock_guard lock(guard);
    return sentences.insert(say(context, german)).first->c_str();
}

std::string fill(std::string_view sentence, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == '%' && i + 1 < sentence.size()) {
            const char next = sentence[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // '0' gives a huge index after the wrap, and the digit test rejects it. With two args
            // "%3" matches nothing and is copied as it stands.
            const std::size_t n = std::size_t(next - '1');
            if (next >= '1' && next <= '9' && n < args.size()) {
                out += args.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace texts
