// The play screen fixture: engine set-up, node look-up and the player's touches.
#include "PlayFixture.h"

#include <cmath>
#include <cstdint>

#include "game/app/GameState.h"
#include "game/play/BoardRules.h"

namespace test {
namespace {

bool hasPicture(const engine::Node* node, const std::string& prefix)
{
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->pictureName().rfind(prefix, 0) == 0;
}

engine::Sprite* childWithPicture(const engine::Node* parent, const std::string& prefix, int index = 0)
{
    for (const engine::Ptr<engine::Node>& child : parent->getChildren()) {
        if (hasPicture(child.get(), prefix) && index-- == 0) {
            return static_cast<engine::Sprite*>(child.get());
        }
    }
    return nullptr;
}

} // namespace

Playarea* PlayFixture::startLevel(int level, int secondsLeft)
{
    CurrentLevel = level;
    TotalSeconds = secondsLeft;
    scene_ = Playarea::createScene();
    harness_.runScene(scene_);
    screen_ = static_cast<Playarea*>(scene_->getChildAt(0));
    return screen_;
}

engine::Sprite* PlayFixture::trayPiece(int kind) const
{
    char picture[32];
    std::snprintf(picture, sizeof picture, "PieceSelection_%d.png", kind);
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        if (engine::Sprite* found = childWithPicture(child.get(), picture)) {
            return found;
        }
    }
    return nullptr;
}

engine::Sprite* PlayFixture::box(int index) const
{
    return childWithPicture(screen_, "BoardBox.png", index);
}

engine::Sprite* PlayFixture::piece(int boxIndex) const
{
    return childWithPicture(box(boxIndex), "UsePieces_");
}

engine::Sprite* PlayFixture::turnButton(int boxIndex) const
{
    return childWithPicture(piece(boxIndex), "Rotation.png");
}

engine::Sprite* PlayFixture::closeButton(int boxIndex) const
{
    return childWithPicture(piece(boxIndex), "BoxClose.png");
}

engine::Sprite* PlayFixture::hand() const
{
    return childWithPicture(screen_, "Hand.png");
}

// The drag image is the screen's front-most child at z-order 100.
engine::Sprite* PlayFixture::dragImage() const
{
    engine::Sprite* found = nullptr;
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        if (child->getLocalZOrder() == Playarea::dragZ) {
            found = static_cast<engine::Sprite*>(child.get());
        }
    }
    return found;
}

engine::Sprite* PlayFixture::background() const
{
    return childWithPicture(screen_, "Background.png");
}

engine::Sprite* PlayFixture::topPanelSprite(const std::string& picture) const
{
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        if (child->getLocalZOrder() == 1000 && child->getTag() != Playarea::overlayTag) {
            return childWithPicture(child.get(), picture);
        }
    }
    return nullptr;
}

engine::Label* PlayFixture::timerLabel() const
{
    engine::Sprite* panel = topPanelSprite("ScorePanel_4.png");
    return panel ? dynamic_cast<engine::Label*>(panel->getChildAt(0)) : nullptr;
}

engine::Vec2 PlayFixture::worldPosition(const engine::Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

int PlayFixture::restingAngleOf(int boxIndex) const
{
    return static_cast<int>(piece(boxIndex)->getRotation()) % 360;
}

void PlayFixture::drag(engine::Vec2 from, engine::Vec2 to)
{
    harness_.touchDown(from);
    step();
    harness_.touchMove(to);
    step();
    harness_.touchUp(to);
    step();
}

void PlayFixture::tap(engine::Vec2 at)
{
    harness_.touchDown(at);
    harness_.touchUp(at);
    step();
}

void PlayFixture::layPiece(int kind, int boxIndex)
{
    drag(worldPosition(trayPiece(kind)), box(boxIndex)->getPosition());
}

void PlayFixture::tapTurn(int boxIndex)
{
    tap(worldPosition(turnButton(boxIndex)));
    framesUntil([&] { return turnButton(boxIndex)->getNumberOfRunningActions() == 0 &&
                             piece(boxIndex)->getNumberOfRunningActions() == 0; },
                120);
}

void PlayFixture::turnTo(int boxIndex, int angle)
{
    for (int turns = 0; turns < 4 && restingAngleOf(boxIndex) != angle; ++turns) {
        tapTurn(boxIndex);
    }
}

void PlayFixture::layStoredSolution()
{
    for (int b = 0; b < boxCount; ++b) {
        layPiece(PieceIndex[b], b);
    }
    for (int b = 0; b < boxCount; ++b) {
        turnTo(b, restingAngle(PieceRotation[b]));
    }
}

bool PlayFixture::winLevelOne()
{
    startLevel(1);
    setTrayAngles(0);
    for (int b = 0; b < boxCount; ++b) {
        layPiece(b + 1, b);
    }
    return framesUntil([&] { return won(); }, 2 * 60) >= 0;
}

void PlayFixture::setTrayAngles(float angle)
{
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        trayPiece(kind)->setRotation(angle);
    }
}

void PlayFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        harness_.step();
        std::uint64_t now = harness_.director().frameCount();
        if (wonFrame_ == 0 && won()) {
            wonFrame_ = now;
        }
        if (outcomeFrame_ == 0 && overlay(Playarea::outcomeTag)) {
            outcomeFrame_ = now;
        }
    }
}

int PlayFixture::framesUntil(const std::function<bool()>& condition, int limit)
{
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition()) {
            return frames;
        }
        step();
    }
    return -1;
}

} // namespace test
