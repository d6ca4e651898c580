// AndroidJvmTest: the JVM and the app loader, made once per process.
#include "AndroidJvmTest.h"

#include <filesystem>
#include <vector>

#include "AppClassLoader.h"
#include "EmbeddedJvm.h"

namespace test {

namespace {

// Gives a test the process's JVM and the app's class loader, or skips it when a path of the
// Android build is missing. The JVM has to come first, because the loader is made through the
// JNIEnv of the current thread.
const std::filesystem::path AndroidBuild = GB_ANDROID_BUILD_DIR;
const std::filesystem::path ApiJar = AndroidBuild / "android.jar";
const std::vector<std::filesystem::path> AppClassPath = {AndroidBuild / "classes", AndroidBuild / "sdl-stand-in",
                                                         GB_JNI_CLASS_DIR};

} // namespace

void AndroidJvmTest::SetUp()
{
    for (const auto& path : AppClassPath) {
        // ApiJar is looked for as well, since the JVM is started with it.
        if (!std::filesystem::exists(path) || !std::filesystem::exists(ApiJar)) {
            GTEST_SKIP() << "no Android build (" << path << " or " << ApiJar << " is missing): ./run apk makes it";
        }
    }
    vm_ = embeddedJvm(ApiJar.string());
    ASSERT_NE(vm_, nullptr) << "no embedded JVM";
    env_ = currentEnv(vm_);
    ASSERT_NE(env_, nullptr);
    ASSERT_TRUE(makeAppLoader(env_, AppClassPath));
}

} // namespace test
