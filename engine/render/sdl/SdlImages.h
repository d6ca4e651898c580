// SdlImages: conversions between engine::Image and SDL surfaces, and PNG writing.
//
// Surfaces returned are owned by the caller through SurfacePtr. Any thread, one image at a time.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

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
// Writes the image as PNG, four channels with alpha, three without. false with one log line.
bool savePngFile(const Image& image, const std::string& path, bool withAlpha);

} // namespace engine
