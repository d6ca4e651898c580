// Piece handling by touch on the play screen: the pause and hint buttons, pick-up, turn, take-off,
// the drag and the drop.
#include "game/play/Playarea.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Engine.h"
#include "game/app/GameState.h"
#include "game/bridge/KZPHelper.h"
#include "game/play/BoardRules.h"
#include "game/screens/HintScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

namespace {

// A drop needs the drag image closer than this to an empty box's centre.
constexpr float dropDistance = 90.0f;

void playEffect(const char* file)
{
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    }
}

} // namespace

bool Playarea::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    updateTouchPoint(touch);
    if (!pressTopPanelButtons()) {
        return false;
    }
    for (int index = 0; index < boxCount; ++index) {
        handlePieceTouch(index, touch->getId());
    }
    return true;
}

void Playarea::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    updateTouchPoint(touch);
    if (dragging_ && touch->getId() == dragTouch_) {
        dragSprite_->setPosition(touchPoint_);
    }
}

void Playarea::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    ScreenLayer::onTouchEnded(touch, event);
    if (!dragging_ || touch->getId() != dragTouch_) {
        return;
    }
    int box = findDropBox();
    if (box >= 0) {
        dropOn(box);
    } else {
        returnDrag();
    }
}

// The system took the dragging finger away: the piece goes home as from a drop that misses.
void Playarea::onTouchCancelled(engine::Touch* touch, engine::Event*)
{
    if (dragging_ && touch->getId() == dragTouch_) {
        abandonDrag();
    }
}

// The pause and hint buttons. False when the touch is not to be claimed (the free solution).
bool Playarea::pressTopPanelButtons()
{
    if (isTapped(pauseButton_, this, touchPoint_)) {
        TapSound();
        TapEffect(pauseButton_);
        pauseScreen();
        if (engine::Ptr<PauseScreen> pause = PauseScreen::create()) {
            addChild(pause, overlayZ, overlayTag)->ShowPopup();
        }
    } else if (isTapped(hintButton_, this, touchPoint_)) {
        if (CurrentLevel >= firstVideoHintLevel) {
            KZPHelper::ADMOB::showAdmobRewardVideoAd();
            return true;
        }
        TapSound();
        TapEffect(hintButton_);
        pauseScreen();
        if (engine::Ptr<HintScreen> solution = HintScreen::create()) {
            addChild(solution, overlayZ, overlayTag);
        }
        return false;
    }
    return true;
}

// Tray piece of kind index + 1 and box index: the first rule that matches acts. One piece is
// dragged at a time: a second finger does not pick up another one.
void Playarea::handlePieceTouch(int index, int touchId)
{
    engine::Sprite* trayPiece = tray_[index + 1];
    if (trayPiece->isVisible() && isTapped(trayPiece, this, touchPoint_)) {
        if (!dragging_) {
            dragTouch_ = touchId;
            pickUp(trayPiece);
        }
    } else if (turnButtons_[index]->getNumberOfRunningActions() == 0 &&
               isTapped(turnButtons_[index], this, touchPoint_)) {
        turnPiece(index);
    } else if (pieces_[index]->isVisible() && isTapped(closeButtons_[index], this, touchPoint_)) {
        takeOff(index);
    }
}

void Playarea::pickUp(engine::Sprite* trayPiece)
{
    HideHint();
    dragging_ = true;
    // A return not yet on its first frame (released and picked up in one input batch) would be
    // stopped below with its tray piece still hidden: that piece is home now.
    if (returnPending_) {
        returnPending_ = false;
        dragSource_->setVisible(true);
    }
    dragSprite_->stopAllActions();
    dragSprite_->setScale(0.5f);
    playEffect("TpaSound1.mp3");
    trayPiece->setVisible(false);

    int kind = trayPiece->getTag();
    dragSprite_->setPicture(numberedPicture("UsePieces_%d.png", kind));
    dragSprite_->setScale(0.5f);
    dragSprite_->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(0.5f, 1.0f)));
    dragSprite_->setTag(kind);
    dragSprite_->setPosition(touchPoint_);

    dragOrigin_ = trayPiece->getPosition();
    dragSource_ = trayPiece;
    dragSprite_->setRotation(trayPiece->getRotation());
}

