// Reading through SDL's streams. Outside the APK SDL opens a folder like a file, so a file is
// only one whose size is known and whose first byte (if it has one) can be read.
#include "engine/platform/sdl/SdlPackagedFiles.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamCloser>;

struct OpenedFile {
    StreamPtr stream;
    Sint64 size = 0;
    std::string firstByte; // empty for an empty file
};

// The file at `path`, opened with its first byte read; nothing for a missing file or a folder.
std::optional<OpenedFile> openFile(const std::string& path)
{
    OpenedFile file;
    file.stream.reset(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file.stream) {
        return std::nullopt;
    }
    file.size = SDL_RWsize(file.stream.get());
    if (file.size < 0) {
        return std::nullopt;
    }
    if (file.size > 0) {
        char byte = 0;
        if (SDL_RWread(file.stream.get(), &byte, 1, 1) != 1) {
            return std::nullopt;
        }
        file.firstByte.assign(1, byte);
    }
    return file;
}

} // namespace

bool SdlPackagedFiles::exists(const std::string& path) const
{
    return openFile(path).has_value();
}

std::optional<std::string> SdlPackagedFiles::read(const std::string& path) const
{
    std::optional<OpenedFile> file = openFile(path);
    if (!file) {
        log("files: cannot read %s", path.c_str());
        return std::nullopt;
    }
    std::string content = std::move(file->firstByte);
    auto rest = static_cast<size_t>(file->size) - content.size();
    content.resize(static_cast<size_t>(file->size));
    if (rest > 0 && SDL_RWread(file->stream.get(), content.data() + 1, 1, rest) != rest) {
        log("files: read error in %s: %s", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    return content;
}

} // namespace engine
