// The bundled faces behind the labels' system font name.
#include "game/toolkit/LabelFonts.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

// Holds the list of font files, built once on the first call, and registers it with the graphics
// object under the labels' system font name.
const std::vector<std::string>& labelFontFaces()
{
    static const std::vector<std::string> faces{
        "LabelFont-Latin.ttf", "LabelFont-Arabic.ttf", "LabelFont-Chinese.otf", "LabelFont-Japanese.otf",
        "LabelFont-Korean.otf",
    };
    return faces;
}

void installLabelFonts()
{
    // Without a graphics object nothing is registered.
    if (engine::Graphics* graphics = engine::Engine::get().graphics()) {
        graphics->defineSystemFont(LabelSystemFont, labelFontFaces());
    }
}
