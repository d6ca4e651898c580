// The game's host calls, handed to the installed host (none installed: nothing happens).
#include "game/bridge/JNIConnect.h"

#include "game/bridge/GameHost.h"

namespace {

// Calls a GameHost method through its member pointer. The call stays virtual, so the installed
// host's own override runs, or the empty default where it has none.
template <class Method, class... Arguments>
void callHost(Method method, const Arguments&... arguments)
{
    // The host is looked up afresh at every call, so installing, replacing or removing one takes
    // effect from the next call on.
    if (GameHost* host = gameHost()) {
        (host->*method)(arguments...);
    }
}

} // namespace

void JNIConnect::showAdmobFullScreenAd() { callHost(&GameHost::showFullScreenAd); }
void JNIConnect::showAdmobBannerAd() { callHost(&GameHost::showBanner); }
void JNIConnect::hideAdmobBannerAd() { callHost(&GameHost::hideBanner); }
void JNIConnect::showAdmobRewardVideoAd() { callHost(&GameHost::showRewardedVideo); }

void JNIConnect::showPrivacyPolicy() { callHost(&GameHost::showPrivacyPolicy); }
void JNIConnect::hidePrivacyPolicy() { callHost(&GameHost::hidePrivacyPolicy); }
void JNIConnect::showMoreAppBtn() { callHost(&GameHost::showMoreAppsButton); }
void JNIConnect::hideMoreAppBtn() { callHost(&GameHost::hideMoreAppsButton); }
void JNIConnect::showExitDialog() { callHost(&GameHost::showExitDialog); }
void JNIConnect::showMoreApps() { callHost(&GameHost::showMoreApps); }
void JNIConnect::showCustomAds() { callHost(&GameHost::showCustomAds); }
void JNIConnect::showPromotionDialog() { callHost(&GameHost::showPromotionDialog); }
void JNIConnect::hidePromotionDialog() { callHost(&GameHost::hidePromotionDialog); }

// The path travels by reference all the way to the host, so a host that works on it after
// returning must keep its own copy.
void JNIConnect::addImageToGallery(const std::string& path) { callHost(&GameHost::addImageToGallery, path); }
void JNIConnect::shareImage(const std::string& path) { callHost(&GameHost::shareImage, path); }
