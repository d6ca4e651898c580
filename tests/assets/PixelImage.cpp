// PixelImage: loading through SDL_image, source-over blending, scaled and turned drawing.
#include "PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

// Keeps a picture as rows of RGBA pixels and draws one picture over another without a renderer.
// Both drawing methods walk over target pixels, work out which source pixel belongs to each, read
// it with at() and hand it to blend(). Because at() gives transparent outside the picture and
// blend() ignores transparent sources and places off the canvas, neither drawing method needs
// clipping of its own.
bool sameColour(Rgba left, Rgba right, int tolerance)
{
    return std::abs(left.r - right.r) <= tolerance && std::abs(left.g - right.g) <= tolerance
        && std::abs(left.b - right.b) <= tolerance && std::abs(left.a - right.a) <= tolerance;
}

PixelImage::PixelImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height))
{
}

PixelImage PixelImage::load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
    {
        return {};
    }
    // This format puts the bytes in the order r, g, b, a on every platform, which the copy below
    // relies on. The conversion makes a new surface, so the loaded one can be freed right away.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
    {
        return {};
    }
    PixelImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
    {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
        {
            const std::uint8_t* p = row + 4 * x;
            image.pixels_[static_cast<std::size_t>(y * image.width_ + x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

Rgba PixelImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
    {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void PixelImage::blend(int x, int y, Rgba source)
{
    // Leaving on a transparent source also keeps outA above zero for the division below.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || source.a == 0)
    {
        return;
    }
    Rgba& target = pixels_[static_cast<std::size_t>(y * width_ + x)];
    // Source-over with plain alpha: 200 at alpha 128 over an opaque 100 gives 200 * 0.502 + 100 *
    // 0.498, rounded to 150, and stays opaque.
    const double sa = source.a / 255.0;
    const double ta = target.a / 255.0 * (1.0 - sa);
    const double outA = sa + ta;
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::lround((s * sa + t * ta) / outA));
    };
    target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b),
              static_cast<std::uint8_t>(std::lround(outA * 255.0))};
}

void PixelImage::drawCentred(const PixelImage& picture, double cx, double cy, double scale)
{
    const double left = cx - picture.width_ * scale / 2.0;
    const double top = cy - picture.height_ * scale / 2.0;
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    const int x1 = static_cast<int>(std::ceil(left + picture.width_ * scale));
    const int y1 = static_cast<int>(std::ceil(top + picture.height_ * scale));
    for (int y = y0; y < y1; ++y)
    {
        // Takes the target pixel's centre back into the source: at scale 0.5 with top 0, row 3
        // reads source row 3.5 / 0.5 = 7.
        const int sy = static_cast<int>(std::floor((y + 0.5 - top) / scale));
        for (int x = x0; x < x1; ++x)
        {
            const int sx = static_cast<int>(std::floor((x + 0.5 - left) / scale));
            blend(x, y, picture.at(sx, sy));
        }
    }
}

void PixelImage::drawTurned(const PixelImage& picture, int quarterTurns)
{
    // Brings negative and large counts into 0 to 3: -1 becomes 3 and 4 becomes 0.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    for (int y = 0; y < height_; ++y)
    {
        for (int x = 0; x < width_; ++x)
        {
            // Offsets of the pixel centre from the centre, doubled to stay in integers.
            int dx = 2 * x + 1 - width_;
            int dy = 2 * y + 1 - height_;
            for (int i = 0; i < turns; ++i)
            {
                // Undo one clockwise quarter turn on screen (y down).
                const int keep = dx;
                dx = dy;
                dy = -keep;
            }
            // Turns the doubled offsets back into indexes. In 4 x 4 pictures after one turn,
            // target (3, 0) has the offsets (3, -3), which become (-3, -3) and read source (0, 0):
            // the top left corner moves to the top right.
            blend(x, y, picture.at((dx + picture.width_ - 1) / 2, (dy + picture.height_ - 1) / 2));
        }
    }
}
