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

// Runs the screens in the test game. Its one helper starts the banner polling without the wait
// that normally comes before it.
class Frame : public scoop_test::game_test {
protected:
    // Schedules delay_5_second with no delay, so polling begins within the first steps. The
    // returned menu belongs to its scene and must not be used once another scene is shown.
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
    game.steps(31);
    // Two frames fewer than the 31 steps are allowed for, as the schedule needs a moment to start.
    // The next check ties each question to one logged line.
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
        // The scale is shared state that outlives a screen, so the banner of the round before has
        // to be cleared first.
        state::scale_view = 1.0f;
        int asked = 0;
        // Only the first question gets the banner's answer. Later ones would get 1, so a polling
        // that went on would show in asked.
        host.scale_answer = [&] { return ++asked == 1 ? answer : 1.0f; };
        auto* menu = start_polling_menu();
        game.steps(10);
        EXPECT_EQ(asked, 1) << "the polling stops after the first answer other than 1";
        EXPECT_FLOAT_EQ(state::scale_view, answer);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_y(), answer);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_x(), 1.0f);
        // Only the height shrinks, and the room for the banner opens at the bottom. Scaled about
        // its middle, the layer would pull its top edge down as well.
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
    // Too large, zero, negative and endless answers all become 1, no banner. A tiny but positive
    // one is still a banner and is raised to 0.5. NaN has a row of its own because every ordered
    // comparison with it is false, so a plain range check can let it through.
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
        // The log and the calls are counted against each other below, so both start empty for each
        // answer.
        game.log.clear();
        host.calls.clear();
        host.scale_answer = [&] { return c.answer; };
        auto* menu = start_polling_menu();
        game.steps(10);
        EXPECT_FLOAT_EQ(state::scale_view, c.used);
        EXPECT_FLOAT_EQ(menu->engine::node::scale_y(), c.used);
        int said = 0;
        for (const auto& line : game.log.lines())
            said += line.find("is outside what the screens can use") != std::string::npos;
        // Compared with the number of questions, not a fixed count, because how long the polling
        // goes on depends on the answer. The check after it rules out a match of nothing with
        // nothing.
        EXPECT_EQ(said, host.count("getScaleLevel"));
        EXPECT_GT(said, 0);
    }
}

TEST_F(Frame, WithABannerEveryTouchThatBeginsIsLoweredByK) {
    state::scale_view = 0.9f;
    show(HelloWorld::scene());
    auto* menu = screen<HelloWorld>();
    game.touch_down({300, 500});
    // 500 less 40 is 460. The move and the end that follow arrive as they are, so one touch can
    // mix a lowered start with unlowered points.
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
    // The screen that set the lock goes away here, about 0.3 s in, so the unlocking cannot hang on
    // that screen's own timers.
    game.dir.replace_scene(HelloWorld::scene()); // a timed scene change comes first
    game.steps(1);
    EXPECT_EQ(running_class(), "HelloWorld");
    // Now about 0.7 s and one step have passed, just short of 0.8; the 0.15 s further on goes past
    // it.
    game.advance(0.4f);
    EXPECT_FALSE(game.dir.dispatcher().enabled()) << "still within the 0.8 s";
    game.advance(0.15f);
    EXPECT_TRUE(game.dir.dispatcher().enabled()) << "the new screen answers again";
    tap("play_button");
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
}

namespace {

// A bare screen whose hit test and list the test reaches.
class probe_screen : public screen_frame {
public:
    probe_screen() : screen_frame("probe_screen", 0) { init_frame(); }
    using screen_frame::hit;
    using screen_frame::offer;
    // The parent owns the new node, and the returned pointer is good only as long as the parent
    // lives.
    engine::node* box(engine::node& parent, engine::vec2 at, engine::size2 size) {
        auto n = std::make_unique<engine::node>();
        n->set_position(at);
        n->set_content_size(size);
        return parent.add_child(std::move(n));
    }
};

} // namespace

TEST_F(Frame, TheHitTestTakesThePointIntoTheSpaceOfTheNodesParentAtAnyDepth) {
    probe_screen s;
    // A strip moved right, a holder on it moved up and doubled, a card in the holder: the card's
    // box is 10-30 in the holder's space, 220-260 x 120-160 in the frame.
    engine::node* strip = s.box(s, {200, 0}, {});
    engine::node* holder = s.box(*strip, {0, 100}, {});
    holder->set_scale(2);
    engine::node* card = s.box(*holder, {10, 10}, {20, 20});
    engine::node* direct = s.box(s, {0, 0}, {50, 50});
    struct probe {
        const engine::node* n;
        engine::vec2 at;
        bool hit;
    };
    // The point 258,158 is 29,29 in the holder's space ((258 - 200) / 2 and (158 - 100) / 2), just
    // inside the card's 10-30, while 215,115 becomes 7.5,7.5 and misses. The point 25,25 would hit
    // only if the card's box were wrongly read as lying in the frame.
    for (const probe& p : {probe{card, {240, 140}, true}, probe{card, {258, 158}, true},
                           probe{card, {25, 25}, false}, probe{card, {215, 115}, false},
                           probe{direct, {25, 25}, true}, probe{direct, {60, 25}, false}})
        EXPECT_EQ(s.hit(*p.n, p.at), p.hit) << p.n->name() << " at " << p.at.x << "," << p.at.y;
}

TEST_F(Frame, OnlyWhatIsShownAndWithinTheFrameIsOffered) {
    probe_screen s;
    engine::node* shown = s.box(s, {10, 10}, {20, 20});
    engine::node* hidden = s.box(s, {40, 10}, {20, 20});
    hidden->set_visible(false);
    // Hidden just like the node before it: only the last argument of its offer makes the
    // difference.
    engine::node* area = s.box(s, {70, 10}, {20, 20});
    area->set_visible(false);
    engine::node* away = s.box(s, {2000, 2000}, {20, 20});
    // Placed within the frame and shown, but without a size there is nothing to touch.
    engine::node* empty = s.box(s, {100, 10}, {});
    std::vector<tappable> out;
    ASSERT_NE(probe_screen::offer(out, shown, tappable::kind::drag, true), nullptr);
    EXPECT_EQ(probe_screen::offer(out, hidden, tappable::kind::tap), nullptr);
    EXPECT_NE(probe_screen::offer(out, area, tappable::kind::tap, false, true), nullptr)
        << "a hit area kept hidden takes the touch by its box";
    EXPECT_EQ(probe_screen::offer(out, away, tappable::kind::tap), nullptr);
    EXPECT_EQ(probe_screen::offer(out, empty, tappable::kind::tap), nullptr);
    EXPECT_EQ(probe_screen::offer(out, nullptr, tappable::kind::tap), nullptr);
    // Of the six offers only shown and area were taken, in the order they were made; a refused one
    // returns null and adds nothing to the list.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].node, shown);
    EXPECT_EQ(out[0].how, tappable::kind::drag);
    EXPECT_TRUE(out[0].way_on);
    EXPECT_TRUE(out[1].hidden_area);
}
