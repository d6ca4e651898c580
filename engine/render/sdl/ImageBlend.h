// ImageBlend: compositing of straight-alpha RGBA images, for building text pictures in memory.
//
// Plain functions on engine::Image; any thread, one image at a time.
#pragma once

#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

// Draws `source` over `target` with its top-left corner at (x, y), its alpha scaled by opacity;
// what falls outside `target` is dropped. Straight alpha both ways, so edges keep their colour.
void blendOver(Image& target, const Image& source, int x, int y, std::uint8_t opacity = 255);

// Softens the alpha channel with a box blur of the given radius in pixels (two passes, a rough
// Gaussian); colours are kept.
void blurAlpha(Image& image, int radius);

} // namespace engine
