// ParticleSystem: a point emitter of short-lived textured particles, described the way particle
// editors save it (emission, life, speed, angle, gravity, colours, sizes, spin, duration).
//
// Use: ParticleSystem::create("Tool_Completion_Particle.plist") and add it where the burst should
// be; particles live in the emitter's own space. A file that cannot be read gives one log line and
// an emitter that emits nothing. With auto-remove on (the default) the emitter removes itself once
// its duration is over and its last particle has died. The random source is the engine's, so runs
// with one seed are the same. Frame thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1.0f; // seconds of emission; -1: forever
    float angle = 90.0f;    // degrees, counter-clockwise from +x (y up)
    float angleVariance = 0.0f;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    Vec2 gravity;
    float lifespan = 1.0f;
    float lifespanVariance = 0.0f;
    float startSize = 10.0f;
    float startSizeVariance = 0.0f;
    float finishSize = -1.0f; // -1: keep the start size
    float finishSizeVariance = 0.0f;
    Color4F startColor;
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F finishColor;
    Color4F finishColorVariance{0, 0, 0, 0};
    Vec2 sourcePositionVariance;
    float rotationStart = 0.0f;
    float rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f;
    float rotationEndVariance = 0.0f;
    float emissionRate = 0.0f; // particles per second; 0: maxParticles / lifespan
    std::string textureFile;
};

class ParticleSystem : public Node {
public:
    static Ptr<ParticleSystem> create(const std::string& plistFile);
    static Ptr<ParticleSystem> createWithConfig(const ParticleConfig& config);
    // Reads a particle-editor plist; false (with one log line naming the file) when it cannot.
    static bool loadConfig(const std::string& plistFile, ParticleConfig& config);

    bool init() override;
    const char* typeName() const override { return "ParticleSystem"; }

    const ParticleConfig& config() const { return config_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Still emitting, or particles still alive.
    bool isActive() const;
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void stopSystem() { emitting_ = false; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToPixels) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F colorStep;
        float size = 0;
        float sizeStep = 0;
        float rotation = 0;
        float rotationStep = 0;
        float timeLeft = 0;
    };

    void emit();
    float spread(float value, float variance);

    ParticleConfig config_;
    SpriteFrame frame_;
    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f; // fractional particles owed to the emission rate
    bool emitting_ = true;
    bool autoRemove_ = true;
    bool removing_ = false;
};

} // namespace engine
