// PictureHeader: the PNG header chunk and the JPEG frame marker.
#include "engine/render/PictureHeader.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The first chunk of a PNG is its header: width and height, four bytes each.
PictureHeader pngHeader(std::string_view bytes)
{
    PictureHeader header{PictureHeader::Format::Png};
    if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        header.width = bigEndian(bytes, 16, 4);
        header.height = bigEndian(bytes, 20, 4);
    }
    return header;
}

// A frame marker (start of frame, any coding but the table and arithmetic-conditioning markers
// that share its range) holds the height and width, two bytes each; the segments before it are
// skipped by their lengths.
PictureHeader jpegHeader(std::string_view bytes)
{
    PictureHeader header{PictureHeader::Format::Jpeg};
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) {
            break;
        }
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {
            at += 2; // markers without a segment
            continue;
        }
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && at + 9 <= bytes.size()) {
            header.height = bigEndian(bytes, at + 5, 2);
            header.width = bigEndian(bytes, at + 7, 2);
            break;
        }
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return header;
}

} // namespace

PictureHeader readPictureHeader(std::string_view bytes)
{
    if (bytes.substr(0, pngSignature.size()) == pngSignature) {
        return pngHeader(bytes);
    }
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xff\xd8\xff") {
        return jpegHeader(bytes);
    }
    return {};
}

} // namespace engine
