// SdlFontLibrary: font look-up (asset files, bundled system font faces, fallback) and the cache.
#include "engine/render/sdl/SdlFontLibrary.h"

#include "engine/core/Log.h"
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// The code points of a UTF-8 text; a byte that starts no valid character counts as U+FFFD.
std::vector<std::uint32_t> codePoints(const std::string& text)
{
    std::vector<std::uint32_t> codes;
    for (std::size_t at = 0; at < text.size();) {
        std::optional<Utf8Character> character = decodeUtf8(text, at);
        codes.push_back(character ? character->code : 0xFFFD);
        // A bad byte advances by one, so the loop keeps moving and the next byte gets its own try.
        at += character ? static_cast<std::size_t>(character->length) : 1;
    }
    return codes;
}

// Line breaks and spaces are laid out, not drawn as glyphs.
bool needsGlyph(std::uint32_t code)
{
    return code != '\n' && code != '\r' && code != '\t';
}

// Keeps text order and repeats. Empty text gives an empty list, so the first face that opens is
// accepted for it.
std::vector<std::uint32_t> missingIn(TTF_Font* font, const std::vector<std::uint32_t>& codes)
{
    std::vector<std::uint32_t> missing;
    for (std::uint32_t code : codes) {
        if (needsGlyph(code) && !TTF_GlyphIsProvided32(font, code)) {
            missing.push_back(code);
        }
    }
    return missing;
}

// Judges by the style name stored in the font file, case-sensitively; "SemiBold" counts as bold,
// and a face without a style name does not.
bool isBoldFace(TTF_Font* font)
{
    const char* style = TTF_FontFaceStyleName(font);
    std::string name = style ? style : "";
    return name.find("Bold") != std::string::npos || name.find("Black") != std::string::npos ||
           name.find("Heavy") != std::string::npos;
}

} // namespace

SdlFontLibrary::SdlFontLibrary(PathResolver resolver) : resolver_(std::move(resolver))
{
    if (TTF_Init() != 0) {
        log("Cannot start the font renderer: %s", TTF_GetError());
    }
}

SdlFontLibrary::~SdlFontLibrary()
{
    // Fonts must be closed before TTF_Quit shuts down the library they depend on. Null entries
    // record files that did not open.
    for (auto& entry : fonts_) {
        if (entry.second) {
            TTF_CloseFont(entry.second);
        }
    }
    TTF_Quit();
}

void SdlFontLibrary::defineSystemFont(const std::string& name, std::vector<std::string> faceFiles)
{
    // Replaces any earlier list for the name. Fonts already open stay cached, since the cache is
    // keyed by path and not by system font name.
    systemFonts_[name] = std::move(faceFiles);
}

TTF_Font* SdlFontLibrary::font(const TextStyle& style, const std::string& text, int pixelSize)
{
    std::vector<std::uint32_t> codes = codePoints(text);
    TTF_Font* first = nullptr;
    for (const std::string& file : candidateFiles(style)) {
        std::string path = resolve(file);
        TTF_Font* candidate = path.empty() ? nullptr : open(path, pixelSize, style.bold);
        if (!candidate) {
            reportOnce("Cannot open font \"" + file + "\", using " + fallbackFile);
            continue;
        }
        if (missingIn(candidate, codes).empty()) {
            return candidate;
        }
        // Remembers the earliest face that opened. If no face covers the whole text, that one
        // draws it, and missingCharacters reports what it lacks.
        first = first ? first : candidate;
    }
    if (first) {
        return first;
    }
    // Reached when the style names no files or none of them opened. The fallback is returned
    // without checking that it covers the text.
    std::string fallback = resolve(fallbackFile);
    TTF_Font* result = fallback.empty() ? nullptr : open(fallback, pixelSize, style.bold);
    if (!result) {
        reportOnce(std::string("Cannot open the fallback font ") + fallbackFile);
    }
    return result;
}

std::vector<std::uint32_t> SdlFontLibrary::missingCharacters(const TextStyle& style, const std::string& text)
{
    // Which glyphs a face has does not depend on size, so one fixed size serves every query and
    // adds at most one cached entry per face and bold flag.
    constexpr int measureSize = 16;
    std::vector<std::uint32_t> codes = codePoints(text);
    TTF_Font* chosen = font(style, text, measureSize);
    return chosen ? missingIn(chosen, codes) : codes;
}

std::string SdlFontLibrary::resolve(const std::string& file) const
{
    // Without a resolver the file name itself is used as the path.
    return resolver_ ? resolver_(file) : file;
}

std::vector<std::string> SdlFontLibrary::candidateFiles(const TextStyle& style) const
{
    if (style.systemFont.empty()) {
        return style.fontFile.empty() ? std::vector<std::string>{} : std::vector<std::string>{style.fontFile};
    }
    auto found = systemFonts_.find(style.systemFont);
    // An unknown system font gives an empty list, which sends font() straight to the fallback.
    return found == systemFonts_.end() ? std::vector<std::string>{} : found->second;
}

TTF_Font* SdlFontLibrary::open(const std::string& path, int pixelSize, bool bold)
{
    // Bold is part of the key because the style is set on the font handle itself: regular and bold
    // text sharing one handle would change each other's look.
    auto key = std::make_tuple(path, pixelSize, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font) {
        // A face that is bold already is drawn as it is: emboldening it again thickens the
        // strokes into each other and blurs the letters.
        TTF_SetFontStyle(font, bold && !isBoldFace(font) ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    // A failed open is stored as null too, so the file is not tried again for the same key. The
    // library owns the handles; callers must not close them.
    fonts_.emplace(key, font);
    return font;
}

void SdlFontLibrary::reportOnce(const std::string& what)
{
    // insert reports true only for a message not seen before, so a font requested repeatedly does
    // not flood the log.
    if (reported_.insert(what).second) {
        log("%s", what.c_str());
    }
}

} // namespace engine
