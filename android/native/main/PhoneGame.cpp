// PhoneGame: services, launch, and the phone's frames.
#include "android/native/main/PhoneGame.h"

#include <random>

#include <SDL.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/sdl/SdlPackagedFiles.h"
#include "engine/platform/sdl/SdlUrlOpener.h"

namespace {

// How long the background waits for the next event, at most.
constexpr double BackgroundWait = 0.5;

// The first of the device's preferred languages, as the engine's language code.
std::string preferredLanguage()
{
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            language = locales[0].language;
        }
        SDL_free(locales);
    }
    return engine::deviceLanguageCode(
        [&language](const char* name) { return std::string(name) == "LANG" ? language.c_str() : nullptr; });
}

} // namespace

PhoneGame::PhoneGame(const std::string& filesFolder)
    : services_({.store = engine::Store::open(filesFolder + "/store.sqlite"),
                 .urlOpener = std::make_unique<engine::SdlUrlOpener>(),
                 .seed = std::random_device{}(),
                 .languageCode = preferredLanguage()})
{
    // SDL reads the APK's assets by their bare names; the filesystem cannot see them.
    services_.files().setPackagedFiles(std::make_unique<engine::SdlPackagedFiles>());
    services_.files().addSearchPath("");
    services_.files().setWritablePath(filesFolder);
}

bool PhoneGame::start()
{
    // The back button reaches the game as its back key instead of finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    return window_.launch(services_.resolver(), true, *this, "phone's screen");
}

double PhoneGame::runFrame()
{
    if (background_) {
        window_.backend().pollEvents(*this);
        return BackgroundWait;
    }
    return window_.loop().runRealTimeFrame(*this);
}

void PhoneGame::enteredBackground()
{
    background_ = true;
    GameInput::enteredBackground();
}

void PhoneGame::willEnterForeground()
{
    background_ = false;
    GameInput::willEnterForeground();
}
