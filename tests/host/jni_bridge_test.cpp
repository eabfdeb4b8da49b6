// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The host bridge over a real JVM. The JVM is started here; loading the Java host activity class
// makes Java load the bridge library itself (System.load, as the real host's loadLibrary does),
// which runs JNI_OnLoad and binds the native callCppMethod by its exported name. The cases then
// drive the bridge operations into Java and the reward callback out of it, and meet hosts that
// lack methods or throw. One JVM per process, so every case shares the fixture's.
//
// The host classes come from a class loader of their own, not from the class path, as an app's
// classes do on Android: a thread that native code attached to the VM finds only the system's
// classes there, so the bridge must find the host class through what it kept at JNI_OnLoad.
#include "engine/log.h"
#include "engine/testing/test_kit.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "host/handover.h"
#include "host/host_bridge.h"
#include "host/jni/jni_host.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <map>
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
    static inline host::host_activity* jni = nullptr;    // what the bridge library installed
    static inline jobject loader = nullptr;              // the host's class loader (global)
    static inline std::map<std::string, jclass> classes; // by name, global references

    static void SetUpTestSuite() {
        std::string class_path = "-Djava.class.path=";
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
        loader = make_host_loader();
        set_scale_level(1.0f); // initialises the host class, whose loading installs the host
        jni = host::current_host();
    }

    // A class loader over the test host's jar alone, whose parent is the system's.
    static jobject make_host_loader() {
        jclass file_class = env->FindClass("java/io/File");
        jclass uri_class = env->FindClass("java/net/URI");
        jclass url_class = env->FindClass("java/net/URL");
        jclass loader_class = env->FindClass("java/net/URLClassLoader");
        jstring path = env->NewStringUTF(SCOOP_TEST_HOST_JAR);
        jobject file = env->NewObject(
            file_class, env->GetMethodID(file_class, "<init>", "(Ljava/lang/String;)V"), path);
        jobject uri =
            env->CallObjectMethod(file, env->GetMethodID(file_class, "toURI", "()Ljava/net/URI;"));
        jobject url =
            env->CallObjectMethod(uri, env->GetMethodID(uri_class, "toURL", "()Ljava/net/URL;"));
        jobjectArray urls = env->NewObjectArray(1, url_class, url);
        jobject local = env->NewObject(
            loader_class, env->GetMethodID(loader_class, "<init>", "([Ljava/net/URL;)V"), urls);
        jobject global = local ? env->NewGlobalRef(local) : nullptr;
        for (jobject o :
             {static_cast<jobject>(file_class), static_cast<jobject>(uri_class),
              static_cast<jobject>(url_class), static_cast<jobject>(loader_class),
              static_cast<jobject>(path), file, uri, url, static_cast<jobject>(urls), local})
            if (o) env->DeleteLocalRef(o);
        return global;
    }

    // The test host class `name` from the host's loader, initialised; null when there is none.
    static jclass host_class(const char* name) {
        if (auto it = classes.find(name); it != classes.end()) return it->second;
        jclass class_class = env->FindClass("java/lang/Class");
        jmethodID for_name =
            env->GetStaticMethodID(class_class, "forName",
                                   "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
        std::string dotted = package + name;
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring text = env->NewStringUTF(dotted.c_str());
        auto local = static_cast<jclass>(
            env->CallStaticObjectMethod(class_class, for_name, text, JNI_TRUE, loader));
        env->ExceptionClear(); // a class that is not there
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(class_class);
        if (!local) return nullptr;
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return classes[name] = global;
    }

    static void TearDownTestSuite() {
        host::set_host(nullptr);
        if (vm) vm->DestroyJavaVM();
        vm = nullptr;
        env = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        ASSERT_NE(jni, nullptr) << "loading the bridge library from Java installs the JNI host";
        host::set_host(jni);
        state::reset();
        set_scale_level(1.0f);
        take_calls();
        take_jvm_output();
        log.clear();
    }

    void TearDown() override {
        host::set_host(jni);
        if (!env) return;
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
        EXPECT_EQ(take_jvm_output(), "") << "the JVM's checks of our JNI use complained";
    }

    // Runs `use` on the test host class `name`, failing the test on any exception.
    template <typename Use> static void with_class(const char* name, Use use) {
        jclass c = host_class(name);
        ASSERT_NE(c, nullptr) << name;
        use(c);
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << "the test host " << name << " threw";
        }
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
    host::jni_host limited(vm, env, host_class("LimitedActivity"), package + "LimitedActivity");
    host::set_host(&limited);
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

    host::jni_host nowhere(vm, env, host_class("NoSuchActivity"), package + "NoSuchActivity");
    host::set_host(&nowhere);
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
    host::jni_host bannerless(vm, env, host_class("HostCalls"), package + "HostCalls");
    host::set_host(&bannerless);
    for (int frame = 0; frame < 3600; ++frame)
        AdmobHelper::getScale_View();
    EXPECT_EQ(log.lines(), lines{"host method getScaleLevel ()F not found"});
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f);

    // A method that throws is not a lasting absence: each throw is written.
    host::jni_host throwing(vm, env, host_class("ThrowingActivity"), package + "ThrowingActivity");
    host::set_host(&throwing);
    AdmobHelper::showVideo();
    AdmobHelper::showVideo();
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST_F(HostOverJni, AThrowingHostMethodIsCalledLoggedAndClearedAndTheNextCallWorks) {
    set_scale_level(0.5f);
    host::jni_host throwing(vm, env, host_class("ThrowingActivity"), package + "ThrowingActivity");
    host::set_host(&throwing);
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

    host::set_host(jni);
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
        EXPECT_EQ(log.lines(), lines{}) << "the reward waits for the game thread";
        host::run_handed_over();
        EXPECT_EQ(log.lines(), lines{"get_free_item_video callRewardedVideo"});
    }
    EXPECT_FLOAT_EQ(state::scale_view, 0.8f) << "the reward touches no game state";
    EXPECT_EQ(take_calls(), lines{}) << "and asks the host for nothing";
}

