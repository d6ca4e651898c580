// FileUtils: search paths and the writable directory on the standard library; files are looked at
// and read through the installed PackagedFiles.
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Joins a checked asset name to the search directories in order and returns the first path that
// exists, and separately prepares a directory for writing. Looking at and reading files goes
// through packaged_, so replacing that changes both, while the directory checks use the real
// filesystem. Only fullPathForFilename checks names; isFileExist and readFile take a path as
// given. Search paths must be added before a name can be found.
bool isDirectory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// A name that stays inside its folder: relative, not empty, and with no ".." part.
bool isContainedName(const std::string& name)
{
    fs::path path(name);
    if (name.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const fs::path& part : path) {
        // Compares whole path parts, so "a..b.png" passes while "a/../b.png" is refused.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

std::string FileUtils::executableDirectory()
{
    std::error_code error;
    // The error_code overload reports failure without throwing; the caller then gets an empty
    // string, which findAssetDirectory also accepts.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path().string();
}

std::string FileUtils::findAssetDirectory(const std::string& executableDir)
{
    if (executableDir.empty()) {
        return {};
    }
    fs::path beside = fs::path(executableDir) / "assets";
    if (isDirectory(beside)) {
        return beside.string();
    }
    fs::path installed = fs::path(executableDir) / ".." / "share" / "glimmerbox" / "assets";
    if (isDirectory(installed)) {
        // Resolves the ".." in the text alone, so "/opt/bin/../share" becomes "/opt/share".
        return installed.lexically_normal().string();
    }
    return {};
}

bool FileUtils::addPackagedAssetPath()
{
    std::string executableDir = executableDirectory();
    std::string assets = findAssetDirectory(executableDir);
    if (assets.empty()) {
        log("files: no asset folder beside the executable in %s", executableDir.c_str());
        return false;
    }
    addSearchPath(assets);
    return true;
}

void FileUtils::addSearchPath(const std::string& directory, bool first)
{
    if (first) {
        searchPaths_.insert(searchPaths_.begin(), directory);
    } else {
        searchPaths_.push_back(directory);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (!isContainedName(name)) {
        log("files: refused the file name \"%s\" (absolute or leaving its folder)", name.c_str());
        return {};
    }
    for (const std::string& directory : searchPaths_) {
        std::string candidate = (fs::path(directory) / name).string();
        if (isFileExist(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    return !path.empty() && packaged_->exists(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const
{
    return packaged_->read(path);
}

bool FileUtils::setWritablePath(const std::string& directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    // An existing directory is not an error for create_directories, so its result is not used; the
    // second test confirms that a directory is really there.
    if (error || !isDirectory(directory)) {
        log("files: cannot create the writable directory %s: %s", directory.c_str(),
            error ? error.message().c_str() : "not a directory");
        return false;
    }
    // Reached only on success, so a failed call keeps the earlier writable path.
    writablePath_ = directory;
    if (writablePath_.empty() || writablePath_.back() != '/') {
        writablePath_ += '/';
    }
    return true;
}

} // namespace engine
