// LevelScreen: the grid of level thumbs, the remembered scroll position and the ways out.
#include "game/screens/LevelScreen.h"

#include <string>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Label.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/menus/MainScreen.h"
#include "game/play/LevelCatalogue.h"
#include "game/screens/LevelStart.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

using namespace engine;

namespace {

const Size listSize(640, 906);
const Size contentSize(1280, 3256);
const Vec2 firstThumb(123, 3056);
constexpr float columnPitch = 197.0f;
constexpr float rowPitch = 191.0f;
constexpr int columns = 3;
constexpr float starPitch = 50.0f;
constexpr float starY = 38.0f;

constexpr float sweepDownSeconds = 1.0f;
constexpr float sweepTurnDelay = 1.2f;
constexpr float sweepUpSeconds = 2.0f;
constexpr float leaveDelay = 0.3f;
constexpr float toIntroFade = 0.5f;
constexpr float toMainFade = 1.0f;

bool isRemembered(Vec2 position)
{
    return position.x != -1 || position.y != -1;
}

} // namespace

Ptr<Scene> LevelScreen::createScene()
{
    return createScreenScene<LevelScreen>();
}

Ptr<LevelScreen> LevelScreen::create()
{
    return createScreen<LevelScreen>();
}

bool LevelScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    buildHeader();
    buildList();
    restoreOrSweep();
    buildThumbs();
    startInput({});
    return true;
}

void LevelScreen::buildHeader()
{
    background_ = createSprite(this, "Background.png", Vec2(320, 568), 0);
    backButton_ = createSprite(this, "Back.png", Vec2(53, 1082), 0);
    titleBanner_ = createSprite(this, "LevelBack.png", Vec2(322, 1086), 0);
    Size banner = titleBanner_->getContentSize();
    Label* title = createLabel(titleBanner_, "Levels", "Font.otf", 50,
                               Vec2(banner.width / 2, banner.height / 2), Vec2(0, 0));
    title->enableOutline(Color4B{63, 102, 155, 255}, 3);
}

void LevelScreen::buildList()
{
    levelList_ = addChild(ScrollView::create());
    levelList_->setPosition(Vec2(0, 100));
    levelList_->setContentSize(listSize);
    levelList_->setDirection(ScrollView::Direction::Vertical);
    levelList_->setBounceEnabled(true);
    levelList_->setTouchEnabled(true);
    levelList_->setInnerContainerSize(contentSize);
}

// The list shows where the player left it; on a visit with nothing remembered it runs down to the
// last levels and back up, and cannot be dragged until it turns.
void LevelScreen::restoreOrSweep()
{
    if (isRemembered(LevelPosition)) {
        levelList_->setInnerContainerPosition(LevelPosition);
        return;
    }
    levelList_->scrollToTop(0.0f, true);
    levelList_->scrollToBottom(sweepDownSeconds, false);
    levelList_->setTouchEnabled(false);
    ScrollView* list = levelList_;
    levelList_->runAction(Sequence::create(Delay::create(sweepTurnDelay), CallFunc::create([list] {
        list->scrollToTop(sweepUpSeconds, true);
        list->setTouchEnabled(true);
    })));
}

void LevelScreen::buildThumbs()
{
    int reachLevel = getReachLevel();
    Vec2 cursor = firstThumb;
    int column = 0;
    for (int level = 1; level <= levelCount; ++level) {
        addThumb(level, cursor, reachLevel);
        if (column < columns - 1) {
            ++column;
            cursor.x += columnPitch;
        } else {
            column = 0;
            cursor.x = firstThumb.x;
            cursor.y -= rowPitch;
        }
    }
}

void LevelScreen::addThumb(int level, Vec2 position, int reachLevel)
{
    Ptr<Button> made = Button::create("Thumb_Select.png", "Thumb_Select.png", "Thumb_Deselect.png");
    // Not swallowing, so that a drag that starts on a thumb still scrolls the list.
    made->setSwallowTouches(false);
    made->setTag(level);
    made->setPosition(position);
    Button* thumb = levelList_->addChild(made);
    thumb->addTouchEventListener(
        [this](Object* sender, Button::TouchEventType type) { ScrollPressAction(sender, type); });

    Label* number = createLabel(thumb, std::to_string(level), "Font.otf", 90, Vec2(86, 111), Vec2(0, 0));
    number->enableOutline(Color4B{127, 70, 20, 255}, 3);
    addStars(thumb, level);

    if (level <= reachLevel) {
        for (int slot = 0; slot < starsPerLevel; ++slot) {
            if (slot < getNumberOfStar(level)) {
                starSprites_[level - 1][slot]->setScale(1);
            }
        }
    } else {
        thumb->setEnabled(false);
        number->setColor(Color3B::gray());
    }
}

// Three empty star slots, each holding a gold star that starts scaled to nothing.
void LevelScreen::addStars(Button* thumb, int level)
{
    float middle = thumb->getContentSize().width / 2;
    for (int slot = 0; slot < starsPerLevel; ++slot) {
        Vec2 position(middle + starPitch * static_cast<float>(slot - 1), starY);
        Sprite* back = createSprite(thumb, "LevelStar_Back.png", position, 0);
        Size size = back->getContentSize();
        Sprite* star = createSprite(back, "Level_Star.png", Vec2(size.width / 2, size.height / 2), 0);
        starSprites_[level - 1][slot] = star;
        star->setScale(0);
    }
}

void LevelScreen::ScrollPressAction(Object* sender, Button::TouchEventType type)
{
    if (type != Button::TouchEventType::Ended) {
        return;
    }
    auto* thumb = static_cast<Button*>(sender);
    TapEffect(thumb);
    LevelPosition = levelList_->getInnerContainerPosition();
    TapSound();
    stopInput();
    CurrentLevel = thumb->getTag();
    leaveAfterTap(&LevelStart::createScene, toIntroFade);
}

bool LevelScreen::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    if (isTapped(backButton_, this, point)) {
        TapEffect(backButton_);
        TapSound();
        stopInput();
        LevelPosition = levelList_->getInnerContainerPosition();
        leaveAfterTap(&MainScreen::createScene, toMainFade);
    }
    return true;
}

// Every way out switches off both listeners and the list with its thumbs, so that nothing else
// (a thumb tapped during the back button's delay, say) can start a second change.
void LevelScreen::stopInput()
{
    DisabledKeyBack();
    DisabledTouch();
    levelList_->setEnabled(false);
}

void LevelScreen::leaveAfterTap(Ptr<Scene> (*next)(), float fadeSeconds)
{
    runAction(Sequence::create(Delay::create(leaveDelay), CallFunc::create([next, fadeSeconds] {
        Engine::get().director()->replaceScene(next(), fadeSeconds);
    })));
}

// The back key leaves at once, without a sound, and does not remember the position.
void LevelScreen::onBackKey()
{
    stopInput();
    Engine::get().director()->replaceScene(MainScreen::createScene(), toMainFade);
}
