// AudioPlayer: the simple audio player: one looping background music and one-shot effects with
// pitch, pan and gain, music and effects volumes, stop all effects, pause and resume all.
//
// The player keeps its state (what plays, the volumes, every effect asked for) in this portable
// class so tests can read it; a device backend derives from it and overrides the device hooks. The
// base class plays nothing: it is also the silent player for headless runs. Frame thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioPlayer {
public:
    struct Effect {
        int id = 0;
        std::string file;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    virtual ~AudioPlayer() = default;

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Volumes are clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Returns the effect's id (ids count up from 1).
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // State, for tests and tools.
    const std::string& backgroundMusic() const { return music_; }
    bool isBackgroundMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }
    bool isBackgroundMusicLooping() const { return musicLoops_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    // The effects asked for, in order: all of them, or at least the last MaxRecordedEffects / 2.
    static constexpr std::size_t MaxRecordedEffects = 1024;
    const std::vector<Effect>& effectsPlayed() const { return played_; }
    // Times stopAllEffects was called.
    int stopAllCount() const { return stopAllCount_; }
    // Whether an effect still plays: started, not stopped since, and (on a device) still sounding.
    // The silent player has no end for its effects, so they play until stopAllEffects.
    bool isEffectPlaying(int id) const;
    // The ids among effectsPlayed() that still play, oldest first.
    std::vector<int> playingEffects() const;

protected:
    // Device hooks; the base class has no device.
    virtual void deviceMusicStart(const std::string& /*file*/, bool /*loop*/) {}
    virtual void deviceMusicStop() {}
    virtual void deviceMusicPause(bool /*paused*/) {}
    virtual void deviceMusicVolume(float /*volume*/) {}
    virtual void deviceEffectStart(const Effect& /*effect*/) {}
    virtual void deviceEffectsStop() {}
    virtual void deviceEffectsPause(bool /*paused*/) {}
    virtual void deviceEffectsVolume(float /*volume*/) {}
    // Whether a started effect still sounds on the device; without one it does until stopped.
    virtual bool deviceEffectPlaying(int /*id*/) const { return true; }

private:
    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
    std::vector<Effect> played_;
    int nextEffectId_ = 1;
    int stopAllCount_ = 0;
    // Every effect up to this id has been stopped.
    int lastStoppedId_ = 0;
};

} // namespace engine
