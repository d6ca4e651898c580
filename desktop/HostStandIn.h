// HostStandIn: the desktop's host for the game. It answers every host call: each is logged as
// `host: NAME` (with ` ARG` for a path, e.g. `host: shareImage /path/Image_Save_42.png`), under
// the name the phone's Java layer gives it (showInterstitialAd, showAdmobBanner, hideAdmobBanner,
// showVideoAd, showMoreAppBtn, hideMoreAppBtn, and the call's own name for the rest), and kept in
// calls(); a rewarded video pays out after a wait when the run grants rewards by itself; the exit
// dialog is the run's to answer, and its answer is logged as `host: exit dialog: quit` or
// `host: exit dialog: keep playing`.
//
// Use: install it as the game's host, then call update() once a frame with the run's clock.
// Frame thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/bridge/GameHost.h"

class HostStandIn : public GameHost {
public:
    struct Options {
        // Seconds after which an asked-for rewarded video pays out; none: only an explicit
        // reward call-back pays out (headless runs and tests).
        std::optional<double> rewardDelay{};
        // Shows the exit dialog when the game asks for it and says whether the player chose to
        // quit (the run then ends); the answer is logged. Empty: the dialog only logs the call.
        std::function<bool()> exitDialog{};
        // Tells the player, besides the log line, where a shared or gallery picture went; empty:
        // the log line only.
        std::function<void(const std::string& text)> notify{};
    };

    struct Call {
        std::string method;
        // Present for the calls with a path.
        std::optional<std::string> argument;

        friend bool operator==(const Call&, const Call&) = default;
    };

    explicit HostStandIn(Options options) : options_(std::move(options)) {}

    // Pays out a rewarded video that is due by `nowSeconds`.
    void update(double nowSeconds);
    // Every call the game made, in order.
    const std::vector<Call>& calls() const { return calls_; }

    void showFullScreenAd() override { answer("showInterstitialAd"); }
    void showBanner() override { answer("showAdmobBanner"); }
    void hideBanner() override { answer("hideAdmobBanner"); }
    void showRewardedVideo() override;

    void showPrivacyPolicy() override { answer("showPrivacyPolicy"); }
    void hidePrivacyPolicy() override { answer("hidePrivacyPolicy"); }
    void showMoreAppsButton() override { answer("showMoreAppBtn"); }
    void hideMoreAppsButton() override { answer("hideMoreAppBtn"); }
    void showMoreApps() override { answer("showMoreApps"); }
    void showCustomAds() override { answer("showCustomAds"); }
    void showPromotionDialog() override { answer("showPromotionDialog"); }
    void hidePromotionDialog() override { answer("hidePromotionDialog"); }

    void showExitDialog() override;

    void addImageToGallery(const std::string& path) override;
    void shareImage(const std::string& path) override;

private:
    // Logs and keeps the call.
    void answer(const char* method, std::optional<std::string> argument = std::nullopt);
    void pictureSaved(const std::string& path);

    Options options_;
    std::vector<Call> calls_;
    double now_ = 0;
    std::optional<double> rewardDue_;
};
