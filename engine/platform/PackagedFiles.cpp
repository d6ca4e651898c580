// Looking at and reading files through std::filesystem and std::ifstream.
#include "engine/platform/PackagedFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// Serves whole files from the file system; read asks exists first, so both agree on what counts as
// a file.
bool FilesystemPackagedFiles::exists(const std::string& path) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FilesystemPackagedFiles::read(const std::string& path) const
{
    std::ifstream in(path, std::ios::binary);
    // An opened stream is not proof enough, as a folder may open too.
    if (!exists(path) || !in) {
        log("files: cannot read %s", path.c_str());
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Tells a failed read from an empty file, which sets only the fail bit of `content`.
    if (in.bad()) {
        log("files: read error in %s", path.c_str());
        return std::nullopt;
    }
    return content.str();
}

} // namespace engine
