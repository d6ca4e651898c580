// TextureCache: load once, share afterwards.
#include "engine/core/TextureCache.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

Ptr<Texture> TextureCache::addImage(const std::string& file)
{
    if (Ptr<Texture> cached = getTexture(file)) {
        return cached;
    }
    if (unloadable_.contains(file)) {
        return nullptr; // reported at the first attempt; packaged pictures do not appear later
    }
    Graphics* graphics = Engine::get().graphics();
    if (!graphics) {
        log("Cannot load picture %s: no graphics service is installed", file.c_str());
        return nullptr;
    }
    Ptr<Texture> texture = graphics->loadTexture(file); // the backend reports a failure itself
    if (texture) {
        textures_[file] = texture;
    } else {
        unloadable_.insert(file);
    }
    return texture;
}

Ptr<Texture> TextureCache::getTexture(const std::string& file) const
{
    auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(const std::string& file)
{
    textures_.erase(file);
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
}

} // namespace engine
