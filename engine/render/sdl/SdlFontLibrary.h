// SdlFontLibrary: finds and opens the fonts that text is rasterised with, and keeps them open.
//
// A style's font file is found through the path resolver; a system font name through
// fontconfig (a name that matches nothing gives fontconfig's default). When neither opens, the
// bundled "Fallback.ttf" from the assets is used. Fonts are cached by (file, pixel size, bold) and
// closed with the library. Frame thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/render/Graphics.h"
#include "engine/render/TextStyle.h"

namespace engine {

class SdlFontLibrary {
public:
    static constexpr const char* fallbackFile = "Fallback.ttf";

    explicit SdlFontLibrary(PathResolver resolver);
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The style's font at a pixel size, with its bold flag set; null (reported once) when not even
    // the fallback opens.
    TTF_Font* font(const TextStyle& style, int pixelSize);
    // The file fontconfig picks for a font name; "" when it has none.
    static std::string systemFontPath(const std::string& name);

private:
    std::string resolve(const std::string& file) const;
    std::string stylePath(const TextStyle& style);
    TTF_Font* open(const std::string& path, int pixelSize, bool bold);
    void reportOnce(const std::string& what);

    PathResolver resolver_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_; // null: the file does not open
    std::map<std::string, std::string> systemPaths_;
    std::set<std::string> reported_;
};

} // namespace engine
