// Options: the launcher's command-line flags, parsed into one structure with its defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options
{
    bool headless = false;
    // View size in pixels; without --window it is 480x852 in a window (lower where the display
    // is smaller) and 640x1136 headless.
    int viewWidth = 480;
    int viewHeight = 852;
    // --window was given: the window takes that size and shape as it stands.
    bool viewGiven = false;
    bool fullscreen = false;
    // Empty means the packaged asset folder and the usual writable folder.
    std::string dataDir;
    // Empty means the language of the environment.
    std::string lang;
    // No seed means a random one.
    std::optional<std::uint32_t> seed;
    // A script file to play, "-" for standard input; empty for none.
    std::string script;
    // Write the run as a replayable script to this file; empty for none.
    std::string record;
    // Headless frame steps (a FrameTimes pattern); empty: 1/60 s.
    std::string frameTimes;
    // Game seconds after which the run ends; none means run until the game or the user ends it.
    std::optional<double> quitAfter;
    bool printStore = false;
    // The store page the rate button opens; empty keeps the game's own.
    std::string storeUrl;
    bool demo = false;
    bool help = false;
    bool version = false;
};

// Either the options or a one-line error naming the flag or value at fault.
struct OptionsResult
{
    Options options;
    std::string error;
    // Whether the usage text belongs after the error (not for a value that is well-formed but refused).
    bool withUsage = true;

    bool ok() const { return error.empty(); }
};

// Reads argv (argv[0] is the program name and is skipped).
OptionsResult parseOptions(int argc, const char* const* argv);

// The usage text shown by --help and after an error.
std::string usageText(const std::string& program);
