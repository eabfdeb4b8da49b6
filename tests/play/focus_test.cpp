// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The focus ring against a small board of its own: the order Tab follows, the nearest thing an
// arrow finds, Space taking things through the same path as a finger (the input lock, a screen
// that does not listen yet, the banner lowering, menu buttons), a drag carried over frames, the
// ring following a list that changes, the switch's scanning, and nothing at all before a key.
#include "engine/sprite.h"
#include "game/screen_frame.h"
#include "game_fixture.h"
#include "play/focus.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

// Six squares in two rows, a menu button, a cup that may be dragged onto a tray or a bowl.
//
//        a(150,800)   b(384,800)   c(618,800)      button(700,960)
//        d(150,500)   e(400,520)   f(618,500)
//        cup(150,200)        tray(400,200)    bowl(618,200)
class board : public screen<board> {
public:
    board() : screen("board", 40) {}

    bool init() {
        if (!init_frame()) return false;
        const std::pair<const char*, engine::vec2> squares[] = {
            {"a", {150, 800}},   {"b", {384, 800}},    {"c", {618, 800}},
            {"d", {150, 500}},   {"e", {400, 520}},    {"f", {618, 500}},
            {"cup", {150, 200}}, {"tray", {400, 200}}, {"bowl", {618, 200}}};
        for (const auto& [name, at] : squares) {
            auto n = std::make_unique<engine::node>();
            n->set_anchor({0.5f, 0.5f});
            n->set_content_size({100, 100});
            n->set_position(at);
            things[name] = add_named(std::move(n), name);
        }
        auto m = engine::menu::create();
        auto item = engine::menu_item_image::create(
            "Home-Button.png", "Home-Button.png",
            [this](engine::menu_item_image*) { hits.push_back("button"); });
        item->set_position({700, 960});
        item->set_name("button");
        button = m->add_child(std::move(item));
        add_named(std::move(m), "menu", 5);
        register_touch_listener();
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            list.push_back({things[name], tappable::kind::tap, {}, false});
        list.push_back({button, tappable::kind::button, {}, false});
        list.push_back(
            {things["cup"], tappable::kind::drag, {things["tray"], things["bowl"]}, false});
        return true;
    }

    std::vector<tappable> tappables() const override { return list; }

    // The screen's own rules: deaf until `listens_from` seconds, every hit test in its order.
    void on_touch_began(engine::vec2) override {
        began.push_back(touch_point);
        if (director().time() < listens_from) return;
        held = nullptr;
        for (const auto& [name, n] : things)
            if (n->bounding_box().contains(touch_point)) {
                hits.push_back(name);
                if (name == "cup") held = n;
            }
    }
    void on_touch_moved(engine::vec2) override {
        ++moves;
        if (held) held->set_position(touch_point);
    }
    void on_touch_ended(engine::vec2) override {
        if (!held) return;
        for (const char* place : {"tray", "bowl"})
            if (things[place]->bounding_box().contains(touch_point))
                hits.push_back(std::string("cup on ") + place);
        held = nullptr;
    }

    std::map<std::string, engine::node*> things;
    engine::node* button = nullptr;
    std::vector<tappable> list;
    std::vector<std::string> hits;
    std::vector<engine::vec2> began;
    engine::node* held = nullptr;
    int moves = 0;
    double listens_from = 0;
};

class Focus : public scoop_test::game_test {
protected:
    Focus() {
        show(board::scene());
        b = screen<board>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    }
    // A key pressed and released, then the frames a tap takes to land.
    void press(int code, int then = 3) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        frames(then);
    }
    engine::node* ring_node() const { return game.find("focus_ring"); }
    std::string ringed() const {
        for (const auto& [name, n] : b->things)
            if (ring.ringed() == n) return name;
        return ring.ringed() == b->button ? "button" : ring.ringed() ? "?" : "";
    }
    // Tab until the ring is on that thing.
    void ring_on(const std::string& name) {
        for (int i = 0; i < 10 && ringed() != name; ++i)
            press(engine::key_tab, 1);
        ASSERT_EQ(ringed(), name);
    }

    focus_ring ring{game.dir};
    board* b = nullptr;
};

