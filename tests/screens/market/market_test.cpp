// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The market: the shopping list, taking the six ingredients into the basket, and the way on.
#include "engine/sprite.h"
#include "game/flavours.h"
#include "game_fixture.h"
#include "screens/market/market_playarea.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace scoop;

namespace {

using M = market_playarea;

// A flavour's shelf area is named after its word.
std::string area_of(const flavour& f) {
    return std::string(f.word) + "_area";
}
// The whisk stands last for a reason: the arrow test compares each name with "whisk_area" so that
// it can leave the list open after the final item. Moving the whisk would put a 2.6 s wait inside
// the time that test measures.
const char* const common[] = {"bowl_area", "milk_area", "sugar_area", "egg_area", "whisk_area"};

class Market : public scoop_test::game_test {
protected:
    // scene() takes no level, so the choice travels through state::level_choose and has to be set
    // before the scene is shown. Each call shows a new shop, so a test that opens more than once
    // must use the newly returned pointer and not the earlier one.
    market_playarea* open(int level) {
        state::level_choose = level;
        show(market_playarea::scene());
        return screen<market_playarea>();
    }
    // The node is used without a null check, so the name must exist in the running scene.
    engine::vec2 area(const std::string& name) { return game.find_any(name)->world_box().centre(); }
    // The tap goes to the middle of the shelf whether or not the shop accepts it, so the tests use
    // this for refused items as well and then read state_of to see what happened.
    void take(const std::string& name) { game.tap(area(name)); }
    // Waits for the list's close button to grow, then closes the list.
    void close_list() {
        // The first list's button is ready after about 1.1 s, but a list that follows a common
        // item comes later, so one longer wait serves both cases.
        game.advance(2.6f);
        tap("close_button");
    }
    // The right edge is compared, not the centre, so an arrow that is still partly past 768 does
    // not count as arrived.
    bool arrow_on_screen() { return game.find("next_button")->world_box().max_x < 768; }
    engine::node* node(const std::string& name) { return game.find_any(name); }
    // Marks count from 1 to 6 and the index is part of the node's name: tick(3) looks up
    // "done_marks[3]", the egg's tick.
    engine::node* tick(int mark) { return node("done_marks[" + std::to_string(mark) + "]"); }
};

} // namespace

TEST_F(Market, NothingCanBeTakenWhileTheFirstListIsOpen) {
    auto* m = open(1);
    EXPECT_EQ(m->touch_var(), M::picking::not_yet);
    EXPECT_EQ(m->list_state(), M::list_view::shown);
    game.advance(1.0f);
    take("milk_area");
    tap("list_button");
    EXPECT_EQ(m->state_of("milk"), M::place::on_shelf);
    EXPECT_EQ(m->list_state(), M::list_view::shown)
        << "the list button is dead while the list shows";
    // Both refused taps, on the shelf and on the list button, have to be silent as well as without
    // effect.
    EXPECT_TRUE(game.effects().empty());
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(tick(i)->scale_x(), 0) << "no ticks on a new list";
}

// Every flavour gets a fresh shop, where the five common items alone must not complete the
// shopping and the flavour's own item, taken last, must.
TEST_F(Market, EachFlavourCompletesWithItsOwnItemAndNoOther) {
    for (const flavour& f : flavours()) {
        SCOPED_TRACE(f.word);
        auto* m = open(f.number);
        close_list();
        // Another flavour's item is never taken.
        const flavour& other = flavours()[static_cast<size_t>(f.number % 5)];
        take(area_of(other));
        EXPECT_EQ(m->state_of(other.word), M::place::on_shelf);
        // The common items in another order, closing the list after each.
        for (const char* name :
             {"whisk_area", "egg_area", "milk_area", "bowl_area", "sugar_area"}) {
            take(name);
            EXPECT_EQ(m->touch_var(), M::picking::after_list);
            close_list();
        }
        // Five items are in the basket here, so this shows that a full set of common items does
        // not start the way on without the flavour item.
        EXPECT_FALSE(m->is_scheduled(&market_playarea::next_method));
        take(area_of(f));
        EXPECT_EQ(m->state_of(f.word), M::place::in_basket);
        EXPECT_TRUE(m->is_scheduled(&market_playarea::next_method));
        EXPECT_EQ(m->touch_var(), M::picking::open) << "the flavour item leaves picking open";
        EXPECT_NE(node("list_panel"), nullptr);
    }
}

