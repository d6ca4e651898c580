// RunRecorder: writes a run as a script that --script replays exactly (the same frames, the same
// steps, the same end state): how it started (seed, view size, language, the saved store), then
// every frame's step, bit for bit, followed by that frame's input (touches in view pixels, keys,
// background and foreground, rewards) and the host's answers to the exit dialog.
//
// Use: make it before the launch (it writes the start), tell it each input event as it reaches the
// game, and end each frame with endFrame(dt) before the director steps. Lines go out frame by
// frame, so a run that crashes still leaves its recording. Frame thread only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Store.h"

class RunRecorder {
public:
    struct Start {
        std::uint32_t seed = 0;
        int viewWidth = 0;
        int viewHeight = 0;
        std::string language;
    };

    // Nothing when the file cannot be opened (one log line says why).
    static std::unique_ptr<RunRecorder> open(const std::string& path, const Start& start, const engine::Store& store);
    ~RunRecorder();

    void touch(const char* phase, int id, engine::Vec2 viewPixel);
    void key(const char* what, int code);
    void lifeCycle(const char* what);
    void reward();
    void resize(int width, int height);
    void exitDialogAnswer(bool quit);
    // Writes the frame that is about to step: its length, then the input that came before it.
    void endFrame(double dt);

private:
    RunRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    void write(const std::string& text);

    std::FILE* file_;
    std::string path_;
    std::vector<std::string> pending_;
    bool failed_ = false;
};
