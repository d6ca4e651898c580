// The phone's host calls, forwarded to the engine's Java bridge.
#include "android/native/JavaHost.h"

#include "android/native/NativeEntryPoints.h"

#include "engine/core/Engine.h"
#include "engine/platform/JavaBridge.h"

namespace {

// Two directions meet here. Each host call names a class and a Java method and passes through a
// callJava overload, which picks the JNI signature by whether there is a string to send.
// javaClasses serves the way back, listing the native functions that Java may call.
constexpr const char* NoArguments = "()V";
constexpr const char* StringArgument = "(Ljava/lang/String;)V";

void callJava(const char* className, const char* method)
{
    // Fetched on each call, not kept, because PhoneJava installs the bridge and sets it back to
    // null when it goes.
    if (engine::JavaBridge* java = engine::Engine::get().java()) {
        java->callStaticVoid(className, method, NoArguments);
    }
}

void callJava(const char* className, const char* method, const std::string& argument)
{
    if (engine::JavaBridge* java = engine::Engine::get().java()) {
        java->callStaticVoid(className, method, StringArgument, argument);
    }
}

} // namespace

std::vector<engine::JavaHostClass> JavaHost::javaClasses()
{
    // NoArguments fits both natives although the functions take two parameters: JNI passes the
    // environment and the object itself, and the signature leaves them out. MainClass is called
    // but has no natives to register.
    return {{AdsClass,
             {{"GiveRewards", NoArguments, reinterpret_cast<void*>(&Java_com_kzp_lib_ads_KZPActivity_GiveRewards)},
              {"RewardNotAvailable", NoArguments,
               reinterpret_cast<void*>(&Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable)}}},
            {MainClass, {}}};
}

void JavaHost::showFullScreenAd() { callJava(AdsClass, "showInterstitialAd"); }
void JavaHost::showBanner() { callJava(AdsClass, "showAdmobBanner"); }
void JavaHost::hideBanner() { callJava(AdsClass, "hideAdmobBanner"); }
void JavaHost::showRewardedVideo() { callJava(AdsClass, "showVideoAd"); }

void JavaHost::showPrivacyPolicy() { callJava(MainClass, "showPrivacyPolicy"); }
void JavaHost::hidePrivacyPolicy() { callJava(MainClass, "hidePrivacyPolicy"); }
// The Java name differs from the C++ one here, and no compiler checks these strings, so a rename
// must be made on both sides.
void JavaHost::showMoreAppsButton() { callJava(MainClass, "showMoreAppBtn"); }
void JavaHost::hideMoreAppsButton() { callJava(MainClass, "hideMoreAppBtn"); }
void JavaHost::showMoreApps() { callJava(MainClass, "showMoreApps"); }
void JavaHost::showCustomAds() { callJava(MainClass, "showCustomAds"); }
void JavaHost::showPromotionDialog() { callJava(MainClass, "showPromotionDialog"); }
void JavaHost::hidePromotionDialog() { callJava(MainClass, "hidePromotionDialog"); }

void JavaHost::showExitDialog() { callJava(MainClass, "showExitDialog"); }

void JavaHost::addImageToGallery(const std::string& path) { callJava(MainClass, "addImageToGallery", path); }
void JavaHost::shareImage(const std::string& path) { callJava(MainClass, "shareImage", path); }
