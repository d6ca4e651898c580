// GamePlayView: finding the play screen's nodes by their pictures.
#include "GamePlayView.h"

#include <cmath>
#include <cstdio>

#include "game/play/BoardRules.h"

namespace test {
namespace {

// Far beyond any view; the parking place is much further still.
constexpr float offScreen = 100000.0f;

bool hasPicture(const engine::Node* node, const std::string& prefix)
{
    // The cast gives null for a null node or one that is no sprite, and both count as no match.
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    // Searching backwards from position 0 can only match at the start, which makes this a "starts
    // with" test.
    return sprite && sprite->pictureName().rfind(prefix, 0) == 0;
}

engine::Sprite* childWithPicture(const engine::Node* parent, const std::string& prefix, int index = 0)
{
    for (const engine::Ptr<engine::Node>& child : parent->getChildren()) {
        // The index drops only on a match, because && skips it for other children: index 2 passes
        // over two matches and returns the third. Only direct children are looked at.
        if (hasPicture(child.get(), prefix) && index-- == 0) {
            return static_cast<engine::Sprite*>(child.get());
        }
    }
    return nullptr;
}

} // namespace

engine::Sprite* PlayView::trayPiece(int kind) const
{
    char picture[32];
    // The name runs to its extension, so kind 1 cannot match the picture of kind 12.
    std::snprintf(picture, sizeof picture, "PieceSelection_%d.png", kind);
    // Tray pieces sit two levels down, inside one of the screen's children.
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        if (engine::Sprite* found = childWithPicture(child.get(), picture)) {
            return found;
        }
    }
    return nullptr;
}

engine::Sprite* PlayView::box(int index) const
{
    return childWithPicture(screen_, "BoardBox.png", index);
}

engine::Sprite* PlayView::piece(int boxIndex) const
{
    // The prefix leaves the number out, so the piece is found whatever kind it shows; the kind is
    // read from its tag. The box must exist, since its children are read without a null check.
    return childWithPicture(box(boxIndex), "UsePieces_");
}

engine::Sprite* PlayView::turnButton(int boxIndex) const
{
    return childWithPicture(piece(boxIndex), "Rotation.png");
}

engine::Sprite* PlayView::closeButton(int boxIndex) const
{
    return childWithPicture(piece(boxIndex), "BoxClose.png");
}

engine::Sprite* PlayView::hand() const
{
    return childWithPicture(screen_, "Hand.png");
}

engine::Sprite* PlayView::dragImage() const
{
    engine::Sprite* found = nullptr;
    // The loop runs to the end so that the last match wins over earlier ones at the same z-order.
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        if (child->getLocalZOrder() == Playarea::dragZ) {
            found = static_cast<engine::Sprite*>(child.get());
        }
    }
    return found;
}

engine::Sprite* PlayView::background() const
{
    return childWithPicture(screen_, "Background.png");
}

engine::Sprite* PlayView::topPanelSprite(const std::string& picture) const
{
    for (const engine::Ptr<engine::Node>& child : screen_->getChildren()) {
        // The overlay can share this z-order, so its tag rules it out. The picture is looked for
        // only in the first child that passes.
        if (child->getLocalZOrder() == Playarea::overlayZ && child->getTag() != Playarea::overlayTag) {
            return childWithPicture(child.get(), picture);
        }
    }
    return nullptr;
}

int PlayView::placesOf(int kind) const
{
    // A result of 0 means the piece is lost and 2 that it shows twice. While a piece is dragged
    // from the tray, its tray sprite must be hidden for the sum to stay 1.
    int places = trayPiece(kind)->isVisible() ? 1 : 0;
    for (int b = 0; b < boxCount; ++b) {
        // The tag alone is not enough: a hidden piece does not count, whatever kind its tag names.
        places += piece(b)->isVisible() && piece(b)->getTag() == kind ? 1 : 0;
    }
    return places + (isInHand(kind) ? 1 : 0);
}

// Parked, or flying home from where it was parked (the return's move carries the placement along),
// the drag image is far off screen.
bool PlayView::isInHand(int kind) const
{
    engine::Vec2 at = dragImage()->getPosition();
    return dragImage()->getTag() == kind && std::fabs(at.x) < offScreen && std::fabs(at.y) < offScreen;
}

} // namespace test
