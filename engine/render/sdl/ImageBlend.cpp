// ImageBlend: "over" compositing and an alpha blur on RGBA images.
#include "engine/render/sdl/ImageBlend.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Combines straight-alpha pixel buffers in memory. blendOver clips the source to the target and
// hands each remaining pixel to blendPixel; blurAlpha works in place, running blurLine over the
// rows and then the columns, twice.
void blendPixel(std::uint8_t* d, const std::uint8_t* s, int opacity)
{
    int sa = s[3] * opacity / 255;
    if (sa == 0) {
        return;
    }
    int da = d[3];
    int outA = sa + da * (255 - sa) / 255;
    for (int c = 0; c < 3; ++c) {
        // Colours are weighted by alpha, then divided by the combined alpha, which is at least sa
        // and so not zero. White at sa 128 over opaque black gives 128.
        int value = (s[c] * sa + d[c] * da * (255 - sa) / 255) / outA;
        // Truncation in outA can push the quotient past 255: white over white, both at alpha 1,
        // gives 509.
        d[c] = static_cast<std::uint8_t>(std::min(255, value));
    }
    d[3] = static_cast<std::uint8_t>(outA);
}

// One box pass over a line of alpha values with the given stride.
void blurLine(std::uint8_t* alpha, int count, int stride, int radius, std::vector<int>& sums)
{
    // Running totals are taken first because the line is overwritten below; sums[hi] - sums[lo] is
    // then any window's total.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + alpha[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        int lo = std::max(0, i - radius);
        int hi = std::min(count, i + radius + 1);
        // The divisor stays the full window at the ends, so pixels beyond the line count as
        // transparent: with radius 1, 255 255 255 becomes 170 255 170.
        alpha[i * stride] = static_cast<std::uint8_t>((sums[hi] - sums[lo]) / (2 * radius + 1));
    }
}

} // namespace

void blendOver(Image& target, const Image& source, int x, int y, std::uint8_t opacity)
{
    int x0 = std::max(0, x);
    int y0 = std::max(0, y);
    int x1 = std::min(target.width, x + source.width);
    int y1 = std::min(target.height, y + source.height);
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            std::uint8_t* d = &target.rgba[(static_cast<std::size_t>(ty) * target.width + tx) * 4];
            const std::uint8_t* s = &source.rgba[(static_cast<std::size_t>(ty - y) * source.width + (tx - x)) * 4];
            blendPixel(d, s, opacity);
        }
    }
}

void blurAlpha(Image& image, int radius)
{
    if (radius <= 0 || image.empty()) {
        return;
    }
    std::vector<int> sums;
    std::uint8_t* alpha = image.rgba.data() + 3;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < image.height; ++y) {
            blurLine(alpha + static_cast<std::size_t>(y) * image.width * 4, image.width, 4, radius, sums);
        }
        for (int x = 0; x < image.width; ++x) {
            blurLine(alpha + static_cast<std::size_t>(x) * 4, image.height, image.width * 4, radius, sums);
        }
    }
}

} // namespace engine
