// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/desktop/desktop_host.h"

#include "engine/log.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace scoop::host {

// Answers the game's requests to its host when it runs in a desktop window. A request whose
// operation is in lacking_ returns false; otherwise it returns true, which means the request was
// taken, even if it only wrote a log line. An unscripted video request also queues a due time for
// the reward thread, which shares due_ and stopping_ with the caller under mutex_. Sharing works
// out a dated file path from the user's folder settings and hands it to save_picture.
desktop_host::desktop_host(desktop_options options) : options_(options) {}

desktop_host::~desktop_host() {
    {
        // The flag changes under the mutex, so the reward thread cannot miss it between testing
        // stopping_ and going to sleep. The lock must be released before the join, because the
        // thread needs it to wake up and leave.
        std::lock_guard<std::mutex> g(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (rewarder_.joinable()) rewarder_.join();
}

void desktop_host::lack(const std::string& method) {
    if (const auto op = operation_named(method)) lacking_.insert(*op);
}

void desktop_host::grant_reward_later() {
    // The reward comes from a thread of the host's own, as an ad network's would; the game only
    // logs it. A host that goes before it is due grants nothing.
    std::lock_guard<std::mutex> g(mutex_);
    // The delay is the same for each request, so appending keeps due_ in order and the front is
    // the earliest. With a delay of 1.0, requests at 0 s and 0.4 s fall due at 1.0 s and 1.4 s.
    due_.push_back(std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(options_.reward_delay)));
    wake_.notify_all();
    // The thread stays joinable until the destructor joins it, so later requests only add to the
    // queue.
    if (rewarder_.joinable()) return;
    rewarder_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            if (due_.empty()) {
                // A wake with nothing queued does no harm: the loop tests stopping_ and due_
                // again.
                wake_.wait(lock);
                continue;
            }
            const auto when = due_.front();
            // True here means the host is stopping, and rewards still queued are dropped. A new
            // request's notify does not cut the wait short.
            if (wake_.wait_until(lock, when, [this] { return stopping_; })) break;
            if (std::chrono::steady_clock::now() < when) continue;
            due_.erase(due_.begin());
            // The callback runs without the mutex, so a new video request need not wait for it.
            lock.unlock();
            reward_callback();
            lock.lock();
        }
    });
}

bool desktop_host::show_video() {
    if (!has(operation::video)) return false;
    if (options_.scripted) {
        engine::log("desktop host: video ad asked; the script grants the reward");
    } else {
        engine::log("desktop host: no video ads on the desktop; the reward comes in a moment");
        grant_reward_later();
    }
    return true;
}

bool desktop_host::show_full_screen_ad() {
    if (!has(operation::full_screen_ad)) return false;
    engine::log("desktop host: no full-screen ads on the desktop (%s)",
                method_of(operation::full_screen_ad).name);
    return true;
}

bool desktop_host::show_other_full_screen_ad() {
    if (!has(operation::other_full_screen_ad)) return false;
    engine::log("desktop host: no full-screen ads on the desktop (%s)",
                method_of(operation::other_full_screen_ad).name);
    return true;
}

bool desktop_host::ask_exit() {
    if (!has(operation::exit_question)) return false;
    if (options_.scripted) {
        engine::log("desktop host: exit dialog (a scripted run does not ask)");
    } else if (options_.noquit) {
        engine::log("desktop host: exit dialog not shown (--noquit)");
    } else if (ask) {
        // The game goes on while the question shows; the reply decides later.
        ask("Leave the game?", [this](bool yes) {
            // The reply may come long after ask_exit has returned, so the host must still exist
            // then.
            if (!yes) {
                engine::log("desktop host: staying in the game");
                return;
            }
            engine::log("desktop host: leaving the game");
            if (quit) quit();
        });
    } else {
        engine::log("desktop host: staying in the game");
    }
    return true;
}

bool desktop_host::share() {
    if (!has(operation::share)) return false;
    if (options_.scripted) {
        engine::log("desktop host: share (a scripted run saves no picture; use screenshot)");
        return true;
    }
    const std::string folder = pictures_folder([](const char* name) { return std::getenv(name); });
    // With an error_code, a folder that cannot be made does not throw.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path =
        (std::filesystem::path(folder) / share_file_name(std::time(nullptr))).string();
    if (save_picture) save_picture(path);
    engine::log("desktop host: shared picture %s", path.c_str());
    return true;
}

bool desktop_host::rate() {
    if (!has(operation::rate)) return false;
    engine::log("desktop host: rating is done in the app stores");
    return true;
}

bool desktop_host::more_games() {
    if (!has(operation::more_games)) return false;
    engine::log("desktop host: more games are in the app stores");
    return true;
}

std::optional<float> desktop_host::banner_scale() {
    if (!has(operation::banner_scale)) return std::nullopt;
    return options_.banner_scale;
}

bool desktop_host::offers(operation op) const {
    if (options_.scripted) return true;
    return op != operation::video && op != operation::rate && op != operation::more_games;
}

// Takes the first matching line whose value is absolute; a relative value is passed over and the
// search goes on.
std::optional<std::string> pictures_folder_in(const std::string& user_dirs,
                                              const std::string& home) {
    std::istringstream dirs(user_dirs);
    std::string line;
    while (std::getline(dirs, line)) {
        // XDG_PICTURES_DIR="$HOME/Pictures"
        const std::string key = "XDG_PICTURES_DIR=";
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home "/home/child", "$HOME/Pictures" becomes "/home/child/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The folder must be absolute; "$HOME/" alone means the home folder itself.
        if (!value.empty() && value.front() == '/') {
            // "/home/child/" loses its slash, but a lone "/" stays.
            while (value.size() > 1 && value.back() == '/')
                value.pop_back();
            return value;
        }
    }
    return std::nullopt;
}

// An empty variable counts as unset.
std::string pictures_folder(const std::function<const char*(const char*)>& getenv) {
    const char* home_env = getenv("HOME");
    const std::string home = home_env && *home_env ? home_env : ".";
    const char* config_env = getenv("XDG_CONFIG_HOME");
    const std::string config = config_env && *config_env ? config_env : home + "/.config";
    std::string text;
    // O_NONBLOCK lets the open of a fifo return at once; fstat then turns away what is not a
    // regular file.
    const int fd = ::open((config + "/user-dirs.dirs").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            text.resize(max_user_dirs);
            const ssize_t n = ::read(fd, text.data(), text.size());
            // A failed or empty read leaves no text, which leads to the default folder.
            text.resize(n > 0 ? static_cast<size_t>(n) : 0);
        }
        ::close(fd);
    }
    return pictures_folder_in(text, home).value_or(home + "/Pictures");
}

std::string share_file_name(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    // With a four-digit year the name takes 33 characters, well within the buffer. Two pictures in
    // the same second get the same name.
    std::strftime(name, sizeof name, "scoop-kitchen-%Y%m%d-%H%M%S.png", &local);
    return name;
}

} // namespace scoop::host
