// SpriteFrameCache: named sprite frames (cells of loaded sprite sheets) for sprites and animations.
//
// Owned by the director. addSpriteFramesWithFile reads a sprite sheet's plist (the common format
// of sprite-sheet packers) and adds every cell as a frame of the sheet's picture; frames can also
// be fed in one by one with addFrame. Sprites look them up by name. A later frame of the same name
// replaces the earlier one. Frame thread only.
#pragma once

#include <map>
#include <string>

#include "engine/core/SpriteFrame.h"

namespace engine {

class TextureCache;

class SpriteFrameCache {
public:
    void addFrame(const std::string& name, SpriteFrame frame);
    // Adds every frame of a sprite-sheet plist found through the asset search paths; the sheet's
    // picture (its metadata's textureFileName, else the plist's name ending in .png, beside the
    // plist) comes from `textures`. A missing or broken file adds nothing and logs one line
    // naming it; false then.
    bool addSpriteFramesWithFile(const std::string& plistFile, TextureCache& textures);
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
