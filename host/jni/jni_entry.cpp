// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The ways the host's Java side enters the game: loading the game's library, and the native
// methods of the host activity class that report a watched rewarded video and a gesture the
// system took away from the game. Their exported names follow from the host class setting (see
// CMakeLists.txt).
#include "host/jni/jni_host.h"

#ifndef SCOOP_CALL_CPP_METHOD_NAME
#error "SCOOP_CALL_CPP_METHOD_NAME names the host class's native callCppMethod"
#endif
#ifndef SCOOP_CANCEL_TOUCHES_NAME
#error "SCOOP_CANCEL_TOUCHES_NAME names the host class's native cancelTouches"
#endif

extern "C" {

// Runs on the thread of the host's System.loadLibrary, the one place where the host's class
// loader finds the host class: it is looked up here, once.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    scoop::host::install_jni_host(vm, static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}

// The library goes away with its class loader; the bridge must not keep using its host.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    scoop::host::uninstall_jni_host();
}

// A rewarded video has been watched to the end. Any of the host's threads may call it: the
// reward is handed over to the game thread.
JNIEXPORT void JNICALL SCOOP_CALL_CPP_METHOD_NAME(JNIEnv* /*env*/, jclass /*host_class*/) {
    scoop::host::reward_callback();
}

// The host's view got a cancel for the gesture on it (the system took the fingers): every touch
// down ends without a lift, so that nothing a finger carried is left hanging. Any thread.
JNIEXPORT void JNICALL SCOOP_CANCEL_TOUCHES_NAME(JNIEnv* /*env*/, jclass /*host_class*/) {
    scoop::host::touches_cancelled();
}

} // extern "C"
