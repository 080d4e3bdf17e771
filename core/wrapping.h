#pragma once

// Two's-complement arithmetic that wraps on overflow, as the dialogs compute.
// Done in the unsigned type, where wrapping is defined; converting back to the
// signed type is modular since C++20.

#include <type_traits>

template <class Int>
constexpr Int wrapAdd(Int a, Int b)
{
    using U = std::make_unsigned_t<Int>;
    return static_cast<Int>(static_cast<U>(a) + static_cast<U>(b));
}

template <class Int>
constexpr Int wrapMul(Int a, Int b)
{
    using U = std::make_unsigned_t<Int>;
    static_assert(sizeof(U) >= sizeof(unsigned), "narrow types would promote to int");
    return static_cast<Int>(static_cast<U>(a) * static_cast<U>(b));
}
