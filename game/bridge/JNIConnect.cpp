// The host calls, forwarded to the engine's Java bridge (no bridge installed: nothing happens).
#include "game/bridge/JNIConnect.h"

#include "engine/core/Engine.h"
#include "engine/platform/JavaBridge.h"

namespace {

constexpr const char* NoArguments = "()V";
constexpr const char* StringArgument = "(Ljava/lang/String;)V";

void callHost(const char* className, const char* method)
{
    if (engine::JavaBridge* java = engine::Engine::get().java()) {
        java->callStaticVoid(className, method, NoArguments);
    }
}

void callHost(const char* className, const char* method, const std::string& argument)
{
    if (engine::JavaBridge* java = engine::Engine::get().java()) {
        java->callStaticVoid(className, method, StringArgument, argument);
    }
}

} // namespace

void JNIConnect::showAdmobFullScreenAd() { callHost(AdsClass, "showInterstitialAd"); }
void JNIConnect::showAdmobBannerAd() { callHost(AdsClass, "showAdmobBanner"); }
void JNIConnect::hideAdmobBannerAd() { callHost(AdsClass, "hideAdmobBanner"); }
void JNIConnect::showAdmobRewardVideoAd() { callHost(AdsClass, "showVideoAd"); }

void JNIConnect::showPrivacyPolicy() { callHost(MainClass, "showPrivacyPolicy"); }
void JNIConnect::hidePrivacyPolicy() { callHost(MainClass, "hidePrivacyPolicy"); }
void JNIConnect::showMoreAppBtn() { callHost(MainClass, "showMoreAppBtn"); }
void JNIConnect::hideMoreAppBtn() { callHost(MainClass, "hideMoreAppBtn"); }
void JNIConnect::showExitDialog() { callHost(MainClass, "showExitDialog"); }
void JNIConnect::showMoreApps() { callHost(MainClass, "showMoreApps"); }
void JNIConnect::showCustomAds() { callHost(MainClass, "showCustomAds"); }
void JNIConnect::showPromotionDialog() { callHost(MainClass, "showPromotionDialog"); }
void JNIConnect::hidePromotionDialog() { callHost(MainClass, "hidePromotionDialog"); }

void JNIConnect::addImageToGallery(const std::string& path) { callHost(MainClass, "addImageToGallery", path); }
void JNIConnect::shareImage(const std::string& path) { callHost(MainClass, "shareImage", path); }