TEST_F(Focus, NothingShowsOrTouchesBeforeTheFirstKeyAndThatKeyOnlyShowsTheRing) {
    frames(60);
    EXPECT_EQ(ring_node(), nullptr);
    EXPECT_EQ(game.find_any("focus_ring"), nullptr) << "no node added";
    EXPECT_EQ(b->began.size(), 0u);
    // The back key is not one of the ring's keys.
    press(engine::key_back);
    EXPECT_EQ(game.find_any("focus_ring"), nullptr);

    press(engine::key_space);
    ASSERT_NE(ring_node(), nullptr);
    EXPECT_EQ(ringed(), "a");
    EXPECT_EQ(b->began.size(), 0u) << "the first key takes nothing";
    const engine::rect box = ring_node()->world_box(), a = b->things["a"]->world_box();
    EXPECT_EQ(box.min_x, a.min_x);
    EXPECT_EQ(box.min_y, a.min_y);
    EXPECT_EQ(box.max_x, a.max_x);
    EXPECT_EQ(box.max_y, a.max_y);
    EXPECT_EQ(game.running()->children().front().get(), b) << "the screen stays the scene's first";
}

TEST_F(Focus, TabFollowsTheReadingOrderAndComesRoundAgain) {
    press(engine::key_tab);
    std::vector<std::string> order{ringed()};
    for (int i = 0; i < 8; ++i) {
        press(engine::key_tab, 1);
        order.push_back(ringed());
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "button", "cup", "a"}));
}

TEST_F(Focus, AnArrowGoesToTheNearestThingThatWayAndStaysAtTheEdge) {
    const struct {
        const char* from;
        int key;
        const char* to;
    } cases[] = {
        {"a", engine::key_right, "b"},
        {"b", engine::key_right, "c"},
        {"button", engine::key_right, "button"},
        {"a", engine::key_down, "d"},
        {"b", engine::key_down, "e"},
        {"e", engine::key_up, "b"},
        {"e", engine::key_left, "d"},
        {"f", engine::key_left, "e"},
        {"d", engine::key_down, "cup"},
        {"c", engine::key_up, "button"},
        {"a", engine::key_left, "a"},
        {"cup", engine::key_right, "e"},
    };
    press(engine::key_tab);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.key));
        ring_on(c.from);
        press(c.key, 1);
        EXPECT_EQ(ringed(), c.to);
    }
}

TEST_F(Focus, SpaceAndEnterTapWhereAFingerWouldAndTheScreensRulesHold) {
    b->listens_from = 2.0;
    press(engine::key_tab);
    ring_on("e");
    // A screen that does not listen yet sees the touch and does nothing, as for a finger.
    press(engine::key_space);
    ASSERT_EQ(b->began.size(), 1u);
    EXPECT_EQ(b->began[0], b->things["e"]->world_box().centre());
    EXPECT_TRUE(b->hits.empty());
    frames(120);
    // While the game's input is locked the key is not heard at all.
    game.dir.dispatcher().set_enabled(false);
    press(engine::key_enter);
    EXPECT_EQ(b->began.size(), 1u);
    game.dir.dispatcher().set_enabled(true);
    press(engine::key_enter);
    EXPECT_EQ(b->hits, std::vector<std::string>{"e"});
    // A menu button answers as it does to a finger, and the screen below does not see it.
    ring_on("button");
    press(engine::key_space);
    EXPECT_EQ(b->hits, (std::vector<std::string>{"e", "button"}));
    EXPECT_EQ(b->began.size(), 2u);
}

TEST_F(Focus, WithABannerATapIsAimedSoThatTheLoweredTouchLandsOnTheThing) {
    for (float banner : {1.0f, 0.9f}) {
        SCOPED_TRACE(banner);
        state::scale_view = banner;
        b->began.clear();
        b->hits.clear();
        press(engine::key_tab);
        b->things["a"]->set_position({150, 800});
        for (const char* name : {"a", "d", "e"}) {
            ring_on(name);
            press(engine::key_space);
            ASSERT_FALSE(b->began.empty());
            EXPECT_EQ(b->began.back(), b->things[name]->world_box().centre()) << name;
            EXPECT_EQ(b->hits.back(), name);
        }
        // So near the top that the touch cannot begin high enough: the highest a lowered touch
        // reaches is still on it.
        b->things["a"]->set_position({150, 1000});
        ring_on("a");
        press(engine::key_space);
        EXPECT_EQ(b->hits.back(), "a");
        EXPECT_EQ(b->began.back().y, banner == 1.0f ? 1000 : 984);
        ring_on("button");
        press(engine::key_space);
        EXPECT_EQ(b->hits.back(), "button") << "a menu takes the point as it is";
    }
}

