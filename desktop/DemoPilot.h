// DemoPilot: plays level 1 by itself for `glimmerbox --demo`: from the main screen to level
// select, the intro, then lays the stored solution piece by piece as a player would (drag each
// piece from the tray to its box, tap its turn button until it rests at the stored angle) and,
// once the level is won and the level list is back, stops. A demo that has not won within
// longestSeconds of game time (a store in which level 1 cannot be opened) gives up with one line.
//
// Use: call runFrame(dt) once a frame before the director steps, like the script player. It
// looks at the running scene (only reading it), plans the next few moves as script commands and
// plays them through its own ScriptPlayer, so its touches take the same way as real input. With
// a screenshot folder it also saves a picture of each screen it acts on. Frame thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/Script.h"
#include "desktop/ScriptPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/platform/Backend.h"

// Where a headless demo leaves its screenshots: the folder "demo" of the data folder.
std::string demoScreenshotDir(const std::string& dataDir);

class DemoPilot {
public:
    static constexpr int demoLevel = 1;
    // Level 1 takes well under a minute to win, from the splash on.
    static constexpr double longestSeconds = 300;

    // screenshotDir empty: no screenshots. input: where the moves go (the run's sink, which may
    // record them); none: straight to the game.
    DemoPilot(engine::Director& director, engine::Backend& backend, std::string screenshotDir = {},
              engine::BackendSink* input = nullptr);

    void runFrame(double dt);
    // The level has been won and the level list is showing again, or the demo gave up.
    bool finished() const { return finished_; }
    // The level was not won in time.
    bool gaveUp() const { return gaveUp_; }

private:
    std::vector<ScriptCommand> plan();
    std::vector<ScriptCommand> planPlay(engine::Node& playarea);
    // The next move on box b, if it needs one.
    bool planBox(engine::Node& playarea, int box, std::vector<ScriptCommand>& moves);
    std::vector<ScriptCommand> tapOn(const engine::Node* control);
    void addScreenshot(std::vector<ScriptCommand>& commands, const std::string& screen);

    engine::Director& director_;
    engine::Backend& backend_;
    std::string screenshotDir_;
    engine::BackendSink* input_;
    std::unique_ptr<ScriptPlayer> moves_;
    bool listSettled_ = false;
    bool chosen_ = false;
    bool won_ = false;
    bool finished_ = false;
    bool gaveUp_ = false;
    double seconds_ = 0;
    int pictures_ = 0;
};
