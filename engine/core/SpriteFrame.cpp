// SpriteFrame helpers.
#include "engine/core/SpriteFrame.h"

namespace engine {

// Builds a frame that covers the full texture; a null texture gives an invalid, unnamed frame.
SpriteFrame SpriteFrame::whole(const Ptr<Texture>& texture)
{
    SpriteFrame frame;
    frame.texture = texture;
    if (texture) {
        frame.rect = Rect(Vec2(), texture->pixelSize());
        frame.name = texture->name();
    }
    return frame;
}

} // namespace engine
