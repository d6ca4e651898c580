// FrameTimes: reading the patterns and drawing the steps.
#include "engine/platform/FrameTimes.h"

#include "engine/core/NumberText.h"

namespace engine {
namespace {

// Turns a pattern into one or two lengths in seconds and then hands out frame steps from them.
// parse() splits the text at the first dash, converts and range-checks the parts, and builds the
// object through fixed() or jitter(), which do no checks themselves. next() advances the random
// state only for a jitter, so the order of calls decides its steps.
constexpr double microsecond = 1e-6;

std::optional<double> number(std::string_view text)
{
    return parseReal(text);
}

// "1/60", "0.02" or "20ms", in seconds.
std::optional<double> length(std::string_view text)
{
    if (text.ends_with("ms")) {
        std::optional<double> ms = number(text.substr(0, text.size() - 2));
        return ms ? std::optional<double>(*ms / 1000.0) : std::nullopt;
    }
    if (std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        std::optional<double> top = number(text.substr(0, slash));
        std::optional<double> bottom = number(text.substr(slash + 1));
        // A zero divisor is refused here, before the division could give infinity.
        if (!top || !bottom || *bottom == 0) {
            return std::nullopt;
        }
        return *top / *bottom;
    }
    return number(text);
}

bool usable(double seconds)
{
    // NaN fails both comparisons, so it is refused too.
    return seconds > 0 && seconds <= 1.0;
}

} // namespace

FrameTimes::FrameTimes(double shortest, double longest, std::uint32_t seed)
    : shortest_(shortest), longest_(longest), random_(seed)
{
}

FrameTimes FrameTimes::fixed(double seconds)
{
    return FrameTimes(seconds, seconds, 0);
}

FrameTimes FrameTimes::jitter(double shortest, double longest, std::uint32_t seed)
{
    return FrameTimes(shortest, longest, seed);
}

std::optional<FrameTimes> FrameTimes::parse(std::string_view pattern, std::uint32_t seed)
{
    std::size_t dash = pattern.find('-');
    if (dash == std::string_view::npos) {
        std::optional<double> step = length(pattern);
        return step && usable(*step) ? std::optional<FrameTimes>(fixed(*step)) : std::nullopt;
    }
    std::string_view upper = pattern.substr(dash + 1);
    std::string lower(pattern.substr(0, dash));
    if (upper.ends_with("ms") && !lower.ends_with("ms")) {
        lower += "ms"; // "12-25ms": the unit is written once
    }
    std::optional<double> shortest = length(lower);
    std::optional<double> longest = length(upper);
    // For "12-25ms" the parts are 0.012 and 0.025; a reversed range is refused because next()
    // needs a difference that is not negative.
    if (!shortest || !longest || !usable(*shortest) || !usable(*longest) || *shortest > *longest) {
        return std::nullopt;
    }
    return jitter(*shortest, *longest, seed);
}

float FrameTimes::next()
{
    if (isFixed()) {
        return static_cast<float>(shortest_);
    }
    // Adding 0.5 rounds to the nearest whole microsecond, since the division may land just below
    // it: 0.012 to 0.025 gives 13000.
    auto steps = static_cast<std::uint32_t>((longest_ - shortest_) / microsecond + 0.5);
    // The + 1 makes both ends reachable: offsets 0 to 13000 give 0.012 to 0.025.
    return static_cast<float>(shortest_ + microsecond * (random_.next() % (steps + 1)));
}

std::string FrameTimes::describe() const
{
    // Lengths are written in seconds without a unit, whatever form the pattern had.
    if (isFixed()) {
        return formatShortest(shortest_);
    }
    return formatShortest(shortest_) + "-" + formatShortest(longest_);
}

} // namespace engine
