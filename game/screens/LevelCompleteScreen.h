// LevelCompleteScreen: the overlay of a won level: saves the stars, flies the coins to the counter, then returns to level select.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class LevelCompleteScreen : public engine::Layer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelCompleteScreen> create();

    // Saves the stars for `coins`, flies that many coins to the counter and arms the return.
    void addCoins(int coins);
    bool init() override;
    const char* typeName() const override { return "LevelCompleteScreen"; }
};
