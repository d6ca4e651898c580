// JavaBridge: calls static Java methods of the host application by class, name and signature.
//
// Class names use slashes ("com/example/Activity"); signatures are JNI ones ("()V",
// "(Ljava/lang/String;)V"). A call whose class or method cannot be found does nothing and returns
// false. Implementations: JniJavaBridge (engine/jni, a real JVM) and StandInJavaBridge (answers
// in-process, for tests without a JVM). Called from the frame thread.
#pragma once

#include <string>

namespace engine {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Each returns whether the method was found and called.
    virtual bool callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature) = 0;
    // The argument goes as a new Java string (UTF-8), released after the call.
    virtual bool callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature, const std::string& argument) = 0;
};

} // namespace engine
