// JavaHost: the phone's GameHost. Each call becomes a static void method of the application's
// Java layer, looked up by class, name and JNI signature through the engine's Java bridge: the
// advertising activity's showInterstitialAd, showAdmobBanner, hideAdmobBanner and showVideoAd;
// the main activity's method of the call's own name (showPrivacyPolicy, ..., shareImage), a path
// going as one Java string. The Java layer answers through the native entry points
// (NativeEntryPoints.h). With no Java bridge installed in the engine, or a method that cannot be
// found, a call does nothing. Frame thread.
#pragma once

#include <vector>

#include "engine/platform/JavaHostClass.h"
#include "game/bridge/GameHost.h"

class JavaHost : public GameHost {
public:
    // The host's advertising activity and the application's main activity.
    static constexpr const char* AdsClass = "com/kzp/lib/ads/KZPActivity";
    static constexpr const char* MainClass = "org/glimmerbox/GlimmerboxActivity";

    // Both classes, with the advertising activity's natives: what the phone's Java bridge
    // resolves and registers when it starts (engine/jni/JniJavaBridge.h). Registering the natives
    // also keeps them in a shared library that nothing else of which refers to them.
    static std::vector<engine::JavaHostClass> javaClasses();

    void showFullScreenAd() override;
    void showBanner() override;
    void hideBanner() override;
    void showRewardedVideo() override;

    void showPrivacyPolicy() override;
    void hidePrivacyPolicy() override;
    void showMoreAppsButton() override;
    void hideMoreAppsButton() override;
    void showMoreApps() override;
    void showCustomAds() override;
    void showPromotionDialog() override;
    void hidePromotionDialog() override;

    void showExitDialog() override;

    void addImageToGallery(const std::string& path) override;
    void shareImage(const std::string& path) override;
};
