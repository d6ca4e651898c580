// LanguageSelection: the pop-up that picks the game's language from eleven buttons, one per
// language index 0-10. A choice is saved ("CurrentLanguage") and rebuilds the main screen in the
// new language after 0.3 s; the close button removes the pop-up after 0.3 s and changes nothing.
// It is added as a child over a running screen, at PopUpZOrder so that it is drawn above all of the
// screen's own nodes, and keeps every touch from what lies beneath.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/menus/MenuLayer.h"

class LanguageSelection : public MenuLayer
{
public:
    static constexpr int LanguageCount = 11;
    // Above every node of the main screen, whose title and dots sit at 12.
    static constexpr int PopUpZOrder = 1000;

    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<LanguageSelection> create();

    bool init() override;
    const char* typeName() const override { return "LanguageSelection"; }

    // "TapButton.mp3".
    static void TapSound();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void placeButtons(float sx, float sy);
    void choose(engine::Sprite* button);
    void close();
    void leaveAfterDelay(std::function<void()> then);

    std::array<engine::Sprite*, LanguageCount> languageButtons_{};
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    // A choice or the close button was tapped: touches are claimed and ignored until it leaves.
    bool leaving_ = false;
};
