// PhoneJava: the bridge started and both pieces installed.
#include "android/native/main/PhoneJava.h"

#include "engine/core/Engine.h"
#include "game/bridge/GameHost.h"

namespace {

// Builds the bridge from the VM behind the entering thread's JNIEnv, then publishes pointers to
// its own members, withdrawing them before those members are destroyed.
JavaVM* virtualMachine(JNIEnv* env)
{
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return vm;
}

} // namespace

PhoneJava::PhoneJava(JNIEnv* env) : bridge_(virtualMachine(env), env, JavaHost::javaClasses())
{
    engine::Engine::get().setJava(&bridge_);
    setGameHost(&host_);
}

PhoneJava::~PhoneJava()
{
    setGameHost(nullptr);
    engine::Engine::get().setJava(nullptr);
}
