// SdlGraphics: the Graphics service over an SDL_Renderer: pictures through SDL_image, text
// through SDL_ttf with bundled fonts, off-screen render targets.
//
// Use: made by a backend with the renderer it draws with (shared, so textures can tell whether it
// still exists) and the resolver that finds asset files. Textures it makes belong to that
// renderer. Frame thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlTextRenderer.h"

namespace engine {

class SdlGraphics : public Graphics {
public:
    SdlGraphics(std::shared_ptr<SDL_Renderer> renderer, PathResolver resolver);

    Ptr<Texture> loadTexture(const std::string& file) override;
    Ptr<Texture> createTexture(const Image& image, const std::string& name) override;
    TextImage renderText(const std::string& text, const TextStyle& style) override;
    Ptr<RenderTarget> createRenderTarget(int width, int height) override;
    void defineSystemFont(const std::string& name, std::vector<std::string> faceFiles) override;

    // The characters of `text` that the font the style draws it with has no glyph for.
    std::vector<std::uint32_t> missingCharacters(const std::string& text, const TextStyle& style)
    {
        return text_.fonts().missingCharacters(style, text);
    }

    // 1 by default.
    void setTextPixelScale(float scale) override { text_.setPixelScale(scale); }
    float textPixelScale() const { return text_.pixelScale(); }

private:
    Ptr<Texture> textureFromSurface(SDL_Surface* surface, const std::string& name);

    std::shared_ptr<SDL_Renderer> renderer_;
    PathResolver resolver_;
    SdlTextRenderer text_;
};

} // namespace engine
