// JniJavaBridge: static void calls into the JVM through JNI.
#include "engine/jni/JniJavaBridge.h"

#include "engine/core/Log.h"
#include "engine/jni/ModifiedUtf8.h"

namespace engine {

namespace {

// Clears a pending exception; true if there was one.
bool clearException(JNIEnv* env)
{
    // While an exception is pending JNI permits little beyond clean-up calls, so callers run this
    // after a look-up and before the next ordinary JNI call.
    if (env->ExceptionCheck() == JNI_TRUE) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// The calling thread's JNIEnv for as long as this lives; attaches the thread when needed and
// detaches it again at the end.
class ThreadEnvironment {
public:
    explicit ThreadEnvironment(JavaVM* vm) : vm_(vm)
    {
        // Leaving env_ null is how both failures here reach call(), which then returns false.
        if (vm_ == nullptr) {
            log("java: no Java VM");
            return;
        }
        void* env = nullptr;
        // GetEnv only asks and never attaches; a detached thread is the one status that attaching
        // can cure, so other failures go straight to the log.
        jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
        if (status == JNI_EDETACHED) {
            status = vm_->AttachCurrentThread(&env, nullptr);
            // Stays false for a thread that was already attached, because detaching it here would
            // take the JNIEnv away from code still using it.
            attached_ = status == JNI_OK;
        }
        if (status != JNI_OK) {
            log("java: no Java environment for this thread (status %d)", static_cast<int>(status));
            return;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnvironment()
    {
        if (attached_) {
            vm_->DetachCurrentThread();
        }
    }
    // A copy would detach the same thread a second time.
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// The class of one call: a host class resolved at the start, or else a local reference looked up
// on the calling thread and released when the call is done. Null if it cannot be found.
class CallClass {
public:
    CallClass(JNIEnv* env, const std::map<std::string, jclass>& hostClasses, const std::string& name) : env_(env)
    {
        // Host classes come first because FindClass on a thread attached from native code may not
        // see the app's classes.
        auto resolved = hostClasses.find(name);
        if (resolved != hostClasses.end()) {
            // This global reference belongs to the bridge, so local_ stays false and the
            // destructor leaves it alone.
            type_ = resolved->second;
            return;
        }
        type_ = env->FindClass(name.c_str());
        local_ = type_ != nullptr;
        // A failed FindClass leaves an exception pending; with it cleared, the caller needs to
        // test only for null.
        clearException(env);
    }
    ~CallClass()
    {
        if (local_) {
            env_->DeleteLocalRef(type_);
        }
    }
    CallClass(const CallClass&) = delete;
    CallClass& operator=(const CallClass&) = delete;

    jclass get() const { return type_; }

private:
    JNIEnv* env_;
    jclass type_ = nullptr;
    bool local_ = false;
};

// Registers each native on its own, so that one that the class does not declare is named.
void registerNatives(JNIEnv* env, const JavaHostClass& host, jclass type)
{
    for (const JavaNative& native : host.natives) {
        // The entry borrows its text from host.natives, which outlives the registration; the casts
        // are for headers that declare these fields as non-const.
        JNINativeMethod method{const_cast<char*>(native.name.c_str()), const_cast<char*>(native.signature.c_str()),
                               native.function};
        jint status = env->RegisterNatives(type, &method, 1);
        // Cleared in a statement of its own: inside the condition below, a bad status would skip
        // the call and leave the exception pending for the next native.
        bool threw = clearException(env);
        if (status != JNI_OK || threw) {
            log("java: native %s.%s%s cannot be registered", host.name.c_str(), native.name.c_str(),
                native.signature.c_str());
        }
    }
}

} // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm, JNIEnv* env, const std::vector<JavaHostClass>& hostClasses) : vm_(vm)
{
    // The bridge still works after this: with an empty map, calls look their classes up on the
    // calling thread.
    if (env == nullptr) {
        log("java: no Java environment to resolve the host classes in");
        return;
    }
    for (const JavaHostClass& host : hostClasses) {
        jclass type = env->FindClass(host.name.c_str());
        // clearException stands first so that it runs even when the class is null.
        if (clearException(env) || type == nullptr) {
            log("java: host class %s not found", host.name.c_str());
            continue;
        }
        // A local reference is valid only on this thread and until its native call returns, while
        // later calls may come from other threads. The local one is dropped at once so that a long
        // list does not pile them up.
        auto global = static_cast<jclass>(env->NewGlobalRef(type));
        env->DeleteLocalRef(type);
        // try_emplace keeps the first class stored under a name; a repeated name has its new
        // reference deleted and its natives are not registered. The null test comes first, so null
        // never enters the map.
        if (global == nullptr || !hostClasses_.try_emplace(host.name, global).second) {
            log("java: host class %s cannot be kept (given twice?)", host.name.c_str());
            if (global != nullptr) {
                env->DeleteGlobalRef(global);
            }
            continue;
        }
        registerNatives(env, host, global);
    }
}

JniJavaBridge::~JniJavaBridge()
{
    // Avoids attaching a thread just to release nothing.
    if (hostClasses_.empty()) {
        return;
    }
    ThreadEnvironment thread(vm_);
    if (JNIEnv* env = thread.env()) {
        for (const auto& [name, type] : hostClasses_) {
            env->DeleteGlobalRef(type);
        }
    }
}

template <class Invoke>
bool JniJavaBridge::call(const std::string& className, const std::string& method,
                         const std::string& signature, Invoke invoke)
{
    // Must be declared before the CallClass below: destruction runs in reverse, so the class
    // reference is released while the thread is still attached.
    ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.env();
    if (env == nullptr) {
        return false;
    }
    CallClass type(env, hostClasses_, className);
    if (type.get() == nullptr) {
        log("java: class %s not found", className.c_str());
        return false;
    }
    // The signature is part of the look-up, so "()V" and "(Ljava/lang/String;)V" find different
    // overloads of one name.
    jmethodID id = env->GetStaticMethodID(type.get(), method.c_str(), signature.c_str());
    if (clearException(env) || id == nullptr) {
        log("java: static method %s.%s%s not found", className.c_str(), method.c_str(),
            signature.c_str());
        return false;
    }
    // Tells whether the method was invoked, not whether it succeeded: a method that throws is
    // logged below and still gives true.
    bool called = invoke(env, type.get(), id);
    if (clearException(env)) {
        log("java: %s.%s threw an exception", className.c_str(), method.c_str());
    }
    return called;
}

bool JniJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                   const std::string& signature)
{
    return call(className, method, signature, [](JNIEnv* env, jclass type, jmethodID id) {
        env->CallStaticVoidMethod(type, id);
        return true;
    });
}

bool JniJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::string& argument)
{
    return call(className, method, signature, [&](JNIEnv* env, jclass type, jmethodID id) {
        // NewStringUTF stops at the first zero byte; the conversion writes a zero as C0 80, so
        // c_str() does not cut the argument short.
        jstring text = env->NewStringUTF(toModifiedUtf8(argument).c_str());
        // The exception that comes with a null string is cleared by call() after this returns.
        if (text == nullptr) {
            log("java: cannot make a Java string for %s.%s", className.c_str(), method.c_str());
            return false;
        }
        env->CallStaticVoidMethod(type, id, text);
        // Allowed even while an exception from the method is pending, which call() has yet to
        // clear.
        env->DeleteLocalRef(text);
        return true;
    });
}

} // namespace engine
