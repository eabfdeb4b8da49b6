#include "host/desktop/desktop_host.h"

#include "engine/log.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace scoop::host {

const std::map<std::string, std::string>& desktop_host::methods() {
    static const std::map<std::string, std::string> table = {
        {"getScaleLevel", "()F"},   {"displayVideoAds", "()V"}, {"showFullAd", "()V"},
        {"AppLovin_FullAd", "()V"}, {"extiDialog", "()V"},      {"shareApp", "()V"},
        {"rateUs", "()V"},          {"moreGames", "()V"},
    };
    return table;
}

desktop_host::desktop_host(desktop_options options) : options_(options) {}

desktop_host::~desktop_host() {
    {
        std::lock_guard<std::mutex> g(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (rewarder_.joinable()) rewarder_.join();
}

bool desktop_host::has(const std::string& method, const std::string& signature) const {
    const auto it = methods().find(method);
    return it != methods().end() && it->second == signature && !lacking_.count(method);
}

void desktop_host::grant_reward_later() {
    // The reward comes from a thread of the host's own, as an ad network's would; the game only
    // logs it. A host that goes before it is due grants nothing.
    std::lock_guard<std::mutex> g(mutex_);
    due_.push_back(std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(options_.reward_delay)));
    wake_.notify_all();
    if (rewarder_.joinable()) return;
    rewarder_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            if (due_.empty()) {
                wake_.wait(lock);
                continue;
            }
            const auto when = due_.front();
            if (wake_.wait_until(lock, when, [this] { return stopping_; })) break;
            if (std::chrono::steady_clock::now() < when) continue;
            due_.erase(due_.begin());
            lock.unlock();
            reward_callback();
            lock.lock();
        }
    });
}

bool desktop_host::call_static_void(const char* class_path, const char* method,
                                    const char* signature) {
    if (!class_path || std::strcmp(class_path, host_class_path) != 0) return false;
    if (!method || !signature || !has(method, signature) || std::strcmp(signature, "()V") != 0)
        return false;
    const std::string m = method;
    if (m == "displayVideoAds") {
        if (options_.scripted) {
            engine::log("desktop host: video ad asked; the script grants the reward");
        } else {
            engine::log("desktop host: no video ads on the desktop; the reward comes in a moment");
            grant_reward_later();
        }
    } else if (m == "showFullAd" || m == "AppLovin_FullAd") {
        engine::log("desktop host: no full-screen ads on the desktop (%s)", method);
    } else if (m == "extiDialog") {
        if (options_.scripted) {
            engine::log("desktop host: exit dialog (a scripted run does not ask)");
        } else if (options_.noquit) {
            engine::log("desktop host: exit dialog not shown (--noquit)");
        } else if (ask) {
            // The game goes on while the question shows; the reply decides later.
            ask("Leave the game?", [this](bool yes) {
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
    } else if (m == "shareApp") {
        if (options_.scripted) {
            engine::log("desktop host: share (a scripted run saves no picture; use screenshot)");
        } else {
            const std::string folder =
                pictures_folder([](const char* name) { return std::getenv(name); });
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            const std::string path =
                (std::filesystem::path(folder) / share_file_name(std::time(nullptr))).string();
            if (save_picture) save_picture(path);
            engine::log("desktop host: shared picture %s", path.c_str());
        }
    } else if (m == "rateUs") {
        engine::log("desktop host: rating is done in the app stores");
    } else if (m == "moreGames") {
        engine::log("desktop host: more games are in the app stores");
    }
    return true;
}

std::optional<float> desktop_host::call_static_float(const char* class_path, const char* method,
                                                     const char* signature) {
    if (!class_path || std::strcmp(class_path, host_class_path) != 0) return std::nullopt;
    if (!method || !signature || !has(method, signature) || std::strcmp(signature, "()F") != 0)
        return std::nullopt;
    return options_.banner_scale;
}

std::string pictures_folder(const std::function<const char*(const char*)>& getenv) {
    const char* home_env = getenv("HOME");
    const std::string home = home_env && *home_env ? home_env : ".";
    const char* config_env = getenv("XDG_CONFIG_HOME");
    const std::string config = config_env && *config_env ? config_env : home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        // XDG_PICTURES_DIR="$HOME/Pictures"
        const std::string key = "XDG_PICTURES_DIR=";
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The folder must be absolute; "$HOME/" alone means the home folder itself.
        if (!value.empty() && value.front() == '/') {
            while (value.size() > 1 && value.back() == '/')
                value.pop_back();
            return value;
        }
    }
    return home + "/Pictures";
}

std::string share_file_name(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    std::strftime(name, sizeof name, "scoop-kitchen-%Y%m%d-%H%M%S.png", &local);
    return name;
}

} // namespace scoop::host
