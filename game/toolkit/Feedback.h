// The shared feedback of taps: the press pulse, the breathing effect, the particle bursts and the
// sound cues. Every cue is played once at pitch 1, pan 0 and gain 1 through the engine's audio
// player; sound off means volumes at 0, so nothing here ever skips a sound. Frame thread only.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

// Press pulse: unless the node already runs an action, scale down by 0.1 on both axes over
// `downSeconds` and back to the starting scales over `backSeconds`.
void pressPulse(engine::Node* node, float downSeconds, float backSeconds);

// "TpaSound2.mp3".
void TapSound();
// The press pulse of 0.3 s down and 0.2 s back.
void TapEffect(engine::Node* node);
// Endless breathing between scale 0.9 and 1.0, 0.2 s each way.
void TapContinueEffect(engine::Node* node);
// A bounced press pulse (unless the node runs an action), then in every case a particle burst
// centred on the node at z-order 1000 and "ParticleSound.mp3".
void AddParticleWithEffects(engine::Node* node);
// A particle burst at `position` in the node's space at z-order 100, and "ParticleSound.mp3".
void AddParticle(engine::Node* node, engine::Vec2 position);
// "MainPanel.mp3".
void TapPanelSound();
void TapMainPanelSound();
// Stops every effect that plays, then "Delete.mp3".
void ClearSound();
// "FillSound.mp3".
void FillColorSound();
// "PlaySound.mp3".
void TapPlaySound();
