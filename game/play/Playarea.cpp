// Building the play screen: background, target panel, top panel, tray and the four boxes.
#include "game/play/Playarea.h"

#include <cstdio>
#include <string>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/app/GameState.h"
#include "game/play/LevelCatalogue.h"
#include "game/play/PlayareaTargetIcons.h"
#include "game/toolkit/Factories.h"

namespace {

constexpr const char* fontFile = "Font.otf";
constexpr float animalSize = 100.0f;
constexpr float firstHintDelay = 0.2f;
constexpr int targetPanelZ = 999;
constexpr int topPanelZ = 1000;
// 360 opens the same windows as 0, so two of the four entries start a piece upright, and no piece
// starts at 270.
constexpr std::array<float, 4> trayStartAngles{0, 90, 180, 360};
constexpr std::array<engine::Vec2, pieceKindCount> trayPositions{
    engine::Vec2(83, 201), engine::Vec2(243, 201), engine::Vec2(403, 201), engine::Vec2(563, 201)};

// The centre of a node in its own coordinates, which run from its lower-left corner; used to
// centre children on their parent.
engine::Vec2 halfSize(const engine::Node* node)
{
    engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

} // namespace

engine::Ptr<engine::Scene> Playarea::createScene()
{
    return createScreenScene<Playarea>();
}

engine::Ptr<Playarea> Playarea::create()
{
    return createScreen<Playarea>();
}

// The format must hold exactly one integer placeholder: "Animal_%d.png" with kind 3 gives
// "Animal_3.png". A result longer than 63 characters would be cut short, still properly
// terminated.
std::string Playarea::numberedPicture(const char* format, int kind)
{
    char name[64];
    std::snprintf(name, sizeof name, format, kind);
    return name;
}

void Playarea::InitData()
{
    fillLevelData(CurrentLevel);
}

bool Playarea::init()
{
    if (!Layer::init()) {
        return false;
    }
    // Must come before createBoxes, which reads the lists this fills.
    InitData();
    background_ = createSprite(this, "Background.png", engine::Vec2(320, 568), 0);
    createTargetPanel();
    createTopPanel();
    createBoxPanel();
    createBoxes();

    hintHand_ = createSprite("Hand.png", parkedPosition, this, dragZ, -1);
    // Anchors the hand at its top middle, so the positions set by the hints mark that point and
    // the picture hangs below it.
    hintHand_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    startInput(InputOptions{.swallowTouches = false});
    scheduleUpdate();
    dragSprite_ = addChild(engine::Sprite::create(), dragZ);
    // ShowHint uses the hand, the tray, the pieces and their buttons, so it is scheduled only
    // after all of them have been created.
    runAction(engine::Sequence::create(engine::Delay::create(firstHintDelay),
                                       engine::CallFunc::create([this] { ShowHint(); })));
    return true;
}

void Playarea::createTargetPanel()
{
    targetPanel_ = addChild(engine::Layer::create(), targetPanelZ);
    targetFrame_ = createSprite(targetPanel_, "SubPanel_1.png", engine::Vec2(433, 1042), 0);
    createSprite(targetPanel_, "SubPanel_2.png", engine::Vec2(269, 998), 0);
    targetList_ = getLevel(CurrentLevel);

    // The icon array has 10 places. Pieces of kinds 1 to 4 open 1 + 2 + 2 + 2 = 7 slots at most,
    // and no stored target is longer than 7.
    addTargetIcons(targetPanel_, targetList_, targetIcons_);
}

void Playarea::createTopPanel()
{
    topPanel_ = addChild(engine::Layer::create(), topPanelZ);
    scorePanel_ = createSprite(topPanel_, "ScorePanel_1.png", engine::Vec2(366, 1083), 0);

    engine::Sprite* timerPanel = createSprite(topPanel_, "ScorePanel_4.png", engine::Vec2(245, 1091), 0);
    // The label is a child of its panel, so its position is measured inside the panel, not on the
    // screen.
    timerLabel_ = createLabel(timerPanel, "", fontFile, 30, engine::Vec2(127, 42), engine::Vec2(0, 0));
    timerLabel_->enableOutline(engine::Color4B{53, 94, 200, 255}, 3);
    setTimerText();

    pauseButton_ = createSprite(topPanel_, "ScorePanel_3.png", engine::Vec2(590, 1087), 0);
    hintButton_ = createSprite(topPanel_, "Hint.png", engine::Vec2(508, 1087), 0);
    // Level 5 still has the plain button and level 6 is the first with the video mark, which is a
    // child of the button and so moves with it.
    if (CurrentLevel >= firstVideoHintLevel) {
        createSprite(hintButton_, "VideoButton.png", engine::Vec2(43, 17), 0);
    }

    engine::Sprite* badge = createSprite(topPanel_, "ScorePanel_Timer_3.png", engine::Vec2(56, 1086), 0);
    levelLabel_ = createLabel(badge, std::to_string(CurrentLevel), fontFile, 60, engine::Vec2(89, 94),
                              engine::Vec2(0, 0));
    levelLabel_->enableOutline(engine::Color4B{53, 94, 74, 255}, 3);
    captionLabel_ = createLabel(badge, "Level", fontFile, 20, engine::Vec2(88, 58), engine::Vec2(0, 0));
    captionLabel_->enableOutline(engine::Color4B{53, 94, 200, 255}, 3);

    StartTimer();
}

// Entry 0 of tray_ is the panel picture and entries 1 to 4 are the pieces, so a piece kind indexes
// the array directly. Position tables have no such extra entry, hence the kind - 1 below.
void Playarea::createBoxPanel()
{
    trayLayer_ = addChild(engine::Layer::create(), 0);
    tray_[0] = createSprite(trayLayer_, "Piece_Panel.png", engine::Vec2(311, 202), 0);
    engine::Random& random = *engine::Engine::get().random();
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        std::string picture = numberedPicture("PieceSelection_%d.png", kind);
        tray_[kind] = createSprite(trayLayer_, picture.c_str(), engine::Vec2(), 0);
        tray_[kind]->setTag(kind);
        tray_[kind]->setRotation(trayStartAngles[random.next() % trayStartAngles.size()]);
    }
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        tray_[kind]->setPosition(trayPositions[kind - 1]);
    }
}

