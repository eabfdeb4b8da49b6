// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The decoration choice and the decoration: categories, paging, applying items, celebrations,
// the full-screen ad counter and the finish.
#include "engine/random.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace scoop;
using M = icecream_decoration_playarea;

namespace {

// The tests drive the real screen through taps and time, and read the outcome from node scale,
// position and picture, the sounds, the log and the calls to the host.
class Decoration : public scoop_test::game_test {
protected:
    // A test may install a random source that refers to its own local variables. Taking it away
    // here, after the test body, keeps it from being called once they are gone, even when an
    // assertion ended the test early.
    ~Decoration() override { engine::set_random_source(nullptr); }
    // Shows a newly made scene, so calling it again within a test is a new visit: the open
    // category and the page start afresh, while the selections and the count of applied items in
    // state carry on.
    M* open() {
        show(M::scene());
        return screen<M>();
    }
    // Opens a category by its button and waits out the lock and the thumbnails' growth.
    void open_category(const std::string& button) {
        // The tap locks input for about a second, and 1.05 s is just past it. With a shorter wait
        // the next tap of a test could fall on a disabled dispatcher.
        tap(button);
        game.advance(1.05f);
    }
    void next() {
        tap("next_arrow");
        game.advance(1.05f);
    }
    void prev() {
        tap("prev_arrow");
        game.advance(1.05f);
    }
    // Applies an item and waits out its lock.
    void apply(const std::string& thumbnail) {
        tap(thumbnail);
        game.advance(1.05f);
    }
    // Numbers, from 1, of the thumbnails now showing. Hidden ones stay in the tree scaled down, so
    // the scale decides and not the presence of the node. The count must not exceed the category's
    // items, as a node that is not found is not checked for.
    std::vector<int> shown(const std::string& items, int count) {
        std::vector<int> out;
        for (int i = 1; i <= count; ++i)
            if (game.find(items + "[" + std::to_string(i) + "]")->scale_x() > 0.5f)
                out.push_back(i);
        return out;
    }
    // True when some part of the node's box overlaps the 768 by 1024 screen. An arrow halfway in
    // counts, and one that merely touches the edge does not.
    bool on_screen(const std::string& name) {
        const auto b = game.find(name)->world_box();
        return b.max_x > 0 && b.min_x < 768 && b.max_y > 0 && b.min_y < 1024;
    }
    // The cast is not checked, so pass only nodes known to be sprites.
    std::string picture(engine::node* n) { return static_cast<engine::sprite*>(n)->picture_name(); }
    // Counts what has sounded since the sounds were last cleared; clear them first when a single
    // tap is to be measured.
    int count(const std::string& effect) {
        auto e = game.effects();
        return static_cast<int>(std::count(e.begin(), e.end(), effect));
    }
};

} // namespace

TEST_F(Decoration, TheChoiceAsksForAnAdAndItsFallingPictureOpensTheDecoration) {
    show(decoration_level_screen::scene());
    EXPECT_EQ(host.count("showFullAd"), 1);
    // The button is a falling picture, so it gets a second to come down before it is tapped.
    game.advance(1.0f);
    tap("decoration_button");
    game.steps(1);
    EXPECT_EQ(running_class(), "icecream_decoration_playarea");
    EXPECT_EQ(host.count("showFullAd"), 1) << "the decoration itself asks for no ad";
    // Back does not return to the screen left behind but makes a new one, which is why the host
    // hears a second request.
    game.press_back();
    game.steps(1);
    EXPECT_EQ(running_class(), "decoration_level_screen");
    EXPECT_EQ(host.count("showFullAd"), 2) << "built anew, it asks again";
}

