// Sprite: picture sources and drawing.
#include "engine/core/Sprite.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

// Turns a picture file, a cached frame name, a texture or a texel rectangle into a SpriteFrame and
// stores it through setSpriteFrame(), which also sets the content size. The file and name routes
// need an installed director, since they go through its caches; the texture routes do not. draw()
// later hands the stored frame to the renderer with the node's current size, colour and displayed
// opacity.
Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ptr<Sprite> Sprite::create()
{
    return createNode<Sprite>();
}

Ptr<Sprite> Sprite::create(const std::string& pictureFile)
{
    Ptr<Sprite> sprite = create();
    return sprite->setPicture(pictureFile) ? sprite : nullptr;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFrame& frame)
{
    if (!frame.valid()) {
        log("Sprite: the sprite frame %s has no texture", frame.name.c_str());
        return nullptr;
    }
    Ptr<Sprite> sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    Director* director = Engine::get().director();
    const SpriteFrame* frame = director ? director->spriteFrameCache().getFrame(frameName) : nullptr;
    if (!frame) {
        log("Sprite: no sprite frame named %s", frameName.c_str());
        return nullptr;
    }
    // The cache's frame is copied into the sprite, so removing it from the cache later does not
    // change what this sprite shows.
    return createWithSpriteFrame(*frame);
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture)
{
    return createWithSpriteFrame(SpriteFrame::whole(texture));
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture, const Rect& rect)
{
    SpriteFrame frame = SpriteFrame::whole(texture);
    // Only the rectangle is replaced: the name stays the texture's, and a null texture is still
    // refused below.
    frame.rect = rect;
    return createWithSpriteFrame(frame);
}

bool Sprite::setPicture(const std::string& pictureFile)
{
    Director* director = Engine::get().director();
    if (!director) {
        log("Cannot load picture %s: no director is installed", pictureFile.c_str());
        return false;
    }
    Ptr<Texture> texture = director->textureCache().addImage(pictureFile);
    if (!texture) {
        return false;
    }
    SpriteFrame frame = SpriteFrame::whole(texture);
    // Replaces the texture's own name, so that pictureName() returns the name the caller asked
    // for.
    frame.name = pictureFile;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const Ptr<Texture>& texture)
{
    // A null texture empties the sprite here, whereas createWithTexture() returns null for it.
    setSpriteFrame(SpriteFrame::whole(texture));
}

void Sprite::setSpriteFrame(const SpriteFrame& frame)
{
    frame_ = frame;
    // Overwrites a content size set earlier, so a custom size has to be set after the frame.
    setContentSize(frame.texture ? frame.rect.size : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToPixels)
{
    if (!frame_.texture) {
        return;
    }
    Color3B tint = getColor();
    renderer.drawTexture(*frame_.texture, frame_.rect, nodeToPixels, getContentSize(),
                         Color4B{tint.r, tint.g, tint.b, getDisplayedOpacity()});
}

} // namespace engine
