// FloorFrame: capturing an engine frame as SDL calls, and the bare submission loop.
#include "FloorFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlTexture.h"

namespace {

// Drawing the scene through CaptureRenderer sends each texture draw to toQuad, which chooses one
// of three SDL calls from the shape of its transform and works out all the arguments. The results
// pile up in quads_, with a matching texture share in textures_, and submit only replays them, so
// the geometry costs nothing there. A new capture replaces the last one.
SDL_Rect texelRect(const engine::Rect& r)
{
    // Edges are rounded rather than the size, so rectangles sharing an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, width 11, where rounding the width alone would give 10.
    int x0 = static_cast<int>(std::lround(r.minX()));
    int y0 = static_cast<int>(std::lround(r.minY()));
    return {x0, y0, static_cast<int>(std::lround(r.maxX())) - x0, static_cast<int>(std::lround(r.maxY())) - y0};
}

// What a hand-written game would have computed for each quad: the SDL call and its arguments.
FloorFrame::Quad toQuad(SDL_Texture* texture, const engine::Rect& source, const engine::AffineTransform& t,
                        engine::Size size, engine::Color4B modulate)
{
    FloorFrame::Quad quad;
    quad.texture = texture;
    quad.colour = {modulate.r, modulate.g, modulate.b, modulate.a};
    quad.source = texelRect(source);
    // A quarter turn worked out in floats can leave tiny values in a and d, so they are judged
    // relative to b and c: with both at 2 the limit is 0.0002.
    float tolerance = 1e-4f * std::max(std::fabs(t.b), std::fabs(t.c));
    if (t.b == 0 && t.c == 0) {
        float x0 = t.tx, x1 = t.tx + t.a * size.width;
        float y0 = t.ty, y1 = t.ty + t.d * size.height;
        quad.target = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        // Local y runs up and pixel y down, so an upright quad has a negative d. With ty 500, d -2
        // and height 50 the target spans 400 to 500 unflipped; a positive d needs the vertical
        // flip.
        quad.flip = static_cast<SDL_RendererFlip>((t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d > 0 ? SDL_FLIP_VERTICAL : 0));
        quad.kind = quad.flip == SDL_FLIP_NONE ? FloorFrame::Kind::Copy : FloorFrame::Kind::CopyEx;
    } else if (std::fabs(t.a) <= tolerance && std::fabs(t.d) <= tolerance) {
        engine::Vec2 centre = t.apply(engine::Vec2(size.width / 2, size.height / 2));
        // SDL turns the target about its centre, so it is laid out as it was before the turn. A 30
        // by 10 quad with b and c at 2 gives 60 by 20, which covers 20 by 60 on screen.
        float w = std::fabs(t.b) * size.width, h = std::fabs(t.c) * size.height;
        quad.target = {centre.x - w / 2, centre.y - h / 2, w, h};
        quad.angle = 90.0;
        quad.flip = static_cast<SDL_RendererFlip>((t.b < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.c < 0 ? SDL_FLIP_VERTICAL : 0));
        quad.kind = FloorFrame::Kind::CopyEx;
    } else {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        float u0 = source.minX() / tw, u1 = source.maxX() / tw;
        float v0 = source.minY() / th, v1 = source.maxY() / th;
        auto corner = [&](float x, float y, float u, float v) {
            engine::Vec2 p = t.apply(engine::Vec2(x, y));
            return SDL_Vertex{SDL_FPoint{p.x, p.y}, quad.colour, SDL_FPoint{u, v}};
        };
        // Local y 0 takes v1, the lower edge of the source. The corners go round the quad in
        // order, as the two triangles in submit's index list expect.
        quad.corners = {corner(0, 0, u0, v1), corner(size.width, 0, u1, v1), corner(size.width, size.height, u1, v0),
                        corner(0, size.height, u0, v0)};
        quad.kind = FloorFrame::Kind::Geometry;
    }
    return quad;
}

// Listens to a scene's drawing and hands every visible quad to the floor.
class CaptureRenderer : public engine::Renderer {
public:
    explicit CaptureRenderer(FloorFrame& floor) : floor_(floor) {}

    void drawTexture(const engine::Texture& texture, const engine::Rect& source, const engine::AffineTransform& toPixels,
                     engine::Size size, engine::Color4B modulate) override
    {
        const auto* sdl = dynamic_cast<const engine::SdlTexture*>(&texture);
        // Draws that would show nothing are left out, and so do not count in quadCount.
        if (!sdl || modulate.a == 0 || size.width <= 0 || size.height <= 0) {
            return;
        }
        // The quad holds a bare SDL_Texture pointer, which stays valid through this share.
        engine::Ptr<engine::Texture> share(const_cast<engine::SdlTexture*>(sdl));
        floor_.add(toQuad(sdl->sdlTexture(), source, toPixels, size, modulate), share);
    }
    void pushClip(const engine::Rect&) override { floor_.addClip(); }
    void popClip() override {}

private:
    FloorFrame& floor_;
};

} // namespace

void FloorFrame::add(const Quad& quad, const engine::Ptr<engine::Texture>& texture)
{
    quads_.push_back(quad);
    textures_.push_back(texture);
}

void FloorFrame::capture(engine::Director& director)
{
    quads_.clear();
    textures_.clear();
    clips_ = 0;
    CaptureRenderer capture(*this);
    director.drawScene(capture);
}

void FloorFrame::submit(SDL_Renderer* renderer) const
{
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (const Quad& q : quads_) {
        switch (q.kind) {
        case Kind::Copy:
            SDL_SetTextureColorMod(q.texture, q.colour.r, q.colour.g, q.colour.b);
            SDL_SetTextureAlphaMod(q.texture, q.colour.a);
            SDL_RenderCopyF(renderer, q.texture, &q.source, &q.target);
            break;
        case Kind::CopyEx:
            SDL_SetTextureColorMod(q.texture, q.colour.r, q.colour.g, q.colour.b);
            SDL_SetTextureAlphaMod(q.texture, q.colour.a);
            // The null centre means the middle of the target, which toQuad's quarter-turn layout
            // relies on.
            SDL_RenderCopyExF(renderer, q.texture, &q.source, &q.target, q.angle, nullptr, q.flip);
            break;
        case Kind::Geometry:
            // The tint is already in the vertices, so modulation left by an earlier quad of this
            // texture is reset.
            SDL_SetTextureColorMod(q.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(q.texture, 255);
            SDL_RenderGeometry(renderer, q.texture, q.corners.data(), 4, indices, 6);
            break;
        }
    }
}
