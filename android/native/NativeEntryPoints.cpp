// The Java layer's calls back into the game.
#include "android/native/NativeEntryPoints.h"

#include "game/bridge/KZPHelper.h"

extern "C" {

void Java_com_kzp_lib_ads_KZPActivity_GiveRewards(JniEnvironment*, JniObject*)
{
    KZPHelper::Bridge::giveReward();
}

void Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable(JniEnvironment*, JniObject*)
{
}
}
