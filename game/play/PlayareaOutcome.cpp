// How a level ends on the play screen: the per-frame target check, the win and its overlay, and the
// countdown that fails the level when it runs out.
#include "game/play/Playarea.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Log.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/play/BoardRules.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/LevelFailed.h"

namespace {

// The background's opacity doubles as the completion latch: 255 while playing, 254 once won.
constexpr std::uint8_t playingOpacity = 255;
constexpr std::uint8_t wonOpacity = 254;
constexpr float completeDelay = 1.0f;
constexpr float tickSeconds = 1.0f;

} // namespace

std::vector<int> Playarea::getVisibleAnimals(int box) const
{
    std::array<int, slotCount> kinds{};
    for (int slot = 0; slot < slotCount; ++slot) {
        kinds[slot] = animals_[box][slot]->getTag();
    }
    const engine::Sprite* piece = pieces_[box];
    SlotList slots = visibleSlots(piece->getTag(), piece->getRotation(), kinds);
    return std::vector<int>(slots.begin(), slots.end());
}

void Playarea::VerifyTarget()
{
    if (isAnyPieceAnimating()) {
        return;
    }
    fillBoard();
    if (!isBoardWon(board_, targetList_) || background_->getOpacity() != playingOpacity) {
        return;
    }
    win();
}

bool Playarea::isAnyPieceAnimating() const
{
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [](const engine::Sprite* piece) { return piece->getNumberOfRunningActions() > 0; });
}

// Copies what the winning test needs from the nodes into the board description (no allocation).
void Playarea::fillBoard()
{
    for (int box = 0; box < boxCount; ++box) {
        BoardBox& description = board_.boxes[box];
        description.hasPiece = pieces_[box]->isVisible();
        description.pieceKind = pieces_[box]->getTag();
        description.pieceAngle = pieces_[box]->getRotation();
        for (int slot = 0; slot < slotCount; ++slot) {
            description.animals[slot] = animals_[box][slot]->getTag();
        }
    }
}

// Input goes off with the key listener too: a back key during the coin flight would otherwise
// leave the level before the coins have landed, and those coins would be lost.
void Playarea::win()
{
    DisabledTouch();
    DisabledKeyBack();
    StopTimer();
    unscheduleUpdate();
    background_->setOpacity(wonOpacity);
    runAction(engine::Sequence::create(engine::Delay::create(completeDelay),
                                       engine::CallFunc::create([this] { onLevelComplete(); })));
}

void Playarea::onLevelComplete()
{
    if (engine::Ptr<LevelCompleteScreen> complete = LevelCompleteScreen::create()) {
        addChild(complete, completeZ, outcomeTag)->addCoins(coinsForTimeLeft(TotalSeconds));
    }
    setReachLevel(CurrentLevel + 1);
}

void Playarea::StartTimer()
{
    timerLabel_->stopAllActions();
    timerLabel_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(tickSeconds), engine::CallFunc::create([this] { tick(); }))));
}

void Playarea::StopTimer()
{
    timerLabel_->stopAllActions();
}

void Playarea::tick()
{
    if (TotalSeconds < 1) {
        StopTimer();
        engine::log("Level Failed");
        pauseScreen();
        if (engine::Ptr<LevelFailed> failed = LevelFailed::create()) {
            addChild(failed, failedZ, outcomeTag);
        }
        return;
    }
    --TotalSeconds;
    setTimerText();
}

void Playarea::setTimerText()
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d:%.2d", TotalSeconds / 60, TotalSeconds % 60);
    timerLabel_->setString(text);
}
