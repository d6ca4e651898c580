// PixelImage: an RGBA picture in memory for the asset tests, with exact compositing steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// True when every channel of the two colours differs by at most `tolerance`.
bool sameColour(Rgba left, Rgba right, int tolerance = 1);

class PixelImage
{
public:
    PixelImage() = default;
    // A fully transparent picture of the given size.
    PixelImage(int width, int height);

    // Reads a picture file through SDL_image; an empty picture when it cannot be read.
    static PixelImage load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }

    // The pixel at (x, y), y down; transparent outside the picture.
    Rgba at(int x, int y) const;

    // Draws `picture` over this one, scaled by `scale` (nearest pixel), centred at (cx, cy).
    void drawCentred(const PixelImage& picture, double cx, double cy, double scale);

    // Draws `picture` over this one with both centres on top of each other, turned clockwise
    // by `quarterTurns` x 90 degrees. The turn maps pixel centres onto pixel centres, so it is
    // exact for pictures of even width and height.
    void drawTurned(const PixelImage& picture, int quarterTurns);

private:
    void blend(int x, int y, Rgba source);

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};
