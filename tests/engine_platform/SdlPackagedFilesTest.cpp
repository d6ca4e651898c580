// FileUtils reading through SDL's streams (as on a phone) finds, refuses and reads exactly what it
// does on the filesystem.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/sdl/SdlPackagedFiles.h"

namespace {

namespace fs = std::filesystem;

engine::FileUtils sdlFiles()
{
    engine::FileUtils files;
    files.setPackagedFiles(std::make_unique<engine::SdlPackagedFiles>());
    return files;
}

// What one FileUtils makes of a name under its only search path.
struct Seen {
    std::string found;
    bool exists = false;
    std::optional<std::string> content;
    std::vector<std::string> log;
    bool operator==(const Seen&) const = default;
};

struct FileCase {
    std::string name;
    std::string file;     // looked up by name, and read at its path under the assets folder
    bool found = false;   // by fullPathForFilename; the path exists exactly when it has content
    std::optional<std::string> content;
};

class SdlPackagedFilesTest : public PlatformFixture, public testing::WithParamInterface<FileCase> {
protected:
    Seen see(engine::FileUtils& files)
    {
        size_t logged = log().size();
        files.addSearchPath(path("assets"));
        Seen seen;
        seen.found = files.fullPathForFilename(GetParam().file);
        seen.exists = files.isFileExist(path("assets/" + GetParam().file));
        seen.content = files.readFile(path("assets/" + GetParam().file));
        seen.log.assign(log().begin() + static_cast<long>(logged), log().end());
        return seen;
    }
};

TEST_P(SdlPackagedFilesTest, SeesWhatTheFilesystemSees)
{
    write("assets/data.bin", std::string("a\0b\xff\n", 5));
    write("assets/empty.txt", "");
    write("assets/folder/inside.txt", "inside");
    write("secret.txt", "secret");

    engine::FileUtils filesystem;
    Seen expected = see(filesystem);
    engine::FileUtils sdl = sdlFiles();
    Seen seen = see(sdl);

    EXPECT_EQ(seen.found, expected.found);
    EXPECT_EQ(seen.exists, expected.exists);
    EXPECT_EQ(seen.content, expected.content);
    EXPECT_EQ(seen.log, expected.log);
    EXPECT_EQ(!seen.found.empty(), GetParam().found);
    EXPECT_EQ(seen.exists, GetParam().content.has_value());
    EXPECT_EQ(seen.content, GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SdlPackagedFilesTest,
    testing::Values(FileCase{"File", "data.bin", true, std::string("a\0b\xff\n", 5)},
                    FileCase{"Empty", "empty.txt", true, std::string()},
                    FileCase{"Missing", "missing.txt", false, std::nullopt},
                    FileCase{"Folder", "folder", false, std::nullopt},
                    // refused as a name; its path is still an ordinary path
                    FileCase{"LeavingItsFolder", "../secret.txt", false, std::string("secret")}),
    NamedCase());

// The phone's setup: the empty search path, names relative to where SDL looks.
class InAssetFolder : public testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        fs::current_path(GB_ASSET_DIR);
    }
    void TearDown() override { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST_F(InAssetFolder, TheGamesPicturesAndPlistsReadTheSameThroughBareNames)
{
    engine::FileUtils filesystem;
    filesystem.addSearchPath(GB_ASSET_DIR);
    engine::FileUtils sdl = sdlFiles();
    sdl.addSearchPath("");

    for (const std::string name : {"Animal_2.png", "Tool_Completion_Particle.plist"}) {
        SCOPED_TRACE(name);
        std::string found = sdl.fullPathForFilename(name);
        ASSERT_EQ(found, name);
        std::optional<std::string> bytes = sdl.readFile(found);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(bytes->empty());
        EXPECT_EQ(bytes, filesystem.readFile(filesystem.fullPathForFilename(name)));
    }
}

} // namespace
