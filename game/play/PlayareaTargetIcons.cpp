// Laying out the target icons.
#include "game/play/PlayareaTargetIcons.h"

#include <algorithm>
#include <cstdio>

#include "game/toolkit/Factories.h"

// Builds the row of target icons: the full length of the target list picks size and step here, and
// addTargetIcons places a picture at every step and has fitToSquare scale it.
TargetIconLayout targetIconLayout(std::size_t count)
{
    switch (count) {
    case 3: return {65, 115};
    case 4: return {55, 83};
    case 5: return {55, 63};
    case 6: return {45, 50};
    case 7: return {38, 42};
    default: return {};
    }
}

std::size_t addTargetIcons(engine::Node* panel, std::span<const int> target, std::span<engine::Sprite*> icons)
{
    TargetIconLayout layout = targetIconLayout(target.size());
    std::size_t count = std::min(target.size(), icons.size());
    for (std::size_t i = 0; i < count; ++i) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "Animal_%d.png", target[i]);
        // Three targets stand at x 352, 467 and 582; seven, at a step of 42, end at 604.
        engine::Vec2 position(352 + static_cast<float>(i) * layout.step, 997);
        icons[i] = createSprite(picture, position, panel, 0, target[i]);
        fitToSquare(icons[i], layout.size);
    }
    return count;
}

void fitToSquare(engine::Node* node, float size)
{
    engine::Size content = node->getContentSize();
    float side = std::max(content.width, content.height);
    if (side > 0) {
        // One factor for both axes keeps the proportions: 130 by 100 at size 65 gives 0.5.
        node->setScale(size / side);
    }
}
