// The host bridge: every host call, as the desktop's stand-in logs it and as the phone's host
// hands it to Java with its class, method and argument; the wrappers, the native entry points
// and the view pause.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "GameHarness.h"
#include "NamedCase.h"
#include "android/native/JavaHost.h"
#include "android/native/NativeEntryPoints.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandInJavaBridge.h"
#include "game/app/GameState.h"
#include "game/bridge/GameHost.h"
#include "game/bridge/JNIConnect.h"
#include "game/bridge/KZPHelper.h"

namespace {

// Each bridge function is called twice in the table-driven test: first against the harness's
// desktop host, which records the method and argument, then against a phone host whose Java bridge
// also records class and signature. The remaining tests cover calls with nothing to receive them,
// the reward flag set by the native entry points, and the pause and resume call-backs. The current
// host and Java bridge are shared global state, so whatever a test installs has to be taken out
// again before it is destroyed.
const std::string Ads = "com/kzp/lib/ads/KZPActivity";
const std::string Main = "org/glimmerbox/GlimmerboxActivity";
const std::string NoArgument = "()V";
// JNI descriptors: this one takes a single Java string and returns void, the one above takes
// nothing.
const std::string StringArgument = "(Ljava/lang/String;)V";

// Both halves of the test check the method and argument of the expected call; its class and
// signature matter only in the phone half.
struct CallCase {
    std::string name;
    std::function<void()> call;
    engine::StandInJavaBridge::Call expected;
};

// The phone's host over an in-process Java bridge, installed in place of the desktop's stand-in
// for as long as it lives.
class PhoneHost {
public:
    // The desktop host is remembered in the initializer list, before the body replaces it; read
    // any later, it would be this object's own host.
    PhoneHost() : desktopHost_(gameHost())
    {
        engine::Engine::get().setJava(&java_);
        setGameHost(&host_);
    }
    // The body runs before the members are destroyed, so neither global is left pointing at a dead
    // host or bridge. The host goes back to the remembered one, while the Java bridge is simply
    // cleared.
    ~PhoneHost()
    {
        setGameHost(desktopHost_);
        engine::Engine::get().setJava(nullptr);
    }
    // A copy would restore the globals a second time, while they pointed into the first object's
    // members.
    PhoneHost(const PhoneHost&) = delete;
    PhoneHost& operator=(const PhoneHost&) = delete;

