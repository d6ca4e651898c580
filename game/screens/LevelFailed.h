// LevelFailed: the overlay that covers the play screen when the countdown has run out; it swallows
// every touch and returns to level select by itself after 3.0 s. It saves nothing.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/toolkit/ScreenLayer.h"

class LevelFailed : public ScreenLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelFailed> create();

    bool init() override;
    const char* typeName() const override { return "LevelFailed"; }

protected:
    void onBackKey() override;

private:
    engine::Sprite* background_ = nullptr;
};
