// RenderTarget: an off-screen picture of a fixed pixel size that a node tree can be drawn into,
// read back and saved as PNG.
//
// Use: Graphics::createRenderTarget(w, h); then begin() (clears it) returns the Renderer to draw
// with (the caller visits a node tree with a design-to-pixel transform for this size); end()
// sends drawing back to where it went before. readImage and savePng work outside begin/end.
// The target is shared (Ptr) and its texture can be shown by a sprite. Frame thread only.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/platform/WholeFileWriter.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTarget : public Object {
public:
    explicit RenderTarget(Size pixelSize) : pixelSize_(pixelSize) {}

    Size pixelSize() const { return pixelSize_; }

    // Starts drawing into the target, cleared to `clear` (transparent by default).
    virtual Renderer& begin(Color4B clear = {0, 0, 0, 0}) = 0;
    virtual void end() = 0;
    // The target's pixels, rows top to bottom.
    virtual Image readImage() = 0;
    // Writes a PNG: four channels (RGBA) with alpha, three (RGB) without, complete or not at all
    // (see writeWholeFile); Failed comes with one log line naming the path.
    virtual WriteOutcome savePng(const std::string& path, bool withAlpha, ExistingFile existing) = 0;
    // The target as a texture, for drawing it elsewhere.
    virtual Ptr<Texture> texture() const = 0;

private:
    Size pixelSize_;
};

} // namespace engine
