// InputChecks: the readers of scripts, JSON, plist, particle and store files under arbitrary input.
#include "InputChecks.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/Script.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/Store.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace {

// The readers log every fault they find; a check only wants its verdict.
class QuietLog
{
public:
    // setLogSink hands back the sink it replaces, and the destructor installs that one again. Each
    // check that uses a QuietLog declares it first, so everything after it runs muted and each
    // return path restores the log. Copying is deleted because a copy would restore the same sink
    // a second time.
    QuietLog() : previous_(engine::setLogSink([](const std::string&) {})) {}
    ~QuietLog() { engine::setLogSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::LogSink previous_;
};

// Binary mode keeps the input's bytes as they are, and truncation stops a shorter input from
// keeping the tail of a longer one written under the same name before it.
std::string writeFile(const std::string& name, std::string_view content)
{
    std::string path = checkDirectory() + "/" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.flush();
    return path;
}

// Every reader of a node, as the game's readers use them, on every node of the tree.
std::string walkValue(const engine::Value& value)
{
    // Each conversion is called on each node whatever its kind, so mismatched reads, such as a
    // number taken from a dictionary, run too. Adding them into a volatile gives the results a
    // use, so they cannot be dropped as unused.
    volatile double sink = value.asReal() + value.asFloat() + value.asInt() +
                           static_cast<double>(value.asInt64()) + value.asBool() +
                           static_cast<double>(value.asString().size() + value.size());
    (void)sink;
    (void)value["missing key"].asString();
    (void)value[value.size()].asInt();
    // The first fault found below ends the walk and travels up unchanged. The recursion goes as
    // deep as the input nests its values.
    for (const engine::Value& element : value.asArray()) {
        if (std::string fault = walkValue(element); !fault.empty()) {
            return fault;
        }
    }
    for (const auto& [key, element] : value.asDictionary()) {
        // Iteration and look-up have to agree: a key that the dictionary lists must also be found
        // by name.
        if (!value.contains(key)) {
            return "dictionary key '" + key + "' is listed but not found";
        }
        if (std::string fault = walkValue(element); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

} // namespace

const std::string& checkDirectory()
{
    // The lambda runs on the first call only, so all later calls share one folder. mkdtemp
    // replaces the X's inside the string itself, which is why the pattern is returned as the
    // finished path.
    static const std::string directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gb-input-checks-XXXXXX").string();
        // Without a folder no verdict about a reader would mean anything, so the process stops
        // instead of reporting a fault in the input.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("input checks: cannot make a temporary folder");
            std::abort();
        }
        return pattern;
    }();
    return directory;
}

std::string checkScript(std::string_view input)
{
    ScriptResult result = parseScript(std::string(input));
    if (!result.ok()) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the prefix.
        bool named = result.error.rfind("script:", 0) == 0;
        return result.commands.empty() && named ? std::string() : "an error without its line, or with commands";
    }
    int lastLine = 0;
    for (const ScriptCommand& command : result.commands) {
        if (command.line <= lastLine) {
            return "line numbers out of order";
        }
        // The finite test is needed beside the sign test, because NaN compares false with 0 and
        // would pass as a time.
        if (!std::isfinite(command.seconds) || command.seconds < 0) {
            return "a time that is negative or not finite";
        }
        lastLine = command.line;
    }
    return {};
}

std::string checkJson(std::string_view input)
{
    QuietLog quiet;
    engine::Value value = engine::parseJson(std::string(input), "input");
    (void)value["Play"]["Lang10"].asString(); // the text catalogue's lookup
    return walkValue(value);
}

std::string checkPlist(std::string_view input)
{
    QuietLog quiet;
    return walkValue(engine::parsePlist(std::string(input), "input"));
}

