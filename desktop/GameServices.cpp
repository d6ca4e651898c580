// Making, installing and removing the platform services.
#include "desktop/GameServices.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/bridge/GameHost.h"

namespace {

// An empty path gives a store held in memory, so nothing is loaded from or saved to disk. GameRun
// relies on this when it clears the path for a replayed recording.
std::unique_ptr<engine::Store> openStore(const std::string& path)
{
    return path.empty() ? engine::Store::inMemory() : engine::Store::open(path);
}

// Without a browser an accepted address is kept and logged, so a scripted run shows what it
// would have opened.
class LoggingUrlOpener : public engine::RecordingUrlOpener {
public:
    bool openUrl(const std::string& url) override
    {
        // The base class decides whether the address is accepted; a refused one is not logged
        // here, and the caller gets the same answer.
        bool accepted = RecordingUrlOpener::openUrl(url);
        if (accepted) {
            engine::log("url: open %s", url.c_str());
        }
        return accepted;
    }
};

std::unique_ptr<engine::UrlOpener> makeUrlOpener(bool desktop)
{
    if (desktop) {
        return std::make_unique<engine::DesktopUrlOpener>();
    }
    return std::make_unique<LoggingUrlOpener>();
}

} // namespace

// Empty or unset options fall back here: a random seed and the device's language.
GameServices::GameServices(const ServiceOptions& options)
    : services_({.store = openStore(options.storePath),
                 .urlOpener = makeUrlOpener(options.desktopUrls),
                 .seed = options.seed.value_or(std::random_device{}()),
                 .languageCode = options.languageCode.empty() ? engine::deviceLanguageCode() : options.languageCode,
                 .deviceAudio = options.deviceAudio}),
      host_(options.host)
{
    services_.files().addPackagedAssetPath();
    if (!options.writableDir.empty()) {
        services_.files().setWritablePath(options.writableDir);
    }
    // Registers the address of a member, so this object must stay where it is while the game can
    // reach the host.
    setGameHost(&host_);
}

GameServices::~GameServices()
{
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while host_ still exists.
    setGameHost(nullptr);
}
