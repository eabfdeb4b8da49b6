// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// How the game reaches its host activity: one function a host operation. The host on Android
// (host/jni), on the desktop (host/desktop) and in the browser (host/web) each implement the
// operations; only the JNI host needs the Java names of the methods, which the table below
// gives once for every host and for the trace of scripted runs. The game never waits for the
// host.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace scoop::host {

// The host activity's class path: the build setting SCOOP_HOST_CLASS (host/CMakeLists.txt).
inline constexpr const char* host_class_path = SCOOP_HOST_CLASS;

// What the game asks of its host.
enum class operation {
    video,                // a rewarded video ad
    full_screen_ad,       // a full-screen ad (the choice screens)
    other_full_screen_ad, // the other full-screen ad (the decoration, every tenth time)
    exit_question,        // the host's question whether to leave the game
    share,
    rate,
    more_games,
    banner_scale, // the vertical room the banner leaves; exactly 1 means no banner
};

// The static method of the host activity class that answers an operation, with its JNI
// signature, exactly as the Java host declares it ("extiDialog" included).
struct host_method {
    operation op;
    const char* name;
    const char* signature;
};

inline constexpr std::array<host_method, 8> host_methods = {{
    {operation::video, "displayVideoAds", "()V"},
    {operation::full_screen_ad, "showFullAd", "()V"},
    {operation::other_full_screen_ad, "AppLovin_FullAd", "()V"},
    {operation::exit_question, "extiDialog", "()V"},
    {operation::share, "shareApp", "()V"},
    {operation::rate, "rateUs", "()V"},
    {operation::more_games, "moreGames", "()V"},
    {operation::banner_scale, "getScaleLevel", "()F"},
}};

const host_method& method_of(operation op);
// The operation whose host method has that name; nothing for a name the host has no method of.
std::optional<operation> operation_named(std::string_view method_name);

// The host activity. Every operation returns at once; false (or nothing) when the host has no
// such method, in which case nothing was done.
class host_activity {
public:
    virtual ~host_activity() = default;
    // Whether the host has the service behind an operation at all: a host without videos, a
    // store page or other games to show (the desktop, the page) says so, and the game shows no
    // button for it there. Unlike a missing method, this is known before anything is asked.
    virtual bool offers(operation /*op*/) const { return true; }
    virtual bool show_video() = 0;
    virtual bool show_full_screen_ad() = 0;
    virtual bool show_other_full_screen_ad() = 0;
    virtual bool ask_exit() = 0;
    virtual bool share() = 0;
    virtual bool rate() = 0;
    virtual bool more_games() = 0;
    virtual std::optional<float> banner_scale() = 0;
};

// The host the bridge uses; none set means the host has none of the methods.
void set_host(host_activity* h);
host_activity* current_host();

// Sees every operation the bridge asks of the host, for scripted runs' traces.
class observer {
public:
    virtual ~observer() = default;
    virtual void on_lookup(operation /*op*/, bool /*found*/) {}
    virtual void on_answer(operation /*op*/, float /*value*/) {}
};
void set_observer(observer* o);
observer* current_observer();

// The bridge, on the game thread: asks the current host for one operation and tells the
// observer. call() is for every operation but the banner scale; false when the host lacks it.
bool call(operation op);
// The host's banner scale; nothing when the host has no such method.
std::optional<float> banner_scale();
// Whether the current host has the service behind an operation; with no host set every button
// stays (a call then finds no method, as on a host that lacks one).
bool offers(operation op);

// What the host calls when a rewarded video has been watched to the end, from any thread: the
// reward is handed over to the game thread (host/handover.h) and logged there.
void reward_callback();
// Told on the game thread each time a reward reaches the game (a program keeping a record of the
// session); none by default.
void set_reward_watch(std::function<void()> watch);

// What the host calls when the system has taken every finger on the game's view (a gesture of
// its own, a dialog over the game), from any thread: handed over to the game thread, where every
// touch down ends without a lift.
void touches_cancelled();

} // namespace scoop::host
