// Engine: the one context the game talks to. It gives access to the director and to the platform
// services that the backend installed (store, audio, files, graphics, random source, Java bridge,
// URL opener). The launcher or a test harness builds the services, installs them, and removes them
// again in reverse order; the game only asks.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioPlayer;
class Director;
class FileUtils;
class Graphics;
class JavaBridge;
class Random;
class Store;
class UrlOpener;

class Engine {
public:
    // The context of this process. Services not installed yet are null pointers.
    static Engine& get();

    Director* director() const { return director_; }
    Store* store() const { return store_; }
    AudioPlayer* audio() const { return audio_; }
    FileUtils* files() const { return files_; }
    Graphics* graphics() const { return graphics_; }
    Random* random() const { return random_; }
    JavaBridge* java() const { return java_; }
    UrlOpener* urlOpener() const { return urlOpener_; }
    // The device's language code, ISO 639-1 ("en", "es").
    const std::string& languageCode() const { return languageCode_; }

    // Installation: non-owning; the installer keeps each service alive while installed.
    void setDirector(Director* d) { director_ = d; }
    void setStore(Store* s) { store_ = s; }
    void setAudio(AudioPlayer* a) { audio_ = a; }
    void setFiles(FileUtils* f) { files_ = f; }
    void setGraphics(Graphics* g) { graphics_ = g; }
    void setRandom(Random* r) { random_ = r; }
    void setJava(JavaBridge* j) { java_ = j; }
    void setUrlOpener(UrlOpener* u) { urlOpener_ = u; }
    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

private:
    Engine() = default;

    Director* director_ = nullptr;
    Store* store_ = nullptr;
    AudioPlayer* audio_ = nullptr;
    FileUtils* files_ = nullptr;
    Graphics* graphics_ = nullptr;
    Random* random_ = nullptr;
    JavaBridge* java_ = nullptr;
    UrlOpener* urlOpener_ = nullptr;
    std::string languageCode_ = "en";
};

} // namespace engine