TEST_F(Decoration, ACategoryOpenedTwiceDoesNothingTheSecondTime) {
    auto* m = open();
    EXPECT_TRUE(shown("cone_items", 12).empty()) << "no thumbnail before a category opens";
    open_category("cone_button");
    EXPECT_EQ(m->open_category(), M::category::cones);
    EXPECT_EQ(shown("cone_items", 12), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Turning to the second page first makes a reset visible: if the repeated tap opened the
    // category again, the page would drop from 1 to 0.
    next();
    // Cleared so that the checks below see nothing but the second tap on the cones.
    game.log.clear();
    game.sound.clear();
    tap("cone_button");
    EXPECT_TRUE(game.effects().empty());
    EXPECT_FALSE(game.logged("Main cone_btn"));
    EXPECT_EQ(m->page(), 1) << "the page is not reset";
    // Opening a category locks input for a while; a tap on the one already open must not.
    EXPECT_TRUE(game.dir.dispatcher().enabled());

    open_category("cream_button");
    EXPECT_EQ(m->open_category(), M::category::creams);
    EXPECT_EQ(m->page(), 0);
    EXPECT_TRUE(shown("cone_items", 12).empty());
    EXPECT_EQ(shown("cream_items", 12), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Decoration, TwoPageCategoriesSwapTheArrows) {
    open();
    // These four have twelve items each, six to a page, so a single next reaches the last page and
    // a single prev the first.
    for (const char* button : {"cone_button", "cream_button", "fruits_button", "bg_button"}) {
        SCOPED_TRACE(button);
        open_category(button);
        EXPECT_TRUE(on_screen("next_arrow"));
        EXPECT_FALSE(on_screen("prev_arrow"));
        next();
        EXPECT_FALSE(on_screen("next_arrow"));
        EXPECT_TRUE(on_screen("prev_arrow"));
        prev();
        EXPECT_TRUE(on_screen("next_arrow"));
        EXPECT_FALSE(on_screen("prev_arrow"));
    }
}

TEST_F(Decoration, ToppingsLastPageLeavesSlotSixEmptyAndSprinklesPageForwardWithoutABackArrow) {
    open();
    open_category("caibain_button");
    next();
    next();
    // Seventeen items at six a page make 6, 6 and 5, so the last page starts at 13 and its sixth
    // slot stays empty.
    EXPECT_EQ(shown("caibain_items", 17), (std::vector<int>{13, 14, 15, 16, 17}));
    EXPECT_NEAR(game.find("caibain_items[17]")->position().y, 320, 1e-3) << "item 17 in slot 5";

    open_category("sprinkle_button");
    // Thirty sprinkles make five pages. On the three middle ones there is no back arrow, which
    // comes in only on the last page.
    for (int p = 1; p <= 3; ++p) {
        next();
        EXPECT_FALSE(on_screen("prev_arrow")) << "page " << p;
        EXPECT_TRUE(on_screen("next_arrow"));
        // Pages count from 0 and items from 1, so page p starts at 6p + 1: page 2 starts at item
        // 13.
        EXPECT_EQ(shown("sprinkle_items", 30).front(), 6 * p + 1);
    }
    next();
    EXPECT_EQ(shown("sprinkle_items", 30), (std::vector<int>{25, 26, 27, 28, 29, 30}));
    EXPECT_TRUE(on_screen("prev_arrow"));
    EXPECT_FALSE(on_screen("next_arrow"));
}

TEST_F(Decoration, TwoQuickNextTapsPushThePagePastTheEnd) {
    auto* m = open();
    open_category("fruits_button");
    // Read before the touches, since the first of them sends the arrow away.
    const engine::vec2 arrow = game.centre_of("next_arrow");
    // Two fingers in the same frame, before the arrow has moved away.
    game.dir.queue_touch(engine::touch_phase::begin, 0, arrow);
    // Both touches are queued before the single step, so each finds the arrow still in its place
    // and each adds one to the page: from 0 to 2, although the fruits have only pages 0 and 1.
    game.dir.queue_touch(engine::touch_phase::begin, 1, arrow);
    game.steps(1);
    EXPECT_EQ(m->page(), 2);
    game.advance(1.05f);
    // The thumbnails do not follow the page number past the end: the last six are on show, just as
    // they would be on page 1.
    EXPECT_EQ(shown("fruits_items", 12), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    prev(); // 1: not a page the back rule shows for a two-page category
    EXPECT_EQ(m->page(), 1);
    EXPECT_EQ(shown("fruits_items", 12), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    prev(); // 0: the first page again, arrows swapped back
    EXPECT_EQ(shown("fruits_items", 12), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(on_screen("next_arrow"));
}

// Taps that interrupt a slide must not leave an arrow stranded between its places. Each row gives
// a rhythm, where both arrows must come to rest, and the one arrow that must then still turn the
// page.
TEST_F(Decoration, ArrowsEndInTheirPlaceWhateverTheRhythmOfTheTaps) {
    // A tap lands as soon as its target shows on screen (an arrow can be tapped while it still
    // slides in), then the finger waits the given time.
    struct step {
        const char* target;
        // Seconds to wait after the tap. With 0 the next target is tapped as soon as any part of
        // it is on the screen.
        float then;
    };
    struct row {
        const char* rhythm;
        std::vector<step> taps;
        engine::vec2 next_at, prev_at; // where the arrows come to rest
        const char* way_on;            // the arrow that then turns the page
        const char* items;
        int first_shown; // the first item of the page it turns to
    };
    // Where the arrows stand on a first page: next within the 768 wide screen, prev far to the
    // right of it.
    const engine::vec2 first_page_next{725.437134f, 130.559189f};
    const engine::vec2 first_page_prev{1500, 820};
    // clang-format off
    const row rows[] = {
        {"another category 0.1 s after the next arrow",
         {{"cone_button", 1.05f}, {"next_arrow", 0.1f}, {"cream_button", 1.05f}},
         first_page_next, first_page_prev, "next_arrow", "cream_items", 7},
        {"the back arrow while it slides in",
         {{"cone_button", 1.05f}, {"next_arrow", 0}, {"prev_arrow", 0}},
         first_page_next, first_page_prev, "next_arrow", "cone_items", 7},
        {"back, then next again while it slides in",
         {{"fruits_button", 1.05f}, {"next_arrow", 0}, {"prev_arrow", 0}, {"next_arrow", 0}},
         {7250, 130}, {716, 839.46051f}, "prev_arrow", "fruits_items", 1},
    };
    // clang-format on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rhythm);
        open();
        bool played = true;
        for (const auto& s : r.taps) {
            // Steps until the target first overlaps the screen, at most 120 times, so an arrow
            // that stays away gives a failure and not an endless loop.
            for (int i = 0; i < 120 && !on_screen(s.target); ++i)
                game.steps(1);
            // The break below leaves only the loop over the taps; this flag then makes the outer
            // loop skip the rest of the row.
            played = on_screen(s.target);
            if (!played) {
                ADD_FAILURE() << s.target << " never comes";
                break;
            }
            // The middle of the part of its box that is on the screen.
            const auto b = game.find(s.target)->world_box();
            // While an arrow slides in, the middle of its box may still be off the screen. A box
            // from 700 to 900 has its middle at 800, out of reach, but the part on the screen runs
            // from 700 to 768 and is tapped at 734.
            game.tap({(std::max(b.min_x, 0.0f) + std::min(b.max_x, 768.0f)) / 2, b.centre().y});
            game.advance(s.then);
        }
        if (!played) continue;
        game.advance(1.05f);
        EXPECT_NEAR(game.find("next_arrow")->position().x, r.next_at.x, 1e-2);
        EXPECT_NEAR(game.find("next_arrow")->position().y, r.next_at.y, 1e-2);
        EXPECT_NEAR(game.find("prev_arrow")->position().x, r.prev_at.x, 1e-2);
        EXPECT_NEAR(game.find("prev_arrow")->position().y, r.prev_at.y, 1e-2);
        // The resting places alone do not prove that a page can be turned, so the arrow is also
        // looked for on the screen and then used.
        if (!on_screen(r.way_on)) {
            ADD_FAILURE() << "no way to the other page: " << r.way_on << " is off the screen";
            continue;
        }
        tap(r.way_on);
        game.advance(1.05f);
        EXPECT_EQ(shown(r.items, 12).front(), r.first_shown);
    }
}

TEST_F(Decoration, TheOldPageCanStillBeAppliedDuringTheDelay) {
    open();
    open_category("cone_button");
    // The slot's place is taken while the page is still, because the tap below goes to a point and
    // not to a node.
    const engine::vec2 slot1 = game.centre_of("cone_items[1]");
    tap("next_arrow");
    // After 0.3 s the old page has not begun to go, so the finger still finds item 1 and not item
    // 7, which will take the same slot.
    game.advance(0.3f);
    game.tap(slot1);
    EXPECT_EQ(state::cone_count, 1);
    EXPECT_EQ(picture(game.find("cone_sprite")), "deco_cone_01.png");
}

// In these four categories the applied picture's name keeps a zero before the number: item 1 of
// the cones is 01 and item 10 is 010. The sprinkles' names show no such zero at 30.
TEST_F(Decoration, ItemsTenToTwelveLoadTheirThreeDigitNames) {
    open();
    struct row {
        const char* button;
        const char* thumbnail;
        const char* target;
        const char* picture;
    };
    const row rows[] = {
        {"cone_button", "cone_items[10]", "cone_sprite", "deco_cone_010.png"},
        {"cream_button", "cream_items[11]", "cream_sprite", "cream_011.png"},
        {"fruits_button", "fruits_items[12]", "fruit_sprite", "fruits_012.png"},
        {"bg_button", "bg_items[10]", "decoration_bg", "bg_010.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.thumbnail);
        open_category(r.button);
        next();
        apply(r.thumbnail);
        EXPECT_EQ(picture(game.find(r.target)), r.picture);
    }
    open_category("sprinkle_button");
    // Four turns lead from the first page to the fifth, where items 25 to 30 are.
    for (int i = 0; i < 4; ++i)
        next();
    apply("sprinkle_items[30]");
    EXPECT_EQ(picture(game.find("sprinkle_sprite")), "sprinkle_30.png");
    EXPECT_EQ(state::sprinkle_count, 30);
    EXPECT_TRUE(game.log.errors().empty()) << "every one of those pictures exists";
}

TEST_F(Decoration, TheEleventhAndTwentyFirstItemsBringAFullScreenAdAcrossVisits) {
    open();
    open_category("cone_button");
    // Six items here and four after the new visit make ten, the most that can be applied before
    // the ad.
    for (int i = 0; i < 6; ++i)
        apply("cone_items[" + std::to_string(i + 1) + "]");
    EXPECT_EQ(host.count("AppLovin_FullAd"), 0);
    open(); // a new visit keeps the count
    open_category("cream_button");
    // The same item again and again still counts: it is the applying that is counted, not the
    // number of different items.
    for (int i = 0; i < 4; ++i)
        apply("cream_items[1]");
    EXPECT_EQ(host.count("AppLovin_FullAd"), 0) << "ten items, no ad";
    apply("cream_items[2]");
    EXPECT_EQ(host.count("AppLovin_FullAd"), 1) << "the eleventh";
    EXPECT_TRUE(game.logged("AppLovin_FullAd CALLED"));
    // Nine more bring the total from 11 to 20, so the ad must wait for the one after them.
    for (int i = 0; i < 9; ++i)
        apply("cream_items[3]");
    EXPECT_EQ(host.count("AppLovin_FullAd"), 1);
    apply("cream_items[4]");
    EXPECT_EQ(host.count("AppLovin_FullAd"), 2) << "the twenty-first";

    state::reset(); // a new start of the game counts from 0 again
    open();
    open_category("bg_button");
    // Ten from a count of 0 bring no ad. Had the old count of 21 gone on, these would have reached
    // 31 and brought a third.
    for (int i = 0; i < 10; ++i)
        apply("bg_items[1]");
    // The host's own record is not cleared by the reset, so it still stands at the two ads from
    // before.
    EXPECT_EQ(host.count("AppLovin_FullAd"), 2);
}

TEST_F(Decoration, EachCelebrationCaseHasItsLineVoiceAndParticles) {
    struct row {
        // The number the random source will give, which decides the case.
        std::uint32_t draw;
        const char* line;
        const char* voice;
    };
    const row rows[] = {
        {0, "case1", "pretty.mp3"}, {4, "case2", "ohwow.mp3"}, {5, "case3", "Perfect.mp3"}};
    open();
    open_category("cone_button");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        // The source refers to the row of this turn of the loop. The next turn replaces it, and
        // the fixture removes the last one.
        engine::set_random_source([&] { return r.draw; });
        game.sound.clear();
        tap("cone_items[2]");
        EXPECT_TRUE(game.logged(r.line));
        EXPECT_EQ(game.effects(), (std::vector<std::string>{"texture_change.mp3", r.voice}));
        const auto particles = game.find_all("reward_particle");
        // Asserted because the last element is used next. Particles of earlier rows are still in
        // the scene, and the last one found is taken as the new one.
        ASSERT_FALSE(particles.empty());
        EXPECT_EQ(particles.back()->z_order(), 25);
        EXPECT_EQ(particles.back()->position(), (engine::vec2{384, 435}))
            << "at the cone, truncated";
        EXPECT_FALSE(game.dir.dispatcher().enabled());
        game.advance(1.05f);
        // The lock has to be gone before the next row, whose tap would otherwise not arrive.
        EXPECT_TRUE(game.dir.dispatcher().enabled());
    }
    EXPECT_EQ(game.find_all("reward_particle").size(), 3u) << "earlier celebrations stay";
}

// Does without the fixture because the game must start on an asset folder of its own; the host,
// the state and the random source are therefore set and cleared by hand.
TEST(DecorationAssets, ACelebrationWhoseParticlesCannotLoadStillSpeaksAndLocks) {
    // The real assets, less the hearts' description.
    namespace fs = std::filesystem;
    // The process number in the name keeps test programs that run at the same time out of each
    // other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("scoop-no-hearts-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Links instead of copies make this quick, and removing the folder later removes the links and
    // not the assets they lead to.
    for (const auto& e : fs::directory_iterator(SCOOP_ASSETS_DIR))
        if (e.path().filename() != "like.plist")
            fs::create_symlink(e.path(), folder / e.path().filename());
    {
        // The game lives in an inner block, so it is gone before its asset folder is removed.
        engine::testing::test_game game(folder.string());
        scoop_test::recording_host host;
        host::set_host(&host);
        state::reset();
        game.run(M::scene());
        game.tap_node("cone_button");
        game.advance(1.05f);
        // A draw of 0 picks case1, the celebration that needs the description left out above.
        engine::set_random_source([] { return 0u; });
        game.tap_node("cone_items[3]");
        engine::set_random_source(nullptr);
        EXPECT_TRUE(game.logged("case1"));
        EXPECT_EQ(game.effects().back(), "pretty.mp3");
        EXPECT_TRUE(game.find_all("reward_particle").empty());
        // Exactly one error: the particles are missed once, and no other asset is.
        EXPECT_EQ(game.log.errors(),
                  (std::vector<std::string>{"cannot load particle description \"like.plist\""}));
        EXPECT_FALSE(game.dir.dispatcher().enabled());
        game.advance(1.05f);
        EXPECT_TRUE(game.dir.dispatcher().enabled());
        // The host is a local object, so the pointer to it is withdrawn before the block ends and
        // destroys it.
        host::set_host(nullptr);
    }
    fs::remove_all(folder);
}

TEST_F(Decoration, DoneClearsThePanelsAndLeavesTheIceCreamAndRepeats) {
    auto* m = open();
    open_category("caibain_button");
    apply("caibain_items[4]");
    game.sound.clear();
    tap("done_button");
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"click.mp3", "well_done.mp3"}));
    // The list takes in the panels, both arrows, and thumbnails of the open category as well as of
    // one that was not opened, since done has to clear them all.
    for (const char* name : {"main_panel", "side_panel", "next_arrow", "prev_arrow", "cone_button",
                             "bg_button", "caibain_items[4]", "sprinkle_items[30]"})
        EXPECT_TRUE(m->is_away(*game.find(name))) << name;
    EXPECT_EQ(picture(game.find("caibain_sprite")), "ice_cream_caibain_4.png")
        << "the ice cream stays";
    // Done clears the view but does not close the category, so the screen still reports the
    // toppings as open.
    EXPECT_EQ(m->open_category(), M::category::toppings);
    EXPECT_EQ(game.find("done_button")->position(), (engine::vec2{60, 850}));
    ASSERT_EQ(game.find_all("done_particle").size(), 1u);
    EXPECT_EQ(game.find("done_particle")->z_order(), 5000);
    EXPECT_FALSE(game.dir.dispatcher().enabled());
    // Done locks input too; the second tap has to wait until that has passed.
    game.advance(1.05f);
    game.sound.clear();
    tap("done_button");
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"click.mp3", "well_done.mp3"}));
    // The second tap runs the whole finish again and adds a second particle node beside the first.
    EXPECT_EQ(game.find_all("done_particle").size(), 2u);
}

