// SdlImages: engine::Image to and from SDL surfaces, and PNG files through SDL_image.
#include "engine/render/sdl/SdlImages.h"

#include <cstring>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

Image imageFromSurface(SDL_Surface* surface)
{
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return {};
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba.get());
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4], rows + y * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

SurfacePtr surfaceFromImage(const Image& image, bool withAlpha)
{
    if (image.empty()) {
        return nullptr;
    }
    // The "From" surface only borrows the pixels; converting makes the copy the caller owns.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                       image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(view.get(), withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
}

Image readRendererPixels(SDL_Renderer* renderer, int width, int height)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
        return {};
    }
    return image;
}

bool savePngFile(const Image& image, const std::string& path, bool withAlpha)
{
    SurfacePtr surface = surfaceFromImage(image, withAlpha);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log("Cannot write picture \"%s\": %s", path.c_str(), surface ? IMG_GetError() : "empty image");
        return false;
    }
    return true;
}

} // namespace engine
