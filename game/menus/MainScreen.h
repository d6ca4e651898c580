// MainScreen: the title menu the splash hands over to: a decorated title, four picture boxes, six
// twinkling dots, and the play, share and sound buttons. The back key asks the host for its exit
// dialog; the screen itself never leaves on it.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/menus/MenuLayer.h"

class MainScreen : public MenuLayer
{
public:
    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<MainScreen> create();

    bool init() override;
    const char* typeName() const override { return "MainScreen"; }

    // "TpaSound2.mp3".
    static void TapSound();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

private:
    void addDots();
    bool tapTitle(engine::Vec2 point);
    void play();
    void switchSound();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* box1_ = nullptr;
    engine::Sprite* box2_ = nullptr;
    engine::Sprite* box3_ = nullptr;
    engine::Sprite* box4_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* shareButton_ = nullptr;
    engine::Sprite* soundButton_ = nullptr;
    engine::Sprite* title1_ = nullptr;
    engine::Sprite* title2_ = nullptr;
};
