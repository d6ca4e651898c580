// AudioPlayer: the state of the simple audio player, forwarded to the device hooks.
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

namespace engine {

// Keeps the player's state and passes each accepted request on to a device hook, which does the
// sounding. State is set before the hook is called. An empty music_ means no music, and effects
// are known by rising ids, so one number, lastStoppedId_, can mark all earlier effects as stopped.
void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    music_ = file;
    musicLoops_ = loop;
    musicPaused_ = false;
    deviceMusicStart(file, loop);
}

void AudioPlayer::stopBackgroundMusic()
{
    music_.clear();
    musicPaused_ = false;
    deviceMusicStop();
}

void AudioPlayer::pauseBackgroundMusic()
{
    // Ignored without music, so a later resume has nothing to act on.
    if (!music_.empty()) {
        musicPaused_ = true;
        deviceMusicPause(true);
    }
}

void AudioPlayer::resumeBackgroundMusic()
{
    if (musicPaused_) {
        musicPaused_ = false;
        deviceMusicPause(false);
    }
}

void AudioPlayer::setBackgroundMusicVolume(float volume)
{
    // Out-of-range volumes are pulled in: 1.5 is kept and sent as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    deviceMusicVolume(musicVolume_);
}

int AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    Effect effect{nextEffectId_++, file, loop, pitch, pan, gain};
    if (played_.size() >= MaxRecordedEffects) {
        // Drops the older half in one go. Ids are not reused, but playingEffects() can list only
        // effects still in this history.
        played_.erase(played_.begin(), played_.begin() + MaxRecordedEffects / 2); // a bounded history
    }
    played_.push_back(effect);
    deviceEffectStart(effect);
    return effect.id;
}

void AudioPlayer::stopAllEffects()
{
    ++stopAllCount_;
    // If the next id is 8, ids up to 7 now count as stopped, and the next effect passes the test
    // in isEffectPlaying().
    lastStoppedId_ = nextEffectId_ - 1;
    deviceEffectsStop();
}

bool AudioPlayer::isEffectPlaying(int id) const
{
    // The device is asked only about ids that were given out and not stopped since.
    return id > lastStoppedId_ && id < nextEffectId_ && deviceEffectPlaying(id);
}

std::vector<int> AudioPlayer::playingEffects() const
{
    std::vector<int> ids;
    for (const Effect& effect : played_) {
        if (isEffectPlaying(effect.id)) {
            ids.push_back(effect.id);
        }
    }
    return ids;
}

void AudioPlayer::pauseAllEffects()
{
    effectsPaused_ = true;
    deviceEffectsPause(true);
}

void AudioPlayer::resumeAllEffects()
{
    effectsPaused_ = false;
    deviceEffectsPause(false);
}

void AudioPlayer::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    deviceEffectsVolume(effectsVolume_);
}

} // namespace engine
