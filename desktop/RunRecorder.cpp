// RunRecorder: the recording's lines.
#include "desktop/RunRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace {

// Writes a run as script lines, holding each frame's events back until its step length is known.
// open() writes the starting state straight away; the event methods then only add lines to
// pending_, and endFrame() writes the frame line followed by those lines. All output goes through
// write(), which shares failed_ with the destructor so that one failure is logged once.
std::string point(engine::Vec2 at)
{
    return engine::formatShortest(at.x) + " " + engine::formatShortest(at.y);
}

// Formats a store entry as key, type and value, reading the value with the getter that matches its
// type. Float leaves the switch and is handled by the last return.
std::string storeLine(const engine::Store& store, const engine::Store::Entry& entry)
{
    switch (entry.type) {
    case engine::Store::Type::Bool: return "store " + entry.key + (store.getBool(entry.key) ? " bool true" : " bool false");
    case engine::Store::Type::Int: return "store " + entry.key + " int " + std::to_string(store.getInt(entry.key));
    case engine::Store::Type::Float: break;
    }
    return "store " + entry.key + " float " + engine::formatShortest(store.getFloat(entry.key));
}

} // namespace

std::unique_ptr<RunRecorder> RunRecorder::open(const std::string& path, const Start& start, const engine::Store& store)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::log("record: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    // The recorder owns the file from here on and closes it in its destructor. The constructor is
    // private, so make_unique could not call it.
    std::unique_ptr<RunRecorder> recorder(new RunRecorder(file, path));
    recorder->write("# glimmerbox recording: replay with --script\n");
    recorder->write("seed " + std::to_string(start.seed) + "\n");
    recorder->write("view " + std::to_string(start.viewWidth) + " " + std::to_string(start.viewHeight) + "\n");
    // An empty language is written as en, so the line always carries a word.
    recorder->write("lang " + (start.language.empty() ? std::string("en") : start.language) + "\n");
    for (const engine::Store::Entry& entry : store.entries()) {
        recorder->write(storeLine(store, entry) + "\n");
    }
    return recorder;
}

RunRecorder::~RunRecorder()
{
    // Events that arrived after the last endFrame() have no frame line of their own; they are
    // written at the end rather than lost.
    for (const std::string& line : pending_) {
        write(line);
    }
    // Closing writes out what is still buffered, so a full disk may show up only here.
    if (std::fclose(file_) != 0 && !failed_) {
        failed_ = true;
        engine::log("record: cannot finish %s: %s", path_.c_str(), std::strerror(errno));
    }
}

void RunRecorder::write(const std::string& text)
{
    // After the first failure nothing more is written, so the file has no gap followed by later
    // lines.
    if (!failed_ && std::fputs(text.c_str(), file_) == EOF) {
        failed_ = true;
        engine::log("record: cannot write %s: %s", path_.c_str(), std::strerror(errno));
    }
}

void RunRecorder::touch(const char* phase, int id, engine::Vec2 viewPixel)
{
    pending_.push_back(std::string("finger ") + phase + " " + std::to_string(id) + " " + point(viewPixel) + "\n");
}

void RunRecorder::key(const char* what, int code)
{
    pending_.push_back(std::string(what) + " " + std::to_string(code) + "\n");
}

void RunRecorder::lifeCycle(const char* what)
{
    pending_.push_back(std::string(what) + "\n");
}

void RunRecorder::resize(int width, int height)
{
    pending_.push_back("resize " + std::to_string(width) + " " + std::to_string(height) + "\n");
}

void RunRecorder::reward()
{
    pending_.push_back("reward\n");
}

void RunRecorder::exitDialogAnswer(bool quit)
{
    pending_.push_back(quit ? "answer quit\n" : "answer keep\n");
}

void RunRecorder::endFrame(double dt)
{
    // The frame line goes first although its events happened before it: a touch followed by
    // endFrame() gives "frame ..." and then "finger ...".
    write("frame " + engine::formatShortest(static_cast<float>(dt)) + "\n");
    for (const std::string& line : pending_) {
        write(line);
    }
    pending_.clear();
    // Empties the stdio buffer each frame, so finished frames do not wait in the process's memory.
    std::fflush(file_);
}
