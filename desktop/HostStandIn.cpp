// The host stand-in's answers.
#include "desktop/HostStandIn.h"

#include "engine/core/Log.h"
#include "game/bridge/KZPHelper.h"

// Logs and keeps host calls through answer(), and pays rewards by the clock that update() is
// given. showRewardedVideo() only sets a due time; a later update() that reaches it makes the
// reward call-back.
void HostStandIn::update(double nowSeconds)
{
    now_ = nowSeconds;
    if (rewardDue_ && now_ >= *rewardDue_) {
        // Cleared before the call-back, so one request pays once and a new request made during the
        // call-back is kept.
        rewardDue_.reset();
        engine::log("host: reward granted");
        KZPHelper::Bridge::giveReward();
    }
}

void HostStandIn::showRewardedVideo()
{
    answer("showVideoAd");
    if (options_.rewardDelay) {
        // Counts from the last update(): at 10 s with a delay of 2, the first update at 12 s or
        // later pays. A second request replaces the waiting one.
        rewardDue_ = now_ + *options_.rewardDelay;
    }
}

void HostStandIn::showExitDialog()
{
    answer("showExitDialog");
    if (options_.exitDialog) {
        engine::log("host: exit dialog: %s", options_.exitDialog() ? "quit" : "keep playing");
    }
}

// The desktop has no share sheet or gallery: the picture stays where the game saved it.
void HostStandIn::addImageToGallery(const std::string& path)
{
    answer("addImageToGallery", path);
    pictureSaved(path);
}

void HostStandIn::shareImage(const std::string& path)
{
    answer("shareImage", path);
    pictureSaved(path);
}

void HostStandIn::pictureSaved(const std::string& path)
{
    if (options_.notify) {
        options_.notify("Picture saved: " + path);
    }
}

void HostStandIn::answer(const char* method, std::optional<std::string> argument)
{
    if (argument) {
        engine::log("host: %s %s", method, argument->c_str());
    } else {
        engine::log("host: %s", method);
    }
    calls_.push_back({method, std::move(argument)});
}
