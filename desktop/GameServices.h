// GameServices: the platform services a run of the game needs (store, asset files and the
// writable folder, audio, random source, open-URL, device language) chosen from the launcher's
// options and installed as every host installs them (host/EngineServices), and the host stand-in
// installed as the game's host; all removed again in reverse order when it goes. The launcher and the game test harness both build on it.
//
// The director and the graphics service are the caller's: they depend on the backend. Frame
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "desktop/HostStandIn.h"
#include "host/EngineServices.h"

struct ServiceOptions {
    // The store file; empty: a store in memory.
    std::string storePath{};
    // The writable folder (screenshots); empty: none.
    std::string writableDir{};
    // Real sound through SDL_mixer; otherwise the silent player, whose state can still be read.
    bool deviceAudio = false;
    // Open URLs in the desktop's browser; otherwise they are only recorded and logged.
    bool desktopUrls = false;
    // No seed: a random one.
    std::optional<std::uint32_t> seed{};
    // The device language code; empty: from the environment.
    std::string languageCode{};
    HostStandIn::Options host{};
};

class GameServices {
public:
    explicit GameServices(const ServiceOptions& options);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    engine::Store& store() { return services_.store(); }
    engine::AudioPlayer& audio() { return services_.audio(); }
    engine::FileUtils& files() { return services_.files(); }
    engine::UrlOpener& urlOpener() { return services_.urlOpener(); }
    // The game's host, which keeps every call the game made.
    HostStandIn& host() { return host_; }
    // Finds packaged pictures and fonts for the graphics service.
    engine::PathResolver resolver() { return services_.resolver(); }

private:
    host::EngineServices services_;
    HostStandIn host_;
};
