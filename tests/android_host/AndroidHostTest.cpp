// The phone's real host classes, compiled against Android's API 23 jar by ./run apk, in an
// embedded JVM with that jar on the class path and the host classes in a class loader of their
// own, as an app's are on the phone. The bridge starts as on the phone, on a thread that entered
// native code from that loader, and the game's own calls go through the phone's host (JavaHost):
// every call finds its Java method with the exact signature and stays quiet while no activity is
// live, from any thread; the host classes offer no public static method the game does not call;
// and the two native call-backs, registered on the real class, reach the game, also in a shared
// library linked the way the phone's is, whose own game host then reaches the host classes.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <jni.h>

#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AndroidJvmTest.h"
#include "AppClassLoader.h"
#include "EmbeddedJvm.h"
#include "NamedCase.h"
#include "android/native/JavaHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/jni/JniJavaBridge.h"
#include "game/app/GameState.h"
#include "game/bridge/GameHost.h"
#include "game/bridge/JNIConnect.h"

namespace {

const char* const HostMethods = "org/glimmerbox/hosttest/HostMethods";
const char* const AppEntry = "org/glimmerbox/hosttest/AppEntry";

// What the tests of this process checked, printed when they are done.
struct Figures {
    std::set<std::string> methodsChecked;
    std::set<std::string> callbacksReached;
} figures;

class FiguresReport : public testing::Environment {
public:
    void TearDown() override
    {
        if (!figures.methodsChecked.empty() || !figures.callbacksReached.empty()) {
            std::cout << "android host: " << figures.methodsChecked.size() << " methods checked, "
                      << figures.callbacksReached.size() << " call-backs reached\n";
        }
    }
};
[[maybe_unused]] testing::Environment* const report = testing::AddGlobalTestEnvironment(new FiguresReport);

// Passes every call on to the real bridge and keeps it, with whether the method was found.
class RecordingBridge : public engine::JavaBridge {
public:
    struct Call {
        std::string method; // "class.name signature"
        bool found;
    };

    explicit RecordingBridge(engine::JavaBridge& real) : real_(real) {}

    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature) override
    {
        return keep(className, method, signature, real_.callStaticVoid(className, method, signature));
    }
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const std::string& argument) override
    {
        return keep(className, method, signature, real_.callStaticVoid(className, method, signature, argument));
    }

    const std::vector<Call>& calls() const { return calls_; }

private:
    bool keep(const std::string& className, const std::string& method, const std::string& signature, bool found)
    {
        calls_.push_back({className + "." + method + " " + signature, found});
        return found;
    }

    engine::JavaBridge& real_;
    std::vector<Call> calls_;
};

struct GameCall {
    std::string name;
    std::function<void()> call;
};

void PrintTo(const GameCall& game, std::ostream* out)
{
    *out << game.name;
}

const std::string Screenshot = "/data/user/0/org.glimmerbox/files/Image_Save_42.png";

// Every call the game makes into its host.
const std::vector<GameCall> GameCalls = {
    {"showAdmobFullScreenAd", [] { JNIConnect::showAdmobFullScreenAd(); }},
    {"showAdmobBannerAd", [] { JNIConnect::showAdmobBannerAd(); }},
    {"hideAdmobBannerAd", [] { JNIConnect::hideAdmobBannerAd(); }},
    {"showAdmobRewardVideoAd", [] { JNIConnect::showAdmobRewardVideoAd(); }},
    {"showPrivacyPolicy", [] { JNIConnect::showPrivacyPolicy(); }},
    {"hidePrivacyPolicy", [] { JNIConnect::hidePrivacyPolicy(); }},
    {"showMoreAppBtn", [] { JNIConnect::showMoreAppBtn(); }},
    {"hideMoreAppBtn", [] { JNIConnect::hideMoreAppBtn(); }},
    {"showExitDialog", [] { JNIConnect::showExitDialog(); }},
    {"showMoreApps", [] { JNIConnect::showMoreApps(); }},
    {"showCustomAds", [] { JNIConnect::showCustomAds(); }},
    {"showPromotionDialog", [] { JNIConnect::showPromotionDialog(); }},
    {"hidePromotionDialog", [] { JNIConnect::hidePromotionDialog(); }},
    {"addImageToGallery", [] { JNIConnect::addImageToGallery(Screenshot); }},
    {"shareImage", [] { JNIConnect::shareImage(Screenshot); }},
};

