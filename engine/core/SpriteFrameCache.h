// SpriteFrameCache: named sprite frames (cells of loaded sprite sheets) for sprites and animations.
//
// Owned by the director. Whoever reads a sprite sheet feeds its frames in with addFrame; sprites
// look them up by name. A later frame of the same name replaces the earlier one.
#pragma once

#include <map>
#include <string>

#include "engine/core/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    void addFrame(const std::string& name, SpriteFrame frame);
    // The frame, or null when no frame has that name.
    const SpriteFrame* getFrame(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return getFrame(name) != nullptr; }
    void removeFrame(const std::string& name);
    void removeAllFrames();
    std::size_t size() const { return frames_.size(); }

private:
    std::map<std::string, SpriteFrame> frames_;
};

} // namespace engine
