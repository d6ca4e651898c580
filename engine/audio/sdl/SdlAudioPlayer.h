// SdlAudioPlayer: the audio player on SDL2_mixer: music streamed with Mix_LoadMUS, effects loaded
// once with Mix_LoadWAV and kept in a cache.
//
// Use: make one after SDL is initialised (it opens the audio device itself) and install it in the
// engine context; file names go through the resolver. With no audio device it logs one line once
// and stays silent, keeping the state like the base player. A missing or broken file logs one line
// naming it and plays nothing. SDL_mixer cannot change pitch: the pitch is kept in the state and
// effects play at their natural pitch. Pan and gain are applied per channel. Frame thread only;
// the player owns its mixer chunks and music and closes the device when destroyed.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/render/Graphics.h"

namespace engine {

class SdlAudioPlayer : public AudioPlayer {
public:
    // An empty resolver takes file names as paths.
    explicit SdlAudioPlayer(PathResolver resolver = {});
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    bool hasDevice() const { return open_; }

protected:
    void deviceMusicStart(const std::string& file, bool loop) override;
    void deviceMusicStop() override;
    void deviceMusicPause(bool paused) override;
    void deviceMusicVolume(float volume) override;
    void deviceEffectStart(const Effect& effect) override;
    void deviceEffectsStop() override;
    void deviceEffectsPause(bool paused) override;
    void deviceEffectsVolume(float volume) override;
    bool deviceEffectPlaying(int id) const override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    // The cached chunk for `file`, loading it the first time; null when it cannot be loaded.
    Mix_Chunk* chunk(const std::string& file);
    std::string resolve(const std::string& file) const;
    // Logs a file that failed to load, once per file.
    void reportBroken(const std::string& file, const std::string& why);

    PathResolver resolver_;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::set<std::string> broken_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    // The gain of the effect last started on each mixer channel, kept across volume changes.
    static constexpr int Channels = 16;
    std::array<float, Channels> channelGains_{};
    // The id of the effect last started on each mixer channel (0: none).
    std::array<int, Channels> channelEffects_{};
};

} // namespace engine
