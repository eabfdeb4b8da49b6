// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The host operations over the host bridge: what each asks for and writes, a host that lacks a
// method, and the reward callback from a thread of the host's.
#include "game/AdmobHelper.h"
#include "game_fixture.h"
#include "host/handover.h"

#include <gtest/gtest.h>

#include <thread>

using namespace scoop;

namespace {
// Runs the AdmobHelper operations against the fixture's fake host, which records the calls it
// receives and can be told to lack a method. Each case triggers an operation, then compares the
// recorded calls, the game's log and the stored banner scale. The reward callback goes the other
// way, from a host thread through the handover to the game thread.
class Bridge : public scoop_test::game_test {};
} // namespace

TEST_F(Bridge, EachOperationCallsItsMethodAndWritesItsLine) {
    struct row {
        void (*operation)();
        const char* method;
        const char* line; // nullptr: none
    };
    // The method names are compared letter for letter, so extiDialog has to stay spelled as it is
    // here.
    const row rows[] = {
        {AdmobHelper::showVideo, "displayVideoAds", "showVideo"},
        {AdmobHelper::showAdFullScreen, "showFullAd", "Android full screen called"},
        {AdmobHelper::AppLovin_FullAd, "AppLovin_FullAd", "AppLovin_FullAd CALLED"},
        {AdmobHelper::exitDialog, "extiDialog", nullptr},
        {AdmobHelper::shareApp, "shareApp", nullptr},
        {AdmobHelper::moreGames, "moreGames", nullptr},
        {AdmobHelper::rateUs, "rateUs", nullptr},
    };
    for (bool host_has_it : {true, false}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.method) + (host_has_it ? "" : " (missing)"));
            // Calls, missing methods and log are emptied for each row, as the comparisons below
            // are with the whole lists.
            host.calls.clear();
            host.missing.clear();
            if (!host_has_it) host.missing.insert(r.method);
            game.log.clear();
            r.operation();
            EXPECT_EQ(host.calls, host_has_it ? std::vector<std::string>{r.method}
                                              : std::vector<std::string>{});
            EXPECT_EQ(game.log.lines(),
                      r.line ? std::vector<std::string>{r.line} : std::vector<std::string>{})
                << "the line is written whether or not the host has the method";
        }
    }
}

TEST_F(Bridge, TheBannerScaleIsStoredOnlyWhenTheHostAnswers) {
    host.scale_answer = [] { return 0.9f; };
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(state::scale_view, 0.9f);
    EXPECT_EQ(game.log.lines(), (std::vector<std::string>{"Get Scale Height 0.900000"}));

    // The scale goes back to 1 while the host's answer stays 0.9, so a value stored in spite of
    // the missing method would show.
    state::scale_view = 1.0f;
    game.log.clear();
    host.missing.insert("getScaleLevel");
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f);
    EXPECT_TRUE(game.log.lines().empty()) << "a missing getScaleLevel writes nothing";
}

TEST_F(Bridge, TheRewardCallbackWritesItsOneLineFromAnyThreadOnTheGameThread) {
    std::thread from_host([] {
        for (int i = 0; i < 3; ++i)
            host::reward_callback();
    });
    // Joining first means that all three callbacks have returned before the log is read, so the
    // empty log shows that they wrote nothing themselves.
    from_host.join();
    EXPECT_TRUE(game.log.lines().empty()) << "the host's thread only hands the reward over";
    // Runs the waiting rewards on the calling thread, here the test's. Three callbacks give three
    // lines; they are not merged into one.
    host::run_handed_over();
    EXPECT_EQ(game.log.count("get_free_item_video callRewardedVideo"), 3);
    EXPECT_EQ(game.log.lines().size(), 3u);
    EXPECT_FLOAT_EQ(state::scale_view, 1.0f);
}
