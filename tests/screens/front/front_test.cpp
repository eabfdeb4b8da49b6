// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The splash, the main menu and the flavour choice, played as a child would.
#include "engine/particles.h"
#include "engine/platform_facts.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "road/application.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/Loading_Screen.h"
#include "screens/front/level_screen.h"

#include <gtest/gtest.h>

#include <map>

using namespace scoop;

namespace {

// Plays the front scenes through a game whose clock moves only as the tests move it: a test shows
// a scene, then taps, presses back or advances time. What happened is read from the running
// scene's class, the recorded host calls, the log, the sound effects and the places of named
// nodes. The waits between two taps matter, because a sliding strip, a locked menu or a pending
// scene change gives another result when the next tap comes sooner. The chosen flavour and the
// view scale live in shared state rather than in a scene, so tests set them before the step that
// reads them.
class Front : public scoop_test::game_test {
protected:
    // The device language is set through a free function, not on this game object, so the last
    // language of the title table ("ko") could outlast its test; every test here ends by putting
    // English back.
    ~Front() override { engine::set_device_language("en"); }
    // The lookup can give null, so the picture name is read only after the check; a menu without
    // the node then does not bring the test run down.
    std::string title() {
        auto* t = game.find_as<engine::sprite>("title_picture");
        return t ? t->picture_name() : "";
    }
};

} // namespace

TEST_F(Front, TheSplashLastsFiveSecondsWhateverTheChildDoes) {
    show(Loading_Screen::scene());
    game.advance(1);
    game.tap({384, 512});
    game.press_back();
    // The whole list is compared, so this proves two things: the back press asked the host once,
    // and the tap before it asked for nothing.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"extiDialog"}));
    EXPECT_TRUE(game.logged("You pressed back button"));
    // The waits now add up to 1 + 3.9 = 4.9 s, just short of the change; the last 0.1 s below
    // brings it. Neither the tap nor the back press may shorten or restart that time.
    game.advance(3.9f);
    EXPECT_EQ(running_class(), "Loading_Screen");
    game.advance(0.1f);
    EXPECT_EQ(running_class(), "HelloWorld");
}

TEST_F(Front, TheTitleFollowsTheStoredLanguageElseTheDevice) {
    struct row {
        int stored; // -100: absent
        const char* device;
        const char* title;
    };
    // A stored number from 1 to 11 wins over the device: 6 with "de" shows title 6. Numbers
    // outside that range fall back to the device, so 12 and 0 with "it" both show title 3 and -1
    // with "ja" shows title 8. The rows with 1 and 11 hold the two ends of the range.
    const row rows[] = {
        {-100, "fr", "Language_title_4.png"},  {6, "de", "Language_title_6.png"},
        {12, "it", "Language_title_3.png"},    {0, "it", "Language_title_3.png"},
        {-1, "ja", "Language_title_8.png"},    {1, "ru", "Language_title_1.png"},
        {11, "zh", "Language_title_11.png"},   {-100, "ar", "Language_title_1.png"},
        {-100, "es", "Language_title_11.png"}, {-100, "ko", "Language_title_9.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.stored) + " " + r.device);
        // All rows share one game, so the store is reset before the next number is written.
        game.store.content_.reset();
        // The -100 rows write 0, which lies outside 1 to 11, and so reach the device language the
        // same way as the row that stores 0 outright.
        if (r.stored == -100)
            game.dir.store().set_int("set_language", 0);
        else
            game.dir.store().set_int("set_language", r.stored);
        engine::set_device_language(r.device);
        // The row storing 6 logs "lockopen" and the next one, storing 12, must not; without the
        // clear the older line would still be found.
        game.log.clear();
        show(HelloWorld::scene());
        EXPECT_EQ(title(), r.title);
        // Comparing two booleans checks both directions: the line must be there for a stored
        // number in range and must be missing otherwise.
        EXPECT_EQ(game.logged("lockopen"), r.stored >= 1 && r.stored <= 11);
    }
}

TEST_F(Front, TheMenusBackKeyIsDeadForItsFirstSecond) {
    show(HelloWorld::scene());
    game.advance(0.9f);
    game.press_back();
    EXPECT_EQ(host.count("extiDialog"), 0);
    // 0.9 + 0.2 = 1.1 s puts the second press past the dead second. The count then being 1 and not
    // 2 shows that the early press was dropped, not kept for later.
    game.advance(0.2f);
    game.press_back();
    EXPECT_EQ(host.count("extiDialog"), 1);
    EXPECT_EQ(running_class(), "HelloWorld");
}

TEST_F(Front, AVideoTapLocksInputSoAPlayTapIsLost) {
    show(HelloWorld::scene());
    tap("video_button");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"displayVideoAds"}));
    EXPECT_TRUE(game.logged("showVideo"));
    game.advance(0.5f);
    tap("play_button");
    // Two frames give a scene change time to happen, so still being on the menu means the play tap
    // had no effect, not that the change is late.
    game.steps(2);
    EXPECT_EQ(running_class(), "HelloWorld");
    // The lock has gone by 0.5 + 0.3 = 0.8 s after the video tap, and the same play tap now gets
    // through.
    game.advance(0.3f);
    tap("play_button");
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
    // One click for the video button and one play sound for two play taps: the lost tap was silent
    // as well.
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"click.mp3", "play_btn.mp3"}));
}

