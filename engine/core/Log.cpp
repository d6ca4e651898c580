// The debug log's one implementation: format, then hand to the sink or to standard error.
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Formats a line in two passes, one to measure and one to write, then hands it to the process-wide
// sink, or to standard error while that sink is empty.
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets the copy and args stays fresh for
    // the writing pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);
    // One trailing newline is dropped, so "x=5\n" reaches a sink as "x=5" and standard error gets
    // a single line break.
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    if (const LogSink& sink = currentSink()) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace engine
