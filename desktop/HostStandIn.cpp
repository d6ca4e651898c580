// The host stand-in's answers.
#include "desktop/HostStandIn.h"

#include "engine/core/Log.h"
#include "game/bridge/JNIConnect.h"
#include "game/bridge/NativeEntryPoints.h"

namespace {

constexpr const char* AdsMethods[] = {"showInterstitialAd", "showAdmobBanner", "hideAdmobBanner", "showVideoAd"};
constexpr const char* MainMethods[] = {
    "showPrivacyPolicy", "hidePrivacyPolicy", "showMoreAppBtn",      "hideMoreAppBtn",      "showExitDialog",
    "showMoreApps",      "showCustomAds",     "showPromotionDialog", "hidePromotionDialog", "addImageToGallery",
    "shareImage",
};

} // namespace

void HostStandIn::attach(engine::StandInJavaBridge& bridge)
{
    auto handler = [this](const engine::StandInJavaBridge::Call& call) { answer(call); };
    for (const char* method : AdsMethods) {
        bridge.setHandler(JNIConnect::AdsClass, method, handler);
    }
    for (const char* method : MainMethods) {
        bridge.setHandler(JNIConnect::MainClass, method, handler);
    }
}

void HostStandIn::update(double nowSeconds)
{
    now_ = nowSeconds;
    if (rewardDue_ && now_ >= *rewardDue_) {
        rewardDue_.reset();
        engine::log("host: reward granted");
        Java_com_kzp_lib_ads_KZPActivity_GiveRewards(nullptr, nullptr);
    }
}

void HostStandIn::answer(const engine::StandInJavaBridge::Call& call)
{
    if (call.argument) {
        engine::log("host: %s %s", call.method.c_str(), call.argument->c_str());
    } else {
        engine::log("host: %s", call.method.c_str());
    }
    if (call.method == "showVideoAd" && options_.rewardDelay) {
        rewardDue_ = now_ + *options_.rewardDelay;
    } else if (call.method == "showExitDialog" && options_.exitDialog) {
        options_.exitDialog();
    }
}
