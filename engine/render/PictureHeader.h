// PictureHeader: what a picture file's first bytes say it is (PNG or JPEG) and how many pixels it
// claims, read before anything is decoded, so that a small hostile file cannot make the decoder
// reserve gigabytes.
//
// Use: readPictureHeader(bytes) on the file's content; the loader refuses anything that is not a
// PNG or JPEG within largestPictureSide on both sides. No state; any thread.
#pragma once

#include <string_view>

namespace engine {

// The most pixels a picture may have on a side (a 4096 x 2048 sprite sheet fits twice over).
inline constexpr int largestPictureSide = 8192;

struct PictureHeader {
    enum class Format { Unknown, Png, Jpeg };
    Format format = Format::Unknown;
    // The claimed size; 0 x 0 when the header is cut short or says nothing readable.
    long width = 0;
    long height = 0;

    bool withinLimit() const
    {
        return width > 0 && height > 0 && width <= largestPictureSide && height <= largestPictureSide;
    }
};

PictureHeader readPictureHeader(std::string_view bytes);

} // namespace engine
