// The two ways the host's Java side enters the game: loading the game's library, and the native
// method of the host activity class that reports a watched rewarded video. The callback's
// exported name follows from the host class setting (see CMakeLists.txt).
#include "host/jni/jni_facility.h"

#ifndef SCOOP_CALL_CPP_METHOD_NAME
#error "SCOOP_CALL_CPP_METHOD_NAME names the host class's native callCppMethod"
#endif

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    scoop::host::install_jni_facility(vm);
    return JNI_VERSION_1_6;
}

// The library goes away with its class loader; the bridge must not keep using its facility.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    scoop::host::set_facility(nullptr);
}

// A rewarded video has been watched to the end. Touches no game state; any thread may call it.
JNIEXPORT void JNICALL SCOOP_CALL_CPP_METHOD_NAME(JNIEnv* /*env*/, jclass /*host_class*/) {
    scoop::host::reward_callback();
}

} // extern "C"
