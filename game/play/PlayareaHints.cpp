// The play screen besides the puzzle: the per-frame update with the reward hand-over, the level 1
// hints, the recursive pause and resume the overlays rely on, and the back key.
#include "game/play/Playarea.h"

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "game/app/GameState.h"
#include "game/screens/HintScreen.h"
#include "game/screens/LevelScreen.h"

namespace {

constexpr int hintLevel = 1;
constexpr float leaveFade = 1.0f;

} // namespace

void Playarea::update(float)
{
    handOverReward();
    VerifyTarget();
}

// A rewarded video has paid out: pause and show the solution, unless an overlay is already up, in
// which case the reward is used up by the pause alone.
void Playarea::handOverReward()
{
    if (!isGiveRewards.exchange(false)) {
        return;
    }
    pauseScreen();
    if (getChildByTag(overlayTag) == nullptr) {
        if (engine::Ptr<HintScreen> solution = HintScreen::create()) {
            addChild(solution, overlayZ, overlayTag);
        }
    }
}

// Depth first, in child order; overlays added afterwards keep running.
void Playarea::PausePlayarea(engine::Node* node)
{
    node->pause();
    for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
        PausePlayarea(node->getChildAt(i));
    }
}

void Playarea::ResumePlayarea(engine::Node* node)
{
    node->resume();
    for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
        ResumePlayarea(node->getChildAt(i));
    }
}

void Playarea::ShowHint()
{
    parkHand();
    hintHand_->setScale(1.0f);
    if (CurrentLevel == hintLevel) {
        ShowCloseBoxHint() || ShowRotateBoxHint() || ShowMoveBoxHint();
    }
}

void Playarea::HideHint()
{
    parkHand();
}

void Playarea::parkHand()
{
    hintHand_->stopAllActions();
    hintHand_->setPosition(parkedPosition);
}

// Level 1 is solved by kind box + 1 on every box at angle 0: a wrong kind on a box is taken off first.
bool Playarea::ShowCloseBoxHint()
{
    for (int box = 0; box < boxCount; ++box) {
        if (pieces_[box]->isVisible() && pieces_[box]->getTag() != box + 1) {
            pulseHandAt(closeButtons_[box]);
            return true;
        }
    }
    return false;
}

bool Playarea::ShowRotateBoxHint()
{
    for (int box = 0; box < boxCount; ++box) {
        engine::Sprite* piece = pieces_[box];
        if (piece->isVisible() && piece->getTag() == box + 1 && static_cast<int>(piece->getRotation()) % 360 != 0) {
            pulseHandAt(turnButtons_[box]);
            return true;
        }
    }
    return false;
}

// The tray layer and the screen both sit at the origin, so tray and box positions are used as
// they are.
bool Playarea::ShowMoveBoxHint()
{
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        if (tray_[kind]->isVisible()) {
            hintHand_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Place::create(tray_[kind]->getPosition()),
                engine::MoveTo::create(1.0f, boxes_[kind - 1]->getPosition()), engine::Delay::create(1.0f))));
            return true;
        }
    }
    return false;
}

void Playarea::pulseHandAt(engine::Sprite* button)
{
    hintHand_->setPosition(button->getParent()->convertToWorldSpace(button->getPosition()));
    hintHand_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.7f), engine::ScaleTo::create(0.3f, 1.0f))));
}

// With an overlay of tag 2373 still attached to a running screen, the back key closes it;
// otherwise it leaves the level for level select without saving anything.
void Playarea::onBackKey()
{
    if (engine::Node* overlay = getChildByTag(overlayTag)) {
        ResumePlayarea(this);
        removeChild(overlay, true);
        return;
    }
    DisabledTouch();
    DisabledKeyBack();
    engine::Engine::get().director()->replaceScene(LevelScreen::createScene(), leaveFade);
}
