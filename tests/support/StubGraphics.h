// StubGraphics: a Graphics service without any backend, for tests. Pictures are textures of a
// fixed size (or a size set per file); files marked missing fail to load like a real backend's;
// text is measured by a simple fixed-advance rule so label sizes are predictable.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/Graphics.h"

namespace test {

class StubGraphics : public engine::Graphics {
public:
    // Size of pictures that have no size of their own.
    engine::Size defaultPictureSize{100, 100};
    // Each character is fontSize * advance wide; each line fontSize * lineHeight high.
    float advance = 0.5f;
    float lineHeight = 1.25f;

    void setPictureSize(const std::string& file, engine::Size size) { sizes_[file] = size; }
    void setMissing(const std::string& file) { missing_.insert(file); }
    int loadCount(const std::string& file) const;
    int renderTextCount() const { return renderTextCalls_; }

    engine::Ptr<engine::Texture> loadTexture(const std::string& file) override;
    engine::Ptr<engine::Texture> createTexture(const engine::Image& image, const std::string& name) override;
    engine::TextImage renderText(const std::string& text, const engine::TextStyle& style) override;

    // The natural size of a text at a font size, by the rule above.
    engine::Size measure(const std::string& text, float fontSize) const;

private:
    std::map<std::string, engine::Size> sizes_;
    std::set<std::string> missing_;
    std::map<std::string, int> loads_;
    int renderTextCalls_ = 0;
};

} // namespace test
