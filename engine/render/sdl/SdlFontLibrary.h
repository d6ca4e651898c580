// SdlFontLibrary: finds and opens the fonts that text is rasterised with, and keeps them open.
//
// A style's font file is found through the path resolver. A system font name is never looked up
// on the machine: it names a list of bundled faces (defineSystemFont), one per script, and each
// text is drawn with the first face of the list that has all of its characters. A name with no
// list, or a file that does not open, draws with the bundled "Fallback.ttf". A bold style on a face
// that is bold already draws the face as it is. Fonts are cached by
// (file, pixel size, bold) and closed with the library. Frame thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

    // Text in the system font `name` is drawn with these asset files, tried in order.
    void defineSystemFont(const std::string& name, std::vector<std::string> faceFiles);

    // The font that draws `text` in the style at a pixel size, with its bold flag set; null
    // (reported once) when not even the fallback opens.
    TTF_Font* font(const TextStyle& style, const std::string& text, int pixelSize);
    // The characters of `text` (UTF-8) that the font chosen for it has no glyph for, in order.
    std::vector<std::uint32_t> missingCharacters(const TextStyle& style, const std::string& text);

private:
    std::string resolve(const std::string& file) const;
    std::vector<std::string> candidateFiles(const TextStyle& style) const;
    TTF_Font* open(const std::string& path, int pixelSize, bool bold);
    void reportOnce(const std::string& what);

    PathResolver resolver_;
    std::map<std::string, std::vector<std::string>> systemFonts_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_; // null: the file does not open
    std::set<std::string> reported_;
};

} // namespace engine
