// GameHost: what the game asks of the application around it, as plain calls: advertisements and
// the rewarded video, the privacy-policy and promotion widgets over the view, the exit dialog,
// the share sheet and the gallery. Every host implements it: the phone's (which hands each call
// to its Java layer), the desktop's stand-in and the web page's.
//
// Every call comes on the frame thread, from inside the game's touch, key or frame handling (a
// share or a rewarded video at the tap's touch end), returns at once and answers nothing: a host
// that needs the player (a dialog, a video) shows it and answers later. A watched rewarded video
// is reported with KZPHelper::Bridge::giveReward() (from any thread), a closed share sheet with
// KZPHelper::Bridge::ShareCallback() (frame thread). The exit dialog asks whether to quit; the
// host ends the run itself when the player says so, the game never does. A host without a
// feature leaves its call out: the default does nothing. Opening a web address is the engine's
// open-URL service (engine::UrlOpener), which the host installs with its other services.
#pragma once

#include <string>

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void showFullScreenAd() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void showRewardedVideo() {}

    virtual void showPrivacyPolicy() {}
    virtual void hidePrivacyPolicy() {}
    virtual void showMoreAppsButton() {}
    virtual void hideMoreAppsButton() {}
    virtual void showMoreApps() {}
    virtual void showCustomAds() {}
    virtual void showPromotionDialog() {}
    virtual void hidePromotionDialog() {}

    virtual void showExitDialog() {}

    // `path` is a PNG the game has just written into its writable folder.
    virtual void addImageToGallery(const std::string& /*path*/) {}
    virtual void shareImage(const std::string& /*path*/) {}
};

// The installed host (not owned; it must outlive its installation), or null: the game's host
// calls then do nothing. Frame thread only.
GameHost* gameHost();
void setGameHost(GameHost* host);
