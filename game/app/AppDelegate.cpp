// The game's application delegate.
#include "game/app/AppDelegate.h"

#include <cstdio>
#include <map>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/app/SavedRanges.h"
#include "game/app/SplashScreen.h"
#include "game/toolkit/LabelFonts.h"
#include "game/toolkit/VxMultiLanguage.h"

namespace {

// Takes the game from launch to its splash scene, and silences it while it is in the background.
// The launch runs in order: view settings, saved values, language and design size, then progress
// defaults, music, texts and fonts, and the first scene last. The chosen language goes to
// CurrentLanguage and the store. A missing audio player is tolerated throughout, but the director
// and the store are used unchecked, so both must exist before the launch.
constexpr int DefaultLanguage = 10;
constexpr int FirstLaunchLevelMarkers = 11;
constexpr float ForegroundMusicVolume = 0.3f;
constexpr float ForegroundEffectsVolume = 1.0f;

// The game's language for a device language code (its first two letters).
int detectLanguage(const std::string& deviceCode)
{
    static const std::map<std::string, int> languages{
        {"zh", 0}, {"fr", 1}, {"nl", 2}, {"ru", 3}, {"ja", 4}, {"ar", 5}, {"de", 6}, {"ko", 7}, {"es", 8},
    };
    // "zh-Hans" is cut to "zh" and gives 0; a code not in the table, such as "en", or an empty one
    // gives 10. The match is case-sensitive.
    auto found = languages.find(deviceCode.substr(0, 2));
    return found == languages.end() ? DefaultLanguage : found->second;
}

// The language: detected and saved on the first launch, read back on every later one.
void chooseLanguage(engine::Store& store)
{
    // Despite its name, the flag is true once a first launch has been completed.
    if (store.getBool("isGameLaunchFirstTime")) {
        CurrentLanguage = readSaved(store, "CurrentLanguage");
        return;
    }
    CurrentLanguage = detectLanguage(engine::Engine::get().languageCode());
    store.setInt("CurrentLanguage", CurrentLanguage);
    store.flush();
    for (int marker = 1; marker <= FirstLaunchLevelMarkers; ++marker) {
        char key[32];
        std::snprintf(key, sizeof key, "isLevelLocked%d", marker);
        store.setBool(key, true);
    }
    // Set after the language and the level markers, so a launch stopped before this point goes
    // through the whole first-launch branch again.
    store.setBool("isGameLaunchFirstTime", true);
    store.flush();
}

// Portrait design space for a portrait or square window, landscape for a wider one; either is
// stretched over the whole view.
void chooseDesignSize(engine::Director& director, engine::Size window)
{
    // A square window fails this test and takes the portrait size.
    if (window.width > window.height) {
        engine::log("Landscape");
        director.setDesignSize(engine::Size(1136, 640));
    } else {
        engine::log("Portrait");
        director.setDesignSize(engine::Size(640, 1136));
    }
}

void setVolumes(float music, float effects)
{
    // Without an audio player the volumes are simply dropped.
    if (engine::AudioPlayer* audio = engine::Engine::get().audio()) {
        audio->setBackgroundMusicVolume(music);
        audio->setEffectsVolume(effects);
    }
}

} // namespace

void AppDelegate::initGLContextAttrs()
{
    setGLContextAttrs(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0});
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Engine& context = engine::Engine::get();
    engine::Director& director = *context.director();
    engine::Store& store = *context.store();

    // The drawing view is the launcher's window (or headless surface), made before the launch.
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    director.setContentScaleFactor(1.0f);
    engine::Size window = director.getViewSize();

    // Runs before the language choice and the progress defaults write to the store, so it sees the
    // values as the previous run left them.
    reportSavedValuesOutOfRange(store);
    chooseLanguage(store);
    chooseDesignSize(director, window);
    director.setDepthTest(false);
    director.setProjection(engine::Projection::TwoD);

    store.setFloat("adScaleRation", 1.0f);
    store.flush();
    // Gives the starting level, stars and coins once; on later launches its own saved mark makes
    // it return at once.
    InitConfig();

    if (engine::AudioPlayer* audio = context.audio()) {
        audio->playBackgroundMusic("BackgroundMusic.mp3", true);
    }
    VxMultiLanguage::loadCatalogue();
    installLabelFonts();
    director.runWithScene(SplashScreen::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Engine::get().director()->pause();
    setVolumes(0.0f, 0.0f);
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Engine::get().director()->resume();
    // With sound off nothing is set, so the zero volumes from the move to the background stay.
    if (isPlaySond) {
        setVolumes(ForegroundMusicVolume, ForegroundEffectsVolume);
    }
}
