// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The host over the JNI: each operation calls the static method of the host activity class that
// the host method table (host/host_bridge.h) names, by that name and signature. The class itself
// is looked up once, when the host loads the game's library, and kept as a global reference: on
// Android a thread that native code attached to the VM finds only the system's classes, so a
// lookup made there would miss the host's. A class or method that cannot be found (written to the
// log the first time only: the banner polling asks once a frame), and a host method that throws
// (written every time), leave no pending Java exception behind: the call then counts as not
// found, and the game goes on.
#pragma once

#include "host/host_bridge.h"

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

namespace scoop::host {

class jni_host final : public host_activity {
public:
    // Over host_class (a reference of any kind, or null when the class could not be found: every
    // call then says so in the log). Keeps a global reference of its own until destroyed;
    // class_path is the name the log lines give the class.
    jni_host(JavaVM* vm, JNIEnv* env, jclass host_class, std::string class_path);
    // Lets go of the global reference when this thread can still reach the VM.
    ~jni_host() override;
    jni_host(const jni_host&) = delete;
    jni_host& operator=(const jni_host&) = delete;

    bool show_video() override;
    bool show_full_screen_ad() override;
    bool show_other_full_screen_ad() override;
    bool ask_exit() override;
    bool share() override;
    bool rate() override;
    bool more_games() override;
    std::optional<float> banner_scale() override;

    // The methods found missing so far, each written to the log once.
    struct absences {
        std::mutex lock;
        std::set<std::string> reported;
    };

private:
    bool call_void(operation op);

    JavaVM* vm_;
    jclass class_; // a global reference, or null
    std::string class_path_;
    absences missing_;
};

// What JNI_OnLoad does, on the thread that loads the library (whose class loader knows the host
// class): looks the host class SCOOP_HOST_CLASS up, keeps a host over it and makes it the one the
// bridge uses.
void install_jni_host(JavaVM* vm, JNIEnv* env);
// What JNI_OnUnload does: the bridge stops using the host, and the class is let go.
void uninstall_jni_host();

} // namespace scoop::host
