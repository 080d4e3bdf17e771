#include "values.h"
#include "wide.h"

#include <optional>
#include <utility>

namespace {

std::size_t limbHash(const mpz_class &m)
{
    std::size_t h = std::size_t(sgn(m)) * 0x9e3779b97f4a7c15u;
    for (std::size_t i = 0; i < mpz_size(m.get_mpz_t()); ++i)
        h = (h ^ mpz_getlimbn(m.get_mpz_t(), mp_size_t(i))) * 0x100000001b3u;
    return h;
}

// A fraction whose decimal ends within six places, written out: "21,6"
// with a comma and grouped as German numbers are, or "21.6" as the
// notation writes it. None where the decimal does not end soon (1/3, 1/128)
// or the number is too long to write out.
std::optional<std::string> shortDecimal(const mpq_class &q, bool german)
{
    constexpr std::size_t mostPlaces = 6;
    if (mpz_sizeinbase(q.get_num_mpz_t(), 10) > 40)
        return std::nullopt;
    mpz_class scaled = abs(q.get_num());
    for (std::size_t places = 1; places <= mostPlaces; ++places) {
        scaled *= 10;
        if (!mpz_divisible_p(scaled.get_mpz_t(), q.get_den_mpz_t()))
            continue;
        std::string digits = mpz_class(scaled / q.get_den()).get_str();
        digits.insert(0, digits.size() <= places ? places + 1 - digits.size() : 0, '0');
        const std::string whole = digits.substr(0, digits.size() - places);
        return (sgn(q) < 0 ? "-" : "") + (german ? exactText(mpz_class(whole)) : whole) + (german ? "," : ".")
               + digits.substr(digits.size() - places);
    }
    return std::nullopt;
}

} // namespace

namespace interp {

Value canonical(const mpz_class &v)
{
    if (fitsInt64(v))
        return int64Of(v);
    return v;
}

Value canonical(const mpq_class &v)
{
    if (v.get_den() == 1)
        return canonical(mpz_class(v.get_num()));
    return Fraction{std::make_shared<const mpq_class>(v)};
}

mpq_class ratio(const Value &v)
{
    if (const auto *f = std::get_if<Fraction>(&v))
        return *f->q;
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return mpq_class(wide(*n));
    return mpq_class(std::get<mpz_class>(v));
}

mpz_class big(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return wide(*n);
    return std::get<mpz_class>(v);
}

bool isNumber(const Value &v)
{
    return !std::holds_alternative<bool>(v) && !std::holds_alternative<std::monostate>(v);
}

namespace {

std::string truthText(bool t, Notation n)
{
    switch (n) {
    case Notation::Python:
        return t ? "True" : "False";
    case Notation::Java:
        return t ? "true" : "false";
    case Notation::Board:
        break;
    }
    return t ? "wahr" : "falsch";
}

} // namespace

std::string text(const Value &v, Notation notation)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return groupedValue(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return truthText(*t, notation);
    if (std::holds_alternative<std::monostate>(v))
        return notation == Notation::Java ? "–" : "None";
    if (const auto *f = std::get_if<Fraction>(&v))
        return shortDecimal(*f->q, true).value_or(exactText(f->q->get_num()) + "/" + exactText(f->q->get_den()));
    return exactText(std::get<mpz_class>(v));
}

// An argument as it is typed in a call: digits only, so a way can name it.
std::string argumentText(const Value &v, Notation notation)
{
    if (const auto *t = std::get_if<bool>(&v))
        return truthText(*t, notation);
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (const auto *m = std::get_if<mpz_class>(&v); m && mpz_sizeinbase(m->get_mpz_t(), 10) <= 40)
        return m->get_str();
    // A decimal with a point: a comma would part arguments.
    if (const auto *f = std::get_if<Fraction>(&v))
        if (auto decimal = shortDecimal(*f->q, false))
            return *decimal;
    if (const auto *f = std::get_if<Fraction>(&v); f && mpz_sizeinbase(f->q->get_num_mpz_t(), 10) <= 40
                                                    && mpz_sizeinbase(f->q->get_den_mpz_t(), 10) <= 40)
        return f->q->get_num().get_str() + "/" + f->q->get_den().get_str();
    return text(v, notation);
}

std::string printedText(const Value &v, Notation notation)
{
    if (const auto *m = std::get_if<mpz_class>(&v))
        return m->get_str();
    if (const auto *f = std::get_if<Fraction>(&v))
        return shortDecimal(*f->q, false).value_or(f->q->get_str());
    return argumentText(v, notation);
}


std::size_t hashOf(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::hash<std::int64_t>{}(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return *t ? 0x51ed27a9u : 0x2c1b3c6du;
    if (const auto *f = std::get_if<Fraction>(&v))
        return limbHash(f->q->get_num()) * 31 + limbHash(f->q->get_den());
    if (std::holds_alternative<std::monostate>(v))
        return 0x6a09e667u;
    return limbHash(std::get<mpz_class>(v));
}

std::size_t bytesOf(const Value &v)
{
    // Limbs are GMP's, counted as it makes them; a fraction's block is not.
    if (std::holds_alternative<Fraction>(v))
        return sizeof(mpq_class) + 2 * sizeof(void *);
    return 0;
}

// A text cut to what a message can show.
std::string cut(std::string s, std::size_t most)
{
    if (s.size() <= most)
        return s;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end) + "…";
}

} // namespace interp
