// The native methods of the phone's advertising activity, which its Java layer calls. The Java
// bridge registers them on the class when it starts (JavaHost::javaClasses); they are exported
// under their JNI names as well. The JNI types are opaque here: no jni.h is needed, and the
// calling convention on our platforms is the plain C one.
#pragma once

#define GB_NATIVE_EXPORT __attribute__((visibility("default")))

extern "C" {

struct JniEnvironment;
struct JniObject;

// A rewarded video has paid out; sets the reward flag (any thread).
GB_NATIVE_EXPORT void Java_com_kzp_lib_ads_KZPActivity_GiveRewards(JniEnvironment* env, JniObject* activity);
// No rewarded video could be shown; nothing to do.
GB_NATIVE_EXPORT void Java_com_kzp_lib_ads_KZPActivity_RewardNotAvailable(JniEnvironment* env, JniObject* activity);
}
