// The host stand-in's answers.
#include "desktop/HostStandIn.h"

#include "engine/core/Log.h"
#include "game/bridge/KZPHelper.h"

void HostStandIn::update(double nowSeconds)
{
    now_ = nowSeconds;
    if (rewardDue_ && now_ >= *rewardDue_) {
        rewardDue_.reset();
        engine::log("host: reward granted");
        KZPHelper::Bridge::giveReward();
    }
}

void HostStandIn::showRewardedVideo()
{
    answer("showVideoAd");
    if (options_.rewardDelay) {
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

void HostStandIn::answer(const char* method, std::optional<std::string> argument)
{
    if (argument) {
        engine::log("host: %s %s", method, argument->c_str());
    } else {
        engine::log("host: %s", method);
    }
    calls_.push_back({method, std::move(argument)});
}
