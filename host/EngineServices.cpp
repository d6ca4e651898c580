// Installing and removing the platform services.
#include "host/EngineServices.h"

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Engine.h"

namespace host {

EngineServices::EngineServices(ServiceParts parts)
    : store_(std::move(parts.store)), random_(parts.seed), urlOpener_(std::move(parts.urlOpener))
{
    if (parts.deviceAudio) {
        // The resolver refers back to files_ whenever it is called, so search folders set through
        // files() after construction still count.
        audio_ = std::make_unique<engine::SdlAudioPlayer>(resolver());
    } else {
        audio_ = std::make_unique<engine::AudioPlayer>();
    }
    engine::Engine& context = engine::Engine::get();
    // The context gets plain pointers while this object keeps ownership, so it must outlive the
    // game's use of the services.
    context.setStore(store_.get());
    context.setFiles(&files_);
    context.setAudio(audio_.get());
    context.setRandom(&random_);
    context.setUrlOpener(urlOpener_.get());
    context.setLanguageCode(parts.languageCode);
}

EngineServices::~EngineServices()
{
    // Cleared before the members are destroyed, so the context is never left pointing at a freed
    // service. The language code stays set.
    engine::Engine& context = engine::Engine::get();
    context.setUrlOpener(nullptr);
    context.setRandom(nullptr);
    context.setAudio(nullptr);
    context.setFiles(nullptr);
    context.setStore(nullptr);
}

engine::PathResolver EngineServices::resolver()
{
    return [this](const std::string& file) { return files_.fullPathForFilename(file); };
}

} // namespace host
