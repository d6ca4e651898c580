// JniJavaBridge: static void calls into the JVM through JNI.
#include "engine/jni/JniJavaBridge.h"

#include "engine/core/Log.h"
#include "engine/jni/ModifiedUtf8.h"

namespace engine {

namespace {

// Clears a pending exception; true if there was one.
bool clearException(JNIEnv* env)
{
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
        if (vm_ == nullptr) {
            log("java: no Java VM");
            return;
        }
        void* env = nullptr;
        jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
        if (status == JNI_EDETACHED) {
            status = vm_->AttachCurrentThread(&env, nullptr);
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
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

} // namespace

template <class Invoke>
bool JniJavaBridge::call(const std::string& className, const std::string& method,
                         const std::string& signature, Invoke invoke)
{
    ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.env();
    if (env == nullptr) {
        return false;
    }
    jclass type = env->FindClass(className.c_str());
    if (clearException(env) || type == nullptr) {
        log("java: class %s not found", className.c_str());
        return false;
    }
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    if (clearException(env) || id == nullptr) {
        log("java: static method %s.%s%s not found", className.c_str(), method.c_str(),
            signature.c_str());
        env->DeleteLocalRef(type);
        return false;
    }
    bool called = invoke(env, type, id);
    if (clearException(env)) {
        log("java: %s.%s threw an exception", className.c_str(), method.c_str());
    }
    env->DeleteLocalRef(type);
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
        jstring text = env->NewStringUTF(toModifiedUtf8(argument).c_str());
        if (text == nullptr) {
            log("java: cannot make a Java string for %s.%s", className.c_str(), method.c_str());
            return false;
        }
        env->CallStaticVoidMethod(type, id, text);
        env->DeleteLocalRef(text);
        return true;
    });
}

} // namespace engine
