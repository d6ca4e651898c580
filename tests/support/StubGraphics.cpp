// StubGraphics: textures of known sizes and measured text, without pixels.
#include "StubGraphics.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace test {

int StubGraphics::loadCount(const std::string& file) const
{
    // A lookup with find leaves the map unchanged, and a file never asked for counts as 0.
    auto found = loads_.find(file);
    return found == loads_.end() ? 0 : found->second;
}

engine::Ptr<engine::Texture> StubGraphics::loadTexture(const std::string& file)
{
    // Counted before the missing check, so failed loads show in loadCount() too.
    ++loads_[file];
    if (missing_.count(file) > 0) {
        engine::log("Cannot load picture %s", file.c_str());
        return nullptr;
    }
    auto sized = sizes_.find(file);
    // Nothing is cached: each call makes a new texture, even for the same file.
    return engine::make<engine::Texture>(file, sized == sizes_.end() ? defaultPictureSize : sized->second);
}

engine::Ptr<engine::Texture> StubGraphics::createTexture(const engine::Image& image, const std::string& name)
{
    return engine::make<engine::Texture>(name, engine::Size(static_cast<float>(image.width),
                                                            static_cast<float>(image.height)));
}

engine::Size StubGraphics::measure(const std::string& text, float fontSize) const
{
    // Lines start at 1, so empty text is one line high and has no width. Length is counted in
    // bytes, so a non-ASCII UTF-8 character counts more than once. With the default factors,
    // "ab\nabcd" at size 20 measures 40 by 50.
    std::size_t lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * fontSize * advance, static_cast<float>(lines) * fontSize * lineHeight};
}

engine::TextImage StubGraphics::renderText(const std::string& text, const engine::TextStyle& style)
{
    ++renderTextCalls_;
    engine::TextImage image;
    image.fontSizeUsed = style.fontSize;
    // Empty text still counts as a call but gets no texture.
    if (text.empty()) {
        return image;
    }
    // A box needs both sides above zero; otherwise the text keeps its natural size and never
    // shrinks.
    bool boxed = style.box.width > 0 && style.box.height > 0;
    auto fits = [&](float size) {
        engine::Size natural = measure(text, size);
        return natural.width <= style.box.width && natural.height <= style.box.height;
    };
    // Shrinks in whole steps: "abcd" at size 20 is 40 wide, so a 30 by 30 box brings it down to
    // 15.
    while (boxed && style.shrinkToFit && image.fontSizeUsed > 1 && !fits(image.fontSizeUsed)) {
        image.fontSizeUsed -= 1;
    }
    image.size = boxed ? style.box : measure(text, image.fontSizeUsed);
    image.texture = engine::make<engine::Texture>("text:" + text, image.size);
    return image;
}

} // namespace test
