// Sprite: a node that shows a picture (a sprite frame: texture and rectangle), tinted and faded.
//
// Use: Sprite::create("Coin.png") loads through the director's texture cache and returns null
// (with one log line naming the file) when the picture cannot be loaded. The content size is the
// frame's size; swapping the picture updates it. Anchor at the centre. Frame thread only.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // An empty sprite (content size 0, draws nothing).
    static Ptr<Sprite> create();
    static Ptr<Sprite> create(const std::string& pictureFile);
    static Ptr<Sprite> createWithSpriteFrame(const SpriteFrame& frame);
    // A frame of the sprite-frame cache; null with a log line when the name is unknown.
    static Ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture, const Rect& rect);

    const char* typeName() const override { return "Sprite"; }

    // Swapping the picture; each updates the content size. setPicture returns false (and keeps
    // the current picture) when the file cannot be loaded.
    bool setPicture(const std::string& pictureFile);
    void setTexture(const Ptr<Texture>& texture);
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    Texture* getTexture() const { return frame_.texture.get(); }
    const Rect& getTextureRect() const { return frame_.rect; }
    // The picture file or frame name the sprite shows ("" for a bare texture or empty sprite).
    const std::string& pictureName() const { return frame_.name; }

    void draw(Renderer& renderer, const AffineTransform& nodeToPixels) override;

private:
    SpriteFrame frame_;
};

} // namespace engine