// Every picture is a small texture, so that an emitter draws its particles.
class AnyPictureGraphics : public engine::Graphics
{
public:
    // The name is never opened as a file, so a description may name any picture and still get a
    // texture of 8 by 8.
    engine::Ptr<engine::Texture> loadTexture(const std::string& file) override
    {
        return engine::make<engine::Texture>(file, engine::Size(8, 8));
    }
    engine::Ptr<engine::Texture> createTexture(const engine::Image&, const std::string& name) override
    {
        return loadTexture(name);
    }
    engine::TextImage renderText(const std::string&, const engine::TextStyle&) override { return {}; }
};

// Takes the quads and keeps nothing: the drawing only runs the emitter's arithmetic.
class CountingRenderer : public engine::Renderer
{
public:
    void drawTexture(const engine::Texture&, const engine::Rect&, const engine::AffineTransform&, engine::Size,
                     engine::Color4B) override
    {
        ++quads;
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}

    int quads = 0;
};

// The emitter of `config`, stepped over uneven frames and drawn after each, with a director and
// a picture service of its own installed meanwhile.
void runEmitter(const engine::ParticleConfig& config)
{
    engine::Engine& context = engine::Engine::get();
    engine::Director* previousDirector = context.director();
    engine::Graphics* previousGraphics = context.graphics();
    AnyPictureGraphics graphics;
    {
        // The director and the picture service go in before the emitter is created, and the inner
        // block ends the director's life only after the emitter has been released.
        engine::Director director;
        context.setDirector(&director);
        context.setGraphics(&graphics);
        engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::createWithConfig(config);
        CountingRenderer renderer;
        // The steps mix ordinary frames with stalls of 0.25 and 2 seconds, about 2.38 seconds in
        // all. The last short step runs the emitter once more on whatever state the long stall
        // left.
        for (float step : {1.0f / 60, 1.0f / 60, 0.009f, 0.033f, 1.0f / 30, 0.25f, 2.0f, 1.0f / 50}) {
            system->update(step);
            system->draw(renderer, engine::AffineTransform::identity());
        }
        system.reset();
    }
    // The engine object is shared by the whole process, so the caller's services are put back;
    // otherwise it would keep pointing at the two locals of this function.
    context.setDirector(previousDirector);
    context.setGraphics(previousGraphics);
}

std::string checkParticles(std::string_view input)
{
    QuietLog quiet;
    engine::ParticleConfig config;
    // A refusal is a correct answer to arbitrary bytes, so it counts as a pass and nothing is
    // emitted.
    if (!engine::ParticleSystem::loadConfig(writeFile("particles.plist", input), config)) {
        return {};
    }
    // Both ends are allowed: 0 and 10000 pass, -1 and 10001 do not. The test comes before the
    // emitter runs, so a count out of range never reaches it.
    if (config.maxParticles < 0 || config.maxParticles > 10000) {
        return "a particle count beyond the limit";
    }
    runEmitter(config); // what was loaded is also emitted, stepped and drawn
    return {};
}

std::string checkStore(std::string_view input)
{
    QuietLog quiet;
    // The sweep has to come before the new store file is written, since it empties the whole
    // folder, including what checkParticles left there.
    for (const auto& entry : std::filesystem::directory_iterator(checkDirectory())) {
        std::filesystem::remove_all(entry.path()); // kept-aside copies of the last input
    }
    std::string path = writeFile("store.sqlite", input);
    {
        // The block destroys this store before the file is opened again, so the value read back
        // below comes from the file and not from an instance still in memory.
        std::unique_ptr<engine::Store> store = engine::Store::open(path);
        for (const engine::Store::Entry& entry : store->entries()) {
            (void)(store->getInt(entry.key) + store->getFloat(entry.key) + store->getBool(entry.key));
        }
        store->setInt("TotalCoins", 340);
        store->setInt("ReachLevel", 7);
        store->flush();
    }
    if (engine::Store::open(path)->getInt("ReachLevel") != 7) {
        return "a flushed write is gone after reopening";
    }
    return {};
}
