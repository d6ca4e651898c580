// Playarea: the play screen of a level: the board of four boxes, the tray of pieces, the target
// panel and the countdown, with piece handling by touch, the per-frame target check, the level 1
// hints, the recursive pause used by the overlays and the back key.
//
// Use: Playarea::createScene() once CurrentLevel and TotalSeconds are set. The screen owns its
// nodes through the scene graph and keeps plain pointers to them; it owns only the target list.
// Overlays are added as children (pause and solution: z 1000, tag 2373; level complete: z 6000,
// tag 555; level failed: z 100000, tag 555) and hand control back with ResumePlayarea(screen).
// Frame thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "game/play/Board.h"
#include "game/toolkit/ScreenLayer.h"

class Playarea : public ScreenLayer {
public:
    static constexpr int overlayTag = 2373;
    static constexpr int outcomeTag = 555;
    static constexpr int overlayZ = 1000;
    static constexpr int completeZ = 6000;
    static constexpr int failedZ = 100000;
    static constexpr int maxTargetIcons = 10;
    // Where the hint hand and the drag image wait while they are not wanted.
    static constexpr engine::Vec2 parkedPosition{1000000, 1000000};
    static constexpr int dragZ = 100;
    // From this level on the solution costs a rewarded video.
    static constexpr int firstVideoHintLevel = 6;

    static engine::Ptr<engine::Scene> createScene();
    static engine::Ptr<Playarea> create();

    // Fills PieceIndex, PieceRotation and BoxAnimal for CurrentLevel from the level catalogue.
    static void InitData();
    // Pause or resume a node and all its descendants, depth first in child order.
    static void PausePlayarea(engine::Node* node);
    static void ResumePlayarea(engine::Node* node);

    bool init() override;
    const char* typeName() const override { return "Playarea"; }
    void update(float dt) override;

    // The slots of a box seen through its piece (whether or not the box holds one), empty slots
    // removed, in window order.
    std::vector<int> getVisibleAnimals(int box) const;
    // Move a turn or close button to where it sits on a piece of the kind (1-4; others: no move).
    void UpdateRotationPosition(int kind, engine::Sprite* button);
    void UpdateClosePosition(int kind, engine::Sprite* button);

    // The target check, run every frame from update() until the level is won.
    void VerifyTarget();
    void StartTimer();
    void StopTimer();

    // The level 1 hints.
    void ShowHint();
    void HideHint();
    bool ShowMoveBoxHint();
    bool ShowRotateBoxHint();
    bool ShowCloseBoxHint();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

private:
    // Construction.
    void createTargetPanel();
    void createTopPanel();
    void createBoxPanel();
    void createBoxes();
    void createBox(int box);
    // A picture name numbered by a kind, such as "UsePieces_%d.png".
    static std::string numberedPicture(const char* format, int kind);

    // Touch handling.
    bool pressTopPanelButtons();
    void handlePieceTouch(int index, int touchId);
    void pickUp(engine::Sprite* trayPiece);
    void turnPiece(int box);
    void takeOff(int box);
    void dropOn(int box);
    void returnDrag();
    void abandonDrag();
    // Pauses the screen for an overlay or the failure; a drag in progress ends first.
    void pauseScreen();
    int findDropBox() const;

    // Outcome.
    bool isAnyPieceAnimating() const;
    void fillBoard();
    void win();
    void onLevelComplete();
    void tick();
    void setTimerText();

    // Hints and reward.
    void parkHand();
    void pulseHandAt(engine::Sprite* button);
    void handOverReward();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* dragSource_ = nullptr;
    bool dragging_ = false;
    // The finger that drags: other fingers neither move nor end the drag.
    int dragTouch_ = 0;
    // A missed drop's return has not yet shown its tray piece (it does so on its first frame).
    bool returnPending_ = false;
    engine::Vec2 dragOrigin_;
    engine::Layer* topPanel_ = nullptr;
    engine::Sprite* scorePanel_ = nullptr;
    engine::Sprite* pauseButton_ = nullptr;
    engine::Sprite* hintButton_ = nullptr;
    engine::Label* captionLabel_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* timerLabel_ = nullptr;
    engine::Layer* targetPanel_ = nullptr;
    engine::Sprite* targetFrame_ = nullptr;
    std::array<engine::Sprite*, maxTargetIcons> targetIcons_{};
    std::vector<int> targetList_;
    engine::Layer* trayLayer_ = nullptr;
    std::array<engine::Sprite*, pieceKindCount + 1> tray_{};
    std::array<engine::Sprite*, boxCount> boxes_{};
    std::array<engine::Sprite*, boxCount> pieces_{};
    std::array<engine::Sprite*, boxCount> turnButtons_{};
    std::array<engine::Sprite*, boxCount> closeButtons_{};
    std::array<std::array<engine::Sprite*, slotCount>, boxCount> animals_{};
    engine::Sprite* dragSprite_ = nullptr;
    engine::Sprite* hintHand_ = nullptr;
    // The board as the winning test reads it, refilled from the nodes every frame.
    Board board_;
};
