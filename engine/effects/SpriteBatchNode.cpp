// SpriteBatchNode: loads its picture once through the texture cache.
#include "engine/effects/SpriteBatchNode.h"

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/TextureCache.h"

namespace engine {

// Builds a node only after the texture cache has returned the picture, so a node from here starts
// with a texture; with no director there is no cache to ask, and the result is null as well.
Ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& pictureFile, int capacity)
{
    Director* director = Engine::get().director();
    Ptr<Texture> texture = director ? director->textureCache().addImage(pictureFile) : nullptr;
    if (!texture) {
        return nullptr;
    }
    Ptr<SpriteBatchNode> node = createNode<SpriteBatchNode>();
    node->texture_ = std::move(texture);
    node->pictureName_ = pictureFile;
    node->capacity_ = capacity;
    return node;
}

} // namespace engine