    // The Java layer has this one method.
    void answer(const std::string& className, const std::string& method)
    {
        // The handler does nothing because its presence is enough: it makes the method exist, and
        // the bridge records the call.
        java_.setHandler(className, method, [](const engine::StandInJavaBridge::Call&) {});
    }
    // The calls that found their method.
    const std::vector<engine::StandInJavaBridge::Call>& javaCalls() const { return java_.calls(); }

private:
    GameHost* desktopHost_;
    engine::StandInJavaBridge java_;
    JavaHost host_;
};

class HostCallTest : public testing::TestWithParam<CallCase> {};

// Runs one table entry through both hosts. Exactly one recorded call is demanded each time, so a
// wrapper that reached its host twice would fail too.
TEST_P(HostCallTest, ReachesTheHostsMethod)
{
    test::GameHarness game({.launch = false});
    GetParam().call();
    const std::optional<std::string>& argument = GetParam().expected.argument;
    // The argument follows after a space only when there is one: "host: shareImage
    // /data/Image_Save_42.png", but plain "host: showMoreApps".
    std::string line = "host: " + GetParam().expected.method + (argument ? " " + *argument : "");
    EXPECT_TRUE(game.logContains(line)) << line;
    ASSERT_EQ(game.hostCalls().size(), 1u);
    EXPECT_EQ(game.hostCalls()[0], (HostStandIn::Call{GetParam().expected.method, argument}));

    // Declared after the harness, so it is destroyed first and puts the desktop host back while
    // the harness still exists.
    PhoneHost phone;
    phone.answer(GetParam().expected.className, GetParam().expected.method);
    GetParam().call();
    ASSERT_EQ(phone.javaCalls().size(), 1u);
    EXPECT_EQ(phone.javaCalls()[0], GetParam().expected);
}

// The Wrapper entries expect the same Java calls as the direct functions they stand beside. The
// gallery path contains a space to show that it arrives as one argument.
INSTANTIATE_TEST_SUITE_P(
    Calls, HostCallTest,
    testing::Values(
        CallCase{"FullScreenAd", JNIConnect::showAdmobFullScreenAd, {Ads, "showInterstitialAd", NoArgument, std::nullopt}},
        CallCase{"ShowBanner", JNIConnect::showAdmobBannerAd, {Ads, "showAdmobBanner", NoArgument, std::nullopt}},
        CallCase{"HideBanner", JNIConnect::hideAdmobBannerAd, {Ads, "hideAdmobBanner", NoArgument, std::nullopt}},
        CallCase{"RewardVideo", JNIConnect::showAdmobRewardVideoAd, {Ads, "showVideoAd", NoArgument, std::nullopt}},
        CallCase{"ShowPrivacyPolicy", JNIConnect::showPrivacyPolicy, {Main, "showPrivacyPolicy", NoArgument, std::nullopt}},
        CallCase{"HidePrivacyPolicy", JNIConnect::hidePrivacyPolicy, {Main, "hidePrivacyPolicy", NoArgument, std::nullopt}},
        CallCase{"ShowMoreAppButton", JNIConnect::showMoreAppBtn, {Main, "showMoreAppBtn", NoArgument, std::nullopt}},
        CallCase{"HideMoreAppButton", JNIConnect::hideMoreAppBtn, {Main, "hideMoreAppBtn", NoArgument, std::nullopt}},
        CallCase{"ExitDialog", JNIConnect::showExitDialog, {Main, "showExitDialog", NoArgument, std::nullopt}},
        CallCase{"MoreApps", JNIConnect::showMoreApps, {Main, "showMoreApps", NoArgument, std::nullopt}},
        CallCase{"CustomAds", JNIConnect::showCustomAds, {Main, "showCustomAds", NoArgument, std::nullopt}},
        CallCase{"ShowPromotion", JNIConnect::showPromotionDialog, {Main, "showPromotionDialog", NoArgument, std::nullopt}},
        CallCase{"HidePromotion", JNIConnect::hidePromotionDialog, {Main, "hidePromotionDialog", NoArgument, std::nullopt}},
        CallCase{"Gallery", [] { JNIConnect::addImageToGallery("/tmp/a b.png"); },
                 {Main, "addImageToGallery", StringArgument, "/tmp/a b.png"}},
        CallCase{"Share", [] { JNIConnect::shareImage("/data/Image_Save_42.png"); },
                 {Main, "shareImage", StringArgument, "/data/Image_Save_42.png"}},
        CallCase{"WrapperBanner", KZPHelper::ADMOB::showBannerAd, {Ads, "showAdmobBanner", NoArgument, std::nullopt}},
        CallCase{"WrapperHideBanner", KZPHelper::ADMOB::hideBannerAd, {Ads, "hideAdmobBanner", NoArgument, std::nullopt}},
        CallCase{"WrapperFullScreen", KZPHelper::ADMOB::showAdmobFullScreenAd, {Ads, "showInterstitialAd", NoArgument, std::nullopt}},
        CallCase{"WrapperRewardVideo", KZPHelper::ADMOB::showAdmobRewardVideoAd, {Ads, "showVideoAd", NoArgument, std::nullopt}},
        CallCase{"WrapperGallery", [] { KZPHelper::Bridge::saveToGallery("x.png"); },
                 {Main, "addImageToGallery", StringArgument, "x.png"}}),
    NamedCase());

// Two separate gaps are tried, each with one call without an argument and one with: no host at
// all, then a phone host with no Java bridge installed. The desktop host's empty record shows that
// nothing fell back to it.
TEST(BridgeTest, WithoutAHostOrAJavaBridgeCallsDoNothing)
{
    test::GameHarness game({.launch = false});
    GameHost* host = gameHost();
    setGameHost(nullptr);
    JNIConnect::showExitDialog();
    JNIConnect::shareImage("x.png");
    setGameHost(host);
    EXPECT_TRUE(game.hostCalls().empty());

    JavaHost phone;
    setGameHost(&phone);
    JNIConnect::showExitDialog();
    JNIConnect::shareImage("x.png");
    // Put back before the local phone host goes out of scope, or the global would point at a
    // destroyed object.
    setGameHost(host);
    EXPECT_TRUE(game.hostCalls().empty());
}

TEST(BridgeTest, RewardCallBackSetsTheFlagFromTheHostThread)
{
    test::GameHarness game({.launch = false});
    std::thread host([] { Java_com_kzp_lib_ads_KZPActivity_GiveRewards(nullptr, nullptr); });
    // Joining first orders the other thread's write before the read below and makes sure that it
    // has happened.
    host.join();
    EXPECT_TRUE(isGiveRewards);

    // Cleared so that the next check can tell a call-back that leaves the flag alone from one that
    // sets it.
    isGiveRewards = false;
    Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable(nullptr, nullptr);
    EXPECT_FALSE(isGiveRewards);
    KZPHelper::Bridge::giveReward();
    EXPECT_TRUE(isGiveRewards);
    KZPHelper::Bridge::rewardVideoClosed();
    KZPHelper::Bridge::FailedToLoadVideo();
    KZPHelper::IOS::Setup();
    EXPECT_TRUE(isGiveRewards) << "the other call-backs leave the flag alone";
}

// Music and effects are paused separately, so both are checked in each direction; the last check
// shows that the music is still playing after the resume, not merely unpaused.
TEST(BridgeTest, ViewPauseAndResumeHoldMusicAndEffects)
{
    test::GameHarness game;
    KZPHelper::Bridge::ViewPause();
    EXPECT_TRUE(game.audio().isBackgroundMusicPaused());
    EXPECT_TRUE(game.audio().areEffectsPaused());
    KZPHelper::Bridge::ViewResume();
    EXPECT_FALSE(game.audio().isBackgroundMusicPaused());
    EXPECT_FALSE(game.audio().areEffectsPaused());
    EXPECT_TRUE(game.audio().isBackgroundMusicPlaying());
}

TEST(BridgeTest, ShareCallbackResumesTheSceneAndTheFrameLoop)
{
    test::GameHarness game;
    game.step();
    game.director().pause();
    // The director and the scene hold separate paused states, so both are set here and the single
    // call-back has to undo both.
    game.director().getRunningScene()->pause();
    KZPHelper::Bridge::ShareCallback();
    EXPECT_FALSE(game.director().isPaused());
    EXPECT_FALSE(game.director().getRunningScene()->isPaused());
}

} // namespace
