// ParticleSystem: emission, the per-frame step of every particle, and drawing them as quads.
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Emits, moves and draws particles in the emitter's own space. createWithConfig() stores the
// config before calling init(), which needs it to settle the rate, reserve room and fetch the
// texture. Each update() then emits what is owed, advances the particles, erases the dead and,
// once nothing is left, starts the node's removal. emit() fixes the per-second steps at birth, so
// update() only has to add them. Without a random source the value is 0.5, which makes spread()
// return its plain value.
float unitRandom()
{
    Random* random = Engine::get().random();
    return random ? static_cast<float>(random->next() / 4294967296.0) : 0.5f;
}

// The change per second that leads from one colour to the other: alpha going from 1 to 0 over 2
// seconds gives -0.5. The life must not be zero, which emit() ensures.
Color4F lerpStep(const Color4F& from, const Color4F& to, float life)
{
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// A colour channel in 0..1 as a byte; beyond 1 is full, below 0 (and a value that is no number,
// which extreme descriptions can reach) is none.
std::uint8_t channel(float value)
{
    // Written as a negation because comparisons with NaN are false: NaN lands here too, while a
    // plain "value <= 0" would let it through to the cast.
    if (!(value > 0.0f)) {
        return 0;
    }
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::min(value, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile)
{
    ParticleConfig config;
    if (!loadConfig(plistFile, config)) {
        config = ParticleConfig{}; // emits nothing
    }
    return createWithConfig(config);
}

Ptr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config)
{
    Ptr<ParticleSystem> system = make<ParticleSystem>();
    system->config_ = config;
    return system->init() ? system : nullptr;
}

bool ParticleSystem::init()
{
    // For example 100 particles with a lifespan of 2 seconds give 50 per second, about enough to
    // keep the emitter full. The lifespan test avoids a division by zero.
    if (config_.emissionRate <= 0.0f && config_.lifespan > 0.0f) {
        config_.emissionRate = static_cast<float>(config_.maxParticles) / config_.lifespan;
    }
    particles_.reserve(static_cast<std::size_t>(std::max(0, config_.maxParticles)));
    Director* director = Engine::get().director();
    if (director != nullptr && !config_.textureFile.empty()) {
        frame_ = SpriteFrame::whole(director->textureCache().addImage(config_.textureFile));
        frame_.name = config_.textureFile;
    }
    emitting_ = config_.maxParticles > 0;
    // Scheduled even when nothing will be emitted, because update() is also what removes a
    // finished emitter.
    scheduleUpdate();
    return true;
}

bool ParticleSystem::isActive() const
{
    return emitting_ || !particles_.empty();
}

float ParticleSystem::spread(float value, float variance)
{
    // Maps the random 0..1 onto -1..1, so the value 90 with variance 10 gives 80 to 100.
    return value + variance * (unitRandom() * 2.0f - 1.0f);
}

void ParticleSystem::emit()
{
    const ParticleConfig& c = config_;
    Particle p;
    // The floor keeps the divisions by timeLeft below finite when the variance reaches or exceeds
    // the lifespan. The spread() calls here draw from one random sequence, so reordering them
    // changes what a given seed produces.
    p.timeLeft = std::max(0.01f, spread(c.lifespan, c.lifespanVariance));
    p.position = Vec2(spread(0.0f, c.sourcePositionVariance.x), spread(0.0f, c.sourcePositionVariance.y));
    float radians = spread(c.angle, c.angleVariance) * std::numbers::pi_v<float> / 180.0f;
    float speed = spread(c.speed, c.speedVariance);
    p.velocity = Vec2(std::cos(radians) * speed, std::sin(radians) * speed);
    Color4F start{spread(c.startColor.r, c.startColorVariance.r), spread(c.startColor.g, c.startColorVariance.g),
                  spread(c.startColor.b, c.startColorVariance.b), spread(c.startColor.a, c.startColorVariance.a)};
    Color4F finish{spread(c.finishColor.r, c.finishColorVariance.r), spread(c.finishColor.g, c.finishColorVariance.g),
                   spread(c.finishColor.b, c.finishColorVariance.b), spread(c.finishColor.a, c.finishColorVariance.a)};
    p.color = start;
    p.colorStep = lerpStep(start, finish, p.timeLeft);
    p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    // A negative finish size means the start size is kept, so the step becomes 0. The test is on
    // the configured value, before any variance.
    float endSize = c.finishSize < 0.0f ? p.size : std::max(0.0f, spread(c.finishSize, c.finishSizeVariance));
    p.sizeStep = (endSize - p.size) / p.timeLeft;
    p.rotation = spread(c.rotationStart, c.rotationStartVariance);
    p.rotationStep = (spread(c.rotationEnd, c.rotationEndVariance) - p.rotation) / p.timeLeft;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt)
{
    if (emitting_) {
        elapsed_ += dt;
        // Fractions carry over between frames: at 30 per second and a step of 1/60, each frame
        // adds 0.5 and every second frame emits one particle.
        emitDebt_ += config_.emissionRate * dt;
        while (emitDebt_ >= 1.0f && static_cast<int>(particles_.size()) < config_.maxParticles) {
            emit();
            emitDebt_ -= 1.0f;
        }
        // While the emitter is full the debt would keep growing, and the backlog would burst out
        // as soon as particles died. The cap leaves at most one particle owed.
        emitDebt_ = std::min(emitDebt_, 1.0f);
        // Tested after emitting, so even a duration of 0 gets one update's worth of particles.
        if (config_.duration >= 0.0f && elapsed_ >= config_.duration) {
            emitting_ = false;
        }
    }
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        // Velocity changes before position, so gravity already counts in this step's movement.
        // Particles emitted above are advanced by the full step as well.
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt,
                   p.color.b + p.colorStep.b * dt, p.color.a + p.colorStep.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeStep * dt);
        p.rotation += p.rotationStep * dt;
    }
    // Erasing comes after emission, so slots freed here are filled in the next update at the
    // earliest.
    std::erase_if(particles_, [](const Particle& p) { return p.timeLeft <= 0.0f; });
    if (!particles_.empty() || emitting_) {
        markChanged();
    } else if (autoRemove_ && !removing_) {
        // Set before the action starts, so further updates do not start a second removal.
        removing_ = true;
        runAction(RemoveSelf::create());
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToPixels)
{
    if (!frame_.valid()) {
        return;
    }
    Size texels = frame_.rect.size;
    float opacity = getDisplayedOpacity() / 255.0f;
    Color3B tint = getColor();
    Color4F shade{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, opacity};
    for (const Particle& p : particles_) {
        float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        // A particle's size is its drawn width and the height follows the texture's proportions:
        // size 32 with a 64 by 32 texture gives scale 0.5, drawn 32 by 16. The lower bound of 1
        // prevents a division by zero.
        float scale = p.size / std::max(texels.width, 1.0f);
        // Particle space: the texture centred on the particle, turned clockwise, scaled to its size
        // (the turn and scale, then the shift by half the texels, as one transform).
        float a = cosine * scale, b = -sine * scale, c = sine * scale, d = cosine * scale;
        float halfWidth = texels.width / 2, halfHeight = texels.height / 2;
        // The shift puts the middle of the texture on the particle's position: with scale 0.5, no
        // turn and 64 by 32 texels, the origin lies 16 left of it in x and 8 below it in y.
        AffineTransform place{a, b, c, d, p.position.x - (a * halfWidth + c * halfHeight),
                              p.position.y - (b * halfWidth + d * halfHeight)};
        // The node's tint and opacity multiply each particle's own colour, so fading the node
        // fades all its particles.
        Color4B colour{channel(p.color.r * shade.r), channel(p.color.g * shade.g), channel(p.color.b * shade.b),
                       channel(p.color.a * shade.a)};
        renderer.drawTexture(*frame_.texture, frame_.rect, nodeToPixels * place, texels, colour);
    }
}

} // namespace engine
