// LevelFailed: the overlay that covers the play screen when the countdown has run out, then returns to level select.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class LevelFailed : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelFailed> create();

    bool init() override;
    const char* typeName() const override { return "LevelFailed"; }
};
