// Label: style setters, lazy rendering and drawing.
#include "engine/core/Label.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

// Keeps a text and its style, and renders them only on demand. A setter drops the texture and
// marks the content dirty; the next getContentSize calls refreshContent, which renders and stores
// texture, font size and content size together. Drawing and the font size query both go through
// getContentSize first, so they see the current rendering.
Label::Label()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       Size box, HAlign hAlign, VAlign vAlign)
{
    TextStyle style;
    style.systemFont = fontName;
    style.fontSize = fontSize;
    style.box = box;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    Ptr<Label> label = createNode<Label>();
    label->text_ = text;
    label->setStyle(style);
    return label;
}

Ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                                HAlign hAlign, VAlign vAlign)
{
    Ptr<Label> label = createWithSystemFont(text, "", fontSize, box, hAlign, vAlign);
    // A copy, since getStyle gives read-only access; setStyle puts it back with the font file
    // added.
    TextStyle style = label->getStyle();
    style.fontFile = fontFile;
    label->setStyle(style);
    return label;
}

void Label::setString(const std::string& text)
{
    // The same text again costs nothing, so it may be set every frame. The style setters make no
    // such comparison and discard the rendering on each call.
    if (text != text_) {
        text_ = text;
        styleChanged();
    }
}

void Label::setStyle(const TextStyle& style)
{
    style_ = style;
    styleChanged();
}

void Label::styleChanged()
{
    texture_.reset();
    markContentDirty();
    markChanged();
}

void Label::enableOutline(Color4B color, float width)
{
    style_.outlineColor = color;
    style_.outlineWidth = width;
    styleChanged();
}

void Label::enableShadow(Color4B color, Vec2 offset, float blur)
{
    style_.shadow = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    style_.shadowBlur = blur;
    styleChanged();
}

float Label::getRenderedFontSize() const
{
    // Called for its effect: it renders if the content is dirty, and so brings renderedFontSize_
    // up to date.
    getContentSize();
    return renderedFontSize_;
}

void Label::refreshContent()
{
    // getContentSize has already cleared the dirty flag, so without graphics the empty result
    // stays until something marks the content dirty again.
    Graphics* graphics = Engine::get().graphics();
    if (!graphics) {
        texture_.reset();
        renderedFontSize_ = 0;
        setContentSize(Size());
        return;
    }
    TextImage image = graphics->renderText(text_, style_);
    texture_ = image.texture;
    renderedFontSize_ = image.fontSizeUsed;
    setContentSize(image.size);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToPixels)
{
    // Must come before the texture test: after a style change texture_ is null until this call
    // renders the text anew.
    Size size = getContentSize();
    if (!texture_) {
        return;
    }
    Color3B tint = getColor();
    // The source is the whole texture in its own pixels, the target the content size in node
    // units. The alpha includes the fading of the node's ancestors.
    renderer.drawTexture(*texture_, Rect(Vec2(), texture_->pixelSize()), nodeToPixels, size,
                         Color4B{tint.r, tint.g, tint.b, getDisplayedOpacity()});
}

} // namespace engine
