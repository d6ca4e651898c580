// Launcher: the `glimmerbox` command: reads the flags and the input script, then runs the game in
// a window or headless, or prints the saved store.
#pragma once

// Returns the process's exit status: 0 after a normal run, 1 when the game cannot start, 2 for a
// bad flag, value or script (one line naming it on standard error, with the usage for flags).
int runLauncher(int argc, const char* const* argv, const char* version);
