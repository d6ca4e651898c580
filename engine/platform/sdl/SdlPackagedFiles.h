// SdlPackagedFiles: looks at and reads files through SDL_RWFromFile, which on a phone also sees
// the APK's assets by their bare names (and plain files anywhere else). Frame thread only.
#pragma once

#include "engine/platform/PackagedFiles.h"

namespace engine {

class SdlPackagedFiles : public PackagedFiles {
public:
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
};

} // namespace engine
