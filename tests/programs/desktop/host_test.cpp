// The desktop host: the method table the bridge looks up, what each method does on the desktop,
// and where a shared picture goes.
#include "engine/log.h"
#include "game/game_state.h"
#include "host/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace {

using namespace scoop::host;
namespace fs = std::filesystem;

const char* host_class() {
    return scoop::state::AppActivityClassName;
}

TEST(desktop_host, finds_the_eight_methods_only_by_class_name_and_signature) {
    desktop_host host({0.9f, true, false, 1.0});
    const struct {
        const char* cls;
        const char* method;
        const char* sig;
        bool found;
    } cases[] = {
        {host_class(), "displayVideoAds", "()V", true},
        {host_class(), "showFullAd", "()V", true},
        {host_class(), "AppLovin_FullAd", "()V", true},
        {host_class(), "extiDialog", "()V", true},
        {host_class(), "shareApp", "()V", true},
        {host_class(), "rateUs", "()V", true},
        {host_class(), "moreGames", "()V", true},
        {host_class(), "exitDialog", "()V", false},
        {host_class(), "shareApp", "()F", false},
        {host_class(), "shareApp", "(I)V", false},
        {host_class(), "getScaleLevel", "()V", false},
        {"org/other/Activity", "shareApp", "()V", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host.call_static_void(c.cls, c.method, c.sig), c.found)
            << c.cls << " " << c.method << c.sig;
    EXPECT_EQ(host.call_static_float(host_class(), "getScaleLevel", "()F"), 0.9f);
    EXPECT_EQ(host.call_static_float(host_class(), "getScaleLevel", "()V"), std::nullopt);
    EXPECT_EQ(host.call_static_float(host_class(), "rateUs", "()F"), std::nullopt);
    EXPECT_EQ(desktop_host::methods().size(), 8u);
}

TEST(desktop_host, a_lacked_method_is_not_found_from_then_on_and_the_scale_follows_the_script) {
    desktop_host host({1.0f, true, false, 1.0});
    EXPECT_EQ(host.call_static_float(host_class(), "getScaleLevel", "()F"), 1.0f);
    host.set_banner_scale(0.0f);
    EXPECT_EQ(host.call_static_float(host_class(), "getScaleLevel", "()F"), 0.0f);
    host.lack("getScaleLevel");
    host.lack("displayVideoAds");
    EXPECT_EQ(host.call_static_float(host_class(), "getScaleLevel", "()F"), std::nullopt);
    EXPECT_FALSE(host.call_static_void(host_class(), "displayVideoAds", "()V"));
    EXPECT_TRUE(host.call_static_void(host_class(), "showFullAd", "()V"));
}

TEST(desktop_host, a_video_is_rewarded_a_moment_later_from_another_thread_but_not_in_a_script) {
    engine::log_capture log;
    const std::string reward = "get_free_item_video callRewardedVideo";
    {
        desktop_host scripted({1.0f, true, false, 0.01});
        scripted.call_static_void(host_class(), "displayVideoAds", "()V");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(log.count(reward), 0);
    {
        desktop_host host({1.0f, false, false, 0.05});
        host.call_static_void(host_class(), "displayVideoAds", "()V");
        host.call_static_void(host_class(), "displayVideoAds", "()V");
        EXPECT_EQ(log.count(reward), 0) << "not at once";
        for (int i = 0; i < 200 && log.count(reward) < 2; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(log.count(reward), 2) << "one reward a video";
        host.call_static_void(host_class(), "displayVideoAds", "()V");
        for (int i = 0; i < 200 && log.count(reward) < 3; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(log.count(reward), 3) << "and again later";
    }
    {
        // A host that goes before the moment comes grants nothing, and does not wait for it.
        const auto start = std::chrono::steady_clock::now();
        {
            desktop_host leaving({1.0f, false, false, 30.0});
            leaving.call_static_void(host_class(), "displayVideoAds", "()V");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(log.count(reward), 3);
    }
}

TEST(desktop_host, the_exit_dialog_asks_and_quits_only_on_yes_never_with_noquit_or_in_a_script) {
    const struct {
        bool scripted, noquit, answer;
        int asked, quits;
    } cases[] = {
        {false, false, true, 1, 1},
        {false, false, false, 1, 0},
        {false, true, true, 0, 0},
        {true, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        desktop_host host({1.0f, c.scripted, c.noquit, 1.0});
        int asked = 0, quits = 0;
        std::function<void(bool)> reply;
        host.ask = [&](const std::string& q, std::function<void(bool)> answer) {
            EXPECT_EQ(q, "Leave the game?");
            ++asked;
            reply = std::move(answer);
        };
        host.quit = [&] { ++quits; };
        EXPECT_TRUE(host.call_static_void(host_class(), "extiDialog", "()V"));
        EXPECT_EQ(quits, 0) << "the game goes on until the question is answered";
        if (reply) reply(c.answer);
        EXPECT_EQ(asked, c.asked) << c.scripted << c.noquit << c.answer;
        EXPECT_EQ(quits, c.quits) << c.scripted << c.noquit << c.answer;
    }
}

class pictures_test : public ::testing::Test {
protected:
    pictures_test()
        : home(fs::temp_directory_path() / ("scoop-home-" + std::to_string(::getpid()))) {
        fs::create_directories(home / ".config");
    }
    ~pictures_test() override { fs::remove_all(home); }
    std::string folder_with(const std::string& user_dirs, const char* config_home = nullptr) {
        std::ofstream(home / ".config" / "user-dirs.dirs") << user_dirs;
        std::map<std::string, std::string> env{{"HOME", home.string()}};
        if (config_home) env["XDG_CONFIG_HOME"] = config_home;
        return pictures_folder([&](const char* n) -> const char* {
            auto it = env.find(n);
            return it == env.end() ? nullptr : it->second.c_str();
        });
    }
    fs::path home;
};

TEST_F(pictures_test, a_shared_picture_goes_to_the_users_pictures_folder) {
    const std::string h = home.string();
    const struct {
        std::string dirs;
        std::string want;
    } cases[] = {
        {"", h + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/photos/\"\n",
         "/srv/photos"},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", h + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", h},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder_with(c.dirs), c.want) << c.dirs;
    // XDG_CONFIG_HOME moves the file that names it.
    EXPECT_EQ(folder_with("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/no/such/config"),
              h + "/Pictures");
}

TEST_F(pictures_test, sharing_saves_the_frame_there_under_the_time_of_day) {
    EXPECT_EQ(share_file_name(0).size(), std::string("scoop-kitchen-19700101-000000.png").size());
    EXPECT_EQ(share_file_name(0).rfind("scoop-kitchen-19", 0), 0u);
    setenv("HOME", home.string().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").string().c_str(), 1);
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"$HOME/Kept pictures\"\n";
    desktop_host host({1.0f, false, false, 1.0});
    std::string saved;
    host.save_picture = [&](const std::string& path) { saved = path; };
    EXPECT_TRUE(host.call_static_void(host_class(), "shareApp", "()V"));
    EXPECT_EQ(fs::path(saved).parent_path(), home / "Kept pictures");
    EXPECT_TRUE(fs::is_directory(home / "Kept pictures"));
    EXPECT_EQ(fs::path(saved).filename().string().rfind("scoop-kitchen-", 0), 0u);
    EXPECT_EQ(fs::path(saved).extension(), ".png");

    desktop_host scripted({1.0f, true, false, 1.0});
    saved.clear();
    scripted.save_picture = [&](const std::string& path) { saved = path; };
    scripted.call_static_void(host_class(), "shareApp", "()V");
    EXPECT_TRUE(saved.empty()) << "a scripted run writes no file outside the run";
}

} // namespace
