// The phone's main: SDL calls SDL_main on its own thread, from its activity's native method, so
// this thread has entered native code from the app's Java code. It starts the Java side there
// (PhoneJava), then the game (PhoneGame), and runs the game's frames until the system ends the
// app, sleeping between them until input or the next frame is due.
//
// Desktop builds compile this file too, so it keeps building; only a phone can run it.
#include <jni.h>

#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_main.h>

#include "android/native/main/PhoneGame.h"
#include "android/native/main/PhoneJava.h"
#include "engine/core/Log.h"

namespace {

// What only the phone's SDL knows: the entering thread's JNIEnv and the app's files folder.
struct PhoneEntry {
    JNIEnv* env;
    std::string filesFolder;
};

std::optional<PhoneEntry> phoneEntry()
{
#ifdef __ANDROID__
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    const char* folder = SDL_AndroidGetInternalStoragePath();
    if (env && folder) {
        return PhoneEntry{env, folder};
    }
    engine::log("glimmerbox: no Java environment or files folder: %s", SDL_GetError());
#else
    engine::log("glimmerbox: the phone's main runs only inside the Android app");
#endif
    return std::nullopt;
}

} // namespace

int SDL_main(int, char**)
{
    std::optional<PhoneEntry> entry = phoneEntry();
    if (!entry) {
        return 1;
    }
    PhoneJava java(entry->env);
    PhoneGame game(entry->filesFolder);
    if (!game.start()) {
        return 1;
    }
    while (!game.quit()) {
        double wait = game.runFrame();
        if (wait > 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0) + 1);
        }
    }
    return 0;
}
