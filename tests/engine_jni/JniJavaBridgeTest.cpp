// The JNI bridge against an embedded JVM: calls reach the Java stand-ins with the right strings,
// failed look-ups do nothing and leave no pending exception, and Java reaches C++ natives.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "EmbeddedJvm.h"
#include "NamedCase.h"
#include "engine/core/Log.h"
#include "engine/jni/JniJavaBridge.h"

namespace {

// Drives the bridge from C++ into static methods of a Java class in an embedded JVM and judges
// each call by what it leaves behind. The fixture resets that class's static fields and sends log
// lines to `log_`; a test then builds its own bridge, makes calls, and reads the fields, the log
// and the pending exception state. The opposite direction, Java calling C++, ends in
// `nativeReports`. The Java class and that list outlive a single test, so both are cleared before
// use.
const char* const Host = "org/glimmerbox/jnitest/HostStandIn";

JavaVM* testVm()
{
    return test::embeddedJvm(GB_JNI_CLASS_DIR);
}

// Global because a JNI native is a plain function with no fixture to write to. Tests that expect
// reports clear it first.
std::vector<std::string> nativeReports;

// The second parameter is the class, not an object, because the Java method is static. The rest
// must match the signature `(Ljava/lang/String;)V` given at registration.
void JNICALL reportToNative(JNIEnv* env, jclass, jstring text)
{
    nativeReports.push_back(test::javaString(env, text));
}

class JniJavaBridgeTest : public testing::Test {
protected:
    void SetUp() override
    {
        vm_ = testVm();
        ASSERT_NE(vm_, nullptr) << "no embedded JVM";
        // GetEnv succeeds only on a thread already attached to the VM, so the fixture's own JNI
        // calls depend on this check.
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
        host_ = env_->FindClass(Host);
        ASSERT_NE(host_, nullptr);
        // Static fields keep their values as long as the class stays loaded, so without these
        // resets one test's calls would count in the next.
        env_->SetStaticIntField(host_, field("plainCalls", "I"), 0);
        env_->SetStaticObjectField(host_, field("lastText", "Ljava/lang/String;"), nullptr);
        env_->UnregisterNatives(host_); // each test registers what it needs
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(previous_);
        // TearDown also runs after a failed assertion in SetUp, when either pointer may still be
        // null.
        if (env_ != nullptr && host_ != nullptr) {
            env_->DeleteLocalRef(host_);
        }
    }

    // `type` is a JNI type signature: `I` for an int, `[B` for a byte array. A wrong name or type
    // gives null and leaves an exception pending.
    jfieldID field(const char* name, const char* type) { return env_->GetStaticFieldID(host_, name, type); }
    int plainCalls() { return env_->GetStaticIntField(host_, field("plainCalls", "I")); }
    // The string field's value, or "<null>".
    std::string text(const char* name)
    {
        auto value = static_cast<jstring>(env_->GetStaticObjectField(host_, field(name, "Ljava/lang/String;")));
        std::string copy = test::javaString(env_, value);
        env_->DeleteLocalRef(value);
        return copy;
    }

