// KZPHelper: the game-side wrappers around the host calls (ads, share, gallery, rewards, view
// pause), grouped as the host's integration expects them. Frame thread, except giveReward, which
// only sets the atomic reward flag and may be called from the host's thread.
#pragma once

#include <string>

namespace KZPHelper {

namespace ADMOB {
void showBannerAd();
void hideBannerAd();
void showAdmobFullScreenAd();
void showAdmobRewardVideoAd();
} // namespace ADMOB

namespace Bridge {
// Saves a screenshot of the running scene and hands it to the host's share sheet.
void Share();
void saveToGallery(const std::string& path);
// A rewarded video has paid out: the play screen hands the reward over on its next frame.
void giveReward();
// The share sheet has closed: the running scene and the frame loop go on.
void ShareCallback();
// Music and all effects paused / resumed while the host covers the view.
void ViewPause();
void ViewResume();
void rewardVideoClosed();
void FailedToLoadVideo();
} // namespace Bridge

namespace IOS {
void Setup();
} // namespace IOS

} // namespace KZPHelper
