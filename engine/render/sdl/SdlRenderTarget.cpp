// SdlRenderTarget: drawing into, reading back and saving an SDL target texture.
#include "engine/render/sdl/SdlRenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"

namespace engine {

// The base class is initialised before the members, so the size is read from texture before it is
// moved into texture_.
SdlRenderTarget::SdlRenderTarget(Ptr<SdlTexture> texture, SDL_Renderer* renderer)
    : RenderTarget(texture->pixelSize()), texture_(std::move(texture)), renderer_(renderer), drawing_(renderer)
{
}

Renderer& SdlRenderTarget::begin(Color4B clear)
{
    // A second begin without end clears again but keeps previous_; saving it anew would record
    // this very texture, and end would then not lead back to the earlier target.
    if (!active_) {
        previous_ = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, texture_->sdlTexture());
        active_ = true;
    }
    drawing_.clear(clear);
    return drawing_;
}

void SdlRenderTarget::end()
{
    if (active_) {
        SDL_SetRenderTarget(renderer_, previous_);
        active_ = false;
    }
}

Image SdlRenderTarget::readImage()
{
    // Reading works inside or outside begin and end, since the current target is put back
    // afterwards.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture_->sdlTexture());
    Image image = readRendererPixels(renderer_, static_cast<int>(pixelSize().width), static_cast<int>(pixelSize().height));
    if (image.empty()) {
        // Logged before the target is switched back, as that call could replace SDL's error text.
        log("Cannot read back a render target: %s", SDL_GetError());
    }
    SDL_SetRenderTarget(renderer_, before);
    return image;
}

WriteOutcome SdlRenderTarget::savePng(const std::string& path, bool withAlpha, ExistingFile existing)
{
    Image image = readImage();
    return image.empty() ? WriteOutcome::Failed : savePngFile(image, path, withAlpha, existing);
}

} // namespace engine
