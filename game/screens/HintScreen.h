// HintScreen: the solution overlay. Over the paused play screen it draws its own copy of the board
// with the level's stored piece laid on every box at its stored angle; only its back button
// reacts, and it hands control back to the play screen when closed. It saves nothing.
#pragma once

#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/play/BoardRules.h"
#include "game/toolkit/ScreenLayer.h"

class HintScreen : public ScreenLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<HintScreen> create();

    bool init() override;
    const char* typeName() const override { return "HintScreen"; }

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildBoard();
    void buildBox(int box);
    void close();

    engine::Sprite* background_ = nullptr;
    // Its opacity marks it pressed: 255 ready, 254 pressed.
    engine::Sprite* backButton_ = nullptr;
    std::array<std::array<engine::Sprite*, slotCount>, boxCount> animalSprites_{};
    std::array<engine::Sprite*, boxCount> boxSprites_{};
    std::array<engine::Sprite*, boxCount> pieceSprites_{};
};