TEST_F(HostOverJni, AGestureTheSystemTookEndsEveryTouchDownOnTheGameThread) {
    engine::testing::test_game game;
    auto s = std::make_unique<engine::scene>();
    lines heard;
    engine::touch_listener l;
    l.on_begin = [&](const engine::touch& t) {
        heard.push_back("begin " + std::to_string(t.id));
        return true;
    };
    l.on_end = [&](const engine::touch& t) { heard.push_back("end " + std::to_string(t.id)); };
    l.on_cancel = [&](const engine::touch& t) {
        heard.push_back("cancel " + std::to_string(t.id));
    };
    s->add_touch_listener(l);
    game.run(std::move(s));
    for (const char* how : {"cancelTouches", "gestureCancelledOnOwnThread"}) {
        SCOPED_TRACE(how);
        heard.clear();
        game.touch_down({10, 10}, 1);
        game.touch_down({20, 20}, 2);
        call_java("AppActivity", how);
        game.steps(1);
        EXPECT_EQ(heard, (lines{"begin 1", "begin 2"})) << "it waits for the game thread";
        host::run_handed_over();
        game.steps(1);
        game.touch_up({10, 10}, 1); // the lift of a touch already over
        EXPECT_EQ(heard, (lines{"begin 1", "begin 2", "cancel 1", "cancel 2"}));
    }
    EXPECT_EQ(take_calls(), lines{}) << "it asks the host for nothing";
}

TEST_F(HostOverJni, AThreadTheVmDoesNotKnowIsAttachedForTheCallAndDetachedWhenItEnds) {
    // Such a thread, looking the host class up by its name, would not find it.
    std::thread looking([] {
        JNIEnv* own = nullptr;
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&own), nullptr), JNI_OK);
        jclass c = own->FindClass(host::host_class_path);
        EXPECT_EQ(c, nullptr) << "the host class is not the system's";
        own->ExceptionClear();
        if (c) own->DeleteLocalRef(c);
        vm->DetachCurrentThread();
    });
    looking.join();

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

TEST_F(HostOverJni, RewardsFromAJavaThreadReachTheGameThreadWhileItRunsFramesAndLogs) {
    constexpr int rewards = 2000;
    const std::string reward = "get_free_item_video callRewardedVideo";
    const std::thread::id game_thread = std::this_thread::get_id();
    std::atomic<int> off_thread{0};
    const int sink = engine::add_log_sink([&](engine::log_level, const std::string& text) {
        if (text == reward && std::this_thread::get_id() != game_thread) ++off_thread;
    });
    with_class("AppActivity", [](jclass c) {
        jmethodID id = env->GetStaticMethodID(c, "startRewards", "(I)V");
        ASSERT_NE(id, nullptr);
        env->CallStaticVoidMethod(c, id, static_cast<jint>(rewards));
    });
    // The game's frames: what was handed over, a call to the host, lines of its own.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int frames = 0;
    while (log.count(reward) < rewards && std::chrono::steady_clock::now() < give_up) {
        host::run_handed_over();
        AdmobHelper::getScale_View();
        engine::log("frame %d", ++frames);
    }
    call_java("AppActivity", "awaitRewards");
    host::run_handed_over();
    engine::remove_log_sink(sink);

    EXPECT_EQ(log.count(reward), rewards) << "every reward arrives, once";
    EXPECT_EQ(off_thread.load(), 0) << "and is written on the game thread";
    EXPECT_EQ(log.count("Get Scale Height 1.000000"), frames);
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