TEST_F(Market, TheArrowComesThreeSecondsAfterTheLastItemAndPulses) {
    open(2);
    close_list();
    take("chocolate_area"); // the flavour item first: picking stays open
    for (const char* name : common) {
        take(name);
        // close_list would spend 2.6 s of the three seconds measured below, so the list stays open
        // after the last item.
        if (std::string(name) != "whisk_area") close_list();
    }
    // Nothing leads on before the arrow has come.
    EXPECT_FALSE(arrow_on_screen());
    // The two waits bracket the three seconds: at 2.9 s the arrow must still be away, and at 3.05
    // s it must have come.
    game.advance(2.9f);
    EXPECT_FALSE(arrow_on_screen());
    game.advance(0.15f);
    ASSERT_TRUE(arrow_on_screen());
    EXPECT_NEAR(node("next_button")->position().x, 700, 1e-3);
    EXPECT_NEAR(node("next_button")->position().y, 850, 1e-3);
    // Both start values lie outside the pulse's range on the wrong side, so the first step
    // replaces them and the result comes from measured scales alone.
    float low = 10, high = 0;
    for (int i = 0; i < 200; ++i) {
        game.steps(1);
        low = std::min(low, node("next_button")->scale_x());
        high = std::max(high, node("next_button")->scale_x());
    }
    EXPECT_NEAR(high, 0.8f, 0.01f);
    EXPECT_NEAR(low, 0.7f, 0.01f);
    tap("next_button");
    EXPECT_EQ(game.effects().back(), "click.mp3");
}

TEST_F(Market, AfterACommonItemTheShelvesWaitForTheCloseButtonAfterTheFlavourItemTheyDoNot) {
    auto* m = open(3);
    close_list();
    take("bowl_area");
    // The bowl has just closed picking, so this tap must be lost. The same tap after the green tea
    // below succeeds, which is the difference the test is about.
    take("milk_area");
    EXPECT_EQ(m->state_of("milk"), M::place::on_shelf);
    close_list();
    take("greentea_area");
    take("milk_area");
    EXPECT_EQ(m->state_of("milk"), M::place::in_basket)
        << "taken while the list shows after the flavour item";
    // Two matches the two common items taken, the bowl and the milk. The refused milk tap and the
    // green tea add no entry.
    const int ticks = game.log.count("touch_var=2");
    EXPECT_EQ(ticks, 2);
}

TEST_F(Market, ATouchAfterCompletionChecksAgainAndAddsAPulse) {
    open(4);
    close_list();
    // With the flavour item taken first, the whisk at the end of the loop is what completes the
    // shopping.
    take("cookie_area");
    for (const char* name : common) {
        take(name);
        close_list();
    }
    game.advance(3.1f);
    ASSERT_TRUE(arrow_on_screen());
    EXPECT_EQ(node("next_button")->running_actions(), 1);
    game.tap({384, 60}); // anywhere: the check runs again
    // The repeated check needs its own three seconds before its pulse joins the first one, so the
    // wait is as long as before.
    game.advance(3.1f);
    EXPECT_EQ(node("next_button")->running_actions(), 2) << "one more pulse on the same arrow";
    EXPECT_NEAR(node("next_button")->position().x, 700, 1e-3);
}

TEST_F(Market, TheCloseTapIsFollowedInTheSameTouchByTheListAndShelfTests) {
    auto* m = open(1);
    game.advance(1.0f);
    // The first list's close button lies over no shelf; after closing, the same touch finds the
    // list button and shelves where it is: nothing there, so picking logs once and takes nothing.
    tap("close_button");
    EXPECT_EQ(m->list_state(), M::list_view::closed);
    EXPECT_EQ(m->touch_var(), M::picking::open);
    EXPECT_EQ(game.log.count("touch_var=1"), 1);
    // Taking an item and reopening the list with the list button shows the ticks so far.
    take("egg_area");
    close_list();
    // Opening the list by its button stops picking just as taking a common item does, hence
    // after_list below.
    tap("list_button");
    EXPECT_EQ(m->list_state(), M::list_view::shown);
    EXPECT_EQ(m->touch_var(), M::picking::after_list);
    // The ticks grow with the list, so their full size can be compared once this wait is over.
    game.advance(1.1f);
    EXPECT_FLOAT_EQ(tick(3)->scale_x(), 1) << "the egg's tick";
    EXPECT_FLOAT_EQ(tick(1)->scale_x(), 0);
    EXPECT_NEAR(node("close_button")->position().x, 647.566711, 1e-3);
}

