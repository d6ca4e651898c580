// LevelScreen: the level select screen. A vertically scrolling grid of the 48 level thumbs, three
// to a row, with locks and the stars earned so far; a playable thumb leads to the challenge intro,
// the back button and the back key to the main screen. The list's scroll position is remembered
// in LevelPosition; a visit with none remembered sweeps down the list and back up.
#pragma once

#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/toolkit/ScreenLayer.h"

class LevelScreen : public ScreenLayer
{
public:
    static constexpr int starRows = 50;
    static constexpr int starsPerLevel = 3;

    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelScreen> create();

    bool init() override;
    const char* typeName() const override { return "LevelScreen"; }

    // The touch-event call-back of every thumb: the finger lifted on a thumb chooses its level.
    void ScrollPressAction(engine::Object* sender, engine::Button::TouchEventType type);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

private:
    void buildHeader();
    void buildList();
    void restoreOrSweep();
    void buildThumbs();
    void addThumb(int level, engine::Vec2 position, int reachLevel);
    void addStars(engine::Button* thumb, int level);
    void stopInput();
    void leaveAfterTap(engine::Ptr<engine::Scene> (*next)(), float fadeSeconds);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
    engine::Sprite* titleBanner_ = nullptr;
    // Row level - 1, column star slot; the rows of the 48 levels are filled.
    std::array<std::array<engine::Sprite*, starsPerLevel>, starRows> starSprites_{};
    engine::ScrollView* levelList_ = nullptr;
};
