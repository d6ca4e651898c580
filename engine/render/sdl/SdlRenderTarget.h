// SdlRenderTarget: a RenderTarget backed by an SDL target texture.
//
// Made by SdlGraphics; shares the texture and draws through an SdlRenderer of its own over the
// same SDL_Renderer (which must outlive it while drawing or reading). Frame thread only.
#pragma once

#include <SDL.h>

#include "engine/render/RenderTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SdlTexture.h"

namespace engine {

class SdlRenderTarget : public RenderTarget {
public:
    SdlRenderTarget(Ptr<SdlTexture> texture, SDL_Renderer* renderer);

    Renderer& begin(Color4B clear = {0, 0, 0, 0}) override;
    void end() override;
    Image readImage() override;
    WriteOutcome savePng(const std::string& path, bool withAlpha, ExistingFile existing) override;
    Ptr<Texture> texture() const override { return texture_; }

private:
    Ptr<SdlTexture> texture_;
    SDL_Renderer* renderer_;
    SdlRenderer drawing_;
    SDL_Texture* previous_ = nullptr; // where drawing went before begin
    bool active_ = false;
};

} // namespace engine