TEST_F(Focus, ADragIsTakenByOnePressAndCarriedOverFramesByTheNext) {
    press(engine::key_tab);
    ring_on("cup");
    const engine::vec2 from = b->things["cup"]->world_box().centre();
    press(engine::key_space, 2);
    EXPECT_TRUE(ring.holding());
    EXPECT_EQ(b->hits, std::vector<std::string>{"cup"});
    // Its places, then the cup itself (to put it back), and round again.
    EXPECT_EQ(ringed(), "tray");
    press(engine::key_tab, 1);
    EXPECT_EQ(ringed(), "bowl");
    press(engine::key_tab, 1);
    EXPECT_EQ(ringed(), "cup");
    press(engine::key_right, 1);
    EXPECT_EQ(ringed(), "tray") << "the arrows range over the places too";
    press(engine::key_right, 1);
    EXPECT_EQ(ringed(), "bowl");

    press(engine::key_space, 1);
    EXPECT_FALSE(ring.holding());
    EXPECT_TRUE(ring.busy());
    frames(10);
    EXPECT_GT(b->moves, 3) << "carried along, one move a frame";
    const engine::vec2 partway = b->things["cup"]->position();
    EXPECT_GT(partway.x, from.x);
    EXPECT_LT(partway.x, b->things["bowl"]->position().x);
    press(engine::key_tab, 0); // keys wait while a carry is under way
    frames(40);
    EXPECT_FALSE(ring.busy());
    EXPECT_EQ(b->hits, (std::vector<std::string>{"cup", "cup on bowl"}));
    EXPECT_EQ(b->things["cup"]->position(), b->things["bowl"]->position());
    EXPECT_EQ(ringed(), "cup") << "back on the thing carried";

    // Put back: taken and let go on itself.
    b->things["cup"]->set_position({150, 200});
    b->hits.clear();
    press(engine::key_space, 2);
    press(engine::key_tab, 1);
    press(engine::key_tab, 1);
    ASSERT_EQ(ringed(), "cup");
    press(engine::key_space);
    EXPECT_FALSE(ring.holding());
    EXPECT_EQ(b->hits, std::vector<std::string>{"cup"});
    EXPECT_EQ(b->moves, 36) << "no move of its own";
}

TEST_F(Focus, WhenTheListChangesTheRingGoesToTheNearestThingLeftOrToTheFirst) {
    press(engine::key_tab);
    ring_on("e");
    // e gone: f is nearer to where it was than b or d.
    std::erase_if(b->list, [&](const tappable& t) { return t.node == b->things["e"]; });
    b->things["f"]->set_position({560, 500});
    frames(1);
    EXPECT_EQ(ringed(), "f");
    // Everything gone: no ring; something again: the ring comes back near where it was.
    auto all = b->list;
    b->list.clear();
    frames(1);
    EXPECT_EQ(ring.ringed(), nullptr);
    EXPECT_FALSE(ring_node()) << "out of sight";
    b->list = all;
    frames(1);
    EXPECT_EQ(ringed(), "f");
    // A thing that cannot be seen is never ringed.
    b->things["a"]->set_visible(false);
    ring_on("cup");
    press(engine::key_tab, 1);
    EXPECT_EQ(ringed(), "b");

    // A new screen: the ring starts on its first thing, in the new scene.
    game.dir.replace_scene(board::scene());
    frames(2);
    b = screen<board>();
    EXPECT_EQ(ringed(), "a");
    ASSERT_NE(ring_node(), nullptr);
    EXPECT_EQ(ring_node()->world_box().centre(), b->things["a"]->world_box().centre());
}

TEST_F(Focus, AHitAreaKeptHiddenOnPurposeIsRingedAndTakenAndSoIsAHiddenPlace) {
    // d as a shelf's hidden area over a picture drawn beneath it; the tray as a hidden drop
    // target: both take the touch by their box, as they do for a finger.
    b->things["d"]->set_visible(false);
    b->things["tray"]->set_visible(false);
    b->list[3].hidden_area = true;
    press(engine::key_tab);
    ring_on("d");
    press(engine::key_space);
    EXPECT_EQ(b->hits, std::vector<std::string>{"d"});
    ring_on("cup");
    press(engine::key_space, 2);
    EXPECT_EQ(ringed(), "tray");
    press(engine::key_space, 45);
    EXPECT_EQ(b->hits, (std::vector<std::string>{"d", "cup", "cup on tray"}));
}

