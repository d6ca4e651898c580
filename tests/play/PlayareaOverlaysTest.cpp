// The overlays over the play screen: the hint button, the reward hand-over, the recursive pause
// and the back key.
#include "PlayFixture.h"

#include <algorithm>

#include "game/app/GameState.h"
#include "support/NamedCase.h"

namespace test {
namespace {

class Overlays : public PlayFixture {
protected:
    engine::Node* openPause()
    {
        tap(worldPosition(topPanelSprite("ScorePanel_3.png")));
        return overlay(Playarea::overlayTag);
    }
    bool everyNodePaused(const engine::Node* node) const
    {
        if (!node->isPaused()) {
            return false;
        }
        for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
            if (!everyNodePaused(child.get())) {
                return false;
            }
        }
        return true;
    }
    bool leavesForLevelSelect()
    {
        seconds(1.2f);
        return harness_.findByType("LevelScreen") != nullptr && harness_.findByType("Playarea") == nullptr;
    }
};

TEST_F(Overlays, PauseReachesEveryDescendantAndResumeUndoesIt)
{
    startLevel(4);
    layPiece(3, 2);
    engine::Node* pause = openPause();
    ASSERT_NE(pause, nullptr);
    screen_->removeChild(pause, true);
    EXPECT_TRUE(everyNodePaused(screen_));
    EXPECT_TRUE(turnButton(2)->isPaused());

    Playarea::ResumePlayarea(screen_);
    EXPECT_FALSE(screen_->isPaused());
    EXPECT_FALSE(turnButton(2)->isPaused());
    EXPECT_FALSE(timerLabel()->isPaused());
}

struct HintButtonCase
{
    std::string name;
    int level = 0;
    // Levels 1 to 5 show the solution at once; later ones ask the host for a video first.
    bool solutionAtOnce = false;
};

class HintButton : public Overlays, public testing::WithParamInterface<HintButtonCase> {};

TEST_P(HintButton, FreeSolutionOrVideoRequest)
{
    const HintButtonCase& c = GetParam();
    startLevel(c.level);
    engine::Sprite* button = topPanelSprite("Hint.png");
    EXPECT_EQ(button->getChildrenCount(), c.solutionAtOnce ? 0u : 1u);
    tap(worldPosition(button));

    engine::Node* solution = overlay(Playarea::overlayTag);
    EXPECT_EQ(solution != nullptr, c.solutionAtOnce);
    bool videoAsked = std::any_of(game_.hostCalls().begin(), game_.hostCalls().end(),
                                  [](const auto& call) { return call.method == "showVideoAd"; });
    EXPECT_EQ(videoAsked, !c.solutionAtOnce);
    EXPECT_EQ(screen_->isPaused(), c.solutionAtOnce);
    if (solution) {
        EXPECT_STREQ(solution->typeName(), "HintScreen");
        EXPECT_EQ(solution->getLocalZOrder(), Playarea::overlayZ);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintButton,
                         testing::Values(HintButtonCase{"LevelFive", 5, true},
                                         HintButtonCase{"LevelSix", 6, false}),
                         NamedCase());

struct RewardCase
{
    std::string name;
    // When the screen runs again, the pause overlay is still attached (it is closing).
    bool overlayStillAttached = false;
};

class RewardWhileOverlayUp : public Overlays, public testing::WithParamInterface<RewardCase> {};

// Nothing happens while the screen is paused; at its first running frame the reward is used up,
// the screen pauses, and the solution opens only if no overlay of tag 2373 is attached.
TEST_P(RewardWhileOverlayUp, HandedOverWhenTheScreenRunsAgain)
{
    startLevel(7);
    engine::Node* pause = openPause();
    ASSERT_NE(pause, nullptr);
    isGiveRewards = true;
    seconds(1.0f);
    EXPECT_TRUE(isGiveRewards);

    if (!GetParam().overlayStillAttached) {
        screen_->removeChild(pause, true);
    }
    Playarea::ResumePlayarea(screen_);
    step();

    EXPECT_FALSE(isGiveRewards);
    EXPECT_TRUE(screen_->isPaused());
    engine::Node* shown = overlay(Playarea::overlayTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->typeName(), GetParam().overlayStillAttached ? "PauseScreen" : "HintScreen");
    EXPECT_EQ(std::count_if(screen_->getChildren().begin(), screen_->getChildren().end(),
                            [](const auto& child) { return child->getTag() == Playarea::overlayTag; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Overlay, RewardWhileOverlayUp,
                         testing::Values(RewardCase{"Removed", false}, RewardCase{"StillAttached", true}),
                         NamedCase());

TEST_F(Overlays, BackKeyWithoutOverlayLeavesForLevelSelect)
{
    startLevel(4);
    harness_.key(engine::KeyCode::Back);
    step();
    EXPECT_TRUE(harness_.director().isInTransition());
    EXPECT_TRUE(leavesForLevelSelect());
}

struct BackKeyCase
{
    std::string name;
    // The overlay is closing: it has already resumed the screen but is still attached.
    bool screenResumed = false;
};

class BackKeyWithOverlay : public Overlays, public testing::WithParamInterface<BackKeyCase> {};

// A resumed screen hears the key and closes the overlay; a paused one hears nothing. Neither leaves.
TEST_P(BackKeyWithOverlay, ClosesItOnlyWhenTheScreenRuns)
{
    bool resumed = GetParam().screenResumed;
    startLevel(4);
    ASSERT_NE(openPause(), nullptr);
    if (resumed) {
        Playarea::ResumePlayarea(screen_);
    }
    harness_.key(engine::KeyCode::Back);
    step();

    EXPECT_EQ(overlay(Playarea::overlayTag) == nullptr, resumed);
    EXPECT_EQ(screen_->isPaused(), !resumed);
    EXPECT_FALSE(harness_.director().isInTransition());
}

INSTANTIATE_TEST_SUITE_P(Screen, BackKeyWithOverlay,
                         testing::Values(BackKeyCase{"Resumed", true}, BackKeyCase{"Paused", false}), NamedCase());

// The win switches the key listener off with the touch listener, so the coins in flight land.
TEST_F(Overlays, BackKeyAfterAWinDoesNothing)
{
    ASSERT_TRUE(winLevelOne());
    for (float wait : {0.0f, 1.1f}) {
        seconds(wait);
        harness_.key(engine::KeyCode::Back);
        step();
        EXPECT_FALSE(harness_.director().isInTransition()) << "after " << wait << " s";
    }
    EXPECT_NE(overlay(Playarea::outcomeTag), nullptr);
    EXPECT_EQ(harness_.director().getRunningScene(), scene_.get());
    EXPECT_FALSE(screen_->isPaused());
}

} // namespace
} // namespace test
