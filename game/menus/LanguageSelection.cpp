// LanguageSelection: the pop-up's layout in screen factors, its buttons and its timed exits.
#include "game/menus/LanguageSelection.h"

#include <cstdio>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/platform/Store.h"
#include "game/app/GameState.h"
#include "game/menus/MainScreen.h"
#include "game/toolkit/Factories.h"

using namespace engine;

namespace {

constexpr Vec2 Centre(320, 568);
constexpr float LeaveSeconds = 0.3f;
constexpr float PanelRotation = 90.0f;
constexpr float PanelStretch = 1.2f;

// Button rows (scaled) and column offsets (added unscaled to the scaled first column).
constexpr float FirstColumnX = 240.0f;
constexpr float ColumnOffset = 150.0f;
constexpr float RowY[] = {747.0f, 595.0f, 452.0f, 305.0f};
constexpr Vec2 ClosePosition(626, 839);

// The visible window over the design canvas, per axis; read afresh at each use.
Vec2 screenFactors()
{
    Size visible = Engine::get().director()->getVisibleSize();
    return Vec2(visible.width / 640.0f, visible.height / 1136.0f);
}

Sprite* addScaled(Node* parent, const char* picture, float sx, float sy, int tag = -1)
{
    Sprite* sprite = createSprite(picture, Centre, parent, 0, tag);
    sprite->setScale(sx, sy);
    return sprite;
}

} // namespace

Ptr<Scene> LanguageSelection::createScene()
{
    return createScreenScene<LanguageSelection>();
}

Ptr<LanguageSelection> LanguageSelection::create()
{
    return createScreen<LanguageSelection>();
}

bool LanguageSelection::init()
{
    if (!Layer::init()) {
        return false;
    }
    Vec2 factors = screenFactors();
    float sx = factors.x;
    float sy = factors.y;
    backdrop_ = addScaled(this, "Shape_BG_Black.png", 2 * sx, 2 * sy);
    panel_ = addScaled(this, "Language_Popup.png", sx, sy);
    for (int i = 0; i < LanguageCount; ++i) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "Language_%d.png", i);
        languageButtons_[i] = addScaled(this, picture, sx, sy, i);
    }
    closeButton_ = addScaled(this, "PopUp_Close.png", sx, sy);
    panel_->setScaleY(PanelStretch * sy);
    panel_->setRotation(PanelRotation);
    placeButtons(sx, sy);
    startInput({.swallowTouches = true, .logTouchUp = false});
    return true;
}

void LanguageSelection::placeButtons(float sx, float sy)
{
    closeButton_->setPosition(ClosePosition.x * sx, ClosePosition.y * sy);
    for (int i = 0; i < LanguageCount; ++i) {
        float column = static_cast<float>(i % 3);
        languageButtons_[i]->setPosition(FirstColumnX * sx + ColumnOffset * column, RowY[i / 3] * sy);
    }
}

void LanguageSelection::TapSound()
{
    playSound("TapButton.mp3");
}

// Every touch is claimed, so nothing beneath the pop-up ever sees one: a choice's own touch and
// the touches while it leaves would otherwise reach the screen beneath (the main screen's sound and
// share buttons lie under the language buttons). That is also why leaving keeps the listener on
// and ignores touches instead of switching it off. Where buttons overlap the lower index wins.
bool LanguageSelection::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    if (leaving_) {
        return true;
    }
    for (Sprite* button : languageButtons_) {
        if (isTapped(button, this, point)) {
            choose(button);
            return true;
        }
    }
    if (isTapped(closeButton_, this, point)) {
        close();
    }
    return true;
}

void LanguageSelection::choose(Sprite* button)
{
    TapEffect(button);
    TapSound();
    int language = button->getTag();
    Store* store = Engine::get().store();
    store->setInt("CurrentLanguage", language);
    store->flush();
    CurrentLanguage = language;
    leaveAfterDelay([] { Engine::get().director()->replaceScene(MainScreen::createScene()); });
}

void LanguageSelection::close()
{
    TapEffect(closeButton_);
    TapSound();
    leaveAfterDelay([this] { removeFromParent(true); });
}

void LanguageSelection::leaveAfterDelay(std::function<void()> then)
{
    leaving_ = true;
    runAction(Sequence::create(Delay::create(LeaveSeconds), CallFunc::create(std::move(then))));
}
