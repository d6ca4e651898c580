// PackagedFiles: how FileUtils looks at and reads the files it finds, by path. The default,
// FilesystemPackagedFiles, uses the standard library (desktop and web); a phone installs one that
// can see inside its APK. Frame thread only.
#pragma once

#include <optional>
#include <string>

namespace engine {

class PackagedFiles {
public:
    virtual ~PackagedFiles() = default;
    // True for a readable regular file at exactly `path`; a folder is not one.
    virtual bool exists(const std::string& path) const = 0;
    // The whole content of the file at `path`; nothing (and one log line naming it) if unreadable.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
};

class FilesystemPackagedFiles : public PackagedFiles {
public:
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
};

} // namespace engine
