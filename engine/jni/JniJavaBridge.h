// JniJavaBridge: the Java bridge over real JNI, for when the library runs inside a JVM.
//
// Use: make it with the process's JavaVM and install it in the engine context. On a phone, make
// it with the host's classes on the thread that entered native code from Java (SDL's main
// thread, inside its activity's native call): there the class loader is the app's, and the bridge
// resolves the classes once, keeps them as global references and registers their natives, so
// that calls from any thread reach them. A thread the bridge attaches later would only see the
// system's classes; a class not resolved at the start is looked up on the calling thread.
//
// Each call takes the calling thread's JNIEnv (a thread not yet known to the VM is attached for the
// call and detached after it), finds the static method, and calls it. A failed look-up clears
// the pending Java exception, as does an exception thrown by the method; string arguments
// (UTF-8, passed on in the JVM's own encoding so every character arrives) are local references
// released right after the call. Does not own the VM; any thread.
#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaHostClass.h"

namespace engine {

class JniJavaBridge : public JavaBridge {
public:
    // Looks every class up on the calling thread.
    explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}
    // Resolves the host's classes with `env`, the entering thread's JNIEnv, and registers their
    // natives. A class that cannot be found, or a native that cannot be registered, is logged here.
    JniJavaBridge(JavaVM* vm, JNIEnv* env, const std::vector<JavaHostClass>& hostClasses);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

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
    // The classes resolved at the start, as global references.
    std::map<std::string, jclass> hostClasses_;
};

} // namespace engine
