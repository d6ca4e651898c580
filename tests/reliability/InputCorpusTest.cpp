// Every input kept in fuzz/corpus (the seeds and each fault the fuzzers found, kept as a
// regression case) replayed through the same checks as the fuzz targets, in the ordinary build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "InputChecks.h"
#include "NamedCase.h"

namespace {

struct CorpusCase
{
    std::string name;
    std::string folder;
    std::string (*check)(std::string_view);
};

class InputCorpusTest : public testing::TestWithParam<CorpusCase>
{
};

std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_P(InputCorpusTest, EveryKeptInputKeepsTheReadersPromises)
{
    // This file is tests/reliability/ of the source tree; the corpus is its fuzz/corpus/.
    std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "fuzz" / "corpus" /
                                   GetParam().folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++inputs;
        EXPECT_EQ(GetParam().check(contentOf(entry.path())), "") << entry.path().filename();
    }
    EXPECT_GT(inputs, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, InputCorpusTest,
                         testing::Values(CorpusCase{"Script", "script", checkScript},
                                         CorpusCase{"Json", "json", checkJson},
                                         CorpusCase{"Plist", "plist", checkPlist},
                                         CorpusCase{"Particles", "plist", checkParticles},
                                         CorpusCase{"Store", "store", checkStore}),
                         NamedCase());

} // namespace
