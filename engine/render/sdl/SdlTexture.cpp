// SdlTexture: an SDL_Texture shared by the nodes that show it.
#include "engine/render/sdl/SdlTexture.h"

namespace engine {
namespace {

// Called while the base class is being built, so it works from the argument and not from texture_;
// a failed query leaves 0 x 0.
Size textureSize(SDL_Texture* texture)
{
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

} // namespace

SdlTexture::SdlTexture(std::string name, SDL_Texture* texture, const std::shared_ptr<SDL_Renderer>& renderer)
    : Texture(std::move(name), textureSize(texture)), texture_(texture), renderer_(renderer)
{
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

SdlTexture::~SdlTexture()
{
    // The renderer counts as alive while a shared_ptr still holds it, so its owners must share
    // that pointer for this test to work.
    if (!renderer_.expired()) {
        SDL_DestroyTexture(texture_);
    }
}

} // namespace engine
