// SdlRenderer: textured quads, tint, opacity and nested clips on an SDL_Renderer.
#include "engine/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/sdl/SdlTexture.h"

namespace engine {
namespace {

// Texel and clip coordinates are nearly always whole already; those skip the library call.
int rounded(float value)
{
    if (!(std::fabs(value) < 1e9f)) {
        return static_cast<int>(std::lround(value));
    }
    auto whole = static_cast<int>(value);
    return static_cast<float>(whole) == value ? whole : static_cast<int>(std::lround(value));
}

SDL_Rect roundedRect(const Rect& r)
{
    int x0 = rounded(r.minX());
    int y0 = rounded(r.minY());
    int x1 = rounded(r.maxX());
    int y1 = rounded(r.maxY());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The local x axis lands on the pixel y axis and local y on pixel x (a turn by 90 or 270 degrees,
// perhaps mirrored), up to float noise from the rotation's sine and cosine.
bool isQuarterTurn(const AffineTransform& t)
{
    float tolerance = 1e-4f * std::max(std::fabs(t.b), std::fabs(t.c));
    return std::fabs(t.a) <= tolerance && std::fabs(t.d) <= tolerance;
}

void setModulation(SDL_Texture* texture, Color4B modulate)
{
    SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
    SDL_SetTextureAlphaMod(texture, modulate.a);
}

} // namespace

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, const AffineTransform& toPixels,
                              Size size, Color4B modulate)
{
    // An exact type test: far cheaper than a dynamic_cast on every quad of every frame.
    const auto* sdl = typeid(texture) == typeid(SdlTexture) ? static_cast<const SdlTexture*>(&texture) : nullptr;
    if (!sdl || modulate.a == 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    if (toPixels.b == 0 && toPixels.c == 0) {
        drawAxisAligned(sdl->sdlTexture(), roundedRect(source), toPixels, size, modulate);
    } else if (isQuarterTurn(toPixels)) {
        drawQuarterTurned(sdl->sdlTexture(), roundedRect(source), toPixels, size, modulate);
    } else {
        drawTransformed(*sdl, source, toPixels, size, modulate);
    }
}

// Local (0, 0) is the quad's lower-left corner and the source's top row belongs at local y =
// height, so with the usual y-flipping transform (d < 0) the picture stands upright; d > 0 or a < 0
// mirror it.
void SdlRenderer::drawAxisAligned(SDL_Texture* texture, const SDL_Rect& source, const AffineTransform& t,
                                  Size size, Color4B modulate)
{
    float x0 = t.tx;
    float x1 = t.tx + t.a * size.width;
    float yBottom = t.ty;
    float yTop = t.ty + t.d * size.height;
    if (x0 == x1 || yBottom == yTop) {
        return;
    }
    SDL_FRect target{std::min(x0, x1), std::min(yBottom, yTop), std::fabs(x1 - x0), std::fabs(yTop - yBottom)};
    int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d > 0 ? SDL_FLIP_VERTICAL : 0);
    setModulation(texture, modulate);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// SDL's software renderer draws geometry that forms an axis-aligned rectangle as a plain copy,
// which cannot turn the picture, so quarter turns go through SDL_RenderCopyExF: the picture is
// laid unturned around the quad's centre, mirrored as needed, and turned 90 degrees clockwise.
// Texture right lands on pixel (0, sign b), texture down on pixel (-sign c, 0).
void SdlRenderer::drawQuarterTurned(SDL_Texture* texture, const SDL_Rect& source, const AffineTransform& t,
                                    Size size, Color4B modulate)
{
    Vec2 centre = t.apply(Vec2(size.width / 2, size.height / 2));
    float w = std::fabs(t.b) * size.width;
    float h = std::fabs(t.c) * size.height;
    SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    int flip = (t.b < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.c < 0 ? SDL_FLIP_VERTICAL : 0);
    setModulation(texture, modulate);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, 90.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::drawTransformed(const SdlTexture& sdl, const Rect& source, const AffineTransform& t, Size size,
                                  Color4B modulate)
{
    SDL_Texture* texture = sdl.sdlTexture();
    float tw = sdl.pixelSize().width;
    float th = sdl.pixelSize().height;
    float u0 = source.minX() / tw;
    float u1 = source.maxX() / tw;
    float vTop = source.minY() / th;
    float vBottom = source.maxY() / th;
    SDL_Color colour{modulate.r, modulate.g, modulate.b, modulate.a};
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = t.apply(Vec2(x, y));
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{u, v}};
    };
    const SDL_Vertex vertices[4] = {corner(0, 0, u0, vBottom), corner(size.width, 0, u1, vBottom),
                                    corner(size.width, size.height, u1, vTop), corner(0, size.height, u0, vTop)};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void SdlRenderer::pushClip(const Rect& pixels)
{
    SDL_Rect clip = roundedRect(pixels);
    if (!clips_.empty()) {
        SDL_Rect inner{};
        if (!SDL_IntersectRect(&clips_.back(), &clip, &inner)) {
            inner = SDL_Rect{clip.x, clip.y, 0, 0};
        }
        clip = inner;
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip()
{
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

// SDL takes an empty rectangle as "no clip"; a clip that leaves nothing is a 1x1 rectangle off
// every target instead.
void SdlRenderer::applyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip = clips_.back();
    if (clip.w <= 0 || clip.h <= 0) {
        clip = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::clear(Color4B color)
{
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

} // namespace engine
