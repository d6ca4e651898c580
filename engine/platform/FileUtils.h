// FileUtils: where packaged assets are found, where the game may write, and reading whole files.
//
// Use: the launcher makes one, calls addPackagedAssetPath() (the asset folder found next to the
// executable) and setWritablePath(), and installs it in the engine context; a phone also gives it
// the PackagedFiles that see inside its APK (files are looked at and read on the filesystem until
// then). fullPathForFilename
// turns an asset name ("sounds/tap.mp3") into a path, searching the paths in order; names that
// could leave their folder (absolute, or with a ".." part) are refused with a log line. Frame
// thread only; the object owns its strings and its PackagedFiles.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PackagedFiles.h"

namespace engine {

class FileUtils {
public:
    // The folder holding the running executable (from /proc/self/exe), or empty if unknown.
    static std::string executableDirectory();
    // `<dir>/assets` if it is a folder, else `<dir>/../share/glimmerbox/assets`, else empty.
    static std::string findAssetDirectory(const std::string& executableDir);

    // Adds the packaged asset folder of the running executable; false (and a log line) if none.
    bool addPackagedAssetPath();
    // Searched after the paths already present (or before them with `first`).
    void addSearchPath(const std::string& directory, bool first = false);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // How files are looked at and read from now on.
    void setPackagedFiles(std::unique_ptr<PackagedFiles> packaged) { packaged_ = std::move(packaged); }

    // The path of the first search path holding `name`; empty when not found or refused.
    std::string fullPathForFilename(const std::string& name) const;
    // True for a regular file at exactly `path`.
    bool isFileExist(const std::string& path) const;
    // The whole content of the file at `path`; nothing (and a log line naming it) if unreadable.
    std::optional<std::string> readFile(const std::string& path) const;

    // Sets the writable directory, creating it if missing; false (and a log line) on failure.
    bool setWritablePath(const std::string& directory);
    // The writable directory ending in '/', so a file name can be appended; empty until set.
    const std::string& getWritablePath() const { return writablePath_; }

private:
    std::vector<std::string> searchPaths_;
    std::unique_ptr<PackagedFiles> packaged_ = std::make_unique<FilesystemPackagedFiles>();
    std::string writablePath_;
};

} // namespace engine
