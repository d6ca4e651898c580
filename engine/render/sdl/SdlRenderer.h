// SdlRenderer: the Renderer that draws textured quads with an SDL_Renderer.
//
// Use: one per drawing destination (the view, each render target), made over an SDL_Renderer it
// does not own. Axis-aligned quads take SDL_RenderCopyF (flipped for negative scales), quarter
// turns SDL_RenderCopyExF, other rotated or sheared ones SDL_RenderGeometry. Tint and opacity modulate the texture; alpha blends. Clips
// nest by intersection. Frame thread only.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine {

class SdlTexture;

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

    void drawTexture(const Texture& texture, const Rect& source, const AffineTransform& toPixels, Size size,
                     Color4B modulate) override;
    void pushClip(const Rect& pixels) override;
    void popClip() override;

    // Fills the whole destination with a colour, whatever the clip; forgets open clips.
    void clear(Color4B color);

private:
    void drawAxisAligned(SDL_Texture* texture, const SDL_Rect& source, const AffineTransform& t, Size size,
                         Color4B modulate);
    void drawQuarterTurned(SDL_Texture* texture, const SDL_Rect& source, const AffineTransform& t, Size size,
                           Color4B modulate);
    void drawTransformed(const SdlTexture& texture, const Rect& source, const AffineTransform& t, Size size,
                         Color4B modulate);
    void applyClip();

    SDL_Renderer* renderer_;
    std::vector<SDL_Rect> clips_;
};

} // namespace engine
