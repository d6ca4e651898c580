// MenuLayer: the menus' press pulse and sound.
#include "game/menus/MenuLayer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "game/toolkit/Feedback.h"

void MenuLayer::TapEffect(engine::Node* node)
{
    pressPulse(node, 0.2f, 0.1f);
}

void MenuLayer::playSound(const char* file)
{
    // Without an audio player the cue is dropped silently. The false argument is the loop switch,
    // which keeps it to one playing.
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    }
}
