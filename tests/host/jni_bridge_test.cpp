// The host bridge over a real JVM. The JVM is started here; loading the Java host activity class
// makes Java load the bridge library itself (System.load, as the real host's loadLibrary does),
// which runs JNI_OnLoad and binds the native callCppMethod by its exported name. The cases then
// drive the bridge operations into Java and the reward callback out of it, and meet hosts that
// lack methods or throw. One JVM per process, so every case shares the fixture's.
#include "engine/log.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "host/host_bridge.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace scoop;

namespace {

const std::string package = "org/marbleswirl/scoopkitchen/";

// What the JVM prints itself (the -Xcheck:jni warnings among it), kept to be looked at.
std::mutex jvm_output_lock;
std::string jvm_output;

jint JNICALL keep_jvm_output(FILE* /*stream*/, const char* format, va_list args) {
    char text[1024];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    std::lock_guard<std::mutex> guard(jvm_output_lock);
    jvm_output += text;
    return n;
}

std::string take_jvm_output() {
    std::lock_guard<std::mutex> guard(jvm_output_lock);
    std::string all;
    all.swap(jvm_output);
    return all;
}

// Sends the bridge's calls to another host class, to meet hosts that differ from the real one.
class redirect final : public host::facility {
public:
    redirect(host::facility& to, std::string class_path)
        : to_(to), class_path_(std::move(class_path)) {}
    bool call_static_void(const char*, const char* method, const char* signature) override {
        return to_.call_static_void(class_path_.c_str(), method, signature);
    }
    std::optional<float> call_static_float(const char*, const char* method,
                                           const char* signature) override {
        return to_.call_static_float(class_path_.c_str(), method, signature);
    }

private:
    host::facility& to_;
    std::string class_path_;
};

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        out.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

using lines = std::vector<std::string>;

struct operation_case {
    const char* name;
    void (*operation)();
    lines calls;     // what the host received
    lines log_lines; // what the game wrote, the bridge's own lines included
};

class HostOverJni : public ::testing::Test {
protected:
    static inline JavaVM* vm = nullptr;
    static inline JNIEnv* env = nullptr;
    static inline host::facility* jni = nullptr; // what the bridge library installed

    static void SetUpTestSuite() {
        std::string class_path = "-Djava.class.path=" SCOOP_TEST_HOST_JAR;
        std::string library = "-Dscoop.bridge.library=" SCOOP_TEST_BRIDGE_LIBRARY;
        std::string check = "-Xcheck:jni";
        std::string hook = "vfprintf";
        JavaVMOption options[] = {
            {class_path.data(), nullptr},
            {library.data(), nullptr},
            {check.data(), nullptr},
            {hook.data(), reinterpret_cast<void*>(&keep_jvm_output)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* created_env = nullptr;
        if (JNI_CreateJavaVM(&vm, &created_env, &args) != JNI_OK) {
            vm = nullptr;
            return;
        }
        env = static_cast<JNIEnv*>(created_env);
        set_scale_level(1.0f); // initialises the host class, whose loading installs the facility
        jni = host::current_facility();
    }

    static void TearDownTestSuite() {
        host::set_facility(nullptr);
        if (vm) vm->DestroyJavaVM();
        vm = nullptr;
        env = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        ASSERT_NE(jni, nullptr) << "loading the bridge library from Java installs the JNI facility";
        host::set_facility(jni);
        state::reset();
        set_scale_level(1.0f);
        take_calls();
        take_jvm_output();
        log.clear();
    }

    void TearDown() override {
        host::set_facility(jni);
        if (!env) return;
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
        EXPECT_EQ(take_jvm_output(), "") << "the JVM's checks of our JNI use complained";
    }

    // Runs `use` on the test host class `name`, failing the test on any exception.
    template <typename Use> static void with_class(const char* name, Use use) {
        jclass c = env->FindClass((package + name).c_str());
        ASSERT_NE(c, nullptr) << name;
        use(c);
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << "the test host " << name << " threw";
        }
        env->DeleteLocalRef(c);
    }

    static void set_scale_level(float value) {
        with_class("AppActivity", [value](jclass c) {
            jfieldID field = env->GetStaticFieldID(c, "scaleLevel", "F");
            if (field) env->SetStaticFloatField(c, field, value);
        });
    }

    static void call_java(const char* class_name, const char* method) {
        with_class(class_name, [method](jclass c) {
            jmethodID id = env->GetStaticMethodID(c, method, "()V");
            if (id) env->CallStaticVoidMethod(c, id);
        });
    }

    // The calls the test hosts received since the last look, "Class.method" each.
    static lines take_calls() {
        std::string all;
        with_class("HostCalls", [&all](jclass c) {
            jmethodID id = env->GetStaticMethodID(c, "take", "()Ljava/lang/String;");
            if (!id) return;
            auto text = static_cast<jstring>(env->CallStaticObjectMethod(c, id));
            if (env->ExceptionCheck() || !text) return;
            const char* chars = env->GetStringUTFChars(text, nullptr);
            all = chars;
            env->ReleaseStringUTFChars(text, chars);
            env->DeleteLocalRef(text);
        });
        return split_lines(all);
    }

    static bool last_caller_alive() {
        bool alive = true;
        with_class("HostCalls", [&alive](jclass c) {
            jmethodID id = env->GetStaticMethodID(c, "lastCallerAlive", "()Z");
            if (id) alive = env->CallStaticBooleanMethod(c, id) == JNI_TRUE;
        });
        return alive;
    }

    // Runs each operation alone and compares what reached Java and what was written.
    void run(const std::vector<operation_case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            log.clear();
            c.operation();
            EXPECT_EQ(take_calls(), c.calls);
            EXPECT_EQ(log.lines(), c.log_lines);
        }
    }

