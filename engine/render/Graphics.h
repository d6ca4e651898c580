// Graphics: the backend's factory side, which the engine core calls to turn files and text into
// textures. One instance lives in the engine context; the headless and window backends provide it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

// Turns an asset file name ("Coin.png") into a full path, or "" when the file is not found.
using PathResolver = std::function<std::string(const std::string& file)>;

struct TextImage {
    Ptr<Texture> texture;   // null for empty text
    Size size;              // the label's content size in design units
    float fontSizeUsed = 0; // after shrink-to-fit
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // Loads a picture found through the asset search paths. On failure: one log line naming the
    // file and a null result.
    virtual Ptr<Texture> loadTexture(const std::string& file) = 0;
    virtual Ptr<Texture> createTexture(const Image& image, const std::string& name) = 0;
    virtual TextImage renderText(const std::string& text, const TextStyle& style) = 0;
    // An off-screen target of the given pixel size; null where the backend has none.
    virtual Ptr<RenderTarget> createRenderTarget(int /*width*/, int /*height*/) { return nullptr; }
    // Text in the system font `name` is drawn with these bundled font files (one per script),
    // each text with the first that has all its characters; never with a font of the machine.
    virtual void defineSystemFont(const std::string& /*name*/, std::vector<std::string> /*faceFiles*/) {}
    // Text is rasterised at design size times this scale, for sharp text on views of many pixels.
    virtual void setTextPixelScale(float /*scale*/) {}
};

} // namespace engine