    // The last string `take` was given, as Java encodes it in standard UTF-8.
    std::string lastTextUtf8()
    {
        // The bytes are fetched as an array because JNI's own UTF functions give modified UTF-8,
        // which differs for a zero byte and for characters beyond the basic plane. Standard UTF-8
        // can be compared directly with the text that was sent.
        auto bytes = static_cast<jbyteArray>(env_->GetStaticObjectField(host_, field("lastTextUtf8", "[B")));
        if (bytes == nullptr) {
            return "<null>";
        }
        // The string gets its full length first, as GetByteArrayRegion writes into existing
        // storage and does not grow it.
        std::string copy(static_cast<std::size_t>(env_->GetArrayLength(bytes)), '\0');
        env_->GetByteArrayRegion(bytes, 0, env_->GetArrayLength(bytes), reinterpret_cast<jbyte*>(copy.data()));
        env_->DeleteLocalRef(bytes);
        return copy;
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass host_ = nullptr;
    std::vector<std::string> log_;

private:
    engine::LogSink previous_;
};

TEST_F(JniJavaBridgeTest, APlainCallReachesJava)
{
    engine::JniJavaBridge bridge(vm_);
    EXPECT_TRUE(bridge.callStaticVoid(Host, "ping", "()V"));
    EXPECT_TRUE(bridge.callStaticVoid(Host, "ping", "()V"));
    EXPECT_EQ(plainCalls(), 2);
    EXPECT_TRUE(log_.empty());
}

struct TextCase {
    std::string name;
    std::string text;
};

class JniTextTest : public JniJavaBridgeTest, public testing::WithParamInterface<TextCase> {};

TEST_P(JniTextTest, TheStringArrivesIntact)
{
    engine::JniJavaBridge bridge(vm_);
    EXPECT_TRUE(bridge.callStaticVoid(Host, "take", "(Ljava/lang/String;)V", GetParam().text));
    EXPECT_EQ(lastTextUtf8(), GetParam().text);
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
}

// The four-byte character has to become a surrogate pair on the way to Java, and the zero byte
// must not end the text. The length 3 keeps that byte: built from the bare literal, the string
// would stop after "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, JniTextTest,
    testing::Values(TextCase{"Path", "/data/user/0/Image_Save_42.png"},
                    TextCase{"Spaces", "/tmp/a b/c.png"},
                    TextCase{"Empty", ""},
                    TextCase{"Accents", "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC"},
                    TextCase{"BeyondTheBasicPlane", "/sdcard/\xF0\x9F\x98\x80.png"},
                    TextCase{"ZeroByte", std::string("a\0b", 3)}),
    NamedCase());

// One call that cannot find its target; `logged` is a fragment expected in the first log line.
struct FailedLookUp {
    std::string name;
    std::string className;
    std::string method;
    std::string signature;
    std::string logged;
};

class JniFailedLookUpTest : public JniJavaBridgeTest, public testing::WithParamInterface<FailedLookUp> {};

TEST_P(JniFailedLookUpTest, DoesNothingAndLeavesNoPendingException)
{
    const FailedLookUp& c = GetParam();
    engine::JniJavaBridge bridge(vm_);
    EXPECT_FALSE(bridge.callStaticVoid(c.className, c.method, c.signature));
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    // The call with a string argument has to fail the same way. Each failed call logs its own
    // line, hence two lines below.
    EXPECT_FALSE(bridge.callStaticVoid(c.className, c.method, c.signature, "x"));
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    EXPECT_EQ(plainCalls(), 0);
    EXPECT_EQ(text("lastText"), "<null>");
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find(c.logged), std::string::npos) << log_[0];
}

// The dotted name spells the right class, but JNI expects slashes. `take` exists only with a
// String parameter, so asking for it with `()V` finds no method, and the log shows name and
// signature run together as `take()V`.
INSTANTIATE_TEST_SUITE_P(
    LookUps, JniFailedLookUpTest,
    testing::Values(
        FailedLookUp{"MissingClass", "org/glimmerbox/jnitest/Nobody", "ping", "()V", "org/glimmerbox/jnitest/Nobody"},
        FailedLookUp{"DottedClassName", "org.glimmerbox.jnitest.HostStandIn", "ping", "()V", "org.glimmerbox"},
        FailedLookUp{"MissingMethod", Host, "pong", "()V", "pong"},
        FailedLookUp{"WrongSignature", Host, "take", "()V", "take()V"},
        FailedLookUp{"BadSignature", Host, "ping", "nonsense", "ping"},
        FailedLookUp{"ClassThatCannotStart", "org/glimmerbox/jnitest/BrokenHost", "ping", "()V", "BrokenHost"}),
    NamedCase());

TEST_F(JniJavaBridgeTest, AnExceptionThrownByTheMethodIsClearedAndLogged)
{
    engine::JniJavaBridge bridge(vm_);
    // True means the method was found and called, even though it threw. The exception shows only
    // in the log.
    EXPECT_TRUE(bridge.callStaticVoid(Host, "fail", "()V"));
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("fail"), std::string::npos);
    EXPECT_TRUE(bridge.callStaticVoid(Host, "ping", "()V")) << "the bridge still works afterwards";
    EXPECT_EQ(plainCalls(), 1);
}

TEST_F(JniJavaBridgeTest, JavaReachesARegisteredNative)
{
    // The casts fit the struct's non-const `char*` fields.
    JNINativeMethod natives[] = {{const_cast<char*>("reportToNative"),
                                  const_cast<char*>("(Ljava/lang/String;)V"),
                                  reinterpret_cast<void*>(&reportToNative)}};
    ASSERT_EQ(env_->RegisterNatives(host_, natives, 1), JNI_OK);
    nativeReports.clear();
    engine::JniJavaBridge bridge(vm_);
    // A full round trip: C++ passes "reward", Java puts "echo:" before it and hands the result to
    // the native.
    EXPECT_TRUE(bridge.callStaticVoid(Host, "echoToNative", "(Ljava/lang/String;)V", "reward"));
    EXPECT_EQ(nativeReports, std::vector<std::string>{"echo:reward"});
}

