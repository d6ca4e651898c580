// LevelCompleteScreen: the overlay of a won level. It saves the level's stars, flies the coins one
// by one to the coin counter (each coin is credited and saved as it lands), swallows every touch,
// and returns to level select by itself once the last coin is in.
#pragma once

#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/toolkit/ScreenLayer.h"

class LevelCompleteScreen : public ScreenLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelCompleteScreen> create();

    bool init() override;
    const char* typeName() const override { return "LevelCompleteScreen"; }

    // Called once, right after the overlay is added: saves the stars earned with `coins`, flies
    // that many coins to the counter and arms the return to level select.
    void addCoins(int coins);

protected:
    void onBackKey() override;

private:
    void flyCoin(const engine::Ptr<engine::Texture>& texture, float delay);
    void coinLanded();
    void showCoins();

    engine::Sprite* background_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
};
