// AssetPath: where the asset tests find the built files (the folder the game reads).
#pragma once

#include <string>

// The path of the file `name` in the asset folder of this build.
inline std::string assetPath(const std::string& name)
{
    return std::string(GB_ASSET_DIR) + "/" + name;
}