struct Callback {
    std::string name;
    bool grantsReward;
};

void PrintTo(const Callback& callback, std::ostream* out)
{
    *out << callback.name;
}

// The native call-backs, and what each does in the game.
const std::vector<Callback> Callbacks = {{"GiveRewards", true}, {"RewardNotAvailable", false}};

class AndroidHostTest : public test::AndroidJvmTest {
protected:
    void SetUp() override
    {
        test::AndroidJvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        previousSink_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        sinkSet_ = true;
        test::enterFromJava(env_, AppEntry, [this](JNIEnv* entered) {
            bridge_ = std::make_unique<engine::JniJavaBridge>(vm_, entered, JavaHost::javaClasses());
        });
        ASSERT_NE(bridge_, nullptr);
        ads_ = test::appClass(env_, JavaHost::AdsClass);
        ASSERT_NE(ads_, nullptr);
        recording_ = std::make_unique<RecordingBridge>(*bridge_);
        engine::Engine::get().setJava(recording_.get());
        setGameHost(&host_);
        isGiveRewards = false;
    }

    void TearDown() override
    {
        if (recording_) {
            setGameHost(nullptr);
            engine::Engine::get().setJava(nullptr);
        }
        if (sinkSet_) {
            engine::setLogSink(previousSink_);
        }
        if (ads_ != nullptr) {
            env_->DeleteLocalRef(ads_);
        }
    }

    // The host class's public static methods as "class.name signature", natives or the others.
    std::set<std::string> offered(const std::string& className, bool natives)
    {
        jclass helper = test::appClass(env_, HostMethods);
        jclass host = test::appClass(env_, className);
        EXPECT_TRUE(helper != nullptr && host != nullptr);
        jmethodID list = env_->GetStaticMethodID(helper, "publicStatics", "(Ljava/lang/Class;Z)[Ljava/lang/String;");
        auto lines = static_cast<jobjectArray>(
            env_->CallStaticObjectMethod(helper, list, host, natives ? JNI_TRUE : JNI_FALSE));
        if (test::threw(env_)) {
            ADD_FAILURE() << "cannot list the methods of " << className;
        }
        std::set<std::string> methods;
        for (jsize i = 0; lines != nullptr && i < env_->GetArrayLength(lines); i++) {
            auto line = static_cast<jstring>(env_->GetObjectArrayElement(lines, i));
            methods.insert(className + "." + test::javaString(env_, line));
            env_->DeleteLocalRef(line);
        }
        env_->DeleteLocalRef(lines);
        env_->DeleteLocalRef(host);
        env_->DeleteLocalRef(helper);
        return methods;
    }

    jclass ads_ = nullptr;
    std::unique_ptr<engine::JniJavaBridge> bridge_;
    std::unique_ptr<RecordingBridge> recording_;
    JavaHost host_;
    std::vector<std::string> log_;

private:
    engine::LogSink previousSink_;
    bool sinkSet_ = false;
};

class GameCallTest : public AndroidHostTest, public testing::WithParamInterface<GameCall> {};

TEST_P(GameCallTest, FindsItsJavaMethodAndIsQuietWithoutAnActivity)
{
    GetParam().call();
    ASSERT_EQ(recording_->calls().size(), 1u);
    EXPECT_TRUE(recording_->calls()[0].found) << recording_->calls()[0].method;
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    EXPECT_EQ(log_, std::vector<std::string>{}) << "nothing missing at the start or now, nothing thrown";
    EXPECT_FALSE(isGiveRewards);
    figures.methodsChecked.insert(recording_->calls()[0].method);
}

INSTANTIATE_TEST_SUITE_P(Calls, GameCallTest, testing::ValuesIn(GameCalls), NamedCase());

