// SdlTextRenderer: line breaking, shrink-to-fit, alignment and layered drawing of text.
#include "engine/render/sdl/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/sdl/ImageBlend.h"
#include "engine/render/sdl/SdlImages.h"

namespace engine {
namespace {

int textWidth(TTF_Font* font, const std::string& text)
{
    int w = 0;
    if (!text.empty()) {
        TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    }
    return w;
}

// Halves round away from zero: 5 units at scale 1.5 are 7.5, which gives 8 pixels.
int toPixels(float designUnits, float scale)
{
    return static_cast<int>(std::lround(designUnits * scale));
}

// Splits a line between words so that each piece is at most maxWidth wide (a single word wider
// than that stays whole). maxWidth 0: no limit.
std::vector<std::string> wrapLine(TTF_Font* font, const std::string& line, int maxWidth, int extra)
{
    // A line that fits comes back untouched, with its blanks; a wrapped one is rebuilt from its
    // words with a single space between them.
    if (maxWidth <= 0 || textWidth(font, line) + extra <= maxWidth) {
        return {line};
    }
    std::vector<std::string> pieces;
    std::istringstream words(line);
    std::string word;
    std::string current;
    while (words >> word) {
        std::string candidate = current.empty() ? word : current + " " + word;
        // The outline counts against the limit: with maxWidth 100 and extra 4, a candidate 97 wide
        // breaks because 101 > 100. The test for an empty current keeps a too wide first word from
        // pushing an empty piece ahead of it.
        if (!current.empty() && textWidth(font, candidate) + extra > maxWidth) {
            pieces.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    // A too wide line of nothing but blanks has no words and yields one empty piece, so it still
    // takes up a line.
    pieces.push_back(current);
    return pieces;
}

std::string trimBlanks(const std::string& line)
{
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Room is negative when the line is wider than its area: at -10, centring gives -5 and spills on
// both sides, right alignment gives -10 and spills on the left.
int alignedOffset(int room, HAlign align)
{
    switch (align) {
    case HAlign::Left: return 0;
    case HAlign::Center: return room / 2;
    case HAlign::Right: return room;
    }
    return 0;
}

int alignedOffset(int room, VAlign align)
{
    switch (align) {
    case VAlign::Top: return 0;
    case VAlign::Center: return room / 2;
    case VAlign::Bottom: return room;
    }
    return 0;
}

} // namespace

RenderedText SdlTextRenderer::render(const std::string& text, const TextStyle& style)
{
    Metrics m = metrics(style);
    int pixelSize = std::max(1, toPixels(style.fontSize, scale_));
    if (style.shrinkToFit && (m.boxWidth > 0 || m.boxHeight > 0)) {
        pixelSize = shrunkSize(text, style, m, pixelSize);
    }
    RenderedText result;
    result.fontSize = pixelSize / scale_;
    result.size = style.box;
    // The search returns only a size, so the font is fetched again at the size finally chosen.
    TTF_Font* font = fonts_.font(style, text, pixelSize);
    if (!font || text.empty()) {
        return result;
    }
    Layout lines = layout(font, text, m);
    result.image = compose(font, lines, style, m);
    // A side fixed by the box is reported as the style gave it, not as the rounded-up pixels; a
    // free side is the picture's pixels divided by the scale.
    result.size = Size(style.box.width > 0 ? style.box.width : result.image.width / scale_,
                       style.box.height > 0 ? style.box.height : result.image.height / scale_);
    return result;
}

SdlTextRenderer::Metrics SdlTextRenderer::metrics(const TextStyle& style) const
{
    Metrics m;
    // Rounding up keeps the picture from being smaller than the box: 33 units at scale 1.5 are
    // 49.5, so 50 pixels.
    m.boxWidth = style.box.width > 0 ? static_cast<int>(std::ceil(style.box.width * scale_)) : 0;
    m.boxHeight = style.box.height > 0 ? static_cast<int>(std::ceil(style.box.height * scale_)) : 0;
    // A requested outline stays at least one pixel wide, even where a small scale would round it
    // to 0.
    m.outline = style.outlineWidth > 0 ? std::max(1, toPixels(style.outlineWidth, scale_)) : 0;
    m.trimLineEnds = style.hAlign != HAlign::Left;
    if (style.shadow) {
        m.shadowX = toPixels(style.shadowOffset.x, scale_);
        // The style's y points up and the picture's down, so an offset of -3 at scale 1 puts the
        // shadow 3 rows lower.
        m.shadowY = -toPixels(style.shadowOffset.y, scale_);
    }
    return m;
}

SdlTextRenderer::Layout SdlTextRenderer::layout(TTF_Font* font, const std::string& text, const Metrics& m) const
{
    Layout result;
    int extra = 2 * m.outline;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        for (std::string& line : wrapLine(font, paragraph, m.boxWidth, extra)) {
            if (m.trimLineEnds) {
                line = trimBlanks(line);
            }
            // Measured after trimming, so alignment uses the visible characters only.
            int width = textWidth(font, line) + extra;
            result.width = std::max(result.width, width);
            result.widths.push_back(width);
            result.lines.push_back(std::move(line));
        }
    }
    // getline reports no empty line after a final newline: "a\n" gives one line there, and this
    // adds the second.
    if (!text.empty() && text.back() == '\n') {
        result.lines.emplace_back();
        result.widths.push_back(0);
    }
    result.lineSkip = TTF_FontLineSkip(font);
    int count = static_cast<int>(result.lines.size());
    // Only the steps between lines use the line skip; the last line counts its font height. Three
    // lines with skip 20, height 18 and extra 2 make 2 * 20 + 18 + 2 = 60.
    result.height = count == 0 ? 0 : (count - 1) * result.lineSkip + TTF_FontHeight(font) + extra;
    return result;
}

bool SdlTextRenderer::fits(const Layout& layout, const Metrics& m)
{
    return (m.boxWidth == 0 || layout.width <= m.boxWidth) && (m.boxHeight == 0 || layout.height <= m.boxHeight);
}

// The largest pixel size up to the style's at which the text fits the box (1 when none does).
// Text grows with its size, so a binary search finds it in a few measurements.
int SdlTextRenderer::shrunkSize(const std::string& text, const TextStyle& style, const Metrics& m, int pixelSize)
{
    auto fitsAt = [&](int size) {
        TTF_Font* font = fonts_.font(style, text, size);
        // A font that does not open counts as fitting, which ends the search early; render then
        // returns without a picture.
        return !font || fits(layout(font, text, m), m);
    };
    if (fitsAt(pixelSize)) {
        return pixelSize;
    }
    int lo = 1;
    int hi = pixelSize - 1;
    int best = 1;
    // Sizes up to best are known to fit and those above hi are known not to. From 40 with 25 the
    // largest that fits, the search tries 20, 30, 25, 27 and 26, then returns 25.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fitsAt(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

Image SdlTextRenderer::compose(TTF_Font* font, const Layout& layout, const TextStyle& style, const Metrics& m) const
{
    Image image;
    image.width = std::max(1, m.boxWidth > 0 ? m.boxWidth : layout.width + std::abs(m.shadowX));
    image.height = std::max(1, m.boxHeight > 0 ? m.boxHeight : layout.height + std::abs(m.shadowY));
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);

    // Without a box the picture grows by the shadow's offset and the text moves away from it.
    int left = m.boxWidth > 0 ? 0 : std::max(0, -m.shadowX);
    // With a shadowY of -3 the text starts at row 3 and its shadow at row 0; a positive offset
    // needs only the extra height.
    int top = m.boxHeight > 0 ? 0 : std::max(0, -m.shadowY);
    int areaWidth = m.boxWidth > 0 ? m.boxWidth : layout.width;
    int areaHeight = m.boxHeight > 0 ? m.boxHeight : layout.height;
    int blockTop = top + alignedOffset(areaHeight - layout.height, style.vAlign);
    std::vector<Vec2> origins;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        origins.emplace_back(static_cast<float>(left + alignedOffset(areaWidth - layout.widths[i], style.hAlign)),
                             static_cast<float>(blockTop + static_cast<int>(i) * layout.lineSkip));
    }

    TTF_SetFontOutline(font, m.outline);
    if (style.shadow) {
        // Copied while the picture is still blank, this gives a transparent layer of the same
        // size. The shadow is drawn opaque and blurred there, and its alpha is applied once to the
        // finished layer, so overlapping lines do not add up.
        Image shadow = image;
        drawLines(shadow, font, layout, origins, {style.shadowColor.r, style.shadowColor.g, style.shadowColor.b, 255},
                  m.shadowX, m.shadowY);
        blurAlpha(shadow, toPixels(style.shadowBlur, scale_));
        blendOver(image, shadow, 0, 0, style.shadowColor.a);
    }
    if (m.outline > 0) {
        drawLines(image, font, layout, origins, style.outlineColor, 0, 0);
    }
    // The fill needs plain glyphs, and the font must also be left this way for later measuring,
    // because layout adds the outline to the text width itself.
    TTF_SetFontOutline(font, 0);
    // Outlined glyphs reach m.outline pixels further on each side, so the fill moves right and
    // down by that much to sit in their middle.
    drawLines(image, font, layout, origins, style.textColor, m.outline, m.outline);
    return image;
}

void SdlTextRenderer::drawLines(Image& target, TTF_Font* font, const Layout& layout, const std::vector<Vec2>& origins,
                                Color4B color, int dx, int dy) const
{
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // A skipped line still has its entry in origins, so the lines after it keep their places.
        if (layout.lines[i].empty()) {
            continue;
        }
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{color.r, color.g, color.b, 255}));
        if (!glyphs) {
            continue;
        }
        // The glyphs are rendered opaque and the colour's alpha goes in here, so it takes effect
        // only once.
        blendOver(target, imageFromSurface(glyphs.get()), static_cast<int>(origins[i].x) + dx,
                  static_cast<int>(origins[i].y) + dy, color.a);
    }
}

} // namespace engine