// The same binding as in the test above, in the form the bridge's constructor takes and registers
// itself.
const engine::JavaNative ReportToNative{"reportToNative", "(Ljava/lang/String;)V",
                                        reinterpret_cast<void*>(&reportToNative)};

TEST_F(JniJavaBridgeTest, AHostClassResolvedAtTheStartGetsItsNativesAndServesEveryThread)
{
    // SetUp removed all natives from the class, so the echo below can only work if this
    // constructor registered them.
    engine::JniJavaBridge bridge(vm_, env_, {{Host, {ReportToNative}}});
    nativeReports.clear();
    EXPECT_TRUE(bridge.callStaticVoid(Host, "echoToNative", "(Ljava/lang/String;)V", "reward"));
    EXPECT_EQ(nativeReports, std::vector<std::string>{"echo:reward"});
    bool called = false;
    std::thread caller([&] { called = bridge.callStaticVoid(Host, "ping", "()V"); });
    // Joining first makes the other thread's writes to `called` visible here.
    caller.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(plainCalls(), 1);
    EXPECT_TRUE(log_.empty());
}

// Host classes with one fault among them, and a fragment of the single line it should log.
struct StartFault {
    std::string name;
    std::vector<engine::JavaHostClass> hostClasses;
    std::string logged;
};

class JniStartFaultTest : public JniJavaBridgeTest, public testing::WithParamInterface<StartFault> {};

TEST_P(JniStartFaultTest, IsLoggedOnceAndTheRestStillWorks)
{
    engine::JniJavaBridge bridge(vm_, env_, GetParam().hostClasses);
    EXPECT_EQ(env_->ExceptionCheck(), JNI_FALSE);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(GetParam().logged), std::string::npos) << log_[0];
    EXPECT_TRUE(bridge.callStaticVoid(Host, "ping", "()V"));
    EXPECT_EQ(plainCalls(), 1);
    // Still one line: the later call neither repeats the fault nor adds another.
    EXPECT_EQ(log_.size(), 1u);
}

// The function only fills the slot; the Java class declares no native of this name, so nothing
// calls it.
const engine::JavaNative Unanswered{"noSuchNative", "()V", reinterpret_cast<void*>(&reportToNative)};

// Where a faulty entry comes with a good one, the faulty one is first, which shows that the bridge
// goes on past it. The last case has a declared name with the wrong signature.
INSTANTIATE_TEST_SUITE_P(
    Faults, JniStartFaultTest,
    testing::Values(
        StartFault{"MissingClass", {{"org/glimmerbox/jnitest/Nobody", {}}, {Host, {}}}, "org/glimmerbox/jnitest/Nobody"},
        StartFault{"ClassGivenTwice", {{Host, {}}, {Host, {}}}, "twice"},
        StartFault{"NativeNotDeclared", {{Host, {Unanswered, ReportToNative}}}, "HostStandIn.noSuchNative()V"},
        StartFault{"NativeOfAnotherSignature", {{Host, {{"reportToNative", "()V", ReportToNative.function}}}},
                   "reportToNative()V"}),
    NamedCase());

TEST_F(JniJavaBridgeTest, AnotherThreadIsAttachedForTheCallAndDetachedAfter)
{
    engine::JniJavaBridge bridge(vm_);
    bool called = false;
    // Starts as JNI_OK so that JNI_EDETACHED can only come from the GetEnv call. GetEnv reports
    // the state without attaching, and it must run on the calling thread because attachment
    // belongs to each thread.
    jint afterwards = JNI_OK;
    std::thread caller([&] {
        called = bridge.callStaticVoid(Host, "ping", "()V");
        void* env = nullptr;
        afterwards = vm_->GetEnv(&env, JNI_VERSION_1_6);
    });
    caller.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(plainCalls(), 1);
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    EXPECT_NE(text("lastThread"), "main");
}

// Uses no fixture, so it needs no JVM. The sink captures the local `lines` and is therefore
// replaced before the function returns.
TEST(JniJavaBridgeNoVmTest, WithoutAVmNothingIsCalled)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::JniJavaBridge bridge(nullptr);
    EXPECT_FALSE(bridge.callStaticVoid(Host, "ping", "()V"));
    engine::setLogSink(previous);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
