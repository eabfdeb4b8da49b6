// The host facility over the JNI: every bridge call looks the host class and its static method up
// afresh on the calling thread and calls it. A class or method that cannot be found (written to
// the log the first time), and a host method that throws (written every time), leave no pending
// Java exception behind: the call then counts as not found, and the game goes on.
#pragma once

#include "host/host_bridge.h"

#include <jni.h>

namespace scoop::host {

class jni_facility final : public facility {
public:
    explicit jni_facility(JavaVM* vm) : vm_(vm) {}

    bool call_static_void(const char* class_path, const char* method,
                          const char* signature) override;
    std::optional<float> call_static_float(const char* class_path, const char* method,
                                           const char* signature) override;

    JavaVM* vm() const { return vm_; }

private:
    JavaVM* vm_;
};

// What JNI_OnLoad does: keeps a facility over this VM (there is one VM per process) and makes it
// the one the bridge uses.
void install_jni_facility(JavaVM* vm);

} // namespace scoop::host
