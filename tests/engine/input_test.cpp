// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Touch and key delivery: priority, claiming and swallowing, menus of picture buttons, and the
// dispatcher's on/off switch.
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

// Listeners made here append "name:event" to one shared vector, so a test can compare the order of
// calls across several listeners in a single assertion. The handlers capture this recorder by
// pointer, so it must stay at the same address for as long as an event can still reach them.
struct recorder {
    std::vector<std::string> calls;
    // The claims flag becomes the return value of on_begin, which decides whether this listener
    // hears the rest of the touch; swallow decides whether listeners of lower priority hear the
    // begin at all. By default a listener claims the touch and lets it pass on. The name is
    // captured by value because the handlers outlive this call.
    touch_listener listener(const std::string& who, bool claims = true, bool swallow = false) {
        touch_listener l;
        l.swallow = swallow;
        l.on_begin = [this, who, claims](const touch&) {
            calls.push_back(who + ":begin");
            return claims;
        };
        l.on_move = [this, who](const touch&) { calls.push_back(who + ":move"); };
        l.on_end = [this, who](const touch&) { calls.push_back(who + ":end"); };
        l.on_cancel = [this, who](const touch&) { calls.push_back(who + ":cancel"); };
        return l;
    }
};

// The folder is declared before the game, so it is destroyed after it and the pictures last as
// long as the game does. The scene pointer does not own anything: the game holds the scene once it
// runs.
struct fixture : ::testing::Test {
    engine_test::scratch_folder dir;
    std::unique_ptr<test_game> game;
    scene* s = nullptr;
    recorder rec;
    void SetUp() override {
        dir.write_png("button.png", 100, 60);
        dir.write_png("button_down.png", 100, 60);
        game = std::make_unique<test_game>(dir.path());
        auto sc = std::make_unique<scene>();
        // The raw pointer has to be taken before the move on the next line, which leaves the
        // unique_ptr empty.
        s = sc.get();
        game->run(std::move(sc));
    }
    // A menu with one 100 x 60 button centred at (x, y).
    std::pair<menu*, menu_item_image*> add_menu(node* parent, float x, float y, int z,
                                                const std::string& who) {
        // The item keeps its default position at the menu's origin, so moving the menu places the
        // button. At (300, 300) the 100 x 60 button covers x 250 to 350 and y 270 to 330, the
        // ranges the touch points in the tests are chosen against.
        auto m = menu::create();
        m->set_position(x, y);
        auto* item = m->add_child(
            menu_item_image::create("button.png", "button_down.png", [this, who](menu_item_image*) {
                rec.calls.push_back(who + ":clicked");
            }));
        // Both returned pointers are borrowed: the menu belongs to its parent node and the item to
        // the menu.
        menu* raw = parent->add_child(std::move(m), z);
        return {raw, item};
    }
};

} // namespace

using Input = fixture;

// The node at z 10 is drawn last and so hears first; the scene is drawn before its children of z 0
// and up and hears last. The nodes have no size yet still hear the touch, so a plain listener is
// not limited to its node's box. Each event reaches all three listeners before the next event
// starts.
TEST_F(Input, PriorityIsTheReverseOfDrawingOrder) {
    auto* below = s->add_child(std::make_unique<node>(), 0);
    auto* above = s->add_child(std::make_unique<node>(), 10);
    below->add_touch_listener(rec.listener("below"));
    above->add_touch_listener(rec.listener("above"));
    s->add_touch_listener(rec.listener("scene"));
    game->touch_down({10, 10});
    game->touch_move({20, 20});
    game->touch_up({20, 20});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"above:begin", "below:begin", "scene:begin",
                                                   "above:move", "below:move", "scene:move",
                                                   "above:end", "below:end", "scene:end"}));
}

// Listener a hears the begin first but declines, so it gets no end and the touch goes on to b.
// Listener b claims and swallows, so c, lowest in order, never learns of the touch.
TEST_F(Input, OnlyClaimersGetMovesAndEndsAndSwallowersStopTheBegin) {
    auto* a = s->add_child(std::make_unique<node>(), 2);
    auto* b = s->add_child(std::make_unique<node>(), 1);
    auto* c = s->add_child(std::make_unique<node>(), 0);
    a->add_touch_listener(rec.listener("a", false));
    b->add_touch_listener(rec.listener("b", true, true));
    c->add_touch_listener(rec.listener("c"));
    game->tap({5, 5});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"a:begin", "b:begin", "b:end"}));
}

