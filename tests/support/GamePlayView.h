// GamePlayView: the nodes of a play screen found through its tree (by picture and z-order), for
// tests that look at the board as the player sees it: tray pieces, boxes and their pieces and
// buttons, the drag image, the top panel. Plain pointers into the screen's tree; the view holds
// nothing and is valid while the screen is.
#pragma once

#include <string>

#include "engine/core/Sprite.h"
#include "game/play/Playarea.h"

namespace test {

class PlayView {
public:
    explicit PlayView(const Playarea* screen) : screen_(screen) {}

    engine::Sprite* trayPiece(int kind) const;
    engine::Sprite* box(int index) const;
    engine::Sprite* piece(int box) const;
    engine::Sprite* turnButton(int box) const;
    engine::Sprite* closeButton(int box) const;
    engine::Sprite* hand() const;
    // The screen's front-most child at the drag image's z-order.
    engine::Sprite* dragImage() const;
    engine::Sprite* background() const;
    engine::Sprite* topPanelSprite(const std::string& picture) const;

    // Where a piece kind lies: 1 for exactly one place (the tray, one box, or the hand).
    int placesOf(int kind) const;
    // The drag image shows the kind on screen.
    bool isInHand(int kind) const;
    static bool isParked(const engine::Node* node) { return node->getPosition() == Playarea::parkedPosition; }

private:
    const Playarea* screen_;
};

} // namespace test
