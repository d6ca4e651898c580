// SpriteFrame: a named rectangle of a texture (a whole picture, or one cell of a sprite sheet).
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
    Ptr<Texture> texture;
    Rect rect;        // in texels, y down from the texture's top-left corner
    std::string name; // the frame's name in its sheet, or the picture file name

    bool valid() const { return texture != nullptr; }
    // The whole texture as one frame.
    static SpriteFrame whole(const Ptr<Texture>& texture);
};

} // namespace engine
