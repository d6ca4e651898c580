// SaturatingCast: a floating-point number turned into a signed integer type without undefined
// results.
//
// Use: saturatingCast<int>(value) truncates towards zero like static_cast, gives the type's least
// or greatest value for numbers beyond its range (infinities included) and 0 for NaN. Header only,
// no state; safe from any thread.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

template <class Integer>
Integer saturatingCast(double value)
{
    static_assert(std::is_integral_v<Integer> && std::is_signed_v<Integer>);
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // The range is [-2^digits, 2^digits): both bounds are exact doubles.
    const double bound = std::ldexp(1.0, Limits::digits);
    if (value < -bound) {
        return Limits::min();
    }
    if (value >= bound) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

} // namespace engine
