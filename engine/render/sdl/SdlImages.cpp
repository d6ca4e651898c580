// SdlImages: engine::Image to and from SDL surfaces, and PNG files through SDL_image.
#include "engine/render/sdl/SdlImages.h"

#include <cstring>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

// SDL converts into a new surface, so the caller's surface is only read and the temporary is freed
// on return.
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
        // SDL may pad surface rows, so they are copied one by one from multiples of pitch, while
        // Image packs them tight: at 3 pixels wide, row 2 starts at byte 24 of the image but at 2
        // * pitch in the surface.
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
    // RGB24 just loses the alpha byte, without blending over a background: a half-transparent pure
    // red pixel comes out as full red.
    return SurfacePtr(SDL_ConvertSurfaceFormat(view.get(), withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
}

Image readRendererPixels(SDL_Renderer* renderer, int width, int height)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // The null rectangle asks for the whole current target, so width and height must be that
    // target's size or the rows will not match the buffer. The pitch of width * 4 lets SDL write
    // straight into the packed image.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
        return {};
    }
    return image;
}

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* appendingStream(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    // The stream keeps only a pointer to the string, which must therefore outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is: the encoder writes front to back.
        Sint64 end = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // After 500 bytes, a seek by 0 from the current position or the end answers 500; other
        // seeks get the -1 that SDL_SetError returns.
        return offset == 0 && whence != RW_SEEK_SET ? end : SDL_SetError("the PNG stream only appends");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts written items, not bytes, so the answer is count although size * count bytes
        // were appended.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::string encodePng(const Image& image, bool withAlpha)
{
    std::string bytes;
    SurfacePtr surface = surfaceFromImage(image, withAlpha);
    SDL_RWops* stream = surface ? appendingStream(bytes) : nullptr;
    // The 1 hands closing the stream to SDL_image. A save that reports success but leaves no bytes
    // counts as failed too, because an empty string is how callers recognise failure.
    if (stream == nullptr || IMG_SavePNG_RW(surface.get(), stream, 1) != 0 || bytes.empty()) {
        // An empty image is turned away before SDL is called, so SDL_GetError would have nothing
        // to say about it.
        log("Cannot encode a PNG picture of %dx%d pixels: %s", image.width, image.height,
            image.empty() ? "empty image" : SDL_GetError());
        return {};
    }
    return bytes;
}

WriteOutcome savePngFile(const Image& image, const std::string& path, bool withAlpha, ExistingFile existing)
{
    std::string bytes = encodePng(image, withAlpha);
    // When encoding fails the writer is not called, so a file already at path stays as it was.
    return bytes.empty() ? WriteOutcome::Failed : writeWholeFile(path, bytes, existing);
}

} // namespace engine
