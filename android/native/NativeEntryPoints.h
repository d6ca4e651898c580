// The native methods of the phone's advertising activity, exported under their JNI names so its
// Java layer can call them. The JNI types are opaque here: no jni.h is needed, and the calling
// convention on our platforms is the plain C one.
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
