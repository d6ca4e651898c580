// The phone's real host classes, compiled against Android's API 23 jar by ./run apk, in an
// embedded JVM with that jar on the class path, driven by the game's own calls through the
// phone's host (JavaHost) and the JNI bridge: every call
// the game makes finds its Java method with the exact signature and stays quiet while no activity
// is live; the host classes offer no public static method the game does not call; and the two
// native call-backs, registered on the real class, reach the game.
#include <gtest/gtest.h>

#include <jni.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EmbeddedJvm.h"
#include "NamedCase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/jni/JniJavaBridge.h"
#include "android/native/JavaHost.h"
#include "android/native/NativeEntryPoints.h"
#include "game/app/GameState.h"
#include "game/bridge/GameHost.h"
#include "game/bridge/JNIConnect.h"

namespace {

const std::filesystem::path AndroidBuild = GB_ANDROID_BUILD_DIR;
const std::vector<std::filesystem::path> ClassPath = {AndroidBuild / "android.jar", AndroidBuild / "classes",
                                                      AndroidBuild / "sdl-stand-in", GB_JNI_CLASS_DIR};
const char* const HostMethods = "org/glimmerbox/hosttest/HostMethods";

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
    void* function;
    bool grantsReward;
};

void PrintTo(const Callback& callback, std::ostream* out)
{
    *out << callback.name;
}

// The native methods the host declares, and what each does in the game.
const std::vector<Callback> Callbacks = {
    {"GiveRewards", reinterpret_cast<void*>(&Java_com_kzp_lib_ads_KZPActivity_GiveRewards), true},
    {"RewardNotAvailable", reinterpret_cast<void*>(&Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable), false},
};

std::string joined(const std::vector<std::filesystem::path>& paths)
{
    std::string text;
    for (const auto& path : paths) {
        text += (text.empty() ? "" : ":") + path.string();
    }
    return text;
}

class AndroidHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& path : ClassPath) {
            if (!std::filesystem::exists(path)) {
                GTEST_SKIP() << "no Android build (" << path << " is missing): ./run apk makes it";
            }
        }
        vm_ = test::embeddedJvm(joined(ClassPath));
        ASSERT_NE(vm_, nullptr) << "no embedded JVM";
        env_ = test::currentEnv(vm_);
        ASSERT_NE(env_, nullptr);
        ads_ = env_->FindClass(JavaHost::AdsClass);
        ASSERT_NE(ads_, nullptr) << JavaHost::AdsClass;
        std::vector<JNINativeMethod> natives;
        for (const Callback& callback : Callbacks) {
            natives.push_back({const_cast<char*>(callback.name.c_str()), const_cast<char*>("()V"), callback.function});
        }
        ASSERT_EQ(env_->RegisterNatives(ads_, natives.data(), static_cast<jint>(natives.size())), JNI_OK);
        bridge_ = std::make_unique<engine::JniJavaBridge>(vm_);
        recording_ = std::make_unique<RecordingBridge>(*bridge_);
        engine::Engine::get().setJava(recording_.get());
        setGameHost(&host_);
        previousSink_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        isGiveRewards = false;
    }

    void TearDown() override
    {
        if (recording_) {
            setGameHost(nullptr);
            engine::Engine::get().setJava(nullptr);
            engine::setLogSink(previousSink_);
        }
        if (ads_ != nullptr) {
            env_->DeleteLocalRef(ads_);
        }
    }

    // The host class's public static methods as "class.name signature", natives or the others.
    std::set<std::string> offered(const char* className, bool natives)
    {
        jclass helper = env_->FindClass(HostMethods);
        jmethodID list = env_->GetStaticMethodID(helper, "publicStatics", "(Ljava/lang/Class;Z)[Ljava/lang/String;");
        jclass host = env_->FindClass(className);
        EXPECT_NE(host, nullptr) << className;
        auto lines = static_cast<jobjectArray>(
            env_->CallStaticObjectMethod(helper, list, host, natives ? JNI_TRUE : JNI_FALSE));
        if (env_->ExceptionCheck() == JNI_TRUE) {
            env_->ExceptionDescribe();
            ADD_FAILURE() << "cannot list the methods of " << className;
        }
        std::set<std::string> methods;
        for (jsize i = 0; lines != nullptr && i < env_->GetArrayLength(lines); i++) {
            auto line = static_cast<jstring>(env_->GetObjectArrayElement(lines, i));
            methods.insert(std::string(className) + "." + test::javaString(env_, line));
            env_->DeleteLocalRef(line);
        }
        env_->DeleteLocalRef(lines);
        env_->DeleteLocalRef(host);
        env_->DeleteLocalRef(helper);
        return methods;
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass ads_ = nullptr;
    std::unique_ptr<engine::JniJavaBridge> bridge_;
    std::unique_ptr<RecordingBridge> recording_;
    JavaHost host_;
    std::vector<std::string> log_;

private:
    engine::LogSink previousSink_;
};

class GameCallTest : public AndroidHostTest, public testing::WithParamInterface<GameCall> {};

TEST_P(GameCallTest, FindsItsJavaMethodAndIsQuietWithoutAnActivity)
{
    GetParam().call();
    ASSERT_EQ(recording_->calls().size(), 1u);
    EXPECT_TRUE(recording_->calls()[0].found) << recording_->calls()[0].method;
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    EXPECT_EQ(log_, std::vector<std::string>{}) << "nothing found missing, nothing thrown";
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

TEST_F(AndroidHostTest, TheHostDeclaresExactlyTheNativesTheGameAnswers)
{
    std::set<std::string> answered;
    for (const Callback& callback : Callbacks) {
        answered.insert(std::string(JavaHost::AdsClass) + "." + callback.name + " ()V");
    }
    EXPECT_EQ(offered(JavaHost::AdsClass, true), answered);
    EXPECT_EQ(offered(JavaHost::MainClass, true), std::set<std::string>{});
}

class CallbackTest : public AndroidHostTest, public testing::WithParamInterface<Callback> {};

TEST_P(CallbackTest, JavaReachesTheGame)
{
    jmethodID method = env_->GetStaticMethodID(ads_, GetParam().name.c_str(), "()V");
    ASSERT_NE(method, nullptr);
    env_->CallStaticVoidMethod(ads_, method);
    if (env_->ExceptionCheck() == JNI_TRUE) {
        env_->ExceptionDescribe();
        FAIL() << GetParam().name << " threw (not linked to the game?)";
    }
    EXPECT_EQ(isGiveRewards.load(), GetParam().grantsReward);
    figures.callbacksReached.insert(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, CallbackTest, testing::ValuesIn(Callbacks), NamedCase());

} // namespace