TEST_F(Front, AVideoTapWorksTheSameWithAHostWithoutVideos) {
    // The host must lack the call before the tap is made. The lock and its release by 0.8 s may
    // not depend on an answer from the host, or a child without videos would be left with a dead
    // menu.
    host.missing.insert("displayVideoAds");
    show(HelloWorld::scene());
    tap("video_button");
    EXPECT_TRUE(game.logged("showVideo"));
    EXPECT_FALSE(game.dir.dispatcher().enabled());
    game.advance(0.8f);
    EXPECT_TRUE(game.dir.dispatcher().enabled());
}

TEST_F(Front, TheFlavourChoiceAsksForAnAdEachTimeItIsBuilt) {
    show(level_screen::scene());
    // Showing the scene a second time builds it anew, so the host call and both log lines must
    // each be counted twice; a request made once per run would stop at 1.
    show(level_screen::scene());
    EXPECT_EQ(host.count("showFullAd"), 2);
    EXPECT_EQ(game.log.count("Android full screen called"), 2);
    const auto lines = game.log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "7_level"), 2);
}

TEST_F(Front, PagingReachesBothEndsAndHidesTheButtonThatWouldLeaveThem) {
    show(level_screen::scene());
    auto* s = screen<level_screen>();
    EXPECT_EQ(game.find("back_item")->world_box().max_x < 0, true)
        << "no back button on the first page";
    for (int i = 0; i < 4; ++i) {
        tap("next_item");
        // The 0.6 s wait lets the slide end, so the next tap looks the arrow up where it rests and
        // not while it is moving.
        game.advance(0.6f);
    }
    EXPECT_EQ(s->page(), 4);
    EXPECT_GT(game.find("next_item")->world_box().min_x, 768) << "no next button on the last page";
    // One page is 768 wide, the width of the frame, and page 4 therefore puts the strip at -4 *
    // 768 = -3072.
    EXPECT_NEAR(game.find_any("flavour_strip")->position().x, -3072, 1e-2);
    EXPECT_TRUE(game.find("strawberry_picture")->world_box().contains({384, 512}));
    for (int i = 0; i < 4; ++i) {
        tap("back_item");
        game.advance(0.6f);
    }
    EXPECT_EQ(s->page(), 0);
    EXPECT_LT(game.find("back_item")->world_box().max_x, 0);
    EXPECT_NEAR(game.find_any("flavour_strip")->position().x, 0, 1e-2);
    // Four taps forward and four back give one sound each, 8 in all.
    EXPECT_EQ(game.effects().size(), 8u);
}

