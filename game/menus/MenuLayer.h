// MenuLayer: what the two menu screens (the main screen and the language pop-up) share on top of
// the common screen base: their quicker press pulse, their names for the touch switch, and the
// one-shot sound they play their cues with. Frame thread only.
#pragma once

#include "game/toolkit/ScreenLayer.h"

class MenuLayer : public ScreenLayer
{
public:
    // The menus' press pulse: 0.2 s down, 0.1 s back, skipped while the node runs an action.
    static void TapEffect(engine::Node* node);

    // The touch listener on or off.
    void touchOn() { EnabledTouch(); }
    void touchOff() { DisabledTouch(); }

protected:
    // Plays the sound file once at pitch 1, pan 0 and gain 1.
    static void playSound(const char* file);
};
