// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The host activity as the desktop program plays it. There are no ads on the desktop; a watched
// video is granted a moment later; the exit dialog is a real question, asked by the program in its
// own window; sharing saves a picture of the frame for the child to keep. Scripted runs never
// wait, ask or write outside the run, so that
// their traces repeat.
#pragma once

#include "host/host_bridge.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace scoop::host {

struct desktop_options {
    float banner_scale = 1.0f; // what getScaleLevel answers
    bool scripted = false;     // a scripted run: no dialog, no timer thread, no picture files
    bool noquit = false;       // the exit dialog never ends the game
    double reward_delay = 1.0; // seconds from a video request to the reward
};

class desktop_host : public host_activity {
public:
    explicit desktop_host(desktop_options options);
    ~desktop_host() override;
    desktop_host(const desktop_host&) = delete;
    desktop_host& operator=(const desktop_host&) = delete;

    bool show_video() override;
    bool show_full_screen_ad() override;
    bool show_other_full_screen_ad() override;
    bool ask_exit() override;
    bool share() override;
    bool rate() override;
    bool more_games() override;
    std::optional<float> banner_scale() override;
    // No videos, store page or other games in a window; a scripted run answers everything, as
    // the phone's host does, so that its traces are the phone's.
    bool offers(operation op) const override;

    void set_banner_scale(float v) { options_.banner_scale = v; }
    // The host has no method of that name from now on (a name it never had changes nothing).
    void lack(const std::string& method);
    bool has(operation op) const { return !lacking_.count(op); }

    // Asks a yes/no question and hands the reply to answer, at once or later (the program asks
    // in its own window while the game goes on). Without it nothing is asked and the game stays.
    std::function<void(const std::string& question, std::function<void(bool yes)> answer)> ask;
    // Saves a PNG of the current frame at the path; set by the program.
    std::function<void(const std::string& path)> save_picture;
    // Ends the game; set by the program.
    std::function<void()> quit;

private:
    void grant_reward_later();

    desktop_options options_;
    std::set<operation> lacking_;
    // One thread of the host's own grants the rewards when they fall due, in order; the reward
    // reaches the game through the hand-over (host/handover.h).
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::chrono::steady_clock::time_point> due_;
    std::thread rewarder_;
};

// Where a shared picture goes: XDG_PICTURES_DIR from the user's user-dirs.dirs, else ~/Pictures.
// getenv is passed in so that tests can give their own environment.
// user-dirs.dirs is read no further than max_user_dirs bytes, and only when it is a file (a fifo
// there would hold the game).
std::string pictures_folder(const std::function<const char*(const char*)>& getenv);
// The pictures folder that a user-dirs.dirs text names (XDG_PICTURES_DIR, "$HOME" standing for
// home), or nothing when it names none, or none that is absolute.
std::optional<std::string> pictures_folder_in(const std::string& user_dirs,
                                              const std::string& home);
inline constexpr std::size_t max_user_dirs = 64 << 10;
// scoop-kitchen-YYYYmmdd-HHMMSS.png for a local time.
std::string share_file_name(std::time_t when);

} // namespace scoop::host
