// NumberText: decimal text of floating-point numbers, the same in every locale ('.' is the
// decimal point) and on every standard library, round-trip exact.
//
// Use: parseReal("0.25") reads the whole text or nothing; formatShortest(0.1) is "0.1", the
// shortest text that parseReal reads back as exactly the same number. Free functions, no state of
// their own; safe from any thread (the C locale is switched on for the calling thread only).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole of text as a finite number: an optional '-', digits with an optional '.' and fraction
// (".5" and "5." count), an optional exponent ("e-3", "E+7"). Anything else gives nothing: a '+',
// spaces, hexadecimal, "inf", "nan", and a value too large for a double or so small that it would
// read as 0.
std::optional<double> parseReal(std::string_view text);

// The shortest text that parseReal reads back as exactly value, in plain notation ("120000",
// "0.001") or with an exponent ("1e+20", "1e-05"), whichever is shorter, plain on a tie.
// Infinities and NaN read "inf", "-inf" and "nan".
std::string formatShortest(double value);

// value rounded to the given number of decimals, in plain notation ("2.50", "-0.00").
std::string formatFixed(double value, int decimals);

} // namespace engine
