// File search paths, refused names, whole-file reads, the writable directory and the asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Checks FileUtils against real files in a temporary folder that each fixture test gets for
// itself, and once against packaged files held in memory. The cases write files through the
// fixture, build a fresh FileUtils, then compare the paths, contents and captured log lines it
// gives back. Names that leave the search path and the places to find the asset folder are tables
// of rows run through one test body. The last case uses no fixture and looks at the running test
// program itself.
class FileUtilsTest : public PlatformFixture {};

TEST_F(FileUtilsTest, SearchesThePathsInOrder)
{
    write("first/shared.txt", "first");
    write("second/shared.txt", "second");
    write("second/fonts/only.ttf", "font");
    engine::FileUtils files;
    files.addSearchPath(path("first"));
    files.addSearchPath(path("second"));

    // The result must be the search path, a slash and the name exactly as asked for, so these
    // strings are joined by hand.
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), path("first") + "/shared.txt");
    EXPECT_EQ(files.fullPathForFilename("fonts/only.ttf"), path("second") + "/fonts/only.ttf");
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files.fullPathForFilename("fonts"), "") << "a folder is not a file";

    // With true the path goes ahead of those already there. "second" was in the list behind
    // "first", and adding it again this way is enough to make its copy of shared.txt win.
    files.addSearchPath(path("second"), true);
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), path("second") + "/shared.txt");
    EXPECT_TRUE(log().empty()) << "a name that is simply missing is not an error";
}

struct RefusedName {
    std::string name;
    std::string file;
};

class FileUtilsRefusedTest : public PlatformFixture, public testing::WithParamInterface<RefusedName> {};

