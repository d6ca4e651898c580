// RecordingRenderer: a Renderer that remembers every quad it is asked to draw, for tests of
// draw order, placement, tint and opacity.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace test {

class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        std::string texture;           // the texture's name
        engine::Rect source;
        engine::AffineTransform toPixels;
        engine::Size size;
        engine::Color4B modulate;
        // The pixel rectangle the quad covers (axis-aligned box of its corners).
        engine::Rect pixelBounds() const { return toPixels.applyToRect({engine::Vec2(), size}); }
    };

    void drawTexture(const engine::Texture& texture, const engine::Rect& source,
                     const engine::AffineTransform& toPixels, engine::Size size,
                     engine::Color4B modulate) override
    {
        quads.push_back({texture.name(), source, toPixels, size, modulate});
    }
    void pushClip(const engine::Rect& pixels) override { clips.push_back(pixels); }
    void popClip() override { ++pops; }

    // Texture names in drawing order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Quad& q : quads) {
            out.push_back(q.texture);
        }
        return out;
    }

    std::vector<Quad> quads;
    std::vector<engine::Rect> clips;
    int pops = 0;
};

} // namespace test
