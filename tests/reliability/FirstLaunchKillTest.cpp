// The first launch killed between its writes: a child process launches the game on a fresh store
// file and is killed right after its n-th store flush, for every n the launch reaches. The next
// launch then finds either no first launch or all of it: the player starts with 100 coins, never
// 200, and at level 1.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ForwardingStore.h"
#include "GameHarness.h"
#include "engine/core/Engine.h"
#include "game/app/Progress.h"

namespace {

// The launch flushes a handful of times; a run that gets this far ends by itself.
constexpr int mostFlushesTried = 40;
constexpr int launchEnded = 3;

// The game's store, killed by SIGKILL right after its `killAfter`-th flush has returned.
class KillingStore : public ForwardingStore
{
public:
    KillingStore(engine::Store& inner, int killAfter) : ForwardingStore(inner), killAfter_(killAfter) {}

    void flush() override
    {
        ForwardingStore::flush();
        if (++flushes_ == killAfter_) {
            ::kill(::getpid(), SIGKILL);
        }
    }

private:
    int killAfter_;
    int flushes_ = 0;
};

// Launches the game on the store file in a child killed after its `killAfter`-th flush; whether it
// was killed (false: the launch ended first).
bool launchKilledAfterFlush(const std::string& storePath, int killAfter)
{
    pid_t child = ::fork();
    if (child == 0) {
        {
            test::GameHarness game(test::GameOptions{.storePath = storePath, .launch = false});
            KillingStore killing(game.store(), killAfter);
            engine::Engine::get().setStore(&killing);
            game.launch();
            game.runSeconds(0.5);
            engine::Engine::get().setStore(&game.store());
        }
        std::_Exit(launchEnded);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                (WIFEXITED(status) && WEXITSTATUS(status) == launchEnded))
        << "status " << status;
    return WIFSIGNALED(status);
}

TEST(FirstLaunchKill, AKillBetweenTheFirstLaunchWritesNeverGivesTheStartingCoinsTwice)
{
    int killedLaunches = 0;
    for (int killAfter = 1; killAfter <= mostFlushesTried; ++killAfter) {
        SCOPED_TRACE("killed after flush " + std::to_string(killAfter));
        test::TempFolder folder;
        std::string storePath = folder.file("store.sqlite");
        if (!launchKilledAfterFlush(storePath, killAfter)) {
            break;
        }
        ++killedLaunches;
        test::GameHarness next(test::GameOptions{.storePath = storePath});
        next.runSeconds(0.5);
        EXPECT_EQ(getCoins(), 100);
        EXPECT_EQ(getReachLevel(), 1);
        EXPECT_TRUE(next.store().getBool("IsInit"));
    }
    EXPECT_GE(killedLaunches, 3) << "the launch flushes the language, the ad scale and the progress defaults";
}

} // namespace
