// GameInput: a backend's input as the game takes it: touches and keys to the installed director,
// the window's life-cycle to the application delegate, a new view size to the director and the
// text scale of the installed graphics. Hosts derive from it to take keys or the quit request
// first. Frame thread only.
#pragma once

#include "engine/platform/Backend.h"

namespace host {

class GameInput : public engine::BackendSink {
public:
    void touchDown(int id, engine::Vec2 viewPixel) override;
    void touchMove(int id, engine::Vec2 viewPixel) override;
    void touchUp(int id, engine::Vec2 viewPixel) override;
    void touchCancel(int id, engine::Vec2 viewPixel) override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseScrolled(engine::Vec2 viewPixel, float notches) override;
    void enteredBackground() override;
    void willEnterForeground() override;
    void viewResized(engine::Size pixels) override;
};

} // namespace host
