// LevelStart: the intro's layout, the target rows by object count, and the two ways out.
#include "game/screens/LevelStart.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "game/app/GameState.h"
#include "game/play/BoardRules.h"
#include "game/play/LevelCatalogue.h"
#include "game/play/Playarea.h"
#include "game/screens/LevelScreen.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

using namespace engine;

namespace {

// Builds the intro for the level in CurrentLevel and leads on to the play screen or back to level
// select. init fetches the target from getLevel, creates the panels before showTimeAllowed, which
// writes into the timer label they hold, and starts input once the start button exists. The
// target's size picks the layout row and its entries pick the pictures. Both ways out turn input
// off before they ask for a scene change.
constexpr float pictureHeight = 150.0f;
constexpr float startDelay = 1.0f;
constexpr float fadeSeconds = 1.0f;
const Color4B panelOutline{53, 94, 74, 255};
const Color4B lightText{156, 255, 217, 255};

// Where the target pictures stand, by the number of objects (3 to 7), in target order.
constexpr std::array<Vec2, 3> rowOf3{Vec2(320, 800), Vec2(125, 600), Vec2(515, 600)};
constexpr std::array<Vec2, 4> rowOf4{Vec2(320, 850), Vec2(125, 681), Vec2(515, 681), Vec2(320, 531)};
constexpr std::array<Vec2, 5> rowOf5{Vec2(125, 781), Vec2(320, 781), Vec2(515, 781), Vec2(200, 531),
                                     Vec2(440, 531)};
constexpr std::array<Vec2, 6> rowOf6{Vec2(125, 781), Vec2(320, 781), Vec2(515, 781), Vec2(125, 530),
                                     Vec2(320, 530), Vec2(515, 530)};
constexpr std::array<Vec2, 7> rowOf7{Vec2(125, 850), Vec2(320, 850), Vec2(515, 850), Vec2(220, 670),
                                     Vec2(420, 670), Vec2(125, 500), Vec2(515, 500)};

// The positions for a target of `objects` entries; none for a size the catalogue never holds.
std::span<const Vec2> targetRow(std::size_t objects)
{
    // The tables have static storage, so the returned span stays valid after the call. An empty
    // span makes placeTargets draw no pictures.
    switch (objects) {
    case 3: return rowOf3;
    case 4: return rowOf4;
    case 5: return rowOf5;
    case 6: return rowOf6;
    case 7: return rowOf7;
    default: return {};
    }
}

std::string formatted(const char* format, int a, int b = 0)
{
    // snprintf cuts the text at 63 characters plus the terminator. An argument the format does not
    // use is ignored, so one-number formats can leave b at 0.
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

Ptr<Scene> LevelStart::createScene()
{
    return createScreenScene<LevelStart>();
}

Ptr<LevelStart> LevelStart::create()
{
    return createScreen<LevelStart>();
}

bool LevelStart::init()
{
    if (!Layer::init()) {
        return false;
    }
    std::vector<int> target = getLevel(CurrentLevel);
    buildPanels(static_cast<int>(target.size()));
    buildStartButton();
    placeTargets(target);
    showTimeAllowed();
    startInput({});
    return true;
}

void LevelStart::buildPanels(int objects)
{
    background_ = createSprite(this, "Background.png", Vec2(320, 568), 0);
    Sprite* questionPanel = createSprite(this, "Questionpanel.png", Vec2(320, 1136), 0);
    // With the anchor at the top centre, y = 1136 is the panel's upper edge instead of its middle,
    // so the panel hangs down from there.
    questionPanel->setAnchorPoint(Vec2(0.5f, 1.0f));
    challengePanel_ = createSprite(this, "ChallengePanel.png", Vec2(321, 1136), 0);
    challengePanel_->setAnchorPoint(Vec2(0.5f, 1.0f));
    Label* title = createLabel(challengePanel_, formatted("Challange %d", CurrentLevel), "Font.otf", 50,
                               Vec2(261, 52), Vec2(0, 0));
    title->enableOutline(panelOutline, 3);

    objectiveLabel_ = createLabel(questionPanel, formatted("All you need to seek %d objects.", objects),
                                  "Font.otf", 40, Vec2(319, 66), Vec2(0, 0));
    // createLabel was given (0, 0) and so set no box; the 600 by 100 box is set here, and the
    // centred alignment works within it.
    objectiveLabel_->setDimensions(600, 100);
    objectiveLabel_->setTextColor(lightText);
    objectiveLabel_->setHorizontalAlignment(HAlign::Center);

    timerPanel_ = createSprite(this, "TimerPanel.png", Vec2(316, 338), 0);
    timerLabel_ = createLabel(timerPanel_, "", "Font.otf", 40, Vec2(174, 56), Vec2(0, 0));
}

void LevelStart::buildStartButton()
{
    startButton_ = createSprite(this, "StartButton.png", Vec2(319, 206), 0);
    Label* caption = createLabel(startButton_, "Start", "Font.otf", 90, Vec2(187, 68), Vec2(0, 0));
    caption->setTextColor(lightText);
    caption->enableOutline(panelOutline, 4);
    caption->setBold(true);
    caption->enableShadow(Color4B{0, 0, 0, 255}, Vec2(2, -2), 0);
}

void LevelStart::placeTargets(const std::vector<int>& target)
{
    std::span<const Vec2> row = targetRow(target.size());
    // The loop runs over the layout row, whose length equals the target's for sizes 3 to 7 and is
    // 0 otherwise, so target[i] stays in range.
    for (std::size_t i = 0; i < row.size(); ++i) {
        Sprite* picture = createSprite(this, formatted("Animal_%d.png", target[i]).c_str(), row[i], 0);
        // One factor for both axes brings the picture to 150 units high and keeps its proportions:
        // a picture 300 high gets 0.5.
        picture->setScale(pictureHeight / picture->getContentSize().height);
        targetPictures_.push_back(picture);
    }
}

// Building the intro is what gives a level its full countdown.
void LevelStart::showTimeAllowed()
{
    TotalSeconds = timeAllowedSeconds;
    // Minutes and seconds, each padded to two digits: 120 gives 2 and 0, shown as 02:00.
    timerLabel_->setString(formatted("%.2d:%.2d", TotalSeconds / 60, TotalSeconds % 60));
}

bool LevelStart::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    if (isTapped(startButton_, this, point)) {
        TapSound();
        TapEffect(startButton_);
        // Both listeners go off, so a back key during the delay cannot start a second change.
        DisabledTouch();
        DisabledKeyBack();
        // The one-second wait leaves room for the 0.5 s press pulse. The play scene is created
        // inside the callback, so after the wait and not at the tap.
        runAction(Sequence::create(Delay::create(startDelay), CallFunc::create([] {
            Engine::get().director()->replaceScene(Playarea::createScene(), fadeSeconds);
        })));
    }
    return true;
}

void LevelStart::onBackKey()
{
    DisabledTouch();
    DisabledKeyBack();
    Engine::get().director()->replaceScene(LevelScreen::createScene(), fadeSeconds);
}
