// SdlAudioPlayer: the device hooks of the audio player on SDL2_mixer.
#include "engine/audio/sdl/SdlAudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Clamping also covers the product of effects volume and gain, so a gain above 1 cannot go past
// full level. A negative value must not get through, because SDL_mixer takes one as a question
// about the current volume. With MIX_MAX_VOLUME at 128, a volume of 0.5 gives 64.
int mixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Left and right levels (0..255) for a pan of -1 (left) .. 1 (right), constant at the centre.
void panLevels(float pan, Uint8& left, Uint8& right)
{
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered; the other stays at 255. A pan of 0.5 gives left
    // 128 and right 255.
    left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
}

} // namespace

void SdlAudioPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void SdlAudioPlayer::MusicDeleter::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

SdlAudioPlayer::SdlAudioPlayer(PathResolver resolver) : resolver_(std::move(resolver))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sound stays silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no audio device (%s); sound stays silent", Mix_GetError());
        // Undoes the steps taken so far. open_ stays false, so the destructor does not undo them a
        // second time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // As many mixer channels as the per-channel arrays have slots, so a channel number can index
    // them.
    Mix_AllocateChannels(Channels);
    // Set last, once everything has succeeded; the device hooks do nothing with the mixer while it
    // is false.
    open_ = true;
}

SdlAudioPlayer::~SdlAudioPlayer()
{
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music are freed here by hand because the members' own destructors run after this
    // body, when the mixer would already be closed.
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioPlayer::resolve(const std::string& file) const
{
    return resolver_ ? resolver_(file) : file;
}

void SdlAudioPlayer::reportBroken(const std::string& file, const std::string& why)
{
    // insert reports true only for a name not yet in the set, which keeps a file asked for again
    // and again to one log line.
    if (broken_.insert(file).second) {
        log("audio: cannot load %s: %s", file.c_str(), why.c_str());
    }
}

void SdlAudioPlayer::deviceMusicStart(const std::string& file, bool loop)
{
    if (!open_) {
        return;
    }
    // The old music goes first, so it falls silent even when the new file cannot be loaded.
    Mix_HaltMusic();
    music_.reset();
    std::string path = resolve(file);
    music_.reset(path.empty() ? nullptr : Mix_LoadMUS(path.c_str()));
    if (!music_) {
        // With an empty path no load was tried, so Mix_GetError would hold some unrelated message.
        reportBroken(file, path.empty() ? "not found" : Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(getBackgroundMusicVolume()));
    // For music, 1 means play once; for channels, the count is of extra repeats, so there 0 means
    // play once.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
        log("audio: cannot play %s: %s", file.c_str(), Mix_GetError());
    }
}

void SdlAudioPlayer::deviceMusicStop()
{
    if (open_) {
        Mix_HaltMusic();
        music_.reset();
    }
}

void SdlAudioPlayer::deviceMusicPause(bool paused)
{
    if (open_) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void SdlAudioPlayer::deviceMusicVolume(float volume)
{
    if (open_) {
        Mix_VolumeMusic(mixVolume(volume));
    }
}

Mix_Chunk* SdlAudioPlayer::chunk(const std::string& file)
{
    auto cached = chunks_.find(file);
    if (cached != chunks_.end()) {
        return cached->second.get();
    }
    // A file that failed once is not tried again while this player lives. Music that failed to
    // load is in the same set.
    if (broken_.count(file) != 0) {
        return nullptr;
    }
    std::string path = resolve(file);
    Mix_Chunk* loaded = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!loaded) {
        reportBroken(file, path.empty() ? "not found" : Mix_GetError());
        return nullptr;
    }
    // The cache owns the chunk; callers borrow the pointer, which stays good until the destructor
    // clears the cache.
    chunks_[file].reset(loaded);
    return loaded;
}

void SdlAudioPlayer::deviceEffectStart(const Effect& effect)
{
    // An effect asked for during a pause is dropped on the device, not held back for the resume.
    // Its id reaches no channel, so deviceEffectPlaying reports false for it.
    if (!open_ || areEffectsPaused()) {
        return;
    }
    Mix_Chunk* sound = chunk(effect.file);
    if (!sound) {
        return;
    }
    int channel = Mix_PlayChannel(-1, sound, effect.loop ? -1 : 0);
    if (channel < 0) {
        return; // every channel busy: the effect is dropped, as a short cue would be stale anyway
    }
    // The gain is kept because a later change of the effects volume has to be multiplied by it
    // again.
    channelGains_[static_cast<std::size_t>(channel) % Channels] = effect.gain;
    channelEffects_[static_cast<std::size_t>(channel) % Channels] = effect.id;
    Mix_Volume(channel, mixVolume(getEffectsVolume() * effect.gain));
    Uint8 left = 255;
    Uint8 right = 255;
    panLevels(effect.pan, left, right);
    Mix_SetPanning(channel, left, right);
}

void SdlAudioPlayer::deviceEffectsStop()
{
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

void SdlAudioPlayer::deviceEffectsPause(bool paused)
{
    if (open_) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

void SdlAudioPlayer::deviceEffectsVolume(float volume)
{
    if (!open_) {
        return;
    }
    // Idle channels are set too, which does not matter: each start sets its channel's volume
    // afresh.
    for (int channel = 0; channel < Channels; ++channel) {
        Mix_Volume(channel, mixVolume(volume * channelGains_[static_cast<std::size_t>(channel)]));
    }
}

bool SdlAudioPlayer::deviceEffectPlaying(int id) const
{
    if (!open_) {
        return AudioPlayer::deviceEffectPlaying(id); // no device: the silent player's rule
    }
    for (int channel = 0; channel < Channels; ++channel) {
        // The id alone is not enough, since it stays in its slot after the sound ends. Mix_Playing
        // also counts a paused channel as playing, so a paused effect still plays. Once a channel
        // is reused, the older id is found nowhere.
        if (channelEffects_[static_cast<std::size_t>(channel)] == id && Mix_Playing(channel) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace engine