TEST_F(Focus, TheScanMovesTheRingByItselfAndSpaceAloneTakes) {
    ring.set_scan(1.0f);
    frames(1);
    EXPECT_EQ(ringed(), "a") << "the ring shows at once";
    frames(59);
    EXPECT_EQ(ringed(), "a");
    frames(1);
    EXPECT_EQ(ringed(), "b");
    frames(60);
    EXPECT_EQ(ringed(), "c");
    frames(30);
    press(engine::key_space, 2);
    EXPECT_EQ(b->hits, std::vector<std::string>{"c"});
    frames(58);
    EXPECT_EQ(ringed(), "c") << "a press gives the child the whole time again";
    frames(3);
    EXPECT_EQ(ringed(), "d");
    // Taking and carrying a drag with the one switch.
    for (int i = 0; i < 20 && ringed() != "cup"; ++i)
        frames(60);
    press(engine::key_space, 2);
    EXPECT_EQ(ringed(), "tray");
    frames(60);
    EXPECT_EQ(ringed(), "bowl");
    press(engine::key_space, 60);
    EXPECT_EQ(b->hits.back(), "cup on bowl");
}

TEST_F(Focus, APressInTheFrameTheScanIsDueTakesWhatTheChildSaw) {
    ring.set_scan(1.0f);
    frames(60);
    EXPECT_EQ(ringed(), "a");
    press(engine::key_space, 2); // the frame in which the ring would have moved on
    EXPECT_EQ(b->hits, std::vector<std::string>{"a"});
}

// Every rectangle drawn, as the frame's corners.
struct rect_recorder : engine::renderer {
    void draw_picture(const engine::picture&, const engine::affine&, engine::size2,
                      float) override {}
    void draw_rect(const engine::affine& world, engine::size2 size, engine::rgba, float) override {
        const engine::vec2 a = world.apply({0, 0}), b = world.apply({size.width, size.height});
        rects.push_back(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    void draw_particles(const engine::picture&, const engine::particle_vertex*, int,
                        const engine::affine&, engine::blend_mode) override {}
    std::vector<engine::rect> rects;
};

TEST_F(Focus, TheRingIsDrawnWhollyInsideTheFrameAroundACornerThing) {
    press(engine::key_tab);
    for (const engine::vec2 corner : {engine::vec2{40, 990}, engine::vec2{730, 30}}) {
        b->things["a"]->set_position(corner);
        ring_on("a");
        frames(1);
        rect_recorder r;
        ring_node()->draw(
            r, engine::affine::translation(ring_node()->position().x, ring_node()->position().y));
        ASSERT_FALSE(r.rects.empty());
        for (const engine::rect& d : r.rects) {
            EXPECT_GE(d.min_x, 0);
            EXPECT_GE(d.min_y, 0);
            EXPECT_LE(d.max_x, 768);
            EXPECT_LE(d.max_y, 1024);
        }
    }
}

TEST_F(Focus, AKeyInTheFirstFrameOfANewScreenCounts) {
    press(engine::key_tab);
    // The new screen comes in with the frame that delivers the key.
    game.dir.replace_scene(board::scene());
    game.dir.queue_key(engine::key_space, true);
    game.dir.queue_key(engine::key_space, false);
    frames(3);
    b = screen<board>();
    EXPECT_EQ(b->hits, std::vector<std::string>{"a"});
}

TEST_F(Focus, TheScanStartsAfreshWhenTheRingComesBack) {
    ring.set_scan(1.0f);
    frames(1);
    ASSERT_EQ(ringed(), "a");
    auto all = b->list;
    b->list.clear();
    frames(150); // longer than a scan with nothing to take
    b->list = all;
    frames(1);
    EXPECT_EQ(ringed(), "a");
    frames(58);
    EXPECT_EQ(ringed(), "a") << "the child gets the whole time on what came back";
    frames(2);
    EXPECT_EQ(ringed(), "b");
}

TEST_F(Focus, ThePictureOfTheScreenLeavesTheRingOutForOneFrame) {
    press(engine::key_tab);
    ring.leave_out_of_picture();
    EXPECT_EQ(ring_node(), nullptr) << "not drawn in the picture";
    frames(1);
    EXPECT_NE(ring_node(), nullptr) << "shown again after it";
}

} // namespace
