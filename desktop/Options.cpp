// The launcher's command-line parser.
#include "desktop/Options.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/platform/UrlOpener.h"

#include "engine/core/NumberText.h"
#include "engine/platform/FrameTimes.h"

namespace {

// The largest view side accepted, far beyond any real screen.
constexpr int maxViewSide = 16384;

// Turns argv into an OptionsResult, stopping at the first argument it cannot use. parseOptions
// looks each argument up among the switches, then among the value flags; a value flag also
// consumes the next argument and hands it to its parser, which stores the value and says whether
// it is acceptable. The store address and the headless view size are settled after the loop, once
// all flags are known. An error return leaves the options partly filled, so callers must check
// ok() first.
bool parseInt(std::string_view text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at the p and is refused, and a number too large
    // for long long sets fault.
    return fault == std::errc() && stop == end && !text.empty();
}

bool parseViewSide(std::string_view text, int& side)
{
    long long value = 0;
    // The range is checked while the value is still a long long, so the cast to int below cannot
    // lose digits. The side is left untouched on failure.
    if (!parseInt(text, value) || value < 1 || value > maxViewSide) {
        return false;
    }
    side = static_cast<int>(value);
    return true;
}

bool parseView(std::string_view text, Options& options)
{
    std::size_t cross = text.find('x');
    // Splits at the first x: "800x600" gives 800 and 600. In "800x600x2" the second part is
    // "600x2", which parseInt refuses, and "800x" fails on its empty height.
    return cross != std::string_view::npos && parseViewSide(text.substr(0, cross), options.viewWidth) &&
           parseViewSide(text.substr(cross + 1), options.viewHeight);
}

bool parseSeed(std::string_view text, Options& options)
{
    long long value = 0;
    // Parsing into the wider type lets 4294967296 be seen and refused here instead of wrapping
    // round to seed 0.
    if (!parseInt(text, value) || value < 0 || value > UINT32_MAX) {
        return false;
    }
    options.seed = static_cast<std::uint32_t>(value);
    return true;
}

bool parseSeconds(std::string_view text, Options& options)
{
    std::optional<double> value = engine::parseReal(text);
    // Zero is accepted and still sets quitAfter, which differs from leaving the flag out.
    if (!value || *value < 0) {
        return false;
    }
    options.quitAfter = *value;
    return true;
}

// Checked here, drawn from later with the run's seed.
bool parseFrameTimes(std::string_view text, Options& options)
{
    // The text itself is kept, because the pattern is parsed again later; the 0 passed below is
    // only a placeholder seed for the check.
    options.frameTimes = std::string(text);
    return engine::FrameTimes::parse(text, 0).has_value();
}

bool parseText(std::string_view text, std::string& into)
{
    // An empty value is refused because an empty field already means that the flag was not given.
    into = std::string(text);
    return !text.empty();
}

using ValueParser = std::function<bool(std::string_view, Options&)>;

// Maps each flag that takes a value to the parser that checks and stores it. A new flag of this
// kind needs an entry here and a line in usageText.
const std::map<std::string_view, ValueParser>& valueFlags()
{
    // Built on the first call and then shared. The string_view keys point at literals, so they
    // stay valid for the whole run.
    static const std::map<std::string_view, ValueParser> flags{
        {"--window", parseView},
        {"--data-dir", [](std::string_view v, Options& o) { return parseText(v, o.dataDir); }},
        {"--lang", [](std::string_view v, Options& o) { return parseText(v, o.lang); }},
        {"--seed", parseSeed},
        {"--script", [](std::string_view v, Options& o) { return parseText(v, o.script); }},
        {"--quit-after", parseSeconds},
        {"--store-url", [](std::string_view v, Options& o) { return parseText(v, o.storeUrl); }},
        {"--record", [](std::string_view v, Options& o) { return parseText(v, o.record); }},
        {"--frame-times", parseFrameTimes},
    };
    return flags;
}

// Maps each flag without a value to the bool it sets, as a pointer to member, so one assignment in
// parseOptions serves the whole table. Two spellings may share a field, as -h and --help do.
const std::map<std::string_view, bool Options::*>& switchFlags()
{
    static const std::map<std::string_view, bool Options::*> flags{
        {"--headless", &Options::headless}, {"--fullscreen", &Options::fullscreen},
        {"--print-store", &Options::printStore}, {"--demo", &Options::demo},
        {"--help", &Options::help}, {"-h", &Options::help}, {"--version", &Options::version},
    };
    return flags;
}

} // namespace

OptionsResult parseOptions(int argc, const char* const* argv)
{
    OptionsResult result;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (auto toggle = switchFlags().find(flag); toggle != switchFlags().end()) {
            // Switches can only be turned on, so repeating one changes nothing.
            result.options.*(toggle->second) = true;
            continue;
        }
        auto valued = valueFlags().find(flag);
        if (valued == valueFlags().end()) {
            result.error = "unknown option " + std::string(flag);
            return result;
        }
        // Must come before the read of argv[++i]: when the flag is the last argument, no value
        // follows it.
        if (i + 1 == argc) {
            result.error = std::string(flag) + " needs a value";
            return result;
        }
        // Advancing i here keeps the loop from reading the value as a flag. Whatever follows is
        // taken as the value, even if it starts with a dash.
        std::string_view value = argv[++i];
        if (!valued->second(value, result.options)) {
            result.error = "bad value for " + std::string(flag) + ": '" + std::string(value) + "'";
            return result;
        }
        // Once set it stays set, whichever flags come after --window.
        result.options.viewGiven = result.options.viewGiven || flag == "--window";
    }
    // The rate button would refuse any other address; a typo is better told at once.
    if (!result.options.storeUrl.empty() && !engine::UrlOpener::isAcceptableUrl(result.options.storeUrl)) {
        result.error = "--store-url must be an http or https address: '" + result.options.storeUrl + "'";
        // The flag was used in the right form, so the message stands without the usage text.
        result.withUsage = false;
        return result;
    }
    // Runs after the loop so that --headless and --window work in either order; an explicit view
    // size wins over the headless default.
    if (result.options.headless && !result.options.viewGiven) {
        result.options.viewWidth = 640;
        result.options.viewHeight = 1136;
    }
    return result;
}

std::string usageText(const std::string& program)
{
    return "usage: " + program + " [options]\n"
           "  --headless          run with no window (view 640x1136 unless --window is given)\n"
           "  --window WxH        window size in points; its shape is kept when resized\n"
           "                      (default: 480x852, lower to fit the display)\n"
           "  --fullscreen        full screen (F11 switches), the view centred in it\n"
           "  --data-dir DIR      folder for the saved store and screenshots\n"
           "  --lang CODE         device language code, e.g. en or es\n"
           "  --seed N            seed of the random source (0 to 4294967295)\n"
           "  --script FILE       play an input script (- reads standard input)\n"
           "  --quit-after S      end the run after S game seconds\n"
           "  --record FILE       write the run (input, frame steps, host answers) as a script\n"
           "                      that --script replays exactly\n"
           "  --frame-times P     headless frame steps: 1/50, 0.02, 20ms or a seeded jitter\n"
           "                      such as 12-25ms (default 1/60)\n"
           "  --print-store       print the saved store when the run ends\n"
           "  --store-url URL     the store page the rate button opens (http or https)\n"
           "  --demo              play level 1 by itself, then back to the level list\n"
           "  -h, --help          show this text\n"
           "  --version           show the version\n";
}
