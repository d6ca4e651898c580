// JniJavaBridge: the Java bridge over real JNI, for when the library runs inside a JVM.
//
// Use: make it with the process's JavaVM (from JNI_OnLoad or JNI_CreateJavaVM) and install it in
// the engine context. Each call takes the calling thread's JNIEnv (a thread not yet known to the VM
// is attached for the call and detached after it), finds the class and static method, and calls
// it. A failed look-up clears the pending Java exception, as does an exception thrown by the
// method; string arguments (UTF-8, passed on in the JVM's own encoding so every character
// arrives) and classes are local references released right after the call. Does not own the VM;
// any thread.
#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/JavaBridge.h"

namespace engine {

class JniJavaBridge : public JavaBridge {
public:
    explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}

    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature) override;
    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature, const std::string& argument) override;

private:
    // Finds the class and method, calls `invoke(env, class, method)` and releases the class.
    template <class Invoke>
    bool call(const std::string& className, const std::string& method, const std::string& signature,
              Invoke invoke);

    JavaVM* vm_ = nullptr;
};

} // namespace engine
