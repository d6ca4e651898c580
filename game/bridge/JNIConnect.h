// JNIConnect: the game's calls into its host (ads, privacy policy, exit dialog, share sheet,
// gallery) under the names the game's screens use, each handed to the installed GameHost. With
// no host installed a call does nothing. On the phone the host hands each call to a static method
// of its Java layer (android/native/JavaHost).
#pragma once

#include <string>

class JNIConnect {
public:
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
