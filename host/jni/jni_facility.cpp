#include "host/jni/jni_facility.h"

#include "engine/log.h"

#include <mutex>
#include <set>
#include <string>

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

// Writes that a host class or method cannot be found, the first time only for each class,
// method and signature: the host's classes do not change while the game runs, and the banner
// polling asks once a frame, which would otherwise fill the log with the same line for as long as
// the language chooser is open.
void report_missing(const char* class_path, const char* method, const char* signature,
                    const std::string& line) {
    static std::mutex lock;
    static std::set<std::string> reported;
    {
        std::lock_guard<std::mutex> guard(lock);
        const std::string key = std::string(class_path) + '.' + method + signature;
        if (!reported.insert(key).second) return;
    }
    engine::log_error("%s", line.c_str());
}

// Looks the static method up and runs `call` on it. False, with a log line and no pending
// exception, when the class or the method is missing or the method threw.
template <typename Call>
bool call_host(JavaVM* vm, const char* class_path, const char* method, const char* signature,
               Call call) {
    JNIEnv* env = vm ? env_of_this_thread(vm) : nullptr;
    if (!env) return false;
    jclass host_class = env->FindClass(class_path);
    if (!host_class) {
        env->ExceptionClear();
        report_missing(class_path, method, signature,
                       std::string("host class ") + class_path + " not found for " + method + " " +
                           signature);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(host_class, method, signature);
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(host_class);
        report_missing(class_path, method, signature,
                       std::string("host method ") + method + " " + signature + " not found");
        return false;
    }
    call(env, host_class, id);
    bool answered = true;
    if (env->ExceptionCheck()) {
        const std::string what = take_exception(env);
        engine::log_error("host method %s %s threw %s", method, signature, what.c_str());
        answered = false;
    }
    env->DeleteLocalRef(host_class);
    return answered;
}

} // namespace

bool jni_facility::call_static_void(const char* class_path, const char* method,
                                    const char* signature) {
    return call_host(vm_, class_path, method, signature,
                     [](JNIEnv* env, jclass c, jmethodID id) { env->CallStaticVoidMethod(c, id); });
}

std::optional<float> jni_facility::call_static_float(const char* class_path, const char* method,
                                                     const char* signature) {
    jfloat answer = 0.0f;
    const bool found = call_host(vm_, class_path, method, signature,
                                 [&answer](JNIEnv* env, jclass c, jmethodID id) {
                                     answer = env->CallStaticFloatMethod(c, id);
                                 });
    if (!found) return std::nullopt;
    return static_cast<float>(answer);
}

void install_jni_facility(JavaVM* vm) {
    static jni_facility the_facility(vm);
    set_facility(&the_facility);
}

} // namespace scoop::host
