// The launcher: flags, script and data folder first, then the run.
#include "desktop/Launcher.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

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

std::optional<std::string> readScriptText(const std::string& source)
{
    if (source == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The commands of --script (none without it), or the error line to report: a bad line is
// reported as `script:LINE: what is wrong`, as it stands.
bool loadScript(const Options& options, std::vector<ScriptCommand>& commands, std::string& error)
{
    if (options.script.empty()) {
        return true;
    }
    std::optional<std::string> text = readScriptText(options.script);
    if (!text) {
        error = std::string(Program) + ": cannot read the script " + options.script;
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
        std::fprintf(stderr, "%s: %s\n%s", Program, parsed.error.c_str(), usageText(Program).c_str());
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
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    std::error_code ignored; // a folder that cannot be made is reported by the store
    std::filesystem::create_directories(options.dataDir, ignored);
    // Printing alone shows the store as it is; with a script or a time limit it shows it after the run.
    if (options.printStore && options.script.empty() && !options.quitAfter) {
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