TEST_F(Front, EachPagingButtonListsTheFlavoursThatLieItsWayNearestFirst) {
    using names = std::vector<std::string>;
    show(level_screen::scene());
    tap("next_item");
    game.advance(0.6f);
    tap("next_item");
    game.advance(0.6f);
    ASSERT_EQ(screen<level_screen>()->page(), 2);
    // On page 2 the cookie card is on show and belongs to neither list. Chocolate (page 1) comes
    // before vanilla (page 0), and greentea (page 3) before strawberry (page 4). Comparing the
    // whole map also proves that no other tappable lists anything it leads towards.
    std::map<std::string, names> towards;
    for (const tappable& t : screen<level_screen>()->tappables())
        for (const engine::node* n : t.towards)
            towards[t.node->name()].push_back(n->name());
    EXPECT_EQ(towards, (std::map<std::string, names>{
                           {"back_item", {"chocolate_picture", "vanilla_picture"}},
                           {"next_item", {"greentea_picture", "strawberry_picture"}}}));
}

TEST_F(Front, PagingStaysWithinTheFivePagesWhateverPressesArrive) {
    // Two fingers hold the arrow; the first lift turns the page and sends the arrow away, the
    // second lifts where the arrow has gone (a press that still holds it): no page beyond.
    const struct {
        const char* arrow;
        int pages_on; // where the press starts
        int page;     // where it must end
    } cases[] = {{"back_item", 1, 0}, {"next_item", 3, 4}};
    // Each case starts one page from an end, so the first lift already reaches that end and a
    // second turn would give page -1 or page 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        show(level_screen::scene());
        auto* s = screen<level_screen>();
        for (int i = 0; i < c.pages_on; ++i) {
            tap("next_item");
            game.advance(0.6f);
        }
        // The point is taken before any lift, since the arrow leaves it as soon as the page turns;
        // both fingers must go down while it is still there.
        const engine::vec2 at = game.centre_of(c.arrow);
        game.touch_down(at, 1);
        game.touch_down(at, 2);
        game.touch_up(at, 1);
        EXPECT_EQ(s->page(), c.page);
        game.touch_up(game.find_any(c.arrow)->world_box().centre(), 2);
        game.advance(0.6f);
        EXPECT_EQ(s->page(), c.page);
        // The arrows agree with the page: the one that would leave it is out of sight, the
        // other is in its place.
        const engine::rect back = game.find_any("back_item")->world_box();
        const engine::rect next = game.find_any("next_item")->world_box();
        // The comparison works both ways: an arrow must be wholly outside the frame on its end
        // page and must not be outside on the other.
        EXPECT_EQ(back.max_x < 0, c.page == 0);
        EXPECT_EQ(next.min_x > 768, c.page == 4);
        EXPECT_NEAR(game.find_any("flavour_strip")->position().x, -768.0f * c.page, 1e-2);
        EXPECT_TRUE(game.find(s->page() == 0 ? "vanilla_picture" : "strawberry_picture")
                        ->world_box()
                        .contains({384, 512}));
    }
}

TEST_F(Front, QuickTapsOnTheNextArrowOnlyTurnPagesAndAStillCardIsChosen) {
    show(level_screen::scene());
    auto* s = screen<level_screen>();
    // A known number is set first, so that a card chosen by a stray tap shows as a change, for
    // example to 5 for strawberry.
    state::level_choose = 1;
    // Quick taps where the arrow is, one every other frame: past the last page they fall on the
    // strip while it slides, and the cards coming in pass under the finger.
    const engine::vec2 arrow = game.centre_of("next_item");
    for (int i = 0; i < 16; ++i)
        game.tap(arrow);
    EXPECT_EQ(s->page(), 4);
    // Three seconds outlast the longest delay between a choice and its scene change, 2 s for
    // chocolate, so a change set off by one of the quick taps would have happened by now.
    game.advance(3);
    EXPECT_EQ(running_class(), "level_screen") << "no flavour chosen by itself";
    EXPECT_EQ(state::level_choose, 1);
    EXPECT_FALSE(game.logged("level_strawberry=5"));
    // Once the strip stands, the card on show is chosen by a tap.
    game.tap(game.centre_of("strawberry_picture"));
    EXPECT_EQ(state::level_choose, 5);
    game.advance(1.1f);
    EXPECT_EQ(running_class(), "market_playarea");
}

