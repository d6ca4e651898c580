// AppDelegate: the game's application: the launch sequence (surface, frame rate, design size,
// first-launch language, progress defaults, music, splash) and the background and foreground
// hand-overs. It holds no state of its own: what it decides goes to the game state, the store and
// the engine. Frame thread only.
#pragma once

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    // Pauses the engine and silences music and effects (the music keeps playing at volume 0).
    void applicationDidEnterBackground() override;
    // Resumes the engine; with sound on, music back at 0.3 and effects at 1.0.
    void applicationWillEnterForeground() override;
    // Colour 8/8/8/8, depth 24, stencil 8, no multisampling.
    void initGLContextAttrs() override;
};
