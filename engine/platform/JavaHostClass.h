// JavaHostClass: a class of the host's Java layer that the Java bridge resolves once, when it
// starts, and the static native methods declared there that C++ answers, which the bridge then
// registers on it. Plain data, so that a host can describe its classes without the JNI headers.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct JavaNative {
    std::string name;
    // The JNI signature, such as "()V".
    std::string signature;
    // The C function, called the way JNI calls a static native: (JNIEnv*, jclass, arguments...).
    void* function = nullptr;
};

struct JavaHostClass {
    // With slashes: "com/example/Activity".
    std::string name;
    std::vector<JavaNative> natives;
};

} // namespace engine