TEST_F(Input, TouchRemembersWhereItBeganAndWhereItWas) {
    std::vector<touch> seen;
    touch_listener l;
    // The comma expression stores a copy of the touch and then returns true; without that claim
    // the moves below would not be delivered.
    l.on_begin = [&](const touch& t) { return seen.push_back(t), true; };
    l.on_move = [&](const touch& t) { seen.push_back(t); };
    s->add_touch_listener(l);
    game->touch_down({1, 2}, 7);
    game->touch_move({3, 4}, 7);
    game->touch_move({5, 6}, 7);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].id, 7);
    // After two moves the start is still the point of the begin, while the previous location is
    // that of the first move, (3, 4), and not the start.
    EXPECT_EQ(seen[2].start_location, (vec2{1, 2}));
    EXPECT_EQ(seen[2].previous_location, (vec2{3, 4}));
    EXPECT_EQ(seen[2].location, (vec2{5, 6}));
}

TEST_F(Input, MenuSwallowsATouchOnItsButtonAndClicksOnReleaseOverIt) {
    s->add_touch_listener(rec.listener("screen"));
    auto [m, item] = add_menu(s, 300, 300, 100, "button");
    (void)m;
    game->touch_down({300, 300});
    EXPECT_TRUE(item->selected()) << "the pressed picture shows while the finger is down";
    // The lift is 40 right and 20 up from the press but still inside the button's 250 to 350 by
    // 270 to 330, so it counts as a click. The screen's listener hears none of it, because the
    // menu swallowed the begin.
    game->touch_up({340, 320});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"button:clicked"}));

    rec.calls.clear();
    game->touch_down({300, 300});
    game->touch_move({500, 500}); // off the button: cancelled
    EXPECT_FALSE(item->selected());
    game->touch_up({500, 500});
    EXPECT_TRUE(rec.calls.empty());

    game->tap({600, 600}); // beside the button: the screen gets it
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"screen:begin", "screen:end"}));
}

TEST_F(Input, DisabledHiddenOrZeroScaledMenusLetTheTouchThrough) {
    s->add_touch_listener(rec.listener("screen"));
    struct row {
        const char* what;
        std::function<void(menu*, menu_item_image*)> change;
    };
    // Each row takes the button out of play in a different way, on the menu or on the item; the
    // outcome must be the same, with the touch passing to the screen's listener and no click.
    const row rows[] = {
        {"menu disabled", [](menu* m, menu_item_image*) { m->set_enabled(false); }},
        {"menu hidden", [](menu* m, menu_item_image*) { m->set_visible(false); }},
        {"item disabled", [](menu*, menu_item_image* i) { i->set_enabled(false); }},
        {"item hidden", [](menu*, menu_item_image* i) { i->set_visible(false); }},
        {"item at scale 0", [](menu*, menu_item_image* i) { i->set_scale(0); }},
    };
    float x = 100;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto [m, item] = add_menu(s, x, 500, 100, "button");
        r.change(m, item);
        rec.calls.clear();
        game->tap({x, 500});
        EXPECT_EQ(rec.calls, (std::vector<std::string>{"screen:begin", "screen:end"}));
        // Buttons are 100 wide, so a step of 120 keeps each row's button clear of those left in
        // the scene by earlier rows: the first spans 50 to 150, the second 170 to 270.
        x += 120;
    }

    // A hidden parent hides the menu too.
    auto* holder = s->add_child(std::make_unique<node>(), 200);
    add_menu(holder, 700, 900, 0, "held");
    holder->set_visible(false);
    rec.calls.clear();
    game->tap({700, 900});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"screen:begin", "screen:end"}));
}

TEST_F(Input, PopupMenuOnTopKeepsTheTouchFromTheMenuBelow) {
    add_menu(s, 384, 512, 1, "below");
    auto* popup = s->add_child(std::make_unique<node>(), 5000);
    add_menu(popup, 400, 520, 0, "popup");
    // The point lies in both buttons: the lower one spans 334 to 434 by 482 to 542, the popup's
    // 350 to 450 by 490 to 550. The popup's menu has z 0 within its parent, less than the 1 of the
    // menu below, so it is the parent's 5000 that decides.
    game->tap({390, 515});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"popup:clicked"}));
}

TEST_F(Input, SwitchedOffDropsEveryEventButOwesAClaimedTouchItsEnd) {
    s->add_touch_listener(rec.listener("screen"));
    std::vector<int> keys;
    key_listener k;
    k.on_released = [&](int code) { keys.push_back(code); };
    s->add_key_listener(k);

    game->touch_down({10, 10});
    // The touch was claimed before the switch, so its listener is owed an ending. The key and the
    // tap that follow start while off and are dropped for good, not kept for later.
    game->dir.dispatcher().set_enabled(false);
    game->touch_move({20, 20});
    game->touch_up({20, 20});
    game->press_back();
    game->tap({30, 30});
    EXPECT_TRUE(game->dir.dispatcher().touch_down()) << "its end is still owed";
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"screen:begin"})) << "nothing while off";
    game->dir.dispatcher().set_enabled(true);
    game->steps(1);
    game->press_back();
    // The lift is not heard as a lift (nothing may land while off): as a cancel, once on.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"screen:begin", "screen:cancel"}));
    // Two back presses were made but only the one after switching on is heard.
    EXPECT_EQ(keys, (std::vector<int>{key_back}));
    EXPECT_FALSE(game->dir.dispatcher().touch_down());
}

