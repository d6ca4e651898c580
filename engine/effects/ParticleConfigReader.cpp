// Reading a particle-editor plist (a flat dictionary of numbers and a texture name) into a
// ParticleConfig. Unknown keys are ignored; a missing or malformed file is reported once.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/Value.h"

namespace engine {
namespace {

// Above this the file is taken as broken rather than as an emitter to build.
constexpr int MaxParticlesAllowed = 10000;

// Fills a ParticleConfig from a plist: the file name is resolved to a path, the plist is read, and
// the float settings are picked out by number(), which returns the fallback when a key is absent.
// colour() does the same for four keys that share a prefix. The values gather in a local config
// that is assigned to the caller's only at the end, so a failed read leaves the caller's config as
// it was.
float number(const Value& values, const std::string& key, float fallback)
{
    return values.contains(key) ? values[key].asFloat() : fallback;
}

// The prefix startColor reads startColorRed, startColorGreen, startColorBlue and startColorAlpha.
// Each channel falls back on its own, so a file may give just some of them.
Color4F colour(const Value& values, const std::string& prefix, Color4F fallback)
{
    return {number(values, prefix + "Red", fallback.r), number(values, prefix + "Green", fallback.g),
            number(values, prefix + "Blue", fallback.b), number(values, prefix + "Alpha", fallback.a)};
}

} // namespace

bool ParticleSystem::loadConfig(const std::string& plistFile, ParticleConfig& config)
{
    FileUtils* files = Engine::get().files();
    std::string path = files ? files->fullPathForFilename(plistFile) : plistFile;
    if (path.empty()) {
        engine::log("particles: cannot find %s", plistFile.c_str());
        return false;
    }
    Value values = readPlist(path); // reports its own faults
    // Stops a failed read, and also a plist whose top level is something else, before any key is
    // looked up.
    if (values.type() != Value::Type::Dictionary) {
        return false;
    }
    ParticleConfig c;
    c.maxParticles = values["maxParticles"].asInt(); // saturates, so a huge count is refused below
    // Passing the field as its own fallback keeps the struct's default: without this key the
    // duration stays -1 and emission never times out.
    c.duration = number(values, "duration", c.duration);
    c.angle = number(values, "angle", c.angle);
    c.angleVariance = number(values, "angleVariance", 0);
    c.speed = number(values, "speed", 0);
    c.speedVariance = number(values, "speedVariance", 0);
    c.gravity = Vec2(number(values, "gravityx", 0), number(values, "gravityy", 0));
    c.lifespan = number(values, "particleLifespan", c.lifespan);
    c.lifespanVariance = number(values, "particleLifespanVariance", 0);
    c.startSize = number(values, "startParticleSize", c.startSize);
    c.startSizeVariance = number(values, "startParticleSizeVariance", 0);
    c.finishSize = number(values, "finishParticleSize", c.finishSize);
    c.finishSizeVariance = number(values, "finishParticleSizeVariance", 0);
    c.startColor = colour(values, "startColor", c.startColor);
    c.startColorVariance = colour(values, "startColorVariance", c.startColorVariance);
    c.finishColor = colour(values, "finishColor", c.finishColor);
    c.finishColorVariance = colour(values, "finishColorVariance", c.finishColorVariance);
    c.sourcePositionVariance = Vec2(number(values, "sourcePositionVariancex", 0), number(values, "sourcePositionVariancey", 0));
    c.rotationStart = number(values, "rotationStart", 0);
    c.rotationStartVariance = number(values, "rotationStartVariance", 0);
    c.rotationEnd = number(values, "rotationEnd", 0);
    c.rotationEndVariance = number(values, "rotationEndVariance", 0);
    // A rate left at 0 is worked out later by init() from maxParticles and lifespan.
    c.emissionRate = number(values, "emissionRate", 0);
    c.textureFile = values["textureFileName"].asString();
    // The limit itself is accepted: 10000 passes, while 10001 becomes 0. The read still succeeds,
    // so the other settings reach the caller.
    if (c.maxParticles < 0 || c.maxParticles > MaxParticlesAllowed) {
        engine::log("particles: %s asks for %d particles; it emits none", plistFile.c_str(), c.maxParticles);
        c.maxParticles = 0;
    }
    config = c;
    return true;
}

} // namespace engine
