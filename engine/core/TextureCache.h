// TextureCache: one shared texture per picture file name, loaded through the Graphics service.
//
// Owned by the director. Pictures are loaded on first use; removeAllTextures() drops only the
// cache's own references, so textures that sprites still show stay alive through them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // The texture of a picture file, loaded when not cached yet. null when it cannot be loaded
    // (reported in the log, naming the file, at the first attempt only) or when no graphics
    // service is installed.
    Ptr<Texture> addImage(const std::string& file);
    // The cached texture, or null; never loads.
    Ptr<Texture> getTexture(const std::string& file) const;
    void removeTexture(const std::string& file);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

private:
    std::map<std::string, Ptr<Texture>> textures_;
    std::set<std::string> unloadable_; // files that failed to load: not tried (or reported) again
};

} // namespace engine
