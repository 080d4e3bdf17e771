#include "exact.h"

#include <cmath>
#include <map>

namespace {

mpz_class power(std::int32_t x, std::uint32_t n)
{
    mpz_class v;
    mpz_pow_ui(v.get_mpz_t(), mpz_class(x).get_mpz_t(), n);
    return v;
}

// The argument whose growth makes the value grow.
std::int32_t sizeArgument(const Input &call)
{
    return call.function == Function::Potenz ? call.b : call.a;
}

} // namespace

mpz_class exactValue(const Input &call)
{
    const mpz_class n = call.a;
    mpz_class v;
    switch (call.function) {
    case Function::NFR:
        if (call.a <= 1)
            return 1;
        mpz_fac_ui(v.get_mpz_t(), unsigned(call.a));
        return v;
    case Function::Summe:
        return call.a <= 1 ? mpz_class(1) : mpz_class(n * (n + 1) / 2);
    case Function::Quadratsumme:
        return call.a <= 1 ? mpz_class(1) : mpz_class(n * (n + 1) * (2 * n + 1) / 6);
    case Function::Fib:
        // Defined from 1 on; below, a call has no value (it never returns).
        if (call.a < 1)
            return 0;
        mpz_fib_ui(v.get_mpz_t(), unsigned(call.a));
        return v;
    case Function::Potenz:
        return call.b <= 0 ? mpz_class(1) : power(call.a, std::uint32_t(call.b));
    case Function::ggT:
        // Euclid's remainders only ever shrink: nothing wraps, so the value is
        // the one the function returns; gcd's sign rules differ from it.
        return 0;
    }
    return 0;
}

bool fits(const mpz_class &value, int bits)
{
    const mpz_class top = mpz_class(1) << (bits - 1);
    return value >= -top && value < top;
}

std::int64_t wrapped(const mpz_class &value, int bits)
{
    mpz_class low;
    mpz_fdiv_r_2exp(low.get_mpz_t(), value.get_mpz_t(), unsigned(bits));
    if (low >= mpz_class(1) << (bits - 1))
        low -= mpz_class(1) << bits;
    return low.get_si();
}

std::optional<std::int32_t> firstWrappingArgument(Function f, std::int32_t base)
{
    if (f == Function::ggT || (f == Function::Potenz && base >= -1 && base <= 1))
        return std::nullopt;
    static std::map<std::pair<Function, std::int32_t>, std::optional<std::int32_t>> known;
    const auto key = std::make_pair(f, f == Function::Potenz ? base : 0);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    const int bits = info(f).bits;
    const auto fitsAt = [&](std::int64_t n) {
        const Input call = f == Function::Potenz ? Input{f, base, std::int32_t(n)} : Input{f, std::int32_t(n), 0};
        return fits(exactValue(call), bits);
    };
    // The values grow with the argument from 1 on: double until one does not
    // fit, then halve the gap.
    std::int64_t low = 1, high = 2;
    while (fitsAt(high)) {
        low = high;
        high *= 2;
        if (high > 0x7FFFFFFF) {
            if (fitsAt(0x7FFFFFFF))
                return known[key] = std::nullopt;
            high = 0x7FFFFFFF;
        }
    }
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (fitsAt(mid) ? low : high) = mid;
    }
    return known[key] = std::int32_t(high);
}

std::string exactText(const mpz_class &value)
{
    if (mpz_sizeinbase(value.get_mpz_t(), 2) <= 133) { // at most 40 digits
        std::string digits = value.get_str();
        if (digits.size() - (sgn(value) < 0 ? 1 : 0) <= 40)
            return digits;
    }
    // The number of digits exactly (sizeinbase may say one too many), the
    // leading digits from the binary form: converting a number of a million
    // digits to text would take a visible while.
    mpz_class magnitude = abs(value), tenPower;
    auto count = static_cast<long long>(mpz_sizeinbase(magnitude.get_mpz_t(), 10));
    mpz_ui_pow_ui(tenPower.get_mpz_t(), 10, static_cast<unsigned long>(count - 1));
    if (magnitude < tenPower)
        --count;
    const long long power = count - 1;
    long exponent2 = 0;
    const double mantissa = mpz_get_d_2exp(&exponent2, magnitude.get_mpz_t());
    const long double log10 = std::log10((long double)mantissa) + exponent2 * std::log10(2.0L);
    auto leading = std::llroundl(std::pow(10.0L, log10 - power + 4)); // five digits
    long long shown = power;
    if (leading >= 100000) { // 9,99996 rounds up to the next power
        leading /= 10;
        ++shown;
    }
    const std::string digits = std::to_string(leading);
    return std::string("≈ ") + (sgn(value) < 0 ? "-" : "") + digits[0] + "," + digits.substr(1) + " · 10^"
           + std::to_string(shown) + ", " + std::to_string(count) + " Stellen";
}

std::optional<Wrap> firstWrap(const Recording &r)
{
    const Input &in = r.input();
    const auto threshold = firstWrappingArgument(in.function, in.a);
    if (!threshold)
        return std::nullopt;
    const int bits = info(in.function).bits;
    for (std::uint32_t s = 0; s < r.steps(); ++s) {
        const auto step = r.step(s);
        if (step.leaving && sizeArgument(r.call(step.call)) >= *threshold) {
            const Input call = r.call(step.call);
            return Wrap{call, r.result(step.call), exactValue(call), step.call};
        }
    }
    // Not among the returns recorded. Every function but ggT counts its size
    // argument down by one on its first branch, so the call with the
    // threshold lies on the way down from any input at or above it; for Fib
    // only from n = 1 on, below it never returns.
    const std::int32_t size = sizeArgument(in);
    if (r.end() != Recording::End::Cut || size < *threshold || (in.function == Function::Fib && in.a < 1))
        return std::nullopt;
    Input call = in;
    (in.function == Function::Potenz ? call.b : call.a) = *threshold;
    const mpz_class exact = exactValue(call);
    const std::uint32_t number = std::uint32_t(size - *threshold) < r.calls() ? std::uint32_t(size - *threshold)
                                                                              : Recording::none;
    return Wrap{call, wrapped(exact, bits), exact, number};
}

std::optional<mpz_class> totalCalls(const Input &in)
{
    switch (in.function) {
    case Function::Fib:
        if (in.a < 1)
            return std::nullopt;
        return 2 * exactValue(in) - 1;
    case Function::NFR:
    case Function::Summe:
    case Function::Quadratsumme:
    case Function::Potenz:
        return mpz_class(static_cast<unsigned long>(*chainCalls(in)));
    case Function::ggT:
        return std::nullopt; // a few, counted as they come
    }
    return std::nullopt;
}
