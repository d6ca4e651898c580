// PhoneJava: the phone's Java side made ready: the Java bridge with the host's classes
// (JavaHost::javaClasses), installed as the engine's Java bridge, and JavaHost installed as the
// game's host; both removed again when it goes.
//
// Use: make it on the thread that entered native code from the app's Java code (SDL's main
// thread), with that thread's JNIEnv: only there does the bridge see the app's class loader.
#pragma once

#include <jni.h>

#include "android/native/JavaHost.h"
#include "engine/jni/JniJavaBridge.h"

class PhoneJava {
public:
    explicit PhoneJava(JNIEnv* env);
    ~PhoneJava();
    PhoneJava(const PhoneJava&) = delete;
    PhoneJava& operator=(const PhoneJava&) = delete;

private:
    engine::JniJavaBridge bridge_;
    JavaHost host_;
};