    engine::log_capture log;
};

TEST_F(HostOverJni, EachOperationReachesItsJavaMethodAndWritesItsLine) {
    set_scale_level(0.75f);
    run({
        {"getScale_View",
         AdmobHelper::getScale_View,
         {"AppActivity.getScaleLevel"},
         {"Get Scale Height 0.750000"}},
        {"showVideo", AdmobHelper::showVideo, {"AppActivity.displayVideoAds"}, {"showVideo"}},
        {"showAdFullScreen",
         AdmobHelper::showAdFullScreen,
         {"AppActivity.showFullAd"},
         {"Android full screen called"}},
        {"AppLovin_FullAd",
         AdmobHelper::AppLovin_FullAd,
         {"AppActivity.AppLovin_FullAd"},
         {"AppLovin_FullAd CALLED"}},
        {"exitDialog", AdmobHelper::exitDialog, {"AppActivity.extiDialog"}, {}},
        {"shareApp", AdmobHelper::shareApp, {"AppActivity.shareApp"}, {}},
        {"moreGames", AdmobHelper::moreGames, {"AppActivity.moreGames"}, {}},
        {"rateUs", AdmobHelper::rateUs, {"AppActivity.rateUs"}, {}},
    });
    EXPECT_FLOAT_EQ(state::scale_view, 0.75f) << "the host's answer is the banner scale";

    // Every call looks the method up afresh: a changed answer arrives at once.
    set_scale_level(1.0f);
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f);
}

