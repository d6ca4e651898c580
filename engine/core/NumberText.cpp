// NumberText: the C library's correctly rounded conversions under the C locale, with the syntax
// checked first so that only plain decimal text reaches them.
#include "engine/core/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace engine {

namespace {

// Switches the calling thread to the C locale for the scope's lifetime.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }

    locale_t previous_;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal syntax as described in the header; tells whether a digit before the exponent is not 0.
bool isDecimal(std::string_view text, bool& mantissaNonZero)
{
    std::size_t at = 0;
    auto skip = [&](char c) {
        bool found = at < text.size() && text[at] == c;
        at += found ? 1 : 0;
        return found;
    };
    // Skips a run of digits; returns its length and notes whether one of them is not '0'.
    auto digits = [&](bool& nonZero) {
        std::size_t start = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            nonZero = nonZero || text[at] != '0';
        }
        return at - start;
    };
    mantissaNonZero = false;
    skip('-');
    std::size_t mantissa = digits(mantissaNonZero);
    if (skip('.')) {
        mantissa += digits(mantissaNonZero);
    }
    if (mantissa == 0) {
        return false;
    }
    if (skip('e') || skip('E')) {
        if (!skip('+')) {
            skip('-');
        }
        bool exponentNonZero = false;
        if (digits(exponentNonZero) == 0) {
            return false;
        }
    }
    return at == text.size();
}

// The digits and the decimal exponent of the shortest round-trip form of a finite value that is
// not zero: 1234.5 gives "12345" and 3.
void shortestDigits(double value, std::string& digits, int& exponent)
{
    char text[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
        if (std::strtod(text, nullptr) == value) {
            break;
        }
    }
    // text is "[-]d[.ddd]e[+-]xx"
    const char* at = text + (text[0] == '-' ? 1 : 0);
    digits.clear();
    for (; *at != 'e'; ++at) {
        if (*at != '.') {
            digits += *at;
        }
    }
    exponent = std::atoi(at + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

// A whole number is written with all its exact digits, as printf's "%.0f" does: 2^56 is
// "72057594037927936", not the shortest digits padded with zeros.
std::string plainNotation(double magnitude, const std::string& digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (exponent + 1 >= count) {
        return formatFixed(magnitude, 0);
    }
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string exponentNotation(const std::string& digits, int exponent)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    std::string power = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
}

} // namespace

std::optional<double> parseReal(std::string_view text)
{
    bool anyNonZero = false;
    if (!isDecimal(text, anyNonZero)) {
        return std::nullopt;
    }
    const std::string terminated(text);
    double value = 0.0;
    {
        CLocaleScope c;
        value = std::strtod(terminated.c_str(), nullptr);
    }
    if (!std::isfinite(value) || (value == 0.0 && anyNonZero)) {
        return std::nullopt;
    }
    return value;
}

std::string formatShortest(double value)
{
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0) {
        return sign + "0";
    }
    std::string digits;
    int exponent = 0;
    {
        CLocaleScope c;
        shortestDigits(value, digits, exponent);
    }
    std::string plain = plainNotation(std::fabs(value), digits, exponent);
    std::string scientific = exponentNotation(digits, exponent);
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

std::string formatFixed(double value, int decimals)
{
    CLocaleScope c;
    int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

} // namespace engine
