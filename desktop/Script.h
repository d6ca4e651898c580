// Script: the launcher's input script, parsed into commands before anything runs.
//
// One command a line; `#` starts a comment, blank lines and a UTF-8 byte-order mark at the start are
// skipped. Times are game seconds, coordinates design units (finite floats):
//   wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 [S] | back | key CODE |
//   background | foreground | reward | screenshot FILE | tree FILE | quit
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct ScriptCommand
{
    enum class Type { Wait, Tap, Down, Move, Up, Drag, Back, Key, Background, Foreground, Reward, Screenshot, Tree, Quit };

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
};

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
