// The installed host.
#include "game/bridge/GameHost.h"

namespace {

// Null until setGameHost installs one; setting null again uninstalls it.
GameHost* installedHost = nullptr;

} // namespace

GameHost* gameHost()
{
    return installedHost;
}

void setGameHost(GameHost* host)
{
    installedHost = host;
}
