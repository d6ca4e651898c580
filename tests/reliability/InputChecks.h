// InputChecks: each reader of outside input run on arbitrary bytes, with the promises it keeps
// checked afterwards. The fuzz targets (fuzz/) and the corpus replay test share them.
#pragma once

#include <string>
#include <string_view>

// Each returns what went wrong, or an empty string when the reader kept its promises.

// The input script parser: all the commands or one error naming its line, never both.
std::string checkScript(std::string_view input);
// The JSON reader, then every node of the result through its readers (as the text catalogue does).
std::string checkJson(std::string_view input);
// The plist reader, then every node through its readers.
std::string checkPlist(std::string_view input);
// The particle description reader on the input as a file: refused, or a particle count it can
// hold; what it loaded is then emitted, stepped over uneven frames and drawn.
std::string checkParticles(std::string_view input);
// The input as the store file: it opens, reads and writes; a flushed write reads back after reopening.
std::string checkStore(std::string_view input);

// A private folder for the files the checks write, made once per process.
const std::string& checkDirectory();
