// Stands in for the phone's main file in a shared library linked the way the phone's libmain.so
// is: the game's static libraries and this one object. It starts the Java bridge as the phone's
// SDL_main does, on the thread that entered native code from Java, and tells the test whether a
// reward reached this library's own game.
#include <jni.h>

#include <memory>

#include "android/native/JavaHost.h"
#include "engine/core/Engine.h"
#include "engine/jni/JniJavaBridge.h"
#include "game/app/GameState.h"
#include "game/bridge/GameHost.h"

#define GB_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::unique_ptr<engine::JniJavaBridge> java;
JavaHost host;

} // namespace

GB_LIBRARY_EXPORT void gb_library_start(JNIEnv* env)
{
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    java = std::make_unique<engine::JniJavaBridge>(vm, env, JavaHost::javaClasses());
    engine::Engine::get().setJava(java.get());
    setGameHost(&host);
}

GB_LIBRARY_EXPORT void gb_library_stop()
{
    setGameHost(nullptr);
    engine::Engine::get().setJava(nullptr);
    java.reset();
}

GB_LIBRARY_EXPORT bool gb_library_reward_waiting()
{
    return isGiveRewards;
}
