// Renderer: the drawing interface a backend implements. Nodes submit textured quads through it
// while the scene is traversed; the backend turns them into pixels (window, memory or render target).
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the rectangle (0, 0)-(size) of a node's local space, showing the texels `source`
    // (pixels, y down from the texture's top-left), mapped by `toPixels` (local design units, y up,
    // to target pixels, y down). `modulate` carries tint (rgb) and opacity (a).
    virtual void drawTexture(const Texture& texture, const Rect& source, const AffineTransform& toPixels,
                             Size size, Color4B modulate) = 0;

    // Restricts drawing to a rectangle in target pixels until the matching popClip; clips nest.
    virtual void pushClip(const Rect& pixels) = 0;
    virtual void popClip() = 0;
};

} // namespace engine
