// LevelStart: the challenge intro between level select and the play screen. It names the
// challenge, shows the target animals and the time allowed (building it resets the countdown to
// 120 s), and starts the level from its start button; the back key returns to level select.
#pragma once

#include <vector>

#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/toolkit/ScreenLayer.h"

class LevelStart : public ScreenLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LevelStart> create();

    bool init() override;
    const char* typeName() const override { return "LevelStart"; }

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

private:
    void buildPanels(int objects);
    void buildStartButton();
    void placeTargets(const std::vector<int>& target);
    void showTimeAllowed();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* challengePanel_ = nullptr;
    engine::Sprite* startButton_ = nullptr;
    engine::Sprite* timerPanel_ = nullptr;
    engine::Label* objectiveLabel_ = nullptr;
    engine::Label* timerLabel_ = nullptr;
    std::vector<engine::Sprite*> targetPictures_;
};
