// AssetPath: where the asset tests find the built files (the folder the game reads), and reading one.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The path of the file `name` in the asset folder of this build.
inline std::string assetPath(const std::string& name)
{
    return std::string(GB_ASSET_DIR) + "/" + name;
}

// The whole content of the file `name` in the asset folder; empty when it cannot be read.
inline std::string readAsset(const std::string& name)
{
    std::ifstream in(assetPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
