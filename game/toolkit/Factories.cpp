// The sprite and label factories, the hit test and the string helper.
#include "game/toolkit/Factories.h"

#include <cstring>

#include "game/app/GameState.h"
#include "game/toolkit/LabelFonts.h"

namespace {

// Creates sprites and labels, positions them and adds them to a parent. The file-based sprite
// overloads go through placeSprite and differ in what they pass to it or set afterwards, such as
// scale. Both label overloads read the shared CurrentLanguage at creation, so it has to be set
// before a screen is built. The hit test and the string helper stand apart from this.
constexpr const char* ShortLabelFont = "DroidSerif-Bold.ttf";
// The first language number that uses a bundled font file: 9 gets the system font, 10 and above
// the file.
constexpr int DefaultLanguage = 10;
constexpr int SystemFontShrink = 5;

// The picture, or an empty sprite when it cannot be loaded (the engine has logged the file).
engine::Ptr<engine::Sprite> loadSprite(const char* picture)
{
    engine::Ptr<engine::Sprite> sprite = engine::Sprite::create(picture);
    // Falling back here lets placeSprite use the result without a null check.
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* placeSprite(engine::Node* parent, const char* picture, engine::Vec2 position, int z, int tag)
{
    engine::Ptr<engine::Sprite> sprite = loadSprite(picture);
    sprite->setPosition(position);
    return parent->addChild(sprite, z, tag);
}

void zeroZOrder(engine::Sprite* sprite, int zeroZ)
{
    if (zeroZ == 0) {
        sprite->setLocalZOrder(0);
    }
}

} // namespace

engine::Sprite* createSprite(engine::Node* parent, const char* picture, engine::Vec2 position, int)
{
    return placeSprite(parent, picture, position, 0, -1);
}

engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, int zeroZ)
{
    engine::Sprite* sprite = placeSprite(parent, picture, engine::Vec2(x, y), 0, -1);
    zeroZOrder(sprite, zeroZ);
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, float scale, int zeroZ)
{
    engine::Sprite* sprite = placeSprite(parent, picture, engine::Vec2(x, y), 0, -1);
    sprite->setScale(scale);
    zeroZOrder(sprite, zeroZ);
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, float scaleX, float scaleY,
                             int zeroZ)
{
    engine::Sprite* sprite = placeSprite(parent, picture, engine::Vec2(x, y), 0, -1);
    zeroZOrder(sprite, zeroZ);
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

engine::Sprite* createSprite(const char* picture, engine::Vec2 position, engine::Node* parent, int z, int tag)
{
    return placeSprite(parent, picture, position, z, tag);
}

engine::Sprite* createSpriteFromCache(const char* frameName, engine::Vec2 position, engine::Node* parent, int z,
                                      int tag)
{
    engine::Ptr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    // A missing frame name ends in the same empty sprite as a picture that fails to load.
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    sprite->setPosition(position);
    return parent->addChild(sprite, z, tag);
}

engine::Label* createLabel(engine::Node* parent, const std::string& text, const std::string& fontFile, int fontSize,
                           engine::Vec2 position, engine::Vec2 dimensions)
{
    engine::Ptr<engine::Label> label = CurrentLanguage < DefaultLanguage
                                           ? engine::Label::createWithSystemFont(text, LabelSystemFont, fontSize)
                                           : engine::Label::createWithTTF(text, fontFile, fontSize);
    label->setPosition(position);
    parent->addChild(label);
    // Only a size of exactly (0, 0) means no box; a size with one zero side is still set.
    if (dimensions != engine::Vec2(0, 0)) {
        label->setDimensions(dimensions.x, dimensions.y);
    }
    label->setOverflowShrink(true);
    return label.get();
}

engine::Label* createLabel(const char* text, engine::Vec2 position, engine::Node* parent, int fontSize)
{
    // Here the system font is made 5 smaller, so 40 becomes 35; the overload with a font file
    // keeps the size for both fonts.
    engine::Ptr<engine::Label> label =
        CurrentLanguage >= DefaultLanguage
            ? engine::Label::createWithTTF(text, ShortLabelFont, fontSize)
            : engine::Label::createWithSystemFont(text, LabelSystemFont, fontSize - SystemFontShrink);
    parent->addChild(label);
    label->setPosition(position);
    return label.get();
}

bool isTapped(engine::Node* node, engine::Node* space, engine::Vec2 point)
{
    // The bounding box is in the coordinates of the node's parent, so the point goes through world
    // space into that space. With an unscaled, unrotated parent whose origin is at world (100,
    // 200), the world point (150, 260) becomes (50, 60).
    engine::Vec2 world = space->convertToWorldSpace(point);
    engine::Node* parent = node->getParent();
    engine::Vec2 inParent = parent ? parent->convertToNodeSpace(world) : world;
    return node->getBoundingBox().containsPoint(inParent);
}

char* getConcatString(char* head, const char* tail)
{
    // strcat writes over head's terminator, so head must already be a terminated string with room
    // for both texts plus one byte: "ab" and "cd" need 5. No new string is made.
    return std::strcat(head, tail);
}