TEST_F(Input, ATouchEndedWithoutALiftIsCancelledToItsClaimersOnly) {
    auto* top = s->add_child(std::make_unique<node>(), 5);
    top->add_touch_listener(rec.listener("top", false));
    s->add_touch_listener(rec.listener("screen"));
    struct row {
        const char* how;
        std::function<void()> end;
    };
    // Each row ends the claimed touch by a different route, and each must give the same four
    // calls. The top listener declined the begin, so it hears neither the move nor the cancel.
    const row rows[] = {
        {"its own cancel", [&] { game->touch_cancel(1); }},
        {"its own cancel while off, delivered once on",
         [&] {
             game->dir.dispatcher().set_enabled(false);
             game->touch_cancel(1);
             game->dir.dispatcher().set_enabled(true);
             game->steps(1);
         }},
        {"every touch cancelled",
         [&] {
             // This only queues the cancel, so a step is needed before the listeners can hear it.
             game->dir.queue_cancel_all();
             game->steps(1);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.how);
        rec.calls.clear();
        game->touch_down({10, 10}, 1);
        game->touch_move({40, 40}, 1);
        r.end();
        game->touch_up({40, 40}, 1); // a late lift of a touch already over: nothing
        // The extra steps give a second cancel or a stray end the chance to show up in the log
        // before it is compared.
        game->steps(2);
        EXPECT_EQ(rec.calls, (std::vector<std::string>{"top:begin", "screen:begin", "screen:move",
                                                       "screen:cancel"}));
        EXPECT_FALSE(game->dir.dispatcher().touch_down());
    }
}

TEST_F(Input, ACancelledPressOnAMenuRunsNothingAndIsReleased) {
    auto [m, item] = add_menu(s, 300, 300, 100, "button");
    (void)m;
    // Both passes end the press without a click, once by a cancel and once by a lift that arrives
    // while the dispatcher is off. The tap at the end of each pass shows that the button is not
    // left stuck and still works.
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "lifted while off" : "cancelled");
        rec.calls.clear();
        game->touch_down({300, 300});
        ASSERT_TRUE(item->selected());
        if (locked) {
            game->dir.dispatcher().set_enabled(false);
            game->touch_up({300, 300}); // over the button: it would have run, had it been on
            EXPECT_TRUE(item->selected()) << "nothing is heard while off";
            game->dir.dispatcher().set_enabled(true);
            game->steps(1);
        } else {
            game->touch_cancel();
        }
        EXPECT_FALSE(item->selected());
        EXPECT_TRUE(rec.calls.empty());
        game->tap({300, 300});
        EXPECT_EQ(rec.calls, (std::vector<std::string>{"button:clicked"}));
    }
}

TEST_F(Input, SwitchingOffInsideAHandlerDropsTheRestOfTheQueue) {
    touch_listener l;
    l.on_begin = [&](const touch&) {
        rec.calls.push_back("begin");
        // The begin and the end are queued for the same step, so the switch is thrown while the
        // end is still waiting. That end is dropped even though the handler goes on to claim the
        // touch.
        game->dir.dispatcher().set_enabled(false);
        return true;
    };
    l.on_end = [&](const touch&) { rec.calls.push_back("end"); };
    s->add_touch_listener(l);
    game->dir.queue_touch(touch_phase::begin, 0, {1, 1});
    game->dir.queue_touch(touch_phase::end, 0, {1, 1});
    game->steps(1);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"begin"}));
}

TEST_F(Input, KeysReachEveryListenerInPriorityOrder) {
    std::vector<std::string> got;
    auto* top = s->add_child(std::make_unique<node>(), 5);
    auto add = [&](node* n, const std::string& who) {
        key_listener k;
        k.on_pressed = [&got, who](int c) { got.push_back(who + " down " + std::to_string(c)); };
        k.on_released = [&got, who](int c) { got.push_back(who + " up " + std::to_string(c)); };
        // The returned handle refers to the registered listener itself, which lets the test mute
        // it later through its enabled flag without removing it.
        return n->add_key_listener(k);
    };
    add(s, "scene");
    auto off = add(top, "top");
    game->press_back();
    EXPECT_EQ(got,
              (std::vector<std::string>{"top down 6", "scene down 6", "top up 6", "scene up 6"}));
    got.clear();
    off->enabled = false;
    game->press_back();
    EXPECT_EQ(got, (std::vector<std::string>{"scene down 6", "scene up 6"}));
}

