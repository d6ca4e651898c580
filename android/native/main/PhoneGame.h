// PhoneGame: the game on a phone: the platform services over the app's folders (the store and
// screenshots in its private files folder, the packaged files read from the APK's assets by
// their bare names), the full-screen window backend, the game's launch, and the hosts' shared
// frame loop. In the background only input is taken: nothing is stepped or drawn, as the
// drawing surface may be gone.
//
// Use: install the phone's Java side first (PhoneJava), make one with the files folder, start()
// it, then call runFrame() until quit() and sleep for the seconds it returns. Frame thread only
// (SDL's main thread).
#pragma once

#include <memory>
#include <string>

#include "host/EngineServices.h"
#include "host/GameInput.h"
#include "host/WindowGame.h"

class PhoneGame : private host::GameInput {
public:
    explicit PhoneGame(const std::string& filesFolder);
    PhoneGame(const PhoneGame&) = delete;
    PhoneGame& operator=(const PhoneGame&) = delete;

    // Launches the game; false (with a log line) when it cannot start.
    bool start();
    // One frame; returns the seconds to wait for input or the next frame.
    double runFrame();
    // The system asked the app to end.
    bool quit() const { return quit_; }

private:
    void enteredBackground() override;
    void willEnterForeground() override;
    void quitRequested() override { quit_ = true; }

    host::EngineServices services_;
    host::WindowGame window_;
    bool background_ = false;
    bool quit_ = false;
};
