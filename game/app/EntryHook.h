// The library's entry hook: what the host (or the desktop launcher) calls once after loading the
// game, before it starts the engine.
#pragma once

extern "C" {

// Writes one log line and makes the game's single application delegate, replacing (and deleting)
// one made earlier. The delegate is then the current engine::Application.
__attribute__((visibility("default"))) void glimmerbox_main();
}
