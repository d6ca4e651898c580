// SdlTextRenderer: lays out and rasterises a text in a TextStyle into an RGBA picture.
//
// Lines break at '\n' and, inside a box of fixed width, between words; centred and right-aligned
// lines are placed by their visible characters (blanks at their ends are dropped). The text is drawn shadow
// first, then outline, then fill; aligned inside the box; with shrink-to-fit the font size is
// reduced until the text fits the box. Sizes in the style are design units; the picture is
// rasterised at design size times the pixel scale, and the reported size stays in design units.
// Frame thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"
#include "engine/render/sdl/SdlFontLibrary.h"

namespace engine {

struct RenderedText {
    Image image;        // empty for empty text or when no font opens
    Size size;          // design units
    float fontSize = 0; // design units, after shrinking
};

class SdlTextRenderer {
public:
    explicit SdlTextRenderer(PathResolver resolver) : fonts_(std::move(resolver)) {}

    void setPixelScale(float scale) { scale_ = scale > 0 ? scale : 1.0f; }
    float pixelScale() const { return scale_; }

    RenderedText render(const std::string& text, const TextStyle& style);
    SdlFontLibrary& fonts() { return fonts_; }

private:
    // The text broken into lines at one font size, in pixels.
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths; // with the outline on both sides
        int width = 0;
        int height = 0;
        int lineSkip = 0;
    };
    // Pixel measures of the style at the renderer's scale.
    struct Metrics {
        int boxWidth = 0;  // 0: no limit
        int boxHeight = 0; // 0: no limit
        int outline = 0;
        int shadowX = 0;   // y down
        int shadowY = 0;
        bool trimLineEnds = false; // centred or right-aligned: lines align on their visible characters
    };

    Metrics metrics(const TextStyle& style) const;
    Layout layout(TTF_Font* font, const std::string& text, const Metrics& m) const;
    static bool fits(const Layout& layout, const Metrics& m);
    int shrunkSize(const std::string& text, const TextStyle& style, const Metrics& m, int pixelSize);
    Image compose(TTF_Font* font, const Layout& layout, const TextStyle& style, const Metrics& m) const;
    void drawLines(Image& target, TTF_Font* font, const Layout& layout, const std::vector<Vec2>& origins,
                   Color4B color, int dx, int dy) const;

    SdlFontLibrary fonts_;
    float scale_ = 1.0f;
};

} // namespace engine
