// EngineServices: the platform services every host installs into the engine context for a run
// (store, asset files and the writable folder, audio, random source, open-URL, device language),
// removed again in reverse order when it goes. The host chooses the parts and sets up the files'
// folders through files(); the director, the graphics and the game's host are the host's own.
// Frame thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Graphics.h"

namespace host {

struct ServiceParts {
    std::unique_ptr<engine::Store> store;
    std::unique_ptr<engine::UrlOpener> urlOpener;
    std::uint32_t seed = 0;
    std::string languageCode;
    // Real sound through SDL_mixer; otherwise the silent player, whose state can still be read.
    bool deviceAudio = true;
};

class EngineServices {
public:
    explicit EngineServices(ServiceParts parts);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    engine::Store& store() { return *store_; }
    engine::AudioPlayer& audio() { return *audio_; }
    engine::FileUtils& files() { return files_; }
    engine::UrlOpener& urlOpener() { return *urlOpener_; }
    // Finds packaged pictures, fonts and sounds through the files' search paths.
    engine::PathResolver resolver();

private:
    std::unique_ptr<engine::Store> store_;
    engine::FileUtils files_;
    std::unique_ptr<engine::AudioPlayer> audio_;
    engine::Random random_;
    std::unique_ptr<engine::UrlOpener> urlOpener_;
};

} // namespace host
