// LevelScreen: the level select screen, a scrolling grid of the 48 level thumbs with locks and stars.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class LevelScreen : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelScreen> create();

    bool init() override;
    const char* typeName() const override { return "LevelScreen"; }
};