TEST_P(FileUtilsRefusedTest, LogsAndFindsNothing)
{
    // The first file makes the assets folder exist and the second sits just outside it.
    // "../secret.txt" therefore names a real file, and an empty answer has to come from the
    // refusal rather than from a failed search.
    write("assets/inside.txt", "x");
    write("secret.txt", "x");
    engine::FileUtils files;
    files.addSearchPath(path("assets"));
    EXPECT_EQ(files.fullPathForFilename(GetParam().file), "");
    EXPECT_TRUE(loggedOnce({"refused", GetParam().file}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileUtilsRefusedTest,
    testing::Values(RefusedName{"Parent", "../secret.txt"},
                    RefusedName{"ParentInTheMiddle", "sub/../../secret.txt"},
                    RefusedName{"Absolute", "/etc/passwd"},
                    RefusedName{"Empty", ""}),
    NamedCase());

TEST_F(FileUtilsTest, DotsInsideANameAreFine)
{
    // Only a path component that is exactly ".." leaves a folder. A check that searched the whole
    // name for two dots would refuse this one.
    write("assets/a..b.txt", "x");
    engine::FileUtils files;
    files.addSearchPath(path("assets"));
    EXPECT_EQ(files.fullPathForFilename("a..b.txt"), path("assets") + "/a..b.txt");
    EXPECT_TRUE(log().empty());
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingZeroBytes)
{
    // The length of 5 is needed: built from the literal alone, the string would end at the zero
    // byte and hold just "a".
    std::string binary("a\0b\xff\n", 5);
    engine::FileUtils files;
    EXPECT_EQ(files.readFile(write("data.bin", binary)), binary);
    // An empty file gives a string of length zero, not a missing value, so callers can tell it
    // from a failed read.
    EXPECT_EQ(files.readFile(write("empty.txt", "")), std::string());
    EXPECT_TRUE(files.isFileExist(path("data.bin")));
    EXPECT_TRUE(log().empty());
}

TEST_F(FileUtilsTest, AnUnreadableFileIsNothingWithOneLineNamingIt)
{
    engine::FileUtils files;
    EXPECT_FALSE(files.readFile(path("nope.txt")).has_value());
    // Checked before the two calls below, so the one line counted belongs to the failed read.
    EXPECT_TRUE(loggedOnce({"nope.txt"}));
    EXPECT_FALSE(files.isFileExist(path("nope.txt")));
    EXPECT_FALSE(files.isFileExist(dir_.string())) << "a folder is not a file";
}

// Packaged files that only exist in memory, as a phone's APK assets are invisible to the filesystem.
class MemoryPackagedFiles : public engine::PackagedFiles {
public:
    // The list of questions is borrowed, because the test gives this object away to FileUtils and
    // still has to read the list afterwards. The list must outlive the object.
    MemoryPackagedFiles(std::map<std::string, std::string> files, std::vector<std::string>& asked)
        : files_(std::move(files)), asked_(asked)
    {
    }
    bool exists(const std::string& path) const override
    {
        // Noted before the lookup, so questions about absent paths are recorded too. A const
        // method may append here because the member is a reference, and its constness does not
        // reach the vector.
        asked_.push_back(path);
        return files_.count(path) > 0;
    }
    std::optional<std::string> read(const std::string& path) const override
    {
        asked_.push_back(path);
        // The map is const here, so operator[] is not available; find also leaves an absent path
        // absent.
        auto file = files_.find(path);
        return file == files_.end() ? std::nullopt : std::optional<std::string>(file->second);
    }

private:
    std::map<std::string, std::string> files_;
    std::vector<std::string>& asked_;
};

TEST_F(FileUtilsTest, LooksAndReadsThroughTheInstalledPackagedFilesAfterRefusingNames)
{
    write("on-disk.txt", "disk");
    // Declared before files so that it is destroyed after it, since the packaged files inside hold
    // a reference to it.
    std::vector<std::string> asked;
    engine::FileUtils files;
    files.setPackagedFiles(
        std::make_unique<MemoryPackagedFiles>(std::map<std::string, std::string>{{"fonts/a.ttf", "font"}}, asked));
    // An empty search path leaves names as they are: the lookup below gives "fonts/a.ttf" with no
    // slash in front.
    files.addSearchPath("");

    EXPECT_EQ(files.fullPathForFilename("fonts/a.ttf"), "fonts/a.ttf");
    EXPECT_TRUE(files.isFileExist("fonts/a.ttf"));
    EXPECT_EQ(files.readFile("fonts/a.ttf"), "font");
    EXPECT_FALSE(files.isFileExist(path("on-disk.txt"))) << "the filesystem is no longer asked";
    EXPECT_EQ(files.fullPathForFilename("../fonts/a.ttf"), "");
    // One entry for each of the lookup, the existence check and the read of the font, then one for
    // the file on disk. The comparison is exact, so an extra probe inside FileUtils would fail
    // here as well.
    EXPECT_EQ(asked, (std::vector<std::string>{"fonts/a.ttf", "fonts/a.ttf", "fonts/a.ttf", path("on-disk.txt")}))
        << "a refused name never reaches the packaged files";
    EXPECT_TRUE(loggedOnce({"refused", "../fonts/a.ttf"}));
}

TEST_F(FileUtilsTest, TheWritableDirectoryIsCreatedAndEndsWithASlash)
{
    engine::FileUtils files;
    EXPECT_EQ(files.getWritablePath(), "");
    ASSERT_TRUE(files.setWritablePath(path("home/deep/save")));
    EXPECT_TRUE(fs::is_directory(path("home/deep/save")));
    EXPECT_EQ(files.getWritablePath(), path("home/deep/save") + "/");
    // A slash already at the end is not doubled.
    ASSERT_TRUE(files.setWritablePath(path("again") + "/"));
    EXPECT_EQ(files.getWritablePath(), path("again") + "/");
    EXPECT_TRUE(log().empty());
}

TEST_F(FileUtilsTest, AWritableDirectoryBlockedByAFileFailsAndKeepsThePrevious)
{
    engine::FileUtils files;
    ASSERT_TRUE(files.setWritablePath(path("good")));
    // A plain file now stands where a parent folder is needed, so "blocked/save" cannot be
    // created.
    write("blocked", "a file");
    EXPECT_FALSE(files.setWritablePath(path("blocked/save")));
    EXPECT_EQ(files.getWritablePath(), path("good") + "/");
    EXPECT_TRUE(loggedOnce({"blocked/save"}));
}

struct AssetLayout {
    std::string name;
    std::vector<std::string> folders;
    std::string expected; // relative to the test folder; empty for none
};

class AssetFolderTest : public PlatformFixture, public testing::WithParamInterface<AssetLayout> {};

TEST_P(AssetFolderTest, IsFoundBesideOrInstalled)
{
    for (const std::string& folder : GetParam().folders) {
        fs::create_directories(path(folder));
    }
    // The search starts from the program's folder: its own assets folder comes first, then
    // share/glimmerbox/assets next to bin. The Beside row creates both, which is what pins the
    // order. The expected text has no ".." in it, so the answer must not have one either.
    std::string found = engine::FileUtils::findAssetDirectory(path("bin"));
    // An empty expectation is kept apart because path("") would give the test folder itself.
    EXPECT_EQ(found, GetParam().expected.empty() ? "" : path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolderTest,
    testing::Values(AssetLayout{"Beside", {"bin/assets", "share/glimmerbox/assets"}, "bin/assets"},
                    AssetLayout{"Installed", {"bin", "share/glimmerbox/assets"}, "share/glimmerbox/assets"},
                    AssetLayout{"None", {"bin"}, ""}),
    NamedCase());

TEST(FileUtilsExecutableTest, TheExecutableDirectoryHoldsThisTest)
{
    // Canonical form resolves symbolic links, so the build folder may be reached through one and
    // still compare equal.
    EXPECT_EQ(engine::FileUtils::executableDirectory(), fs::canonical(GB_BIN_DIR).string());
}

} // namespace
