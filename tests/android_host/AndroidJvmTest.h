// AndroidJvmTest: a fixture with the embedded JVM as on a phone: the Android API jar that
// ./run apk fetched on the system class path, and the app's own class loader over the host
// classes it compiled, the SDL stand-in and this test's Java helpers. Skips when that Android
// build is missing.
#pragma once

#include <gtest/gtest.h>

#include <jni.h>

namespace test {

class AndroidJvmTest : public testing::Test {
protected:
    void SetUp() override;

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

} // namespace test