TEST_F(Front, PressesOnAnArrowNextToAnEndPageNoFurtherThanTheEnd) {
    // However the presses come (the game's own players press where a thing is when the press
    // is delivered, even once it has left the frame), the page stays one with a flavour on it.
    struct row {
        const char* arrow;
        int pages_before; // taps on next first
        int end;
        // With two fingers both presses start before the page turns. When following, the second
        // press starts only after the turn, at the place outside the frame where the arrow went.
        bool follow; // the second press goes where the arrow went, else where it was
    };
    for (const row& r : {row{"back_item", 1, 0, false}, row{"next_item", 3, 4, false},
                         row{"back_item", 1, 0, true}, row{"next_item", 3, 4, true}}) {
        SCOPED_TRACE(std::string(r.arrow) + (r.follow ? " followed" : " two fingers"));
        show(level_screen::scene());
        for (int i = 0; i < r.pages_before; ++i) {
            tap("next_item");
            game.advance(0.6f);
        }
        const engine::vec2 at = game.centre_of(r.arrow);
        game.touch_down(at, 1);
        if (!r.follow) game.touch_down(at, 2);
        game.touch_up(at, 1);
        if (r.follow) {
            const engine::vec2 gone = game.find_any(r.arrow)->world_box().centre();
            game.touch_down(gone, 2);
            game.touch_up(gone, 2);
        } else {
            game.touch_up(at, 2);
        }
        // This is twice the usual wait for a slide, so a wrongly started second turn would have
        // ended and would show in the strip's place.
        game.advance(1.2f);
        EXPECT_EQ(screen<level_screen>()->page(), r.end);
        // The list begins with the home and video buttons, so index 2 is the flavour, and the
        // leading mark says that it leads on. A shorter list makes at() throw, which fails the
        // test instead of reading past the end.
        EXPECT_EQ(offered().at(2)[0], '>') << "a flavour shows to be chosen";
        EXPECT_NEAR(game.find_any("flavour_strip")->position().x, -768.0f * r.end, 1e-2);
    }
}

TEST_F(Front, EachFlavourSetsItsNumberAndLeadsOnAfterItsDelay) {
    struct row {
        const char* picture;
        int pages_on;
        int level;
        const char* line;
        float delay;
        void (level_screen::*replace)(float);
    };
    // The level does not follow the page order: cookie on page 2 is level 4, while greentea on
    // page 3 is level 3. Chocolate is the one flavour that waits 2 s; the other four wait 1 s.
    const row rows[] = {
        {"vanilla_picture", 0, 1, "level_vanilla=1", 1.0f,
         &level_screen::vanilla_icecream_level_replace},
        {"chocolate_picture", 1, 2, "level_chocolate=2", 2.0f,
         &level_screen::chocolate_icecream_level_replace},
        {"cookie_picture", 2, 4, "level_cookie=4", 1.0f,
         &level_screen::cookie_icecream_level_replace},
        {"greentea_picture", 3, 3, "level_greentea=3", 1.0f,
         &level_screen::greentea_icecream_level_replace},
        {"strawberry_picture", 4, 5, "level_strawberry=5", 1.0f,
         &level_screen::strawberry_icecream_level_replace},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picture);
        show(level_screen::scene());
        auto* s = screen<level_screen>();
        for (int i = 0; i < r.pages_on; ++i) {
            tap("next_item");
            game.advance(0.6f);
        }
        // Cleared after the paging, so the line found below was logged by this press.
        game.log.clear();
        // Only the press is sent before the checks: the choice is made when the finger goes down,
        // and the time left is read while the full delay still lies ahead.
        game.touch_down(game.centre_of(r.picture));
        EXPECT_EQ(state::level_choose, r.level);
        EXPECT_TRUE(game.logged(r.line));
        EXPECT_NEAR(s->time_until(r.replace), r.delay, 1e-3);
        EXPECT_TRUE(game.dir.dispatcher().enabled()) << "a flavour tap does not lock input";
        game.touch_up(game.centre_of(r.picture));
    }
}

TEST_F(Front, ASecondFlavourBeforeTheChangeWins) {
    show(level_screen::scene());
    tap("vanilla_picture");
    // Vanilla's change is due 1 s after its tap, and the 0.6 s slide leaves room to tap chocolate
    // before it. The later tap overwrites the number, 1 becoming 2.
    tap("next_item");
    game.advance(0.6f);
    tap("chocolate_picture");
    EXPECT_EQ(state::level_choose, 2);
}

