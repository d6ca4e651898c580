// SpriteFrameCache: a map of named frames.
#include "engine/core/SpriteFrameCache.h"

namespace engine {

// Keeps frames in a map by name; getFrame() returns a pointer into that map, valid until the entry
// is erased.
void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame frame)
{
    // A frame that brings its own name keeps it, even under a different key.
    if (frame.name.empty()) {
        frame.name = name;
    }
    frames_[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

void SpriteFrameCache::removeFrame(const std::string& name)
{
    frames_.erase(name);
}

void SpriteFrameCache::removeAllFrames()
{
    frames_.clear();
}

} // namespace engine