TEST_F(Decoration, ATouchOnVideoAndDoneRunsBothVideoFirst) {
    open();
    // The two under one finger.
    game.find("done_button")->set_position(game.find("video_button")->position());
    // One touch reaches both buttons now. The first click belongs to the video button, the second
    // click and the voice to done, the same pair done gives on its own.
    tap("video_button");
    EXPECT_EQ(host.calls.back(), "displayVideoAds");
    EXPECT_EQ(game.effects(),
              (std::vector<std::string>{"click.mp3", "click.mp3", "well_done.mp3"}));
    EXPECT_EQ(game.log.lines().front(), "1_level");
    const auto lines = game.log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "showVideo"), lines.end());
}

TEST_F(Decoration, AnOldPageItemAppliedWhileThePanelTurnsEndsHidden) {
    // After the next arrow the old page waits, then shrinks away, answering all the while; late
    // in the shrinking the new page's item, growing in the same slot, is under the finger too.
    struct row {
        // The three times fall in the wait, in the shrinking, and near its end. In the first only
        // the old item is under the finger; in the other two the new item is there as well and
        // both are applied.
        float after; // seconds from the arrow to the tap
        int applied; // items under the finger
    };
    for (const row r : {row{0.3f, 1}, row{0.7f, 2}, row{0.95f, 2}}) {
        SCOPED_TRACE(r.after);
        open();
        open_category("cone_button");
        const engine::vec2 slot1 = game.centre_of("cone_items[1]");
        tap("next_arrow");
        game.advance(r.after);
        // Drops the arrow's own sound, so that the count below comes from this tap alone.
        game.sound.clear();
        game.tap(slot1);
        EXPECT_EQ(count("texture_change.mp3"), r.applied);
        // Long enough for the page turn and the applied item's own effects to end. What counts is
        // the final state, where item 1 must not have come back to full size.
        game.advance(2.0f);
        EXPECT_EQ(shown("cone_items", 12), (std::vector<int>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(game.find("cone_items[1]")->scale_x(), 0) << "not on top of item 7";
    }
}

TEST_F(Decoration, EachCategoryAnswersUpToItsOwnCount) {
    // A catalogue with one category grown by an item onto a third page (drawn with the
    // sprinkles' pictures, which go that far), at each end of the categories tested side by
    // side.
    struct row {
        M::category grown;
        const char* button;
        const char* items;
        const char* target;
        // Points at the selection in state that applying an item of this category writes to.
        int* selection;
    };
    const row rows[] = {
        {M::category::cones, "cone_button", "cone_items", "cone_sprite", &state::cone_count},
        {M::category::backgrounds, "bg_button", "bg_items", "decoration_bg", &state::bg_count},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.items);
        // A copy, so the game's own catalogue stays as it is for the other row and the other
        // tests. It has to be changed before the screen is built from it.
        auto rows_grown = M::game_catalogue();
        auto& g = rows_grown[static_cast<size_t>(r.grown)];
        g.count = 13;
        // The number of the item takes the place of %d, so item 13 asks for sprinkle_panel_13.png
        // here and sprinkle_13.png once applied.
        g.thumbnail_pattern = "sprinkle_panel_%d.png";
        g.applied_pattern = "sprinkle_%d.png";
        auto screen = std::make_unique<M>(rows_grown);
        // The screen is made directly instead of through scene(), so init is called here, before
        // the screen is handed to a scene that then owns it.
        ASSERT_TRUE(screen->init());
        auto sc = std::make_unique<engine::scene>();
        sc->add_child(std::move(screen));
        show(std::move(sc));

        open_category(r.button);
        next();
        next();
        // Thirteen items make pages of 6, 6 and 1, so two turns lead to a page with a single
        // thumbnail.
        EXPECT_EQ(shown(r.items, 13), (std::vector<int>{13})) << "13 items make three pages";
        apply(std::string(r.items) + "[13]");
        EXPECT_EQ(*r.selection, 13);
        EXPECT_EQ(picture(game.find(r.target)), "sprinkle_13.png");
        // The other categories tested with it keep their twelve.
        open_category("fruits_button");
        next();
        apply("fruits_items[12]");
        EXPECT_EQ(state::fruite_count, 12);
    }
}

TEST_F(Decoration, WhatTheScreenListsIsWhatATapNowLandsOn) {
    // Names of the items from first to last, both included, in the order the screen is expected to
    // list them.
    auto named = [](const std::string& items, int first, int last) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i)
            out.push_back(items + "[" + std::to_string(i) + "]");
        return out;
    };
    // The video button, the left panel's buttons but the open category's, then the rest.
    auto list = [](const std::string& open, std::vector<std::string> rest) {
        std::vector<std::string> out{"video_button"};
        for (const char* b : {"cone_button", "cream_button", "caibain_button", "sprinkle_button",
                              "fruits_button", "bg_button"})
            if (b != open) out.push_back(b);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    };
    auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct row {
        const char* when;
        std::vector<std::string> taps; // each followed by 1.05 s, the last by `then`
        float then;
        std::vector<std::string> listed;
    };
    // Two rows stop in the middle of a change, after 0.2 s and 0.1 s. Thumbnails that are still
    // growing or leaving, and arrows on the move, must not be listed then.
    const row rows[] = {
        {"at the start", {}, 0, list("", {"done_button"})},
        {"the cones open",
         {"cone_button"},
         1.05f,
         list("cone_button", with(named("cone_items", 1, 6), {"next_arrow", "done_button"}))},
        {"while the cones' thumbnails wait to grow",
         {"cone_button"},
         0.2f,
         list("cone_button", {"done_button"})},
        {"the cones' last page",
         {"cone_button", "next_arrow"},
         1.05f,
         list("cone_button", with(named("cone_items", 7, 12), {"prev_arrow", "done_button"}))},
        {"just after the next arrow",
         {"cone_button", "next_arrow"},
         0.1f,
         list("cone_button", {"done_button"})},
        {"the toppings' middle page",
         {"caibain_button", "next_arrow"},
         1.05f,
         list("caibain_button",
              with(named("caibain_items", 7, 12), {"next_arrow", "done_button"}))},
        {"the toppings' last page",
         {"caibain_button", "next_arrow", "next_arrow"},
         1.05f,
         list("caibain_button",
              with(named("caibain_items", 13, 17), {"prev_arrow", "done_button"}))},
        {"finished", {"fruits_button", "done_button"}, 1.05f, {"video_button", "done_button"}},
    };
    // Brings the screen to the state of the row from the beginning. It runs once for the list and
    // again for each name, because tapping a listed thing changes the screen.
    auto play = [&](const row& r) {
        game.advance(1.05f); // the lock of an earlier tap runs out
        open();
        for (size_t k = 0; k < r.taps.size(); ++k) {
            tap(r.taps[k]);
            // Only the last tap is followed by the row's own time; those before it wait out their
            // lock, or the next tap would be lost.
            game.advance(k + 1 == r.taps.size() ? r.then : 1.05f);
        }
    };
    // Climbs from the node itself through its parents, so a button deep inside the settings panel
    // is recognised as the panel's.
    auto in_panel = [](const engine::node* n) {
        for (; n; n = n->parent())
            if (n->name() == "Setting_Playarea") return true;
        return false;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.when);
        play(r);
        // The screen's own entries; the settings panel's come after them.
        std::vector<std::string> names;
        bool panel_seen = false;
        // Entries of the settings panel are left out of the names but must form the tail of the
        // list: one of the screen's own after them is a failure.
        for (const auto& t : screen<M>()->tappables()) {
            const std::string& name = t.node->name();
            if (in_panel(t.node)) {
                panel_seen = true;
                continue;
            }
            EXPECT_FALSE(panel_seen) << name << " after the panel's";
            names.push_back(name);
            EXPECT_EQ(t.how, tappable::kind::tap) << name;
            // The flag for the way on belongs to done alone, whether or not a category is open.
            EXPECT_EQ(t.way_on, name == "done_button") << name;
            const auto b = t.node->world_box();
            // Stricter than on_screen, which accepts an overlap: a listed thing must lie wholly
            // inside, so an arrow still sliding in does not qualify.
            EXPECT_TRUE(b.min_x >= 0 && b.min_y >= 0 && b.max_x <= 768 && b.max_y <= 1024)
                << name << " lies inside the screen";
        }
        EXPECT_EQ(names, r.listed);
        // Each listed thing answers a tap at the middle of its box with a sound of its own.
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            play(r);
            // Rows that end soon after a tap are still locked at this point, and the tap below
            // would not arrive without this.
            game.dir.dispatcher().set_enabled(true); // the list does not tell the lock
            game.sound.clear();
            // The middle of the box is where someone using the list would tap, so that point must
            // hit the thing itself.
            game.tap(game.find(name)->world_box().centre());
            EXPECT_FALSE(game.effects().empty());
        }
    }
}

