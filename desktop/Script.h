// Script: the launcher's input script, parsed into commands before anything runs.
//
// One command a line; `#` starts a comment, blank lines and a UTF-8 byte-order mark at the start are
// skipped. Times are game seconds, coordinates design units (finite floats):
//   wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 [S] | back | key CODE |
//   background | foreground | reward | screenshot FILE | tree FILE | quit
// A recording (--record) replays a run exactly with these besides:
//   frame S (a frame of exactly S seconds; the lines after it are its input) |
//   finger down|move|up|cancel ID PX PY (a touch in view pixels) | press CODE | release CODE |
//   answer quit|keep (the next exit dialog's answer) | resize W H (the view's new size in pixels) |
//   seed N | view W H | lang CODE | store KEY bool|int|float VALUE (how the run started; read by
//   the launcher before the game starts)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct ScriptCommand
{
    enum class Type {
        Wait, Tap, Down, Move, Up, Drag, Back, Key, Background, Foreground, Reward, Screenshot, Tree, Quit,
        Frame, Finger, Press, Release, Answer, Resize, Seed, View, Lang, Store
    };
    enum class Phase { Down, Move, Up, Cancel };

    Type type = Type::Quit;
    // The 1-based script line it came from.
    int line = 0;
    // The touch point; for a drag the start.
    engine::Vec2 point;
    // The end of a drag.
    engine::Vec2 to;
    // Seconds of a wait or a drag.
    double seconds = 0;
    // The key code of `key`.
    int keyCode = 0;
    // The output of `screenshot` and `tree`.
    std::string file;
    // `finger`: its phase and id (the point is in view pixels).
    Phase phase = Phase::Down;
    int finger = 0;
    // `answer`: true for quit.
    bool quit = false;
    // `seed`; `view` and `resize` (in `point`); `lang` (in `word`); `store`: key in `word`, type and value.
    std::uint32_t seed = 0;
    std::string word;
    std::string storeType;
    double storeValue = 0;
};

// The commands that set up a run (seed, view, lang, store) rather than play it.
bool isSetup(const ScriptCommand& command);

// Either all the commands or the first error, as "script:LINE: what is wrong".
struct ScriptResult
{
    std::vector<ScriptCommand> commands;
    std::string error;

    bool ok() const { return error.empty(); }
};

// How long a drag takes when its line does not say.
inline constexpr double defaultDragSeconds = 0.3;
// A drag moves once a frame at 60 frames a second and counts its frames in an int: the whole seconds
// (about 414 days) whose frames still fit one.
inline constexpr double longestDragSeconds = 35791394;

ScriptResult parseScript(const std::string& text);
