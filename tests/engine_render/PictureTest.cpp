// Picture loading and PNG writing: real files in a temporary folder, failures logged once.
#include <gtest/gtest.h>

#include <fstream>

#include "support/NamedCase.h"
#include "RenderTestSupport.h"
#include "engine/render/sdl/SdlImages.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;

// The colour type byte of a PNG's header: 6 is RGBA, 2 is RGB.
int pngColourType(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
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
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(200) * translation(0, 160), Size(40, 40), white);
    });
    EXPECT_TRUE(near(frame.pixel(5, 5), red));
    EXPECT_TRUE(near(frame.pixel(35, 35), white));
}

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
    ASSERT_EQ(engine::savePngFile(quarteredImage(64), file.string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
    fs::resize_file(file, fs::file_size(file) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    testing::Values(BadPicture{"Missing", [](const fs::path&) {}},
                    BadPicture{"Truncated", truncatedPng},
                    BadPicture{"NotAPicture",
                               [](const fs::path& folder) { std::ofstream(folder / "Bad.png") << "plain text"; }},
                    BadPicture{"Empty", [](const fs::path& folder) { std::ofstream(folder / "Bad.png").close(); }}),
    NamedCase());

} // namespace
} // namespace rendertest
