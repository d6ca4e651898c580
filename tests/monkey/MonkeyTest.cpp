// The monkey in CI: seeded random play over every screen with uneven frames, a fixed number of
// frames from fixed seeds, every invariant checked after every frame. Longer runs:
// GLIMMERBOX_MONKEY_FRAMES=N (frames per seed) and GLIMMERBOX_MONKEY_SEED=S (one more seed).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Monkey.h"

namespace test {
namespace {

// Runs one seeded monkey per test parameter and turns its findings into test results. The seed
// list and frame count are read from the environment, the monkey plays, then its figures go to the
// console and the test report. Its faults become failures last, so a failing run still leaves its
// figures behind.
constexpr std::uint64_t ciFrames = 150000;

std::uint64_t framesPerSeed()
{
    // Text that does not begin with a number parses as 0, which asks for no frames at all.
    const char* asked = std::getenv("GLIMMERBOX_MONKEY_FRAMES");
    return asked ? std::strtoull(asked, nullptr, 10) : ciFrames;
}

class MonkeyRun : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyRun, PlaysWithoutBreakingAnInvariant)
{
    Monkey monkey(GetParam());
    monkey.play(framesPerSeed());
    const MonkeyFigures& figures = monkey.figures();
    std::string screens;
    for (const std::string& screen : figures.screensVisited) {
        screens += (screens.empty() ? "" : " ") + screen;
    }
    std::printf("monkey seed %u: %llu frames, %zu screens (%s), %llu invariants checked, %llu levels won, "
                "%llu rescues, %zu faults\n",
                GetParam(), static_cast<unsigned long long>(figures.frames), figures.screensVisited.size(),
                screens.c_str(), static_cast<unsigned long long>(figures.invariantsChecked),
                static_cast<unsigned long long>(figures.levelsWon), static_cast<unsigned long long>(figures.rescues),
                monkey.faults().size());
    RecordProperty("frames", std::to_string(figures.frames));
    RecordProperty("screens", screens);
    RecordProperty("invariants", std::to_string(figures.invariantsChecked));
    RecordProperty("faults", std::to_string(monkey.faults().size()));
    for (const std::string& fault : monkey.faults()) {
        // A non-fatal failure, so each fault is listed and the screen count below is still
        // checked.
        ADD_FAILURE() << fault;
    }
    // A run that got stuck on a few screens would find few faults, so fewer than six distinct
    // screens fails it.
    EXPECT_GE(figures.screensVisited.size(), 6u) << screens;
}

std::vector<std::uint32_t> seeds()
{
    std::vector<std::uint32_t> chosen{1, 2, 3, 4};
    if (const char* extra = std::getenv("GLIMMERBOX_MONKEY_SEED")) {
        // The extra seed must differ from 1 to 4, because the names built from the seeds must be
        // unique within the suite.
        chosen.push_back(static_cast<std::uint32_t>(std::strtoul(extra, nullptr, 10)));
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::ValuesIn(seeds()),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
} // namespace test
