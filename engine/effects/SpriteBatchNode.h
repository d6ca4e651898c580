// SpriteBatchNode: a texture source with a capacity. Many sprites made from its texture share one
// picture, loaded once; children are drawn like any node's.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    // Null (with one log line naming the file) when the picture cannot be loaded.
    static Ptr<SpriteBatchNode> create(const std::string& pictureFile, int capacity = 29);
    const char* typeName() const override { return "SpriteBatchNode"; }

    const Ptr<Texture>& getTexture() const { return texture_; }
    int getCapacity() const { return capacity_; }
    const std::string& pictureName() const { return pictureName_; }

private:
    Ptr<Texture> texture_;
    std::string pictureName_;
    int capacity_ = 0;
};

} // namespace engine