TEST_F(AndroidHostTest, TheHostClassesOfferExactlyTheMethodsTheGameCalls)
{
    for (const GameCall& game : GameCalls) {
        game.call();
    }
    std::set<std::string> called;
    for (const RecordingBridge::Call& call : recording_->calls()) {
        called.insert(call.method);
    }
    std::set<std::string> offeredMethods = offered(JavaHost::AdsClass, false);
    offeredMethods.merge(offered(JavaHost::MainClass, false));
    EXPECT_EQ(called, offeredMethods);
    EXPECT_EQ(called.size(), GameCalls.size()) << "each call its own method";
    figures.methodsChecked.insert(called.begin(), called.end());
}

TEST_F(AndroidHostTest, TheHostDeclaresExactlyTheNativesTheBridgeRegisters)
{
    std::vector<engine::JavaHostClass> classes = JavaHost::javaClasses();
    ASSERT_EQ(classes.size(), 2u) << "the two host classes";
    for (const engine::JavaHostClass& host : classes) {
        std::set<std::string> registered;
        for (const engine::JavaNative& native : host.natives) {
            registered.insert(host.name + "." + native.name + " " + native.signature);
        }
        EXPECT_EQ(offered(host.name, true), registered);
    }
}

class CallbackTest : public AndroidHostTest, public testing::WithParamInterface<Callback> {};

TEST_P(CallbackTest, JavaReachesTheGame)
{
    EXPECT_TRUE(test::callStatic(env_, ads_, GetParam().name)) << "not registered?";
    EXPECT_EQ(isGiveRewards.load(), GetParam().grantsReward);
    figures.callbacksReached.insert(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, CallbackTest, testing::ValuesIn(Callbacks), NamedCase());

TEST_F(AndroidHostTest, TheHostClassesAreOutOfReachOfALookUpOnAThreadOfItsOwn)
{
    // What a thread that the bridge attaches would find: the system's classes only.
    jclass found = env_->FindClass(JavaHost::AdsClass);
    env_->ExceptionClear();
    EXPECT_EQ(found, nullptr);
}

TEST_F(AndroidHostTest, GameCallsFromAnotherThreadReachTheHostClasses)
{
    std::thread frameThread([] {
        for (const GameCall& game : GameCalls) {
            game.call();
        }
    });
    frameThread.join();
    ASSERT_EQ(recording_->calls().size(), GameCalls.size());
    for (const RecordingBridge::Call& call : recording_->calls()) {
        EXPECT_TRUE(call.found) << call.method;
    }
    EXPECT_EQ(log_, std::vector<std::string>{});
}

TEST_F(AndroidHostTest, ALibraryLinkedLikeThePhonesAnswersTheCallBacks)
{
    void* library = dlopen(GB_ANDROID_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto start = reinterpret_cast<void (*)(JNIEnv*)>(dlsym(library, "gb_library_start"));
    auto stop = reinterpret_cast<void (*)()>(dlsym(library, "gb_library_stop"));
    auto rewardWaiting = reinterpret_cast<bool (*)()>(dlsym(library, "gb_library_reward_waiting"));
    auto hostReachesJava = reinterpret_cast<bool (*)()>(dlsym(library, "gb_library_host_reaches_java"));
    ASSERT_TRUE(start && stop && rewardWaiting && hostReachesJava);
    test::enterFromJava(env_, AppEntry, [start](JNIEnv* entered) { start(entered); });
    EXPECT_TRUE(hostReachesJava());
    EXPECT_TRUE(test::callStatic(env_, ads_, "RewardNotAvailable"));
    EXPECT_FALSE(rewardWaiting());
    EXPECT_TRUE(test::callStatic(env_, ads_, "GiveRewards"));
    EXPECT_TRUE(rewardWaiting());
    EXPECT_FALSE(isGiveRewards) << "the library's game is the one reached, not this program's";
    stop();
    EXPECT_FALSE(hostReachesJava());
    // The library stays loaded: its natives stay registered until the next bridge starts.
}

} // namespace
