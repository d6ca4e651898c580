// SplashScreen: the first scene, one full-screen picture for 2.0 s, then a hard cut to the main
// screen. Taps only update the touch point; there is no back-key handling.
#pragma once

#include "engine/core/Sprite.h"
#include "game/toolkit/ScreenLayer.h"

class SplashScreen : public ScreenLayer {
public:
    static engine::Ptr<engine::Scene> createScene() { return createScreenScene<SplashScreen>(); }
    static engine::Ptr<SplashScreen> create() { return createScreen<SplashScreen>(); }

    bool init() override;
    const char* typeName() const override { return "SplashScreen"; }

    // Replaces the running scene with the main screen at once (no transition).
    void Navigation();

private:
    engine::Sprite* splash_ = nullptr;
};