TEST_F(Market, ACloseTapWhileTheListStillGrowsLeavesItClosed) {
    // How the list came to be growing; the close button is then tapped the moment it shows.
    struct row {
        const char* how;
        // Runs on a shop opened just before it and must end with a list growing and its close
        // button not yet showing.
        std::function<void()> before;
    };
    const row rows[] = {
        {"the first list", [] {}},
        {"after a common item",
         [&] {
             close_list();
             take("bowl_area");
         }},
        {"after the flavour item, with a common item taken while it grows",
         [&] {
             close_list();
             take("vanilla_area");
             game.advance(1.0f);
             take("milk_area"); // its list waits until after the first one has grown
         }},
        {"opened by the list button",
         [&] {
             close_list();
             take("egg_area");
             close_list();
             // The list was closed a moment ago; the button is tapped after a short pause so that
             // the list is growing for a second time.
             game.advance(0.6f);
             tap("list_button");
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.how);
        auto* m = open(1);
        r.before();
        // A button scaled to nothing has an empty box, so stepping singly finds the first step in
        // which a tap can hit it. The limit of 180 steps ends the loop if the button never shows,
        // and the assertion below then reports it.
        for (int i = 0; i < 180 && node("close_button")->world_box().empty(); ++i)
            game.steps(1);
        ASSERT_FALSE(node("close_button")->world_box().empty());
        tap("close_button");
        // Three seconds give any growth left over from before the tap time to finish. If closing
        // did not cancel it, the scales checked below would rise above zero again.
        game.advance(3.0f);
        EXPECT_EQ(m->list_state(), M::list_view::closed);
        EXPECT_EQ(m->touch_var(), M::picking::open);
        EXPECT_EQ(node("close_button")->scale_x(), 0);
        EXPECT_EQ(node("list_panel")->scale_x(), 0);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(tick(i)->scale_x(), 0) << "tick " << i;
    }
}

TEST_F(Market, LookingAtTheListAgainAndAgainAddsNothingToTheShop) {
    auto* m = open(4);
    close_list();
    take("sugar_area");
    close_list();
    auto nodes = [&] {
        std::vector<engine::node*> all;
        game.running()->collect_in_drawing_order(all);
        return all.size();
    };
    // Counted while the list is closed, and compared below in the same state, so any difference
    // comes from nodes left behind by the five rounds.
    const size_t before = nodes();
    for (int i = 0; i < 5; ++i) {
        game.advance(0.6f);
        tap("list_button");
        EXPECT_EQ(m->list_state(), M::list_view::shown);
        close_list();
        EXPECT_EQ(m->list_state(), M::list_view::closed);
    }
    EXPECT_EQ(nodes(), before);
    EXPECT_EQ(game.find_all("close_button").size(), 1u) << "no dead close button left behind";
    EXPECT_EQ(game.find_all("list_panel").size(), 1u);
    EXPECT_NEAR(node("close_button")->position().x, 647.566711, 1e-3);
    // The list shows once more, whole, with the sugar's tick.
    game.advance(0.6f);
    tap("list_button");
    game.advance(1.1f);
    EXPECT_FLOAT_EQ(node("list_panel")->scale_x(), 1);
    EXPECT_FLOAT_EQ(node("close_button")->scale_x(), 1);
    EXPECT_FLOAT_EQ(tick(4)->scale_x(), 1);
    EXPECT_EQ(tick(1)->scale_x(), 0);
}

TEST_F(Market, TheVideoButtonLocksEverythingForAMoment) {
    auto* m = open(5);
    game.advance(1.0f);
    tap("video_button");
    EXPECT_EQ(host.count("displayVideoAds"), 1);
    // This tap comes straight after the video button and must be lost; the same tap 0.8 s later
    // closes the list, so the lock has ended by then.
    tap("close_button");
    EXPECT_EQ(m->list_state(), M::list_view::shown);
    game.advance(0.8f);
    tap("close_button");
    EXPECT_EQ(m->list_state(), M::list_view::closed);
}

TEST_F(Market, TheBackKeyLeadsToTheFlavourChoice) {
    open(1);
    game.press_back();
    // The change of screen shows in the step after the key, so one step has to run before the
    // running class is read.
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
}

TEST_F(Market, TheShopSignCarriesAScoopOfTheChosenFlavourOnly) {
    const char* const scoops[] = {"sign_scoop_vanilla.png", "sign_scoop_chocolate.png",
                                  "sign_scoop_greentea.png", "sign_scoop_cookie.png",
                                  "sign_scoop_strawberry.png"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        open(level);
        ASSERT_EQ(game.find_all("sign_scoop").size(), 1u);
        auto* scoop = dynamic_cast<engine::sprite*>(game.find("sign_scoop"));
        // The cast gives null if the node is not a sprite, and the assertion stops the test before
        // the pointer is used.
        ASSERT_NE(scoop, nullptr);
        EXPECT_EQ(scoop->picture_name(), scoops[level - 1]);
        EXPECT_GT(scoop->world_box().centre().y, 800) << "up on the sign, over the shelves";
    }
    // These are the nearest numbers on either side of 1 to 5: the shop still opens, with no scoop
    // on its sign.
    for (int level : {0, 6}) {
        open(level);
        EXPECT_EQ(game.find_all("sign_scoop").size(), 0u) << level;
    }
}

TEST_F(Market, AFlavourNumberOutsideTheShopBuildsNoList) {
    for (int level : {0, 6, -1}) {
        auto* m = open(level);
        EXPECT_EQ(node("list_panel"), nullptr);
        EXPECT_EQ(game.find_all("list_panel").size(), 0u);
        // The close button and the ticks exist even without a panel, and closing still opens the
        // shelves, so a common item can be taken as usual.
        EXPECT_NE(node("close_button"), nullptr);
        EXPECT_NE(tick(6), nullptr);
        close_list();
        take("bowl_area");
        EXPECT_EQ(m->state_of("bowl"), M::place::in_basket);
    }
}

TEST_F(Market, TheCloseButtonIsReadyOnceGrownAndTheShopIsDoneWithTheWholeShoppingOnly) {
    // Gives one of three answers for a name: "ready", "coming" for a node that is offered but not
    // ready, or "not offered". The screen is asked anew on each call, so the answer belongs to the
    // present moment.
    auto ready = [this](const std::string& name) {
        for (const tappable& t : screen<market_playarea>()->tappables())
            if (t.node->name() == name) return t.ready ? "ready" : "coming";
        return "not offered";
    };
    auto* m = open(4);
    game.advance(0.6f);
    EXPECT_STREQ(ready("close_button"), "coming") << "offered while it grows, not yet ready";
    game.advance(0.5f);
    EXPECT_STREQ(ready("close_button"), "ready");
    tap("close_button");
    // The flavour item is held back to the end, so the stage must stay unfinished after each of
    // the five common items.
    for (const char* name : common) {
        take(name);
        EXPECT_FALSE(m->stage_done()) << name;
        close_list();
    }
    take("strawberry_area"); // another flavour's: not in this shop
    EXPECT_FALSE(m->stage_done());
    take("cookie_area");
    EXPECT_TRUE(m->stage_done());
}

TEST_F(Market, TheShelvesAreOfferedOnlyWhileTakingIsOpen) {
    using names = std::vector<std::string>;
    open(3);
    game.advance(1.0f);
    EXPECT_EQ(offered(), (names{"video_button", ">close_button", "items[1]"}));
    tap("close_button");
    game.advance(0.2f);
    // The lists are compared entry by entry, so the order counts as well as the contents: milk has
    // to come before sugar.
    EXPECT_EQ(offered(),
              (names{"video_button", "list_button", ">whisk_area", ">bowl_area", ">milk_area",
                     ">sugar_area", ">greentea_area", ">egg_area", "items[1]"}))
        << "the chosen flavour's shelf only, in reading order";
    take("bowl_area");
    EXPECT_EQ(offered(), (names{"video_button", "items[1]"})) << "the list comes back first";
    game.advance(2.6f);
    EXPECT_EQ(offered(), (names{"video_button", ">close_button", "items[1]"}));
}
