// HintScreen: the solution overlay: the board with the level's stored pieces laid at their stored angles.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class HintScreen : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<HintScreen> create();

    bool init() override;
    const char* typeName() const override { return "HintScreen"; }
};
