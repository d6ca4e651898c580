// SdlGraphics: picture loading, texture creation, text and render targets on SDL.
#include "engine/render/sdl/SdlGraphics.h"

#include <SDL_image.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPackagedFiles.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/sdl/SdlImages.h"
#include "engine/render/sdl/SdlRenderTarget.h"
#include "engine/render/sdl/SdlTexture.h"

namespace engine {

// Turns files, pixel images and text into textures for one shared SDL renderer. Pictures are read
// whole, checked by their header, decoded to a surface and uploaded; text is rasterised to an
// Image and goes through createTexture. Both routes end in textureFromSurface, which passes the
// renderer on to each texture. The path resolver is given to the text side as well, so fonts and
// pictures are found the same way. Failures in loading or creating are logged and give null.
SdlGraphics::SdlGraphics(std::shared_ptr<SDL_Renderer> renderer, PathResolver resolver)
    : renderer_(std::move(renderer)), resolver_(resolver), text_(resolver)
{
    IMG_Init(IMG_INIT_PNG);
}

Ptr<Texture> SdlGraphics::loadTexture(const std::string& file)
{
    std::string path = resolver_ ? resolver_(file) : file;
    if (path.empty()) {
        log("Cannot find picture \"%s\"", file.c_str());
        return nullptr;
    }
    std::optional<std::string> bytes = SdlPackagedFiles().read(path); // reports an unreadable file
    if (!bytes) {
        return nullptr;
    }
    // The header decides, before anything is decoded: what it claims is what the decoder reserves.
    PictureHeader header = readPictureHeader(*bytes);
    if (header.format == PictureHeader::Format::Unknown) {
        log("Cannot load picture \"%s\": not a PNG or JPEG file", file.c_str());
        return nullptr;
    }
    // Also refuses a header that is cut short, since its size reads as 0 x 0. A side of 8192
    // passes and 8193 does not.
    if (!header.withinLimit()) {
        log("Cannot load picture \"%s\": it claims %ld x %ld pixels; at most %d on a side are loaded", file.c_str(),
            header.width, header.height, largestPictureSide);
        return nullptr;
    }
    // The stream reads straight from bytes without copying, so bytes must stay alive until
    // decoding is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 makes SDL_image close the stream, on failure too. The type comes from the header, so a
    // JPEG named "Coin.png" still decodes as a JPEG.
    SurfacePtr surface(IMG_LoadTyped_RW(stream, 1, header.format == PictureHeader::Format::Png ? "PNG" : "JPG"));
    if (!surface) {
        log("Cannot load picture \"%s\": %s", file.c_str(), IMG_GetError());
        return nullptr;
    }
    // The upload copies the pixels, so the surface can be freed on return.
    Ptr<Texture> texture = textureFromSurface(surface.get(), file);
    if (!texture) {
        log("Cannot make a texture of picture \"%s\": %s", file.c_str(), SDL_GetError());
    }
    return texture;
}

Ptr<Texture> SdlGraphics::createTexture(const Image& image, const std::string& name)
{
    SurfacePtr surface = surfaceFromImage(image);
    Ptr<Texture> texture = surface ? textureFromSurface(surface.get(), name) : nullptr;
    if (!texture) {
        log("Cannot make texture \"%s\" of %dx%d pixels: %s", name.c_str(), image.width, image.height, SDL_GetError());
    }
    return texture;
}

TextImage SdlGraphics::renderText(const std::string& text, const TextStyle& style)
{
    RenderedText rendered = text_.render(text, style);
    TextImage result;
    result.size = rendered.size;
    result.fontSizeUsed = rendered.fontSize;
    if (!rendered.image.empty()) {
        // Empty text leaves the texture null, while the size and font size above are still
        // reported. The text itself becomes the texture's name.
        result.texture = createTexture(rendered.image, text);
    }
    return result;
}

void SdlGraphics::defineSystemFont(const std::string& name, std::vector<std::string> faceFiles)
{
    text_.fonts().defineSystemFont(name, std::move(faceFiles));
}

Ptr<RenderTarget> SdlGraphics::createRenderTarget(int width, int height)
{
    // Target access is what lets SDL draw into the texture. A zero or negative side skips creation
    // and takes the failure path below.
    SDL_Texture* texture =
        width > 0 && height > 0
            ? SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
            : nullptr;
    if (!texture) {
        log("Cannot make a render target of %dx%d pixels: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return make<SdlRenderTarget>(make<SdlTexture>("render target", texture, renderer_), renderer_.get());
}

Ptr<Texture> SdlGraphics::textureFromSurface(SDL_Surface* surface, const std::string& name)
{
    // Leaves the surface with the caller and logs nothing, so that each caller can word its own
    // message.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), surface);
    if (!texture) {
        return nullptr;
    }
    return make<SdlTexture>(name, texture, renderer_);
}

} // namespace engine
