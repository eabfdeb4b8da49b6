// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The desktop host: the host methods' table, what each operation does on the desktop, and where a
// shared picture goes.
#include "engine/log.h"
#include "host/desktop/desktop_host.h"
#include "host/handover.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace scoop::host;
namespace fs = std::filesystem;

// The host bridge on the desktop host for as long as it lives.
struct in_use {
    // The bridge is given a bare pointer, so the host must outlive this object. Declaring it after
    // the host ensures that, since locals are destroyed in reverse order. The destructor sets null
    // rather than the previous host, so two of these should not be nested.
    explicit in_use(host_activity& h) { set_host(&h); }
    ~in_use() { set_host(nullptr); }
};

TEST(desktop_host, answers_every_operation_that_the_host_table_names_once) {
    // The table holds the Java host's own names, each operation once.
    const std::map<operation, std::pair<std::string, std::string>> want = {
        {operation::video, {"displayVideoAds", "()V"}},
        {operation::full_screen_ad, {"showFullAd", "()V"}},
        {operation::other_full_screen_ad, {"AppLovin_FullAd", "()V"}},
        {operation::exit_question, {"extiDialog", "()V"}},
        {operation::share, {"shareApp", "()V"}},
        {operation::rate, {"rateUs", "()V"}},
        {operation::more_games, {"moreGames", "()V"}},
        {operation::banner_scale, {"getScaleLevel", "()F"}},
    };
    // Keyed by operation, so emplace reports false when a second row names the same operation. The
    // comparison with the wanted map then catches a row that is absent, extra or spelled
    // differently.
    std::map<operation, std::pair<std::string, std::string>> table;
    for (const host_method& m : host_methods) {
        EXPECT_TRUE(table.emplace(m.op, std::pair{m.name, m.signature}).second) << m.name;
        EXPECT_EQ(operation_named(m.name), m.op);
        EXPECT_EQ(method_of(m.op).name, m.name);
    }
    EXPECT_EQ(table, want);
    // Lookup goes by the exact spelling in the table, "extiDialog", so the ordinary spelling finds
    // nothing.
    EXPECT_EQ(operation_named("exitDialog"), std::nullopt);

    // A scripted host lets every operation be called in a row without raising the exit question or
    // saving a picture. The scale is 0.9 rather than 1.0 so that the value read back through the
    // bridge can be told from an ordinary one.
    desktop_host host({0.9f, true, false, 1.0});
    in_use use(host);
    for (const host_method& m : host_methods)
        EXPECT_TRUE(call(m.op)) << m.name;
    EXPECT_EQ(scoop::host::banner_scale(), 0.9f);
}

TEST(desktop_host, a_lacked_method_is_not_found_from_then_on_and_the_scale_follows_the_script) {
    desktop_host host({1.0f, true, false, 1.0});
    EXPECT_EQ(host.banner_scale(), 1.0f);
    // Zero is a scale like any other and must come back as 0.0, distinct from the nullopt that a
    // host without the method gives further down.
    host.set_banner_scale(0.0f);
    EXPECT_EQ(host.banner_scale(), 0.0f);
    // Methods are taken away by their name in the host table, not by operation. A name that the
    // table does not hold must leave the others working, as the full-screen ad shows.
    host.lack("getScaleLevel");
    host.lack("displayVideoAds");
    host.lack("noSuchMethod");
    EXPECT_EQ(host.banner_scale(), std::nullopt);
    EXPECT_FALSE(host.show_video());
    EXPECT_TRUE(host.show_full_screen_ad());
}

TEST(desktop_host, a_window_offers_no_videos_rating_or_more_games_but_a_script_keeps_them) {
    // The two hosts differ only in the second setting, scripted, so any difference in what they
    // offer comes from that.
    desktop_host window({1.0f, false, false, 1.0});
    desktop_host scripted({1.0f, true, false, 1.0});
    for (operation op : {operation::video, operation::rate, operation::more_games}) {
        SCOPED_TRACE(method_of(op).name);
        EXPECT_FALSE(window.offers(op));
        EXPECT_TRUE(scripted.offers(op)) << "scripted runs keep every button for their traces";
    }
    for (operation op : {operation::share, operation::exit_question})
        EXPECT_TRUE(window.offers(op));
    in_use used(window);
    EXPECT_FALSE(offers(operation::video)) << "the bridge asks the host in use";
}

