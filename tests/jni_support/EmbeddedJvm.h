// EmbeddedJvm: the one Java VM of a test process (a process cannot make a second one), started on
// first use with the given class path and JNI checking on; null if it cannot start. Later calls
// return the same VM whatever they pass.
#pragma once

#include <jni.h>

#include <string>

namespace test {

JavaVM* embeddedJvm(const std::string& classPath);

// The calling thread's JNIEnv (the thread must be attached), or null.
JNIEnv* currentEnv(JavaVM* vm);

// A Java string's characters as UTF-8 (modified for characters beyond U+FFFF), "<null>" for null.
std::string javaString(JNIEnv* env, jstring text);

} // namespace test
