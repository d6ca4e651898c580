// Whole-file writes: the content is under its name complete or not at all, "keep" never replaces
// another file, and every failure (a full disk, a missing folder, a device that refuses) leaves no
// temporary file behind and gives one log line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "FileSizeLimit.h"
#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/WholeFileWriter.h"

namespace {

namespace fs = std::filesystem;
using engine::ExistingFile;
using engine::WriteOutcome;

// Bytes of every value, zeros included, larger than a disk block.
std::string binaryContent(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131) % 256);
    }
    return bytes;
}

bool isCharacterDevice(const char* path)
{
    struct stat info{};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

class WholeFileWriterTest : public PlatformFixture {
protected:
    std::vector<std::string> folderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string contentOf(const std::string& relative) const { return *engine::FileUtils().readFile(path(relative)); }
};

TEST_F(WholeFileWriterTest, WritesTheWholeContentUnderItsNameAndNothingElse)
{
    std::string bytes = binaryContent(300 * 1024);
    EXPECT_EQ(engine::writeWholeFile(path("shot.png"), bytes, ExistingFile::Keep), WriteOutcome::Written);
    EXPECT_EQ(engine::writeWholeFile(path("empty.txt"), "", ExistingFile::Replace), WriteOutcome::Written);
    EXPECT_EQ(contentOf("shot.png"), bytes);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"empty.txt", "shot.png"}));
    EXPECT_TRUE(log().empty());
}

TEST_F(WholeFileWriterTest, KeepLeavesAnExistingFileAndSaysTheNameIsTakenWhileReplaceReplacesIt)
{
    write("Image_Save_7.png", "the player's earlier picture");
    EXPECT_EQ(engine::writeWholeFile(path("Image_Save_7.png"), "new", ExistingFile::Keep), WriteOutcome::NameTaken);
    EXPECT_EQ(contentOf("Image_Save_7.png"), "the player's earlier picture");
    EXPECT_TRUE(log().empty()) << "a taken name is the caller's to handle, not a failure";

    EXPECT_EQ(engine::writeWholeFile(path("Image_Save_7.png"), "new", ExistingFile::Replace), WriteOutcome::Written);
    EXPECT_EQ(contentOf("Image_Save_7.png"), "new");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"Image_Save_7.png"});
}

// A name taken after it was looked at (here a link to nothing, which looks free until the rename)
// is never replaced by a write that must keep what is there.
TEST_F(WholeFileWriterTest, KeepNeverReplacesANameTakenWhileItWrites)
{
    fs::create_symlink(dir_ / "nowhere", dir_ / "Image_Save_3.png");
    EXPECT_EQ(engine::writeWholeFile(path("Image_Save_3.png"), "picture", ExistingFile::Keep), WriteOutcome::NameTaken);
    EXPECT_TRUE(fs::is_symlink(dir_ / "Image_Save_3.png"));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"Image_Save_3.png"}) << "no temporary file left";
    EXPECT_TRUE(log().empty());
}

struct FailureCase {
    std::string name;
    // Relative to the test folder; an older file of that name holds "older" when `older` is set.
    std::string target;
    bool older = false;
    ExistingFile existing = ExistingFile::Replace;
    // The file size limit in force during the write; 0: none.
    rlim_t fileSizeLimit = 0;
};

class WholeFileWriterFailureTest : public WholeFileWriterTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(WholeFileWriterFailureTest, LeavesNoPartialFileNoTemporaryAndOneLine)
{
    const FailureCase& c = GetParam();
    fs::create_directories(dir_ / "folder.png");
    if (c.older) {
        write(c.target, "older");
    }
    std::vector<std::string> before = folderNames();
    WriteOutcome outcome = WriteOutcome::Written;
    {
        std::optional<test::FileSizeLimit> full;
        if (c.fileSizeLimit > 0) {
            full.emplace(c.fileSizeLimit);
        }
        outcome = engine::writeWholeFile(path(c.target), binaryContent(64 * 1024), c.existing);
    }
    EXPECT_EQ(outcome, WriteOutcome::Failed);
    EXPECT_EQ(folderNames(), before) << "no partial file, no temporary file";
    if (c.older) {
        EXPECT_EQ(contentOf(c.target), "older");
    }
    EXPECT_TRUE(loggedOnce({path(c.target)})) << (log().empty() ? "no line" : log()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WholeFileWriterFailureTest,
    testing::Values(FailureCase{"FullDiskNewFile", "shot.png", false, ExistingFile::Keep, 4096},
                    FailureCase{"FullDiskKeepsTheOlderVersion", "tree.txt", true, ExistingFile::Replace, 4096},
                    FailureCase{"FullDiskBeforeTheFirstByte", "tree.txt", false, ExistingFile::Replace, 1},
                    FailureCase{"MissingFolder", "no-such-folder/shot.png"},
                    FailureCase{"TargetIsAFolder", "folder.png"}),
    NamedCase());

TEST_F(WholeFileWriterTest, ADeviceIsWrittenInPlaceAndNeverReplaced)
{
    EXPECT_EQ(engine::writeWholeFile("/dev/null", "discarded", ExistingFile::Replace), WriteOutcome::Written);
    EXPECT_EQ(engine::writeWholeFile("/dev/full", "no room", ExistingFile::Replace), WriteOutcome::Failed);
    EXPECT_TRUE(loggedOnce({"/dev/full", "No space left on device"})) << (log().empty() ? "no line" : log()[0]);
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
    EXPECT_EQ(engine::writeWholeFile("/dev/null", "x", ExistingFile::Keep), WriteOutcome::NameTaken);
}

} // namespace
