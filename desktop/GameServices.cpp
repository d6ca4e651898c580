// Making, installing and removing the platform services.
#include "desktop/GameServices.h"

#include <random>

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/bridge/GameHost.h"

namespace {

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

GameServices::GameServices(const ServiceOptions& options)
    : store_(openStore(options.storePath)), random_(options.seed.value_or(std::random_device{}())),
      urlOpener_(makeUrlOpener(options.desktopUrls)), host_(options.host)
{
    files_.addPackagedAssetPath();
    if (!options.writableDir.empty()) {
        files_.setWritablePath(options.writableDir);
    }
    if (options.deviceAudio) {
        audio_ = std::make_unique<engine::SdlAudioPlayer>(resolver());
    } else {
        audio_ = std::make_unique<engine::AudioPlayer>();
    }
    engine::Engine& context = engine::Engine::get();
    context.setStore(store_.get());
    context.setFiles(&files_);
    context.setAudio(audio_.get());
    context.setRandom(&random_);
    context.setUrlOpener(urlOpener_.get());
    context.setLanguageCode(options.languageCode.empty() ? engine::deviceLanguageCode() : options.languageCode);
    setGameHost(&host_);
}

GameServices::~GameServices()
{
    setGameHost(nullptr);
    engine::Engine& context = engine::Engine::get();
    context.setUrlOpener(nullptr);
    context.setRandom(nullptr);
    context.setAudio(nullptr);
    context.setFiles(nullptr);
    context.setStore(nullptr);
}

engine::PathResolver GameServices::resolver()
{
    return [this](const std::string& file) { return files_.fullPathForFilename(file); };
}
