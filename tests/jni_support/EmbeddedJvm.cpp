// EmbeddedJvm: JNI_CreateJavaVM once per process.
#include "EmbeddedJvm.h"

namespace test {

// Starts a Java VM inside the test process and gives tests the calling thread's JNIEnv and copies
// of Java strings. The VM pointer is a function-local static, so its initializer runs once even
// when threads race to the first call. A failed start is kept as null too and not tried again;
// currentEnv turns that null into a null env.
JavaVM* embeddedJvm(const std::string& classPath)
{
    static JavaVM* vm = [&] {
        // The option array holds only a pointer into this string, so it must outlive
        // JNI_CreateJavaVM.
        std::string classPathOption = "-Djava.class.path=" + classPath;
        // -Xrs leaves the process's signals to it (and to the sanitizers).
        JavaVMOption options[] = {{const_cast<char*>(classPathOption.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return made;
    }();
    return vm;
}

JNIEnv* currentEnv(JavaVM* vm)
{
    void* env = nullptr;
    if (vm == nullptr || vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

std::string javaString(JNIEnv* env, jstring text)
{
    if (text == nullptr) {
        return "<null>";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Copied before the release, after which chars is no longer valid.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace test
