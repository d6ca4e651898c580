// Picture loading and PNG writing: real files in a temporary folder, failures logged once.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <fstream>

#include "support/NamedCase.h"
#include "RenderTestSupport.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/sdl/SdlImages.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;

// The colour type byte of a PNG's header: 6 is RGBA, 2 is RGB.
int pngColourType(const fs::path& file)
{
    // Binary mode keeps the bytes as they are. The colour type is at offset 25: 8 bytes of
    // signature, 4 of chunk length, 4 of chunk type, 4 of width, 4 of height and 1 of bit depth
    // come before it.
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    // A file shorter than 26 bytes, or one that did not open, fails the read and gives -1, which
    // matches no colour type.
    return in ? static_cast<unsigned char>(header[25]) : -1;
}

TEST_F(HeadlessTest, SavedPictureLoadsBackWithItsSizeAndPixels)
{
    Image picture = quarteredImage(40);
    ASSERT_EQ(engine::savePngFile(picture, (folder_.path() / "Quarters.png").string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
    auto texture = graphics().loadTexture("Quarters.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "Quarters.png");
    EXPECT_EQ(texture->pixelSize(), Size(40, 40));
    Image frame = draw([&](engine::Renderer& r) {
        // Moving the 40-high picture up by 160 puts it against the top of the 200-high view, so
        // frame pixels 0 to 39 match the picture's own rows and columns.
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(200) * translation(0, 160), Size(40, 40), white);
    });
    EXPECT_TRUE(near(frame.pixel(5, 5), red));
    EXPECT_TRUE(near(frame.pixel(35, 35), white));
}

// The same half-transparent picture is saved twice, so the flag alone decides the number of
// channels, not the pixels.
TEST_F(HeadlessTest, SavedPngsHaveFourChannelsWithAlphaAndThreeWithout)
{
    Image picture = solidImage(8, 8, Color4B{10, 20, 30, 128});
    fs::path withAlpha = folder_.path() / "alpha.png";
    fs::path withoutAlpha = folder_.path() / "opaque.png";
    ASSERT_EQ(engine::savePngFile(picture, withAlpha.string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
    ASSERT_EQ(engine::savePngFile(picture, withoutAlpha.string(), false, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
    EXPECT_EQ(pngColourType(withAlpha), 6);
    EXPECT_EQ(pngColourType(withoutAlpha), 2);
}

TEST_F(HeadlessTest, UnwritablePngPathIsLoggedOnce)
{
    // Capturing starts before the write, so the count below covers everything the failed save
    // logs.
    LogCapture log;
    fs::path target = folder_.path() / "no-such-folder" / "x.png";
    EXPECT_EQ(engine::savePngFile(solidImage(2, 2, red), target.string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Failed);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(target.string()), std::string::npos) << log.lines()[0];
}

struct BadPicture {
    std::string name;
    // Writes (or leaves out) "Bad.png" in the folder.
    void (*make)(const fs::path& folder);
};

class BadPictureTest : public HeadlessTest, public testing::WithParamInterface<BadPicture> {};

// The bad file is made before capturing starts, so the single line counted comes from the load and
// not from the preparation.
TEST_P(BadPictureTest, YieldsNullAndOneLogLineNamingTheFile)
{
    GetParam().make(folder_.path());
    LogCapture log;
    EXPECT_FALSE(graphics().loadTexture("Bad.png"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Bad.png"), std::string::npos) << log.lines()[0];
}

void truncatedPng(const fs::path& folder)
{
    fs::path file = folder / "Bad.png";
    // A failed ASSERT leaves just this helper; the test that called it goes on, though it is
    // already marked as failed.
    ASSERT_EQ(engine::savePngFile(quarteredImage(64), file.string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
    // Half a real PNG still begins like a picture but ends too early, unlike the plain text and
    // the empty file in the table.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// "Missing" writes nothing at all, while "Empty" opens and closes a stream to leave a file of zero
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    testing::Values(BadPicture{"Missing", [](const fs::path&) {}},
                    BadPicture{"Truncated", truncatedPng},
                    BadPicture{"NotAPicture",
                               [](const fs::path& folder) { std::ofstream(folder / "Bad.png") << "plain text"; }},
                    BadPicture{"Empty", [](const fs::path& folder) { std::ofstream(folder / "Bad.png").close(); }}),
    NamedCase());

// The big-endian bytes of a number.
std::string bigEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) {
        // Takes the highest of the wanted bytes first: 60000 in two bytes is 0xea, then 0x60.
        // Higher bytes that do not fit in the count are dropped without notice.
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return bytes;
}

// The checksum of a PNG chunk (CRC-32 of its type and data).
std::uint32_t chunkChecksum(const std::string& typeAndData)
{
    std::uint32_t crc = 0xffffffffu;
    for (char byte : typeAndData) {
        // The cast stops a byte of 0x80 or more from being sign-extended and flipping the upper
        // bits of the checksum.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
            // applied exactly when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

// The length field counts the data without the 4 type letters, so "IEND" alone gives 0 and the 17
// characters of the header chunk give 13. The checksum covers type and data but not the length.
// The argument needs at least 4 characters, or the subtraction wraps round.
std::string pngChunk(const std::string& typeAndData)
{
    return bigEndian(static_cast<std::uint32_t>(typeAndData.size() - 4), 4) + typeAndData +
           bigEndian(chunkChecksum(typeAndData), 4);
}

// A small PNG (a few hundred bytes) with a sound header that claims width x height pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height)
{
    // The explicit length keeps the zero bytes, at which a plain literal would end. The checksums
    // are correct, so a refusal cannot be blamed on a damaged header; the zeros in the data chunk
    // are no valid compressed pixels.
    std::string header = "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk(header) + pngChunk("IDAT" + std::string(360, '\0')) +
           pngChunk("IEND");
}

// A small JPEG whose frame claims width x height pixels, after an application segment.
std::string jpegClaiming(std::uint32_t width, std::uint32_t height)
{
    // A JPEG segment's length includes its own two bytes: 2 + 14 = 16. A reader has to step over
    // this segment to find the size.
    std::string application = std::string("\xff\xe0", 2) + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // Height comes before width here, the reverse of PNG. The length 11 is 2 for itself, 1 for the
    // precision, 4 for the two sides and 4 for the single component.
    std::string frame = std::string("\xff\xc0", 2) + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
                        bigEndian(width, 2) + std::string("\x01\x01\x11\0", 4);
    return std::string("\xff\xd8", 2) + application + frame + std::string(300, '\0');
}

struct HostilePicture {
    std::string name;
    std::string content;
    // Part of the one log line.
    std::string reason;
};

class HostilePictureTest : public HeadlessTest, public testing::WithParamInterface<HostilePicture> {};

// Refused from its header with one line, before the decoder reserves what the header claims.
TEST_P(HostilePictureTest, IsRefusedFromItsHeaderWithOneLine)
{
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the load. JPEG content gets the .png name too, so the kind has to be told from the bytes.
    std::ofstream(folder_.path() / "Hostile.png", std::ios::binary) << GetParam().content;
    LogCapture log;
    EXPECT_FALSE(graphics().loadTexture("Hostile.png"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Hostile.png"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(GetParam().reason), std::string::npos) << log.lines()[0];
}

// At four bytes a pixel, 40000 squared would need 6.4 GB. The 8193 x 1 and 1 x 60000 rows hold few
// pixels, which shows that the limit applies to a side and not to the area. The numbers are
// literals and have to follow if the largest side changes.
INSTANTIATE_TEST_SUITE_P(
    Headers, HostilePictureTest,
    testing::Values(HostilePicture{"PngOf40000Squared", pngClaiming(40000, 40000), "40000 x 40000 pixels"},
                    HostilePicture{"PngOneColumnTooWide", pngClaiming(8193, 1), "8193 x 1 pixels"},
                    HostilePicture{"PngOfNoPixels", pngClaiming(0, 5), "0 x 5 pixels"},
                    HostilePicture{"JpegOneRowTooTall", jpegClaiming(1, 60000), "1 x 60000 pixels"},
                    HostilePicture{"NotAPngOrJpeg", "BM" + std::string(400, '\x7f'), "not a PNG or JPEG"}),
    NamedCase());

TEST_F(HeadlessTest, PicturesUpToTheLimitLoadAsPngOrJpeg)
{
    // Exactly the largest side, which must still be accepted; two rows keep the picture small.
    Image wide = solidImage(engine::largestPictureSide, 2, red);
    ASSERT_EQ(engine::savePngFile(wide, (folder_.path() / "Wide.png").string(), true, engine::ExistingFile::Replace),
              engine::WriteOutcome::Written);
    engine::SurfacePtr photo = engine::surfaceFromImage(quarteredImage(64), false);
    ASSERT_EQ(IMG_SaveJPG(photo.get(), (folder_.path() / "Photo.jpg").c_str(), 95), 0) << IMG_GetError();
    LogCapture log;
    auto texture = graphics().loadTexture("Wide.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelSize(), Size(engine::largestPictureSide, 2));
    auto jpeg = graphics().loadTexture("Photo.jpg");
    ASSERT_TRUE(jpeg);
    // JPEG is lossy, so the size is compared and the pixels are not.
    EXPECT_EQ(jpeg->pixelSize(), Size(64, 64));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace rendertest
