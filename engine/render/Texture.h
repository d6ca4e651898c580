// Texture: a picture living in the backend, shared by every node that shows it.
// Backends derive from it; the engine core only needs its name and pixel size.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Texture : public Object {
public:
    // name: the file name the game asked for ("Coin.png"), or a made-up name for generated textures.
    Texture(std::string name, Size pixelSize) : name_(std::move(name)), pixelSize_(pixelSize) {}

    const std::string& name() const { return name_; }
    Size pixelSize() const { return pixelSize_; }

private:
    std::string name_;
    Size pixelSize_;
};

} // namespace engine
