// The in-process Java bridge: registered handlers answer, others log and report false.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/platform/StandInJavaBridge.h"

namespace {

using Call = engine::StandInJavaBridge::Call;

// Each test drives its own bridge through callStaticVoid and checks what that leaves behind: the
// returned bool, the recorded calls and the lines the fixture gathers from the log. A handler is
// found by class and method together, while the signature and the optional argument are only
// passed on to it. The second test calls the bridge from inside a running handler.
class StandInJavaBridgeTest : public PlatformFixture {};

TEST_F(StandInJavaBridgeTest, HandlersAnswerTheirClassAndMethodOnly)
{
    engine::StandInJavaBridge bridge;
    std::vector<Call> shown;
    bridge.setHandler("org/x/Main", "share", [&](const Call& call) { shown.push_back(call); });

    EXPECT_TRUE(bridge.callStaticVoid("org/x/Main", "share", "(Ljava/lang/String;)V", "/tmp/a b.png"));
    EXPECT_TRUE(bridge.callStaticVoid("org/x/Main", "share", "()V"));
    EXPECT_FALSE(bridge.callStaticVoid("org/x/Other", "share", "()V"));
    EXPECT_FALSE(bridge.callStaticVoid("org/x/Main", "shareImage", "()V"));

    // Four calls were made but only the two answered ones are recorded, and a call without an
    // argument holds nullopt.
    std::vector<Call> expected{{"org/x/Main", "share", "(Ljava/lang/String;)V", "/tmp/a b.png"},
                               {"org/x/Main", "share", "()V", std::nullopt}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(bridge.calls(), expected);
    ASSERT_EQ(log().size(), 2u);
    EXPECT_NE(log()[0].find("org/x/Other.share"), std::string::npos) << log()[0];
    EXPECT_NE(log()[1].find("org/x/Main.shareImage"), std::string::npos) << log()[1];
}

TEST_F(StandInJavaBridgeTest, AHandlerMayCallAgainAndRemoveItself)
{
    engine::StandInJavaBridge bridge;
    int inner = 0;
    bridge.setHandler("A", "inner", [&](const Call&) { ++inner; });
    bridge.setHandler("A", "outer", [&](const Call& call) {
        // The lambda goes on using its captures after this, so the bridge must keep a running
        // handler alive until it returns.
        bridge.removeHandler("A", "outer");
        // A hundred nested calls make a growing vector reallocate, which would leave a reference
        // into it dangling by the check below.
        for (int i = 0; i < 100; ++i) {
            bridge.callStaticVoid("A", "inner", "()V");
        }
        EXPECT_EQ(call.method, "outer") << "the call stays valid while more calls are recorded";
    });
    EXPECT_TRUE(bridge.callStaticVoid("A", "outer", "()V"));
    EXPECT_FALSE(bridge.callStaticVoid("A", "outer", "()V"));
    EXPECT_EQ(inner, 100);
    EXPECT_TRUE(loggedOnce({"A.outer"}));
}

} // namespace
