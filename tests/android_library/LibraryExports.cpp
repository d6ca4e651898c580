// The test's own entry points into a shared library linked the way the phone's libmain.so is:
// the game's static libraries and the phone's main objects (android/native/main). They start the
// phone's Java side as SDL_main does, on the thread that entered native code from Java, and tell
// the test whether a reward reached this library's own game and whether its game's host reaches
// the host classes.
#include <jni.h>

#include <memory>

#include "android/native/main/PhoneJava.h"
#include "engine/core/Engine.h"
#include "game/app/GameState.h"
#include "game/bridge/GameHost.h"

#define GB_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::unique_ptr<PhoneJava> java;

} // namespace

GB_LIBRARY_EXPORT void gb_library_start(JNIEnv* env)
{
    java = std::make_unique<PhoneJava>(env);
}

GB_LIBRARY_EXPORT void gb_library_stop()
{
    java.reset();
}

GB_LIBRARY_EXPORT bool gb_library_reward_waiting()
{
    return isGiveRewards;
}

// Whether this library's game host is the phone's and its Java bridge finds a method of the main
// activity from the calling thread (which did not enter from the app's class loader).
GB_LIBRARY_EXPORT bool gb_library_host_reaches_java()
{
    engine::JavaBridge* java = engine::Engine::get().java();
    return dynamic_cast<JavaHost*>(gameHost()) != nullptr && java != nullptr &&
           java->callStaticVoid(JavaHost::MainClass, "hideMoreAppBtn", "()V");
}