TEST_F(HostOverJni, AMissingOrMisshapenMethodIsSkippedAndTheGameGoesOn) {
    redirect limited(*jni, package + "LimitedActivity");
    host::set_facility(&limited);
    run({
        {"getScale_View (returns double)",
         AdmobHelper::getScale_View,
         {},
         {"host method getScaleLevel ()F not found"}},
        {"showVideo (missing)",
         AdmobHelper::showVideo,
         {},
         {"host method displayVideoAds ()V not found", "showVideo"}},
        {"showAdFullScreen (not static)",
         AdmobHelper::showAdFullScreen,
         {},
         {"host method showFullAd ()V not found", "Android full screen called"}},
        {"AppLovin_FullAd (missing)",
         AdmobHelper::AppLovin_FullAd,
         {},
         {"host method AppLovin_FullAd ()V not found", "AppLovin_FullAd CALLED"}},
        {"exitDialog (missing)",
         AdmobHelper::exitDialog,
         {},
         {"host method extiDialog ()V not found"}},
        {"rateUs (takes an argument)",
         AdmobHelper::rateUs,
         {},
         {"host method rateUs ()V not found"}},
        {"shareApp (present)", AdmobHelper::shareApp, {"LimitedActivity.shareApp"}, {}},
        {"moreGames (present)", AdmobHelper::moreGames, {"LimitedActivity.moreGames"}, {}},
    });
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f)
        << "a missing getScaleLevel leaves the banner scale alone";

    redirect nowhere(*jni, package + "NoSuchActivity");
    host::set_facility(&nowhere);
    run({{"a host class that is not there",
          AdmobHelper::showVideo,
          {},
          {"host class org/marbleswirl/scoopkitchen/NoSuchActivity not found for displayVideoAds "
           "()V",
           "showVideo"}}});
    EXPECT_EQ(log.errors().size(), 1u)
        << "the bridge's failures are errors, the game's lines are not";
}

TEST_F(HostOverJni, AHostWithoutTheBannerMethodIsReportedOnceHoweverOftenItIsAsked) {
    // A class of the test host that has no getScaleLevel, asked as the banner polling asks it:
    // once a frame for a minute.
    redirect bannerless(*jni, package + "HostCalls");
    host::set_facility(&bannerless);
    for (int frame = 0; frame < 3600; ++frame)
        AdmobHelper::getScale_View();
    EXPECT_EQ(log.lines(), lines{"host method getScaleLevel ()F not found"});
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f);

    // A method that throws is not a lasting absence: each throw is written.
    redirect throwing(*jni, package + "ThrowingActivity");
    host::set_facility(&throwing);
    AdmobHelper::showVideo();
    AdmobHelper::showVideo();
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST_F(HostOverJni, AThrowingHostMethodIsCalledLoggedAndClearedAndTheNextCallWorks) {
    set_scale_level(0.5f);
    redirect throwing(*jni, package + "ThrowingActivity");
    host::set_facility(&throwing);
    run({
        {"showVideo",
         AdmobHelper::showVideo,
         {"ThrowingActivity.displayVideoAds"},
         {"host method displayVideoAds ()V threw java.lang.IllegalStateException: no video ready",
          "showVideo"}},
        {"getScale_View",
         AdmobHelper::getScale_View,
         {"ThrowingActivity.getScaleLevel"},
         {"host method getScaleLevel ()F threw java.lang.IllegalStateException: no banner yet"}},
    });
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f) << "a throwing getScaleLevel counts as not answered";

    host::set_facility(jni);
    run({{"the next call, to the real host",
          AdmobHelper::getScale_View,
          {"AppActivity.getScaleLevel"},
          {"Get Scale Height 0.500000"}}});
}

TEST_F(HostOverJni, TheJavaSideReachesTheRewardCallbackFromAnyOfItsThreads) {
    state::scale_view = 0.8f;
    for (const char* how : {"rewardWatched", "rewardWatchedOnOwnThread", "rewardWatched"}) {
        SCOPED_TRACE(how);
        log.clear();
        call_java("AppActivity", how);
        EXPECT_EQ(log.lines(), lines{"get_free_item_video callRewardedVideo"});
    }
    EXPECT_FLOAT_EQ(state::scale_view, 0.8f) << "the reward touches no game state";
    EXPECT_EQ(take_calls(), lines{}) << "and asks the host for nothing";
}

TEST_F(HostOverJni, AThreadTheVmDoesNotKnowIsAttachedForTheCallAndDetachedWhenItEnds) {
    set_scale_level(0.9f);
    std::thread game_thread([] {
        AdmobHelper::moreGames();
        AdmobHelper::getScale_View();
    });
    game_thread.join();
    EXPECT_EQ(take_calls(), (lines{"AppActivity.moreGames", "AppActivity.getScaleLevel"}));
    EXPECT_FLOAT_EQ(state::scale_view, 0.9f);
    EXPECT_FALSE(last_caller_alive()) << "the thread left the VM when it ended";
}

} // namespace