// Box numbers plus one stand in for piece kinds here: box 2 gets the button places of kind 3, turn
// at (64, 247) and close at (60, 52). The boxes are moved last, and their children go with them.
void Playarea::createBoxes()
{
    for (int box = 0; box < boxCount; ++box) {
        createBox(box);
    }
    for (int box = 0; box < boxCount; ++box) {
        UpdateRotationPosition(box + 1, turnButtons_[box]);
        UpdateClosePosition(box + 1, closeButtons_[box]);
    }
    for (int box = 0; box < boxCount; ++box) {
        boxes_[box]->setPosition(boxPositions[box]);
    }
}

// Builds one nested group: animals and piece are children of the box, and both buttons are
// children of the piece, so hiding the piece hides its buttons too. The piece is added after the
// animals at the same depth, so it covers them.
void Playarea::createBox(int box)
{
    engine::Sprite* boxSprite = createSprite(this, "BoardBox.png", engine::Vec2(), 0);
    boxes_[box] = boxSprite;
    for (int slot = 0; slot < slotCount; ++slot) {
        // An empty slot is built like the others, with kind 0 as its picture number and tag; 0 is
        // the value visibleSlots leaves out.
        int kind = BoxAnimal[box][slot];
        engine::Sprite* animal = createSprite(boxSprite, numberedPicture("Animal_%d.png", kind).c_str(),
                                              slotPositions[slot], 0);
        animal->setTag(kind);
        fitToSquare(animal, animalSize);
        animals_[box][slot] = animal;
    }
    int kind = PieceIndex[box];
    engine::Sprite* piece = createSprite(boxSprite, numberedPicture("UsePieces_%d.png", kind).c_str(),
                                         halfSize(boxSprite), 0);
    // The tag carries the piece kind, which the hints compare with box + 1.
    piece->setTag(kind);
    // The piece node exists from the start, and its visibility tells whether the box holds a
    // piece, so the board begins empty although the picture is that of the stored solution.
    piece->setVisible(false);
    pieces_[box] = piece;
    // Both buttons start at the centre only for the moment; createBoxes moves them once all boxes
    // exist.
    turnButtons_[box] = createSprite(piece, "Rotation.png", halfSize(boxSprite), 0);
    closeButtons_[box] = createSprite(piece, "BoxClose.png", halfSize(boxSprite), 0);
}

void Playarea::UpdateRotationPosition(int kind, engine::Sprite* button)
{
    if (std::optional<engine::Vec2> position = turnButtonPosition(kind)) {
        button->setPosition(*position);
    }
}

void Playarea::UpdateClosePosition(int kind, engine::Sprite* button)
{
    if (std::optional<engine::Vec2> position = closeButtonPosition(kind)) {
        button->setPosition(*position);
    }
}
