// The shared tap feedback.
#include "game/toolkit/Feedback.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"

namespace {

// Plays the tap sounds, scale pulses and particle bursts. The sound cues go through playEffect.
// The press pulses come from makePressPulse, which takes the node's current scale as the one to
// return to, so both of its users first check that the node runs no action.
constexpr const char* ParticleFile = "Tool_Completion_Particle.plist";
constexpr const char* ParticleSound = "ParticleSound.mp3";
// Subtracted, not multiplied: scale 1.0 dips to 0.9, scale 0.5 to 0.4.
constexpr float PulseDepth = 0.1f;
constexpr float TapDownSeconds = 0.3f;
constexpr float TapBackSeconds = 0.2f;

void playEffect(const char* file)
{
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    }
}

engine::Ptr<engine::FiniteTimeAction> makePressPulse(engine::Node* node, float downSeconds, float backSeconds)
{
    float scaleX = node->getScaleX();
    float scaleY = node->getScaleY();
    return engine::Sequence::create(
        engine::ScaleTo::create(downSeconds, scaleX - PulseDepth, scaleY - PulseDepth),
        engine::ScaleTo::create(backSeconds, scaleX, scaleY));
}

void addParticles(engine::Node* node, engine::Vec2 position, int z)
{
    if (engine::Ptr<engine::ParticleSystem> particles = engine::ParticleSystem::create(ParticleFile)) {
        particles->setPosition(position);
        node->addChild(particles, z);
    }
    // Outside the if, so the sound is played even when the particle file does not load.
    playEffect(ParticleSound);
}

} // namespace

void pressPulse(engine::Node* node, float downSeconds, float backSeconds)
{
    // A pulse started in the middle of another would take the shrunken scale as its resting one,
    // and repeated taps could leave the node smaller for good.
    if (node->getNumberOfRunningActions() == 0) {
        node->runAction(makePressPulse(node, downSeconds, backSeconds));
    }
}

void TapSound()
{
    playEffect("TpaSound2.mp3");
}

void TapEffect(engine::Node* node)
{
    pressPulse(node, TapDownSeconds, TapBackSeconds);
}

void TapContinueEffect(engine::Node* node)
{
    // The scales are absolute, so a node at another scale loses it. The action never ends by
    // itself, and while it runs pressPulse does nothing on this node.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.2f, 1.0f))));
}

void AddParticleWithEffects(engine::Node* node)
{
    if (node->getNumberOfRunningActions() == 0) {
        node->runAction(engine::EaseBounceOut::create(makePressPulse(node, TapDownSeconds, TapBackSeconds)));
    }
    // Half the content size is the centre in the node's own space: 200 by 100 gives (100, 50).
    engine::Size size = node->getContentSize();
    addParticles(node, engine::Vec2(size.width / 2, size.height / 2), 1000);
}

void AddParticle(engine::Node* node, engine::Vec2 position)
{
    addParticles(node, position, 100);
}

void TapPanelSound()
{
    playEffect("MainPanel.mp3");
}

void TapMainPanelSound()
{
    playEffect("MainPanel.mp3");
}

void ClearSound()
{
    // Stopping comes first, or it would cut off the cue started below.
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->stopAllEffects();
    }
    playEffect("Delete.mp3");
}

void FillColorSound()
{
    playEffect("FillSound.mp3");
}

void TapPlaySound()
{
    playEffect("PlaySound.mp3");
}
