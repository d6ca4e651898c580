// SdlFontLibrary: font look-up (asset paths, fontconfig, bundled fallback) and the open-font cache.
#include "engine/render/sdl/SdlFontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {

SdlFontLibrary::SdlFontLibrary(PathResolver resolver) : resolver_(std::move(resolver))
{
    if (TTF_Init() != 0) {
        log("Cannot start the font renderer: %s", TTF_GetError());
    }
}

SdlFontLibrary::~SdlFontLibrary()
{
    for (auto& entry : fonts_) {
        if (entry.second) {
            TTF_CloseFont(entry.second);
        }
    }
    TTF_Quit();
}

TTF_Font* SdlFontLibrary::font(const TextStyle& style, int pixelSize)
{
    std::string path = stylePath(style);
    TTF_Font* result = path.empty() ? nullptr : open(path, pixelSize, style.bold);
    if (result) {
        return result;
    }
    const std::string& asked = style.systemFont.empty() ? style.fontFile : style.systemFont;
    if (!asked.empty()) {
        reportOnce("Cannot open font \"" + asked + "\", using " + fallbackFile);
    }
    std::string fallback = resolve(fallbackFile);
    result = fallback.empty() ? nullptr : open(fallback, pixelSize, style.bold);
    if (!result) {
        reportOnce(std::string("Cannot open the fallback font ") + fallbackFile);
    }
    return result;
}

std::string SdlFontLibrary::systemFontPath(const std::string& name)
{
    if (!FcInit()) {
        return {};
    }
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) {
        return {};
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

std::string SdlFontLibrary::resolve(const std::string& file) const
{
    return resolver_ ? resolver_(file) : file;
}

std::string SdlFontLibrary::stylePath(const TextStyle& style)
{
    if (style.systemFont.empty()) {
        return style.fontFile.empty() ? std::string() : resolve(style.fontFile);
    }
    auto found = systemPaths_.find(style.systemFont);
    if (found == systemPaths_.end()) {
        found = systemPaths_.emplace(style.systemFont, systemFontPath(style.systemFont)).first;
    }
    return found->second;
}

TTF_Font* SdlFontLibrary::open(const std::string& path, int pixelSize, bool bold)
{
    auto key = std::make_tuple(path, pixelSize, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font) {
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    fonts_.emplace(key, font);
    return font;
}

void SdlFontLibrary::reportOnce(const std::string& what)
{
    if (reported_.insert(what).second) {
        log("%s", what.c_str());
    }
}

} // namespace engine
