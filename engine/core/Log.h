// The debug log: printf-style lines to standard error, or to a sink that tests install.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line (a trailing newline is added when missing).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go; an empty function restores standard error. Returns the previous sink.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

} // namespace engine
