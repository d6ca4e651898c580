// PauseScreen: the pause menu of a level. A panel drops in over the paused play screen with a
// sound switch, a rate button (the store page), a levels button (back to level select, after an
// interstitial) and a continue button (the panel leaves and play resumes). It swallows every touch
// and ignores the back key.
#pragma once

#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/toolkit/ScreenLayer.h"

class PauseScreen : public ScreenLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<PauseScreen> create();

    bool init() override;
    const char* typeName() const override { return "PauseScreen"; }

    // Slides the panel in; called by the play screen right after adding the overlay.
    void ShowPopup();
    // Slides the panel out, then resumes the play screen beneath and removes the overlay.
    void HidePopup();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildSwitch();
    void switchSoundOff();
    void switchSoundOn();
    void openStorePage();
    void leaveForLevels();
    void closed();

    engine::Sprite* background_ = nullptr;
    engine::Layer* popupLayer_ = nullptr;
    engine::Sprite* switchTrack_ = nullptr;
    engine::Sprite* rateButton_ = nullptr;
    engine::Sprite* soundKnob_ = nullptr;
    engine::Sprite* levelsButton_ = nullptr;
    engine::Sprite* continueButton_ = nullptr;
    engine::Label* soundStateLabel_ = nullptr;
};
