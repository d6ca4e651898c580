// Saved progress under SIGKILL: the game plays a level in a child process (the demo pilot's real
// touches, the level complete overlay crediting its coins one flush at a time) and is killed at
// seeded moments, in the middle of coin credits and store flushes. After every kill the store
// opens cleanly and holds exactly what the child had last flushed (or, for a kill inside a
// flush, what that flush was writing): never less, never a mixture, never garbage.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ReportingStore.h"
#include "desktop/DemoPilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr std::uint32_t planSeed = 20261222;
constexpr int maxRuns = 24;
// The runs stop early after this much wall time; the plan of each run stays the seeded one.
constexpr auto runBudget = std::chrono::seconds(40);
// A first launch with a won level and its credits flushes about 65 times (two records each); the
// kills are planned over a little more, so that some runs end by themselves.
constexpr int maxRecordsBeforeKill = 140;
constexpr int maxKillDelayMicroseconds = 1500;
constexpr int maxChildFrames = 120 * 60;
constexpr int childFinished = 0;
constexpr int childGaveUp = 4;

// The child: launches the game on the store file, lets the demo pilot win level 1, and reports
// every flush on `fd`. It never returns.
[[noreturn]] void playInChild(const std::string& storePath, int fd, std::uint32_t seed)
{
    bool finished = false;
    {
        test::GameHarness game(test::GameOptions{.seed = seed, .storePath = storePath, .launch = false});
        ReportingStore reporting(game.store(), fd,
                                 [&game] { return game.findByType("LevelCompleteScreen") != nullptr; });
        engine::Engine::get().setStore(&reporting);
        game.launch();
        DemoPilot demo(game.director(), game.backend());
        for (int frame = 0; frame < maxChildFrames && !demo.finished(); ++frame) {
            demo.runFrame(1.0 / 60.0);
            game.step();
        }
        finished = demo.finished();
        engine::Engine::get().setStore(&game.store());
    }
    std::_Exit(finished ? childFinished : childGaveUp);
}

struct RunPlan
{
    int recordsBeforeKill = 0;
    int delayMicroseconds = 0;
};

struct RunResult
{
    std::vector<ProgressRecord> records;
    bool killed = false;
    int exitCode = -1;
};

// Reads whole records until the child's end of the pipe closes, killing the child as planned.
RunResult superviseChild(pid_t child, int fd, const RunPlan& plan)
{
    RunResult result;
    ProgressRecord record;
    std::size_t filled = 0;
    for (;;) {
        ssize_t got = ::read(fd, reinterpret_cast<char*>(&record) + filled, sizeof record - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
        if (filled < sizeof record) {
            continue;
        }
        filled = 0;
        result.records.push_back(record);
        if (!result.killed && static_cast<int>(result.records.size()) == plan.recordsBeforeKill) {
            ::usleep(static_cast<useconds_t>(plan.delayMicroseconds));
            ::kill(child, SIGKILL);
            result.killed = true;
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

RunResult runChild(const std::string& storePath, const RunPlan& plan, std::uint32_t seed)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return {};
    }
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        playInChild(storePath, fds[1], seed);
    }
    ::close(fds[1]);
    RunResult result = child > 0 ? superviseChild(child, fds[0], plan) : RunResult{};
    ::close(fds[0]);
    return result;
}

// What the store may hold after the run: the last completed flush's values, or the values of a
// flush that had begun and not finished.
std::vector<ProgressRecord> allowedStates(const std::vector<ProgressRecord>& records, const ProgressRecord& before)
{
    std::vector<ProgressRecord> allowed;
    ProgressRecord confirmed = before;
    for (const ProgressRecord& record : records) {
        if (record.phase == ProgressRecord::AfterFlush) {
            confirmed = record;
        }
    }
    confirmed.phase = confirmed.crediting = 0;
    allowed.push_back(confirmed);
    if (!records.empty() && records.back().phase == ProgressRecord::BeforeFlush) {
        ProgressRecord pending = records.back();
        pending.phase = pending.crediting = 0;
        allowed.push_back(pending);
    }
    return allowed;
}

std::string describe(const ProgressRecord& record)
{
    std::string text = "ReachLevel " + std::to_string(record.reachLevel) + ", TotalCoins " +
                       std::to_string(record.totalCoins) + ", stars";
    for (int level = 1; level <= ProgressRecord::starLevels; ++level) {
        if (record.stars[level] != 0) {
            text += " " + std::to_string(level) + ":" + std::to_string(record.stars[level]);
        }
    }
    return text;
}

TEST(CrashTest, KilledGameLosesNoFlushedProgress)
{
    test::TempFolder folder;
    const std::string storePath = folder.file("store.sqlite");
    std::mt19937 plan(planSeed);
    std::uniform_int_distribution<int> records(1, maxRecordsBeforeKill);
    std::uniform_int_distribution<int> delay(0, maxKillDelayMicroseconds);

    ProgressRecord saved; // what the store held before the run (nothing at first)
    int runs = 0;
    int kills = 0;
    int killsInFlush = 0;
    int killsInCredits = 0;
    int lost = 0;
    auto start = std::chrono::steady_clock::now();
    while (runs < maxRuns && std::chrono::steady_clock::now() - start < runBudget) {
        RunPlan runPlan{records(plan), delay(plan)};
        RunResult run = runChild(storePath, runPlan, planSeed + static_cast<std::uint32_t>(runs));
        ++runs;
        ASSERT_TRUE(run.killed || run.exitCode == childFinished) << "run " << runs << " exit " << run.exitCode;
        if (run.killed) {
            ++kills;
            bool inFlush = !run.records.empty() && run.records.back().phase == ProgressRecord::BeforeFlush;
            killsInFlush += inFlush ? 1 : 0;
            killsInCredits += !run.records.empty() && run.records.back().crediting ? 1 : 0;
        }

        std::vector<std::string> lines;
        engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
        std::unique_ptr<engine::Store> store = engine::Store::open(storePath);
        engine::setLogSink(previous);
        EXPECT_TRUE(lines.empty()) << "run " << runs << ": " << lines.front();

        ProgressRecord found = readProgress(*store);
        std::vector<ProgressRecord> allowed = allowedStates(run.records, saved);
        bool matches = std::find(allowed.begin(), allowed.end(), found) != allowed.end();
        lost += matches ? 0 : 1;
        EXPECT_TRUE(matches) << "run " << runs << " (killed after record " << run.records.size() << "): store has "
                             << describe(found) << "; last flushed " << describe(allowed.front());
        saved = found;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
    std::printf("crash test: %d runs, %d killed (%d inside a flush, %d during coin credits), %d lost; "
                "final store: %s\n", runs, kills, killsInFlush, killsInCredits, lost, describe(saved).c_str());
    EXPECT_GT(kills, runs / 2);
    EXPECT_GT(killsInCredits, 0);
    EXPECT_GT(saved.totalCoins, 100); // credits did land between the kills
}

} // namespace
