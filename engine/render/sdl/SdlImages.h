// SdlImages: conversions between engine::Image and SDL surfaces, and PNG encoding and writing.
//
// Surfaces returned are owned by the caller through SurfacePtr. Any thread, one image at a time.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/platform/WholeFileWriter.h"
#include "engine/render/Image.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface to RGBA8; empty when the conversion fails.
Image imageFromSurface(SDL_Surface* surface);
// A copy of the image as an RGBA32 surface (or RGB24, dropping alpha); null on failure.
SurfacePtr surfaceFromImage(const Image& image, bool withAlpha = true);
// The pixels of the renderer's current target; empty (SDL_GetError tells why) on failure.
Image readRendererPixels(SDL_Renderer* renderer, int width, int height);
// The image as the bytes of a PNG file, four channels with alpha, three without; empty (with one
// log line) when it cannot be encoded.
std::string encodePng(const Image& image, bool withAlpha);
// Writes the image as a PNG file, complete or not at all (see writeWholeFile); one log line on failure.
WriteOutcome savePngFile(const Image& image, const std::string& path, bool withAlpha, ExistingFile existing);

} // namespace engine
