// AppClassLoader: a URLClassLoader made through JNI, and a native entry registered on a class of it.
#include "AppClassLoader.h"

#include <algorithm>

namespace test {

namespace {

// Builds one class loader for the process from a list of folders, loads classes through it, and
// runs C++ work beneath a Java frame of such a class. makeAppLoader must have succeeded before
// appClass or enterFromJava, which use the global reference in appLoader without testing it.
// enterFromJava passes its work to the native entry through whenEntered, a single slot, so two
// such calls must not overlap.
jobject appLoader = nullptr;
const std::function<void(JNIEnv*)>* whenEntered = nullptr;

void JNICALL enterNative(JNIEnv* env, jclass)
{
    (*whenEntered)(env);
}

// A file: URL for a folder; null (described) if it cannot be made.
jobject folderUrl(JNIEnv* env, const std::filesystem::path& folder)
{
    jclass fileClass = env->FindClass("java/io/File");
    jclass uriClass = env->FindClass("java/net/URI");
    jmethodID makeFile = env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
    // File.toURI ends the address of an existing folder with a slash, and URLClassLoader takes an
    // address for a folder only by that slash; otherwise it would try to open it as a jar.
    jmethodID toUri = env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
    jmethodID toUrl = env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;");
    jstring path = env->NewStringUTF(folder.c_str());
    jobject file = env->NewObject(fileClass, makeFile, path);
    jobject uri = threw(env) ? nullptr : env->CallObjectMethod(file, toUri);
    jobject url = threw(env) || uri == nullptr ? nullptr : env->CallObjectMethod(uri, toUrl);
    if (threw(env)) {
        url = nullptr;
    }
    for (jobject local : {static_cast<jobject>(fileClass), static_cast<jobject>(uriClass), static_cast<jobject>(path),
                          file, uri}) {
        env->DeleteLocalRef(local);
    }
    return url;
}

} // namespace

bool threw(JNIEnv* env)
{
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    // ExceptionDescribe also clears the pending exception, so the caller may go on with JNI calls
    // that are forbidden while one is pending.
    env->ExceptionDescribe();
    return true;
}

bool makeAppLoader(JNIEnv* env, const std::vector<std::filesystem::path>& classPath)
{
    if (appLoader != nullptr) {
        return true;
    }
    jclass urlClass = env->FindClass("java/net/URL");
    jobjectArray urls = env->NewObjectArray(static_cast<jsize>(classPath.size()), urlClass, nullptr);
    for (std::size_t i = 0; i < classPath.size(); i++) {
        jobject url = folderUrl(env, classPath[i]);
        env->SetObjectArrayElement(urls, static_cast<jsize>(i), url);
        env->DeleteLocalRef(url);
    }
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jobject loader = env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    if (!threw(env)) {
        // A local reference ends with its native frame and belongs to one thread; the global one
        // keeps the loader usable in later calls.
        appLoader = env->NewGlobalRef(loader);
    }
    for (jobject local : {static_cast<jobject>(urlClass), static_cast<jobject>(urls),
                          static_cast<jobject>(loaderClass), loader}) {
        env->DeleteLocalRef(local);
    }
    return appLoader != nullptr;
}

jclass appClass(JNIEnv* env, const std::string& name)
{
    std::string dotted = name;
    // ClassLoader.loadClass wants dots where JNI names have slashes: "org/glimmerbox/Name" becomes
    // "org.glimmerbox.Name".
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jclass loaderClass = env->GetObjectClass(appLoader);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring javaName = env->NewStringUTF(dotted.c_str());
    auto type = static_cast<jclass>(env->CallObjectMethod(appLoader, loadClass, javaName));
    if (threw(env)) {
        type = nullptr;
    }
    env->DeleteLocalRef(javaName);
    env->DeleteLocalRef(loaderClass);
    return type;
}

void enterFromJava(JNIEnv* env, const std::string& entryClass, const std::function<void(JNIEnv*)>& work)
{
    jclass entry = appClass(env, entryClass);
    if (entry == nullptr) {
        return;
    }
    JNINativeMethod native{const_cast<char*>("enterNative"), const_cast<char*>("()V"),
                           reinterpret_cast<void*>(&enterNative)};
    if (env->RegisterNatives(entry, &native, 1) == JNI_OK) {
        // The slot holds the address of the caller's function object, so it is set just for the
        // length of the call to enter().
        whenEntered = &work;
        callStatic(env, entry, "enter");
        whenEntered = nullptr;
    }
    // callStatic has cleared its own exceptions; this clears the one that a failed RegisterNatives
    // leaves behind.
    threw(env);
    env->DeleteLocalRef(entry);
}

bool callStatic(JNIEnv* env, jclass type, const std::string& name)
{
    jmethodID method = env->GetStaticMethodID(type, name.c_str(), "()V");
    // A missing method gives a null id and a pending NoSuchMethodError, which threw() clears
    // before returning.
    if (threw(env) || method == nullptr) {
        return false;
    }
    env->CallStaticVoidMethod(type, method);
    return !threw(env);
}

} // namespace test