TEST_F(Decoration, ToppingsAndSprinklesSitOnTheHeadOfEveryKindOfCream) {
    open();
    // Both are drawn on the top scoop of two scoops, centred at design (384, 738); on each kind
    // of cream that point lies on the cream's head, the picture sized to it, its place kept.
    struct target {
        const char* name;
        float centre_y, height; // where the picture is centred and how tall it is drawn
    };
    const target targets[] = {{"caibain_sprite", 693.906555f, 400},
                              {"sprinkle_sprite", 750.813049f, 200}};
    // Finds where the design point at height 738 lies in the picture as now drawn. For the
    // topping, 400 tall around 693.9, the bottom is at 493.9 and the point 244.1 above it, a share
    // of 0.61; the same share of the present box gives its height on the screen.
    const auto drawn_top = [](const engine::rect& box, const target& t) {
        const float from_bottom = (738 - (t.centre_y - t.height / 2)) / t.height;
        return box.min_y + box.height() * from_bottom;
    };
    open_category("sprinkle_button"); // the sprinkles start as a thumbnail
    apply("sprinkle_items[2]");
    open_category("caibain_button");
    apply("caibain_items[1]");
    // Measured before a cream is chosen, so these are the heights at size 1 that the sizes in the
    // table multiply.
    std::vector<float> heights;
    for (const auto& t : targets)
        heights.push_back(game.find(t.name)->world_box().height());
    struct cream {
        const char* thumbnail;
        bool second_page;
        // The size is a factor on the measured height: at 0.75 a picture is drawn three quarters
        // as tall. The other number is where the design point must then lie.
        float size, top_y;
    };
    const cream creams[] = {
        {"cream_items[1]", false, 0.75f, 754}, // soft serve
        {"cream_items[4]", false, 1, 738},     // two scoops, as drawn
        {"cream_items[10]", true, 1.3f, 705},  // one big scoop
        {"cream_items[12]", true, 0.98f, 748}, // three scoops
        {"cream_items[8]", true, 0.75f, 754},  // the rainbow soft serve
    };
    // and a topping put on last sits the same
    const auto check = [&](const cream& c) {
        for (size_t i = 0; i < std::size(targets); ++i) {
            SCOPED_TRACE(targets[i].name);
            engine::node* n = game.find(targets[i].name);
            const engine::rect box = n->world_box();
            EXPECT_NEAR(box.height(), heights[i] * c.size, 0.5f);
            EXPECT_NEAR(drawn_top(box, targets[i]), c.top_y, 0.5f);
            // The box moves and changes size with the cream while the node's position does not, so
            // the fit must not be sought in the position.
            EXPECT_NEAR(n->position().y, targets[i].centre_y, 0.01f) << "its place stays";
        }
    };
    open_category("cream_button");
    bool on_second = false;
    for (const auto& c : creams) {
        SCOPED_TRACE(c.thumbnail);
        // Next is tapped once, at the first cream of the second page, and there is no way back in
        // this loop. Creams of the first page therefore have to stand before the others in the
        // table.
        if (c.second_page && !on_second) next();
        on_second = on_second || c.second_page;
        apply(c.thumbnail);
        check(c);
    }
    // The other order: the cream is already there when the topping and the sprinkles are put on.
    // The last cream applied was item 8, so its row is the one to check, and the new pictures must
    // fit as the first ones did.
    open_category("caibain_button");
    apply("caibain_items[3]");
    open_category("sprinkle_button");
    apply("sprinkle_items[5]");
    check(creams[std::size(creams) - 1]);
}
