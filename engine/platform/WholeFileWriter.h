// WholeFileWriter: writes a whole file so that it is either there complete or not there at all.
//
// Use: writeWholeFile(path, bytes, ExistingFile::Keep) for a new file that must never replace
// another (a picture with a drawn number: on NameTaken, draw again); ExistingFile::Replace to put
// a complete new version in place of an older one. The bytes go to a temporary file in the same
// folder, every write is checked, the file is synced and then renamed to its name, so a full disk,
// an I/O error or a killed process never leaves a truncated file under that name. On failure the
// temporary file is removed and one log line names the file and the reason. A special file that
// already exists (a terminal, a pipe, /dev/null) is written in place, every write checked. Any
// thread; the function keeps no state.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ExistingFile {
    Replace, // an existing regular file of that name is replaced at once, as a whole
    Keep,    // an existing file of that name stays; the write reports NameTaken
};

enum class WriteOutcome {
    Written,   // the whole content is under the name and synced to the disk
    NameTaken, // ExistingFile::Keep and something of that name exists: nothing written, no log line
    Failed,    // nothing written under the name; one log line said why
};

WriteOutcome writeWholeFile(const std::string& path, std::string_view bytes, ExistingFile existing);

} // namespace engine
