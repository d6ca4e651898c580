// The host's calls back into the game.
#include "game/bridge/NativeEntryPoints.h"

#include "game/app/GameState.h"

extern "C" {

void Java_com_kzp_lib_ads_KZPActivity_GiveRewards(JniEnvironment*, JniObject*)
{
    isGiveRewards = true;
}

void Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable(JniEnvironment*, JniObject*)
{
}
}
