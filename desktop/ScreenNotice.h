// ScreenNotice: a short line over the game in the window, such as where a picture was saved,
// shown for a few seconds along the bottom of the view; a newer one replaces it. The director
// draws it above every scene and fade (Director::setOverlay); it is no part of the scene, so the
// game's own pictures never show it.
//
// Use: make it with the run's director and backend (whose clock times the notice), show() a
// text, call update() once a frame. Frame thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Backend.h"

class ScreenNotice {
public:
    static constexpr double ShownSeconds = 3.0;

    ScreenNotice(engine::Director& director, engine::Backend& backend);
    ~ScreenNotice();
    ScreenNotice(const ScreenNotice&) = delete;
    ScreenNotice& operator=(const ScreenNotice&) = delete;

    void show(const std::string& text);
    // Takes the notice away once its time is up.
    void update();
    void hide();
    bool shown() const { return until_.has_value(); }

private:
    engine::Director& director_;
    engine::Backend& backend_;
    std::optional<double> until_;
};
