// The launcher: flags, script and data folder first, then the run.
#include "desktop/Launcher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include <SDL.h>

#include "desktop/GameRun.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "host/StorePrinter.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Store.h"

namespace {

constexpr const char* Program = "glimmerbox";
constexpr int CannotStart = 1;
constexpr int BadUsage = 2;

// Far longer than any script written by hand or recorded; a source that goes on past it (such as
// /dev/zero) is refused instead of filling the memory.
constexpr std::size_t LongestScriptBytes = 64u << 20;

// The whole text of the script file (or standard input for "-"); nothing, with the reason, when it
// cannot be read.
std::optional<std::string> readScriptText(const std::string& source, std::string& problem)
{
    std::ifstream file;
    std::istream* in = &std::cin;
    if (source != "-") {
        std::error_code ignored;
        if (std::filesystem::is_directory(source, ignored)) {
            problem = "it is a folder";
            return std::nullopt;
        }
        file.open(source, std::ios::binary);
        if (!file) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        in = &file;
    }
    std::string text;
    char chunk[64 * 1024];
    while (in->read(chunk, sizeof chunk) || in->gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in->gcount()));
        if (text.size() > LongestScriptBytes) {
            problem = "it is longer than " + std::to_string(LongestScriptBytes >> 20) + " MiB";
            return std::nullopt;
        }
    }
    if (in->bad()) {
        problem = "a read error";
        return std::nullopt;
    }
    return text;
}

// The commands of --script (none without it), or the error line to report: a bad line is
// reported as `script:LINE: what is wrong`, as it stands.
bool loadScript(const Options& options, std::vector<ScriptCommand>& commands, std::string& error)
{
    if (options.script.empty()) {
        return true;
    }
    std::string problem;
    std::optional<std::string> text = readScriptText(options.script, problem);
    if (!text) {
        error = std::string(Program) + ": cannot read the script " + options.script + ": " + problem;
        return false;
    }
    ScriptResult parsed = parseScript(*text);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    commands = std::move(parsed.commands);
    return true;
}

// A recording says how its run started: its seed, view size and language stand for the flags.
// A run that records needs a seed it can write down.
void applyScriptSetup(const std::vector<ScriptCommand>& commands, Options& options)
{
    for (const ScriptCommand& command : commands) {
        if (command.type == ScriptCommand::Type::Seed) {
            options.seed = command.seed;
        } else if (command.type == ScriptCommand::Type::View) {
            options.viewWidth = static_cast<int>(command.point.x);
            options.viewHeight = static_cast<int>(command.point.y);
            options.viewGiven = true;
        } else if (command.type == ScriptCommand::Type::Lang) {
            options.lang = command.word;
        }
    }
    if (!options.record.empty() && !options.seed) {
        options.seed = std::random_device{}();
    }
}

std::string defaultDataDir()
{
    char* path = SDL_GetPrefPath("Glimmerbox", "glimmerbox");
    if (!path) {
        return ".";
    }
    std::string dir = path;
    SDL_free(path);
    return dir;
}

} // namespace

int runLauncher(int argc, const char* const* argv, const char* version)
{
    // A full disk or a file size limit then fails the write, which the store reports, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    OptionsResult parsed = parseOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n%s", Program, parsed.error.c_str(), parsed.withUsage ? usageText(Program).c_str() : "");
        return BadUsage;
    }
    Options options = parsed.options;
    if (options.help) {
        std::fputs(usageText(Program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", Program, version);
        return 0;
    }
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!loadScript(options, commands, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return BadUsage;
    }
    applyScriptSetup(commands, options);
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    std::error_code ignored; // a folder that cannot be made is reported by the store
    std::filesystem::create_directories(options.dataDir, ignored);
    // Printing alone shows the store as it is; with a script, a time limit or the demo it shows it
    // after the run.
    if (options.printStore && options.script.empty() && !options.quitAfter && !options.demo) {
        printStore(*engine::Store::open(storePath(options.dataDir)), std::cout);
        return 0;
    }
    std::string executableDir = engine::FileUtils::executableDirectory();
    if (engine::FileUtils::findAssetDirectory(executableDir).empty()) {
        engine::log("%s: cannot start: no asset folder beside the executable in %s", Program, executableDir.c_str());
        return CannotStart;
    }
    GameRun run(options, std::move(commands));
    int status = run.run();
    if (status == 0 && options.printStore) {
        printStore(run.store(), std::cout);
    }
    return status;
}
