// TextStyle: everything that decides how a label's text is rasterised.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontFile;   // a font file from the asset paths ("Font.otf"); used when systemFont is empty
    std::string systemFont; // a system font name, drawn with the bundled faces defined for it
    float fontSize = 12.0f;
    Color4B textColor{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f; // 0: no outline
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset;         // design units, y up
    float shadowBlur = 0.0f;
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    Size box;                  // (0, 0): no fixed box, the text takes its natural size
    bool shrinkToFit = false;  // with a box: reduce the font size until the text fits

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
