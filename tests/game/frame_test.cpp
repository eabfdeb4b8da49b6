// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The screen frame every screen shares: banner polling and the touch adjustment it switches on,
// the input lock that outlives its screen, and the line written at the end of every touch.
#include "game/screen_frame.h"
#include "game_fixture.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace scoop;

namespace {

class Frame : public scoop_test::game_test {
protected:
    HelloWorld* start_polling_menu() {
        show(HelloWorld::scene());
        auto* menu = screen<HelloWorld>();
        menu->schedule_once(&screen_frame::delay_5_second, 0);
        return menu;
    }
};

} // namespace

TEST_F(Frame, AHostThatKeepsAnswering1PollsEveryFrameAndNeverScales) {
    auto* menu = start_polling_menu();
    game.frames(31);
    EXPECT_GE(host.count("getScaleLevel"), 29);
    EXPECT_EQ(game.log.count("continues call= 1.000000"), host.count("getScaleLevel"));
    EXPECT_FLOAT_EQ(menu->engine::node::scale_y(), 1.0f);
    const engine::vec2 play = game.centre_of("play_button");
    game.touch_down(play);
    EXPECT_FLOAT_EQ(menu->touch_point.y, play.y) << "no banner, no adjustment";
}

TEST_F(Frame, AnAnswerOtherThan1ScalesTheLayerTowardsItsTopAndStopsPolling) {
    for (float answer : {0.9f, 0.5f}) {
        SCOPED_TRACE(answer);
        state::scale_view = 1.0f;
        int asked = 0;
        host.scale_answer = [&] { return ++asked == 1 ? answer : 1.0f; };
        auto* menu = start_polling_menu();
        game.frames(10);
        EXPECT_EQ(asked, 1) << "the polling stops after the first answer other than 1";
        EXPECT_FLOAT_EQ(state::scale_view, answer);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_y(), answer);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_x(), 1.0f);
        EXPECT_NEAR(menu->world_box().max_y, 1024, 1e-3) << "the top edge stays";
        char line[64];
        std::snprintf(line, sizeof line, "tobiro_VIEW_SCALE= %f", static_cast<double>(answer));
        EXPECT_EQ(game.log.count(line), 1);
        std::snprintf(line, sizeof line, "not zero call= %f", static_cast<double>(answer));
        EXPECT_EQ(game.log.count(line), 1);
    }
}

// An answer the screens cannot use is brought within what they can, and said each time it comes:
// room beyond the whole frame, below nothing or no number is no banner; a banner takes at most
// half the screen.
TEST_F(Frame, AnAnswerTheScreensCannotUseIsBroughtWithinThem) {
    const struct {
        float answer, used;
    } cases[] = {{10.0f, 1.0f},
                 {0.0f, 1.0f},
                 {-0.5f, 1.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                 {1e-7f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        state::scale_view = 1.0f;
        game.log.clear();
        host.calls.clear();
        host.scale_answer = [&] { return c.answer; };
        auto* menu = start_polling_menu();
        game.frames(10);
        EXPECT_FLOAT_EQ(state::scale_view, c.used);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_y(), c.used);
        int said = 0;
        for (const auto& line : game.log.lines())
            said += line.find("is outside what the screens can use") != std::string::npos;
        EXPECT_EQ(said, host.count("getScaleLevel"));
        EXPECT_GT(said, 0);
    }
}

TEST_F(Frame, WithABannerEveryTouchThatBeginsIsLoweredByK) {
    state::scale_view = 0.9f;
    show(HelloWorld::scene());
    auto* menu = screen<HelloWorld>();
    game.touch_down({300, 500});
    EXPECT_FLOAT_EQ(menu->touch_point.y, 460) << "K is 40 in the main menu";
    game.touch_move({300, 600});
    EXPECT_FLOAT_EQ(menu->touch_point.y, 600) << "moves are not adjusted";
    game.touch_up({300, 650});
    EXPECT_FLOAT_EQ(menu->touch_point.y, 650) << "ends are not adjusted";
    EXPECT_TRUE(game.logged("x= 300.000000  y = 650.000000"));
}

TEST_F(Frame, AnInputLockEndsOnTimeEvenWhenItsScreenIsReplacedFirst) {
    show(level_screen::scene());
    tap("video_button"); // locks input for 0.8 s
    EXPECT_FALSE(game.dir.dispatcher().enabled());
    game.advance(0.3f);
    game.dir.replace_scene(HelloWorld::scene()); // a timed scene change comes first
    game.frames(1);
    EXPECT_EQ(running_class(), "HelloWorld");
    game.advance(0.4f);
    EXPECT_FALSE(game.dir.dispatcher().enabled()) << "still within the 0.8 s";
    game.advance(0.15f);
    EXPECT_TRUE(game.dir.dispatcher().enabled()) << "the new screen answers again";
    tap("play_button");
    game.frames(1);
    EXPECT_EQ(running_class(), "level_screen");
}