// A quarter turn clockwise. The button's press pulse (0.5 s) keeps it from taking another tap
// until the pulse is over, which ends on the frame the rotation does. Should a tap still come
// while a rotation runs, the new turn goes on from where the running one ends, so a piece always
// rests on a quarter angle.
void Playarea::turnPiece(int box)
{
    HideHint();
    TapSound();
    TapEffect(turnButtons_[box]);
    engine::Sprite* piece = pieces_[box];
    float target = angleAfterTurn(turnEndAngle(piece->getRotation()));
    piece->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.1f),
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), engine::RotateTo::create(0.3f, target)),
        engine::CallFunc::create([this] { ShowHint(); }), engine::Delay::create(0.3f)));
}

void Playarea::takeOff(int box)
{
    HideHint();
    TapSound();
    TapEffect(closeButtons_[box]);
    pieces_[box]->setVisible(false);
    tray_[pieces_[box]->getTag()]->runAction(engine::Sequence::create(
        engine::Show::create(), engine::EaseBounceInOut::create(engine::ScaleTo::create(0.2f, 1.1f)),
        engine::EaseBounceInOut::create(engine::ScaleTo::create(0.1f, 1.0f)),
        engine::CallFunc::create([this] { ShowHint(); })));
}

// The first empty box whose centre is within reach of the drag image, or -1.
int Playarea::findDropBox() const
{
    engine::Vec2 dragPosition = dragSprite_->getPosition();
    for (int box = 0; box < boxCount; ++box) {
        if (!pieces_[box]->isVisible() && boxes_[box]->getPosition().distance(dragPosition) < dropDistance) {
            return box;
        }
    }
    return -1;
}

void Playarea::dropOn(int box)
{
    playEffect("ObjectJoint.mp3");
    dragging_ = false;
    dragSprite_->setPosition(parkedPosition);

    int kind = dragSprite_->getTag();
    engine::Sprite* piece = pieces_[box];
    // A turn still running on the empty box (its hidden button was tapped, or the piece was taken
    // off mid-turn) must not turn the piece laid now.
    piece->stopAllActions();
    piece->setVisible(true);
    piece->setPicture(numberedPicture("UsePieces_%d.png", kind));
    piece->setScale(1.1f);
    piece->setTag(kind);
    piece->runAction(engine::Sequence::create(engine::EaseBounceInOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
                                              engine::Delay::create(1.0f),
                                              engine::CallFunc::create([this] { ShowHint(); })));
    piece->setRotation(dragSprite_->getRotation());
    UpdateRotationPosition(kind, turnButtons_[box]);
    UpdateClosePosition(kind, closeButtons_[box]);
}

// No box within reach: the tray piece is back at once, and the drag image is parked from the first
// frame on (the move carries the placement along), so it never shows flying home.
void Playarea::returnDrag()
{
    dragging_ = false;
    returnPending_ = true;
    dragSprite_->stopAllActions();
    dragSprite_->runAction(engine::Spawn::create(engine::MoveTo::create(0.5f, dragOrigin_),
                                                 engine::ScaleTo::create(0.5f, 0.5f),
                                                 engine::CallFunc::create([this] {
                                                     returnPending_ = false;
                                                     dragSource_->setVisible(true);
                                                     ShowHint();
                                                 }),
                                                 engine::Place::create(parkedPosition)));
}

// A drag whose touch-up will not come: the piece is back in the tray and the drag image parked at
// once, without waiting for a frame (the screen may be about to pause).
void Playarea::abandonDrag()
{
    dragging_ = false;
    returnPending_ = false;
    dragSprite_->stopAllActions();
    dragSprite_->setScale(0.5f);
    dragSprite_->setPosition(parkedPosition);
    dragSource_->setVisible(true);
    ShowHint();
}

// A drag in progress, or a missed drop's return not yet on its first frame, ends before the pause
// would freeze it with its piece out of the tray.
void Playarea::pauseScreen()
{
    if (dragging_ || returnPending_) {
        abandonDrag();
    }
    PausePlayarea(this);
}