TEST_F(Input, SeveralFingersAreSeparateTouches) {
    std::vector<std::string> got;
    touch_listener l;
    l.on_begin = [&](const touch& t) { return got.push_back("b" + std::to_string(t.id)), true; };
    l.on_end = [&](const touch& t) { got.push_back("e" + std::to_string(t.id)); };
    s->add_touch_listener(l);
    game->touch_down({1, 1}, 0);
    game->touch_down({2, 2}, 1);
    // The fingers lift in the opposite order to their landing, so an end matched to the wrong
    // touch would show as e0 before e1.
    game->touch_up({2, 2}, 1);
    game->touch_up({1, 1}, 0);
    game->touch_up({1, 1}, 3); // never began: nothing
    EXPECT_EQ(got, (std::vector<std::string>{"b0", "b1", "e1", "e0"}));
}

TEST_F(Input, EachFingersPressOnAMenuIsItsOwn) {
    s->add_touch_listener(rec.listener("screen"));
    auto [m, a] = add_menu(s, 200, 300, 100, "a");
    auto* b = m->add_child(
        menu_item_image::create("button.png", "button_down.png",
                                [this](menu_item_image*) { rec.calls.push_back("b:clicked"); }));
    b->set_position(0, 200); // the same menu's second button, centred at (200, 500)
    add_menu(s, 600, 300, 100, "other");
    struct row {
        const char* second_finger;
        vec2 at;
        std::vector<std::string> calls; // finger 0 lifts over a first, then finger 1 lifts
    };
    // Finger 0 always presses button a, whose menu swallows that touch, so a screen:begin in the
    // log can only come from finger 1. In the last row both fingers are on a, and each lift clicks
    // it once.
    const row rows[] = {
        {"beside every menu", {400, 800}, {"screen:begin", "a:clicked", "screen:end"}},
        {"the same menu's other button", {200, 500}, {"a:clicked", "b:clicked"}},
        {"another menu", {600, 300}, {"a:clicked", "other:clicked"}},
        {"the same button", {210, 310}, {"a:clicked", "a:clicked"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.second_finger);
        rec.calls.clear();
        game->touch_down({200, 300}, 0);
        game->touch_down(r.at, 1);
        EXPECT_TRUE(a->selected()) << "the first finger's press still shows";
        // Still inside button a, which spans 150 to 250 by 270 to 330, so the first finger clicks
        // whatever the second one is doing.
        game->touch_up({205, 305}, 0);
        game->touch_up(r.at, 1);
        EXPECT_EQ(rec.calls, r.calls);
        EXPECT_FALSE(a->selected());
        EXPECT_FALSE(b->selected());
    }

    // Two fingers on one button: it shows pressed while either is still over it.
    game->touch_down({200, 300}, 0);
    game->touch_down({210, 310}, 1);
    // Finger 0 leaves the button but finger 1 is still over it, so the pressed picture stays; it
    // goes only when the second finger leaves as well.
    game->touch_move({400, 800}, 0);
    EXPECT_TRUE(a->selected());
    game->touch_move({400, 800}, 1);
    EXPECT_FALSE(a->selected());
}

TEST_F(Input, APressWhoseMenuWasSwitchedOffOrHiddenMeanwhileRunsNothing) {
    struct row {
        const char* meanwhile;
        std::function<void(menu*)> change;
    };
    const row rows[] = {
        {"switched off", [](menu* m) { m->set_enabled(false); }},
        {"switched off and on again",
         [](menu* m) {
             // Switching off ends the press at once, so switching on again before the lift does
             // not bring it back.
             m->set_enabled(false);
             m->set_enabled(true);
         }},
        {"hidden", [](menu* m) { m->set_visible(false); }},
        {"its parent hidden", [](menu* m) { m->parent()->set_visible(false); }},
    };
    float x = 100;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.meanwhile);
        // Every row gets a holder of its own, so the row that hides its menu's parent affects no
        // other menu and leaves the scene itself visible.
        auto* holder = s->add_child(std::make_unique<node>(), 100);
        auto [m, item] = add_menu(holder, x, 500, 0, "button");
        rec.calls.clear();
        game->touch_down({x, 500}, 0);
        r.change(m);
        // The lift is exactly where the press was, so only the change made in between can be what
        // stops the click.
        game->touch_up({x, 500}, 0);
        EXPECT_TRUE(rec.calls.empty());
        EXPECT_FALSE(item->selected());
        x += 120;
    }
}
