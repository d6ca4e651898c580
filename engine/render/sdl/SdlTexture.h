// SdlTexture: a texture living in an SDL_Renderer.
//
// Owns its SDL_Texture and destroys it with the last reference. It keeps only a weak link to the
// renderer: when the renderer is gone first (SDL then freed the texture with it), nothing is
// destroyed twice. Frame thread only.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

class SdlTexture final : public Texture {
public:
    // Takes ownership of `texture`, which must belong to `renderer`; sets alpha blending and
    // linear filtering.
    SdlTexture(std::string name, SDL_Texture* texture, const std::shared_ptr<SDL_Renderer>& renderer);
    ~SdlTexture() override;

    SDL_Texture* sdlTexture() const { return texture_; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<SDL_Renderer> renderer_;
};

} // namespace engine
