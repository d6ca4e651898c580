// AppClassLoader: an app's own class loader in the embedded JVM, as on the phone, where the app's
// classes are out of reach of the system class loader (and so of FindClass on a thread that did
// not come from the app's Java code), and a way into native code from Java code of that loader.
#pragma once

#include <jni.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test {

// Makes the process's app loader over these folders (a URLClassLoader under the system loader);
// false if it cannot be made. Later calls keep the first loader.
bool makeAppLoader(JNIEnv* env, const std::vector<std::filesystem::path>& classPath);

// A class of the app's loader by its JNI name ("org/glimmerbox/Name"), as a local reference;
// null (the exception described and cleared) if it cannot be loaded.
jclass appClass(JNIEnv* env, const std::string& name);

// Runs `work` inside a native method called from Java code of the app's loader (the class
// `entryClass`, whose `enter()` calls its `enterNative()`), as the phone runs the game's main
// inside SDL's activity: there FindClass looks classes up in the app's loader.
void enterFromJava(JNIEnv* env, const std::string& entryClass, const std::function<void(JNIEnv*)>& work);

// Calls a static void method without arguments; false if it is missing or threw (described).
bool callStatic(JNIEnv* env, jclass type, const std::string& name);

// Clears a pending exception, describing it; true if there was one.
bool threw(JNIEnv* env);

} // namespace test
