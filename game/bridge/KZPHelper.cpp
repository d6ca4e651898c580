// The host-integration wrappers.
#include "game/bridge/KZPHelper.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/app/GameState.h"
#include "game/bridge/JNIConnect.h"
#include "game/menus/ShareFlow.h"

namespace KZPHelper {

void ADMOB::showBannerAd() { JNIConnect::showAdmobBannerAd(); }
void ADMOB::hideBannerAd() { JNIConnect::hideAdmobBannerAd(); }
void ADMOB::showAdmobFullScreenAd() { JNIConnect::showAdmobFullScreenAd(); }
void ADMOB::showAdmobRewardVideoAd() { JNIConnect::showAdmobRewardVideoAd(); }

void Bridge::Share()
{
    ShareFlow::Share();
}

void Bridge::saveToGallery(const std::string& path)
{
    JNIConnect::addImageToGallery(path);
}

void Bridge::giveReward()
{
    // Setting the flag is all that happens here, because the call may come from the host's thread,
    // where scene and engine must not be touched. A second reward before the flag is cleared
    // merges with the first.
    isGiveRewards = true;
}

void Bridge::ShareCallback()
{
    engine::Director* director = engine::Engine::get().director();
    if (!director) {
        return;
    }
    // The director is resumed even when no scene is running, so the frame loop goes on in either
    // case.
    if (engine::Scene* scene = director->getRunningScene()) {
        scene->resume();
    }
    director->resume();
}

void Bridge::ViewPause()
{
    // Every pause here has its counterpart in ViewResume; a sound source added to one must be
    // added to the other.
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->pauseBackgroundMusic();
        audio->pauseAllEffects();
    }
}

void Bridge::ViewResume()
{
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->resumeBackgroundMusic();
        audio->resumeAllEffects();
    }
}

void Bridge::rewardVideoClosed()
{
}

void Bridge::FailedToLoadVideo()
{
}

void IOS::Setup()
{
}

} // namespace KZPHelper
