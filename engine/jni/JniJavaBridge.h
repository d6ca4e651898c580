// JniJavaBridge: the Java bridge over real JNI, for when the library runs inside a JVM.
//
// Use: make it with the process's JavaVM (from JNI_OnLoad or JNI_CreateJavaVM) and install it in
// the engine context. Each call takes the calling thread's JNIEnv (attaching the thread to the VM
// if it is not yet attached; it stays attached), finds the class and static method, and calls it.
// A failed look-up clears the pending Java exception, as does an exception thrown by the method;
// string arguments are local references released right after the call. Does not own the VM.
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
    struct Target {
        JNIEnv* env = nullptr;
        jclass type = nullptr;
        jmethodID method = nullptr;
    };
    // Finds the method; on failure clears the exception, logs and leaves `method` null.
    Target find(const std::string& className, const std::string& method,
                const std::string& signature) const;
    JNIEnv* environment() const;

    JavaVM* vm_ = nullptr;
};

} // namespace engine
