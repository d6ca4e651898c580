// The target icons of the play screen: their size and spacing by the number of animals to find,
// and how they are laid out on the target panel.
#pragma once

#include <cstddef>
#include <span>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

struct TargetIconLayout
{
    float size = 50;
    float step = 50;
};

// Icon size and step for a target of `count` animals (3 to 7 have their own; others 50 and 50).
TargetIconLayout targetIconLayout(std::size_t count);

// One icon per target entry, in list order, from (352, 997) to the right, tagged with its kind and
// fitted to the layout's size. At most icons.size() are built (a longer list keeps its extra
// entries for the target check but shows no icon for them); returns how many were built.
std::size_t addTargetIcons(engine::Node* panel, std::span<const int> target, std::span<engine::Sprite*> icons);

// Scales a picture so that its larger side is `size`. An empty sprite (no picture) has no side to
// measure and keeps its scale rather than becoming infinitely large.
void fitToSquare(engine::Node* node, float size);
