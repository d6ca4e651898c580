// JNIConnect: the game's calls into the host application's Java layer (ads, privacy policy, exit
// dialog, share sheet, gallery), each a static Java method looked up by class, name and signature
// through the engine's Java bridge. A call whose method cannot be found does nothing.
#pragma once

#include <string>

class JNIConnect {
public:
    // The host's advertising activity and the application's main activity.
    static constexpr const char* AdsClass = "com/kzp/lib/ads/KZPActivity";
    static constexpr const char* MainClass = "org/glimmerbox/GlimmerboxActivity";

    static void showAdmobFullScreenAd();
    static void showAdmobBannerAd();
    static void hideAdmobBannerAd();
    static void showAdmobRewardVideoAd();

    static void showPrivacyPolicy();
    static void hidePrivacyPolicy();
    static void showMoreAppBtn();
    static void hideMoreAppBtn();
    static void showExitDialog();
    static void showMoreApps();
    static void showCustomAds();
    static void showPromotionDialog();
    static void hidePromotionDialog();

    static void addImageToGallery(const std::string& path);
    static void shareImage(const std::string& path);
};
