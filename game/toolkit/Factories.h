// The sprite and label factories every screen builds with, the hit test its buttons use, and a
// small string helper.
//
// Every factory makes the node, places it (by its centre) and attaches it to the parent before it
// returns; the parent owns it, the returned pointer only looks at it. A picture that cannot be
// loaded gives an empty sprite (the engine has logged the file's name), so a screen still builds.
// Frame thread only.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Label.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

// The picture at `position`, plain add; the trailing int is not used.
engine::Sprite* createSprite(engine::Node* parent, const char* picture, engine::Vec2 position, int unused);
// The picture at (x, y), plain add; a trailing 0 sets the local z-order to 0 once more.
engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, int zeroZ);
// As above, scaled uniformly by `scale` first.
engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, float scale, int zeroZ);
// As above, then scaled by `scaleX` and `scaleY`.
engine::Sprite* createSprite(engine::Node* parent, const char* picture, float x, float y, float scaleX, float scaleY,
                             int zeroZ);
// The picture at `position`, added with the z-order and tag given.
engine::Sprite* createSprite(const char* picture, engine::Vec2 position, engine::Node* parent, int z, int tag);
// A named frame of the sprite-frame cache, added with the z-order and tag given.
engine::Sprite* createSpriteFromCache(const char* frameName, engine::Vec2 position, engine::Node* parent, int z,
                                      int tag);

// A label in a fixed box with shrink-to-fit (no box for (0, 0)). The languages below 10 use the
// system font "Arial Rounded MT Bold"; the default language (10) uses `fontFile`. Left and top
// aligned.
engine::Label* createLabel(engine::Node* parent, const std::string& text, const std::string& fontFile, int fontSize,
                           engine::Vec2 position, engine::Vec2 dimensions);
// A label without a box: "DroidSerif-Bold.ttf" at `fontSize` for the default language, the system
// font at `fontSize` - 5 for the others. Left and top aligned.
engine::Label* createLabel(const char* text, engine::Vec2 position, engine::Node* parent, int fontSize);

// Whether `point`, given in the space of `space`, lies in the node's bounding box (edges included).
// The point is taken into the node's parent space, so nesting and scaled parents do not matter.
bool isTapped(engine::Node* node, engine::Node* space, engine::Vec2 point);

// Appends `tail` to `head` (which has room for it) and returns `head`.
char* getConcatString(char* head, const char* tail);