// The reward is seen only through its log line. It is handed over from another thread and takes
// effect when run_handed_over is called here, so each count is preceded by such a call.
TEST(desktop_host, a_video_is_rewarded_a_moment_later_from_another_thread_but_not_in_a_script) {
    engine::log_capture log;
    const std::string reward = "get_free_item_video callRewardedVideo";
    {
        desktop_host scripted({1.0f, true, false, 0.01});
        scripted.show_video();
        // The wait is five times the host's delay of 0.01 s, so a reward wrongly started would
        // have been handed over by now and would show in the count below.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run_handed_over();
    EXPECT_EQ(log.count(reward), 0);
    // The game thread, a frame every 10 ms, until n rewards have reached it.
    const auto frames_until = [&](int n) {
        // At most 200 rounds of 10 ms, about two seconds. Running out of rounds is not reported
        // here: the caller's check of the count fails instead.
        for (int i = 0; i < 200 && log.count(reward) < n; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            run_handed_over();
        }
    };
    {
        // The delay of 50 ms leaves time for the check that nothing is granted at once, and is
        // still far below the limit of frames_until.
        desktop_host host({1.0f, false, false, 0.05});
        host.show_video();
        host.show_video();
        run_handed_over();
        EXPECT_EQ(log.count(reward), 0) << "not at once";
        frames_until(2);
        EXPECT_EQ(log.count(reward), 2) << "one reward a video";
        host.show_video();
        frames_until(3);
        EXPECT_EQ(log.count(reward), 3) << "and again later";
    }
    {
        // A host that goes before the moment comes grants nothing, and does not wait for it.
        const auto start = std::chrono::steady_clock::now();
        {
            // With a delay of 30 s, a destructor that waited for the reward would overrun the 5 s
            // limit below. The log spans the whole test, so a count still at 3 means this host
            // added nothing.
            desktop_host leaving({1.0f, false, false, 30.0});
            leaving.show_video();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        run_handed_over();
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
        // The answer is kept instead of being given inside ask, so the test can check that nothing
        // quits between the question and the reply.
        std::function<void(bool)> reply;
        host.ask = [&](const std::string& q, std::function<void(bool)> answer) {
            EXPECT_EQ(q, "Leave the game?");
            ++asked;
            reply = std::move(answer);
        };
        host.quit = [&] { ++quits; };
        // True is expected in all four cases, even where no question is put: the operation counts
        // as handled.
        EXPECT_TRUE(host.ask_exit());
        EXPECT_EQ(quits, 0) << "the game goes on until the question is answered";
        // Where nothing was asked, reply is still empty, and calling an empty std::function
        // throws.
        if (reply) reply(c.answer);
        EXPECT_EQ(asked, c.asked) << c.scripted << c.noquit << c.answer;
        EXPECT_EQ(quits, c.quits) << c.scripted << c.noquit << c.answer;
    }
}

class pictures_test : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folders. The
    // .config folder has to exist first, because opening an ofstream does not create folders.
    pictures_test()
        : home(fs::temp_directory_path() / ("scoop-home-" + std::to_string(::getpid()))) {
        fs::create_directories(home / ".config");
    }
    ~pictures_test() override { fs::remove_all(home); }
    // The file is written to .config under home even when config_home points elsewhere, so such a
    // call also shows that the file in the usual place is then ignored. The lookup answers null
    // for an unset name, as getenv does.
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
    // A missing entry or a relative path falls back to Pictures under home. Leading spaces before
    // the name are accepted and a slash at the end is dropped, so "/srv/photos/" gives
    // "/srv/photos" and "$HOME/" gives home itself.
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
    // A fifo in its place is not waited on (the share would hold the window), nor is a folder.
    const fs::path config = home / "odd";
    fs::create_directories(config);
    // Opening a fifo to read normally blocks until something opens it to write, so code that
    // simply opened this one would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo((config / "user-dirs.dirs").c_str(), 0600), 0);
    EXPECT_EQ(folder_with("", config.c_str()), h + "/Pictures");
    fs::remove(config / "user-dirs.dirs");
    fs::create_directory(config / "user-dirs.dirs");
    EXPECT_EQ(folder_with("", config.c_str()), h + "/Pictures");
}

TEST_F(pictures_test, sharing_saves_the_frame_there_under_the_time_of_day) {
    // Only the length and the leading "19" are compared, because time 0 still falls in 1969 in
    // time zones west of Greenwich.
    EXPECT_EQ(share_file_name(0).size(), std::string("scoop-kitchen-19700101-000000.png").size());
    EXPECT_EQ(share_file_name(0).rfind("scoop-kitchen-19", 0), 0u);
    // share() takes no lookup function as pictures_folder does, so the real environment is changed
    // to lead it into the test's folder.
    setenv("HOME", home.string().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").string().c_str(), 1);
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"$HOME/Kept pictures\"\n";
    desktop_host host({1.0f, false, false, 1.0});
    std::string saved;
    // The callback only notes the path and writes nothing. The folder "Kept pictures" is not made
    // by the test either, so finding it afterwards shows that share() created it.
    host.save_picture = [&](const std::string& path) { saved = path; };
    EXPECT_TRUE(host.share());
    EXPECT_EQ(fs::path(saved).parent_path(), home / "Kept pictures");
    EXPECT_TRUE(fs::is_directory(home / "Kept pictures"));
    EXPECT_EQ(fs::path(saved).filename().string().rfind("scoop-kitchen-", 0), 0u);
    EXPECT_EQ(fs::path(saved).extension(), ".png");

    desktop_host scripted({1.0f, true, false, 1.0});
    // Cleared so that the path left by the first host cannot be taken for one from the scripted
    // host.
    saved.clear();
    scripted.save_picture = [&](const std::string& path) { saved = path; };
    scripted.share();
    EXPECT_TRUE(saved.empty()) << "a scripted run writes no file outside the run";
}

} // namespace
