// Sprite sheets: frames read from packer plists in their formats, and broken sheets adding nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/EngineHarness.h"
#include "support/NamedCase.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

// Wraps the body in the smallest property list: one root dictionary.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// Builds a sheet from its cells. Without a picture name the metadata is left out entirely, which
// makes the loader work out the picture's name for itself.
std::string framesOf(const std::string& cells, const std::string& picture = "")
{
    std::string metadata = picture.empty() ? "" : "<key>metadata</key><dict><key>textureFileName</key><string>"
                                                      + picture + "</string></dict>";
    return plist("<key>frames</key><dict>" + cells + "</dict>" + metadata);
}

// The cells differ on purpose: the second has spaces inside its braces and no offset, and both
// must be read.
const std::string TwoCellsFormat2 = framesOf(
    "<key>Cat.png</key><dict><key>frame</key><string>{{2,4},{30,40}}</string>"
    "<key>offset</key><string>{0,0}</string><key>rotated</key><false/></dict>"
    "<key>Dog.png</key><dict><key>frame</key><string>{ {40, 4}, {20, 10} }</string>"
    "<key>rotated</key><false/></dict>",
    "Animals.png");

// Gives each test a scratch folder as the search path and pictures of known size. The sheets are
// real files, while the pictures come from the stub.
class SpriteSheetTest : public ::testing::Test {
protected:
    SpriteSheetTest()
        : dir_(std::filesystem::temp_directory_path() / ("gb-sheets-" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left. The folder itself is made
        // by the first write, so a test that writes nothing has no file to find.
        std::filesystem::remove_all(dir_);
        files_.addSearchPath(dir_.string());
        Engine::get().setFiles(&files_);
        // The same 64 x 64 picture under two names, for sheets at the root and in a subfolder. The
        // size is what cell rectangles are checked against.
        graphics().setPictureSize("Animals.png", Size(64, 64));
        graphics().setPictureSize("sheets/Animals.png", Size(64, 64));
    }
    ~SpriteSheetTest() override
    {
        // The engine holds a plain pointer to files_, so it is cleared here, before the members
        // are destroyed.
        Engine::get().setFiles(nullptr);
        std::filesystem::remove_all(dir_);
    }

    void write(const std::string& name, const std::string& content)
    {
        std::filesystem::path path = dir_ / name;
        // The name may contain a folder, as in sheets/Animals.plist.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it. Binary mode writes the text unchanged.
        std::ofstream(path, std::ios::binary) << content;
    }
    bool load(const std::string& name)
    {
        return frames().addSpriteFramesWithFile(name, harness_.director().textureCache());
    }
    test::StubGraphics& graphics() { return harness_.stubGraphics(); }
    SpriteFrameCache& frames() { return harness_.director().spriteFrameCache(); }

    test::EngineHarness harness_;
    std::filesystem::path dir_;
    FileUtils files_;
};

TEST_F(SpriteSheetTest, CellsBecomeFramesOfOneSharedPicture)
{
    write("Animals.plist", TwoCellsFormat2);
    ASSERT_TRUE(load("Animals.plist"));
    // A good sheet loads without a word in the log; the offset entry must not cause one.
    EXPECT_TRUE(harness_.logLines().empty());
    ASSERT_EQ(frames().size(), 2u);
    const SpriteFrame* cat = frames().getFrame("Cat.png");
    const SpriteFrame* dog = frames().getFrame("Dog.png");
    ASSERT_TRUE(cat && dog);
    EXPECT_EQ(cat->rect, Rect(2, 4, 30, 40));
    EXPECT_EQ(dog->rect, Rect(40, 4, 20, 10));
    // Both frames point at the same texture object, and the picture was loaded once for the two
    // cells.
    EXPECT_EQ(cat->texture, dog->texture);
    EXPECT_EQ(cat->texture->name(), "Animals.png");
    EXPECT_EQ(graphics().loadCount("Animals.png"), 1);

    // The loaded frames are usable by name through the ordinary sprite creation, with the cell's
    // size as the sprite's.
    Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName("Dog.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

// Lives in this file's unnamed namespace, so it doesn't clash with the struct of the same name in
// the number tests.
struct FormatCase {
    std::string name;
    std::string file;    // the plist's asset name
    std::string content;
    std::string picture; // the asset name the sheet's picture is loaded by
    Rect rect;           // of its one cell, "Cell"
};

// The base fixture is already a Test, so the parameter is mixed in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpriteSheetFormatTest : public SpriteSheetTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SpriteSheetFormatTest, ReadsTheCellRectangleAndFindsThePicture)
{
    const FormatCase& c = GetParam();
    write(c.file, c.content);
    // On failure the first log line, if there is one, is shown as the reason.
    ASSERT_TRUE(load(c.file)) << (harness_.logLines().empty() ? "" : harness_.logLines()[0]);
    const SpriteFrame* cell = frames().getFrame("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rect, c.rect);
    EXPECT_EQ(cell->texture->name(), c.picture);
}

// The cases cover three ways to write a rectangle and the search for the picture. Without
// metadata, Animals.plist leads to Animals.png. With metadata, the name is taken relative to the
// plist, so a sheet in sheets/ that names Animals.png loads sheets/Animals.png.
INSTANTIATE_TEST_SUITE_P(Formats, SpriteSheetFormatTest, ::testing::Values(
    FormatCase{"NumbersOfFormat0", "Animals.plist",
               framesOf("<key>Cell</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
                        "<key>width</key><integer>3</integer><key>height</key><real>4.0</real></dict>",
                        "Animals.png"),
               "Animals.png", Rect(1, 2, 3, 4)},
    FormatCase{"TextureRectOfFormat3", "Animals.plist",
               framesOf("<key>Cell</key><dict><key>textureRect</key><string>{{5,6},{7,8}}</string>"
                        "<key>textureRotated</key><false/></dict>",
                        "Animals.png"),
               "Animals.png", Rect(5, 6, 7, 8)},
    FormatCase{"PictureNamedAfterThePlistWithoutMetadata", "Animals.plist",
               framesOf("<key>Cell</key><dict><key>frame</key><string>{{0,0},{64,64}}</string></dict>"),
               "Animals.png", Rect(0, 0, 64, 64)},
    FormatCase{"PictureBesideAPlistInAFolder", "sheets/Animals.plist",
               framesOf("<key>Cell</key><dict><key>frame</key><string>{{0,0},{9,9}}</string></dict>",
                        "Animals.png"),
               "sheets/Animals.png", Rect(0, 0, 9, 9)}),
    NamedCase());

struct BrokenCase {
    std::string name;
    std::string content; // written as Animals.plist; empty: no file at all
    std::string logged;  // a piece of the one log line, besides the file's name
};

class BrokenSpriteSheetTest : public SpriteSheetTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSpriteSheetTest, AddsNothingAndLogsOneLineNamingTheFile)
{
    const BrokenCase& c = GetParam();
    if (!c.content.empty()) {
        write("Animals.plist", c.content);
    }
    // Set for all cases, though it matters just for the sheet that names this picture.
    graphics().setMissing("Gone.png");
    EXPECT_FALSE(load("Animals.plist"));
    // Loading is all or nothing: one bad cell must also keep out the good cells of the same sheet.
    EXPECT_EQ(frames().size(), 0u);
    // Exactly one line, so a fault is neither silent nor reported again at a second level.
    ASSERT_EQ(harness_.logLines().size(), 1u);
    const std::string& line = harness_.logLines()[0];
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    // When the picture is missing, the line names the picture; for the other faults it has to name
    // the plist.
    EXPECT_NE(line.find(c.logged == "Gone.png" ? "Gone.png" : "Animals.plist"), std::string::npos) << line;
}

// Each sheet is broken in one respect. The malformed one has a good cell before the bad one, the
// turned cell would fit if it were not turned, and the wide cell starts at 40 and is 30 wide, so
// it ends at 70 in a picture of 64.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenSpriteSheetTest, ::testing::Values(
    BrokenCase{"MissingFile", "", "not found"},
    BrokenCase{"NotAPlist", "frames = {}", "Animals.plist"},
    BrokenCase{"NoFrames", plist("<key>metadata</key><dict/>"), "frames"},
    BrokenCase{"MalformedRectangle",
               framesOf("<key>Good</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
                        "<key>Odd</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>", "Animals.png"),
               "Odd"},
    BrokenCase{"RotatedCell",
               framesOf("<key>Turned</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                        "<key>rotated</key><true/></dict>", "Animals.png"),
               "Turned"},
    BrokenCase{"CellOutsideThePicture",
               framesOf("<key>Wide</key><dict><key>frame</key><string>{{40,0},{30,4}}</string></dict>",
                        "Animals.png"),
               "outside"},
    BrokenCase{"MissingPicture",
               framesOf("<key>Cell</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>", "Gone.png"),
               "Gone.png"}),
    NamedCase());

} // namespace
