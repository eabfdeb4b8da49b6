// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/jni/jni_host.h"

#include "engine/log.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace scoop::host {
namespace {

// A thread that the bridge attached to the VM is detached again when it ends, so that the VM
// does not keep a dead thread and can still shut down.
struct attachment {
    JavaVM* vm = nullptr;
    attachment() = default;
    attachment(const attachment&) = delete;
    attachment& operator=(const attachment&) = delete;
    ~attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local attachment this_thread_attachment;

// The JNIEnv of the calling thread, attaching the thread first when the VM does not know it yet.
JNIEnv* env_of_this_thread(JavaVM* vm) {
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        engine::log_error("host: no JNI environment for this thread (%d)", static_cast<int>(state));
        return nullptr;
    }
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    const jint result = vm->AttachCurrentThread(&attached, nullptr);
#else
    const jint result = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (result != JNI_OK || !attached) {
        engine::log_error("host: cannot attach this thread to the Java VM (%d)",
                          static_cast<int>(result));
        return nullptr;
    }
    this_thread_attachment.vm = vm;
    return attached;
}

// Takes the pending exception off the thread and tells what it was ("java.lang.X: message").
std::string take_exception(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "an exception";
    if (!thrown) return text;
    jclass type = env->GetObjectClass(thrown);
    jmethodID to_string =
        type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    if (to_string) {
        auto said = static_cast<jstring>(env->CallObjectMethod(thrown, to_string));
        if (!env->ExceptionCheck() && said) {
            if (const char* chars = env->GetStringUTFChars(said, nullptr)) {
                text = chars;
                env->ReleaseStringUTFChars(said, chars);
            }
        }
        if (said) env->DeleteLocalRef(said);
    }
    env->ExceptionClear(); // whatever describing it may have raised
    if (type) env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return text;
}

// Writes that a host class or method cannot be found, the first time only for each method this
// host is asked for: the host's classes do not change while the game runs, and the banner polling
// asks once a frame, which would otherwise fill the log with the same line for as long as the
// language chooser is open. Any thread may call a host method, hence the lock.
void report_missing(jni_host::absences& seen, const host_method& m, const std::string& line) {
    {
        std::lock_guard<std::mutex> guard(seen.lock);
        if (!seen.reported.insert(std::string(m.name) + m.signature).second) return;
    }
    engine::log_error("%s", line.c_str());
}

// Looks the static method of the host class up and runs `call` on it. False, with a log line and
// no pending exception, when the class or the method is missing or the method threw.
template <typename Call>
bool call_host(JavaVM* vm, jclass host_class, const std::string& class_path, const host_method& m,
               jni_host::absences& seen, Call call) {
    JNIEnv* env = vm ? env_of_this_thread(vm) : nullptr;
    if (!env) return false;
    if (!host_class) {
        report_missing(seen, m,
                       "host class " + class_path + " not found for " + m.name + " " + m.signature);
        return false;
    }
    // Only the class is kept: the method is looked up again on every call.
    jmethodID id = env->GetStaticMethodID(host_class, m.name, m.signature);
    if (!id) {
        env->ExceptionClear();
        report_missing(seen, m,
                       std::string("host method ") + m.name + " " + m.signature + " not found");
        return false;
    }
    call(env, host_class, id);
    if (env->ExceptionCheck()) {
        const std::string what = take_exception(env);
        engine::log_error("host method %s %s threw %s", m.name, m.signature, what.c_str());
        return false;
    }
    return true;
}

// The host JNI_OnLoad installed; a pointer, so that nothing runs against the VM at process exit.
jni_host* installed = nullptr;

} // namespace

jni_host::jni_host(JavaVM* vm, JNIEnv* env, jclass host_class, std::string class_path)
    : vm_(vm),
      class_(host_class && env ? static_cast<jclass>(env->NewGlobalRef(host_class)) : nullptr),
      class_path_(std::move(class_path)) {}

jni_host::~jni_host() {
    void* env = nullptr;
    if (class_ && vm_ && vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        static_cast<JNIEnv*>(env)->DeleteGlobalRef(class_);
}

bool jni_host::call_void(operation op) {
    return call_host(vm_, class_, class_path_, method_of(op), missing_,
                     [](JNIEnv* env, jclass c, jmethodID id) { env->CallStaticVoidMethod(c, id); });
}

bool jni_host::show_video() {
    return call_void(operation::video);
}
bool jni_host::show_full_screen_ad() {
    return call_void(operation::full_screen_ad);
}
bool jni_host::show_other_full_screen_ad() {
    return call_void(operation::other_full_screen_ad);
}
bool jni_host::ask_exit() {
    return call_void(operation::exit_question);
}
bool jni_host::share() {
    return call_void(operation::share);
}
bool jni_host::rate() {
    return call_void(operation::rate);
}
bool jni_host::more_games() {
    return call_void(operation::more_games);
}

std::optional<float> jni_host::banner_scale() {
    jfloat answer = 0.0f;
    const bool found = call_host(vm_, class_, class_path_, method_of(operation::banner_scale),
                                 missing_, [&answer](JNIEnv* env, jclass c, jmethodID id) {
                                     answer = env->CallStaticFloatMethod(c, id);
                                 });
    if (!found) return std::nullopt;
    return static_cast<float>(answer);
}

void install_jni_host(JavaVM* vm, JNIEnv* env) {
    uninstall_jni_host();
    jclass found = env ? env->FindClass(host_class_path) : nullptr;
    if (!found && env) env->ExceptionClear();
    installed = new jni_host(vm, env, found, host_class_path);
    if (found) env->DeleteLocalRef(found);
    set_host(installed);
}

void uninstall_jni_host() {
    set_host(nullptr);
    delete installed;
    installed = nullptr;
}

} // namespace scoop::host