TEST_F(Front, TheBurstLandsUnderTheFingerOnEveryPageBannerOrNot) {
    struct row {
        int pages_on;
        const char* picture;
        float scale_view; // not 1: a banner was reported and touches are lowered for hit tests
    };
    const row rows[] = {
        {0, "vanilla_picture", 1.0f},
        {2, "cookie_picture", 1.0f},
        {0, "vanilla_picture", 0.9f},
        {2, "cookie_picture", 0.9f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.pages_on) + " " + std::to_string(r.scale_view));
        state::scale_view = r.scale_view;
        show(level_screen::scene());
        for (int i = 0; i < r.pages_on; ++i) {
            tap("next_item");
            game.advance(0.6f);
        }
        // The finger is set off the card's middle by (-20, 30), so a burst placed at the centre of
        // the card would fail. On page 2 the strip stands at -1536, and a burst placed by strip
        // coordinates would miss by that much.
        const engine::vec2 finger = game.centre_of(r.picture) + engine::vec2{-20, 30};
        game.touch_down(finger);
        game.advance(0.15f); // the finger stays down past the burst
        auto* burst = game.find_as<engine::particle_system>("burst");
        // Stops the test here when no burst came, as the lines below read through the pointer.
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->world_box().centre().x, finger.x, 1e-2);
        EXPECT_NEAR(burst->world_box().centre().y, finger.y, 1e-2);
        EXPECT_EQ(burst->z_order(), 5000);
        game.touch_up(finger);
    }
}

TEST_F(Front, ACardTestedOnTheSlidStripLeavesTheTouchPointInTheFramesPoints) {
    // The cards are hit in the strip's space; the point the frame keeps stays the finger's
    // (lowered by 40 under a banner), whichever page the strip has slid to.
    struct row {
        int pages_on;
        const char* picture;
        float scale_view;
        float lowered;
    };
    const row rows[] = {{2, "cookie_picture", 1.0f, 0}, {3, "greentea_picture", 0.9f, 40}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picture);
        state::scale_view = r.scale_view;
        show(level_screen::scene());
        for (int i = 0; i < r.pages_on; ++i) {
            tap("next_item");
            game.advance(0.6f);
        }
        const engine::vec2 finger = game.centre_of(r.picture);
        game.touch_down(finger);
        auto* s = screen<level_screen>();
        // -1 is the answer when the call is not scheduled. Without this check a press that missed
        // the card could pass the comparisons of the point below.
        EXPECT_NE(s->time_until(&level_screen::particle), -1) << "the card was hit";
        // On page 3 the strip stands at -2304, so a point left in strip space would have an x too
        // large by 2304.
        EXPECT_NEAR(s->touch_point.x, finger.x, 1e-3);
        EXPECT_NEAR(s->touch_point.y, finger.y - r.lowered, 1e-3);
        game.touch_up(finger);
    }
}

TEST_F(Front, TheHomeButtonAndTheBackKeyLeadToTheMenu) {
    show(level_screen::scene());
    tap("home_button");
    // The change of scene shows one frame after the tap or the key, not within it.
    game.steps(1);
    EXPECT_EQ(running_class(), "HelloWorld");
    show(level_screen::scene());
    game.press_back();
    game.steps(1);
    EXPECT_EQ(running_class(), "HelloWorld");
}

TEST_F(Front, TheFlavourChoiceOffersTheFlavourOnShowAndThePagingButtonsThatShow) {
    using names = std::vector<std::string>;
    show(level_screen::scene());
    EXPECT_EQ(offered(), (names{"home_button", "video_button", ">vanilla_picture", "next_item"}));
    tap("next_item");
    game.advance(0.6f);
    EXPECT_EQ(offered(), (names{"home_button", "video_button", ">chocolate_picture", "back_item",
                                "next_item"}));
    // One page is already turned, and three more taps reach page 4, where the next arrow drops out
    // of the list.
    for (int i = 0; i < 3; ++i) {
        tap("next_item");
        game.advance(0.6f);
    }
    EXPECT_EQ(offered(),
              (names{"home_button", "video_button", ">strawberry_picture", "back_item"}));
}
