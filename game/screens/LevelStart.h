// LevelStart: the challenge intro shown before a level: the target animals, the time allowed and the start button.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class LevelStart : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelStart> create();

    bool init() override;
    const char* typeName() const override { return "LevelStart"; }
};
