// Label: a node that shows a text, rasterised by the Graphics service in a given TextStyle.
//
// Use: Label::createWithSystemFont or Label::createWithTTF, then the setters. The text is
// rendered lazily (when its size is read or it is drawn) and kept until the text or the style
// changes. The content size is the rendered size; with no graphics service installed it is 0 and
// nothing is drawn. Anchor at the centre. Frame thread only.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

class Label : public Node {
public:
    Label();
    // A system font name, resolved by the backend (with a bundled fallback font).
    static Ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                           float fontSize, Size box = Size(),
                                           HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    // A TrueType or OpenType font file from the asset paths.
    static Ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    Size box = Size(), HAlign hAlign = HAlign::Left,
                                    VAlign vAlign = VAlign::Top);

    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);

    void setTextColor(Color4B color) { style_.textColor = color; styleChanged(); }
    void enableOutline(Color4B color, float width);
    void enableShadow(Color4B color, Vec2 offset, float blur = 0.0f);
    void setBold(bool bold) { style_.bold = bold; styleChanged(); }
    void setHorizontalAlignment(HAlign align) { style_.hAlign = align; styleChanged(); }
    void setVerticalAlignment(VAlign align) { style_.vAlign = align; styleChanged(); }
    // A fixed box for the text ((0, 0): the text's natural size).
    void setDimensions(float width, float height) { style_.box = Size(width, height); styleChanged(); }
    // With a box: the font size is reduced until the text fits.
    void setOverflowShrink(bool shrink) { style_.shrinkToFit = shrink; styleChanged(); }
    void setFontSize(float size) { style_.fontSize = size; styleChanged(); }
    // The font size the last rendering used (smaller than the style's after shrinking).
    float getRenderedFontSize() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToPixels) override;

protected:
    void refreshContent() override;

private:
    void styleChanged();

    std::string text_;
    TextStyle style_;
    Ptr<Texture> texture_;
    float renderedFontSize_ = 0.0f;
};

} // namespace engine
