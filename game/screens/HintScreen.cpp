// HintScreen: the stored solution drawn on a copy of the board, and its back button.
#include "game/screens/HintScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Label.h"
#include "engine/core/Log.h"
#include "game/app/GameState.h"
#include "game/play/Playarea.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

using namespace engine;

namespace {

constexpr std::uint8_t readyMark = 255;
constexpr std::uint8_t pressedMark = 254;
constexpr float closeDelay = 0.3f;
constexpr int boardZOrder = 2;
constexpr float animalSide = 100.0f;

// The level data globals hold a whole board: four boxes of five slots and a piece for each box.
bool hasWholeBoard()
{
    if (PieceIndex.size() < boxCount || PieceRotation.size() < boxCount) {
        return false;
    }
    return std::all_of(BoxAnimal.begin(), BoxAnimal.begin() + boxCount,
                       [](const std::vector<int>& slots) { return slots.size() >= slotCount; });
}

std::string animalPicture(int kind)
{
    return "Animal_" + std::to_string(kind) + ".png";
}

// An animal's picture, or an empty sprite for a kind that has none (the empty slot).
Ptr<Sprite> makeAnimal(int kind)
{
    Ptr<Sprite> sprite = Sprite::create(animalPicture(kind));
    return sprite ? sprite : Sprite::create();
}

// Scaled so that its larger side is 100 units; an empty sprite has no side to scale.
void fitAnimal(Sprite* animal)
{
    Size size = animal->getContentSize();
    float side = size.width > size.height ? size.width : size.height;
    if (side > 0) {
        animal->setScale(animalSide / side);
    }
}

} // namespace

Ptr<Scene> HintScreen::createScene()
{
    return createScreenScene<HintScreen>();
}

Ptr<HintScreen> HintScreen::create()
{
    return createScreen<HintScreen>();
}

bool HintScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    background_ = createSprite(this, "Background.png", Vec2(320, 568), 0);
    Sprite* panel = createSprite(this, "ChallengePanel.png", Vec2(367, 1094), 0);
    Label* title = createLabel(panel, "Hint", "Font.otf", 50, Vec2(256, 50), Vec2(0, 0));
    title->enableOutline(Color4B{53, 94, 74, 255}, 3);
    backButton_ = createSprite(this, "Back.png", Vec2(53, 1086), 0);
    buildBoard();
    startInput({.swallowTouches = true});
    return true;
}

void HintScreen::buildBoard()
{
    if (BoxAnimal[0].empty()) {
        Playarea::InitData();
    }
    // Outside the catalogue's levels the lists stay empty: show no board rather than read past them.
    if (!hasWholeBoard()) {
        log("HintScreen: no stored solution for level %d, showing no board", CurrentLevel);
        return;
    }
    for (int box = 0; box < boxCount; ++box) {
        buildBox(box);
    }
    for (int box = 0; box < boxCount; ++box) {
        boxSprites_[box]->setPosition(boxPositions[box]);
    }
}

void HintScreen::buildBox(int box)
{
    Sprite* boxSprite = addChild(Sprite::create("BoardBox.png"), boardZOrder);
    boxSprites_[box] = boxSprite;
    for (int slot = 0; slot < slotCount; ++slot) {
        int kind = BoxAnimal[box][slot];
        Sprite* animal = boxSprite->addChild(makeAnimal(kind));
        animal->setPosition(slotPositions[slot]);
        animal->setTag(kind);
        fitAnimal(animal);
        animalSprites_[box][slot] = animal;
    }
    int kind = PieceIndex[box];
    Sprite* piece = boxSprite->addChild(Sprite::create("UsePieces_" + std::to_string(kind) + ".png"));
    Size boxSize = boxSprite->getContentSize();
    piece->setPosition(Vec2(boxSize.width / 2, boxSize.height / 2));
    piece->setTag(kind);
    piece->setRotation(static_cast<float>(PieceRotation[box]));
    pieceSprites_[box] = piece;
}

bool HintScreen::onTouchBegan(Touch* touch, Event*)
{
    Vec2 point = updateTouchPoint(touch);
    if (isTapped(backButton_, this, point) && backButton_->getOpacity() == readyMark) {
        TapSound();
        TapEffect(backButton_);
        backButton_->setOpacity(pressedMark);
        runAction(Sequence::create(Delay::create(closeDelay), CallFunc::create([this] { close(); }),
                                   RemoveSelf::create()));
    }
    return true;
}

void HintScreen::close()
{
    if (auto* playarea = dynamic_cast<Playarea*>(getParent())) {
        Playarea::ResumePlayarea(playarea);
    }
}
