// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Overlays of the director: drawn over whatever scene runs, stepped like it, offered input first;
// a modal one keeps every touch and key from the scene, and one may take itself away.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

// Draws nothing; notes the red of each filled rectangle, in drawing order.
struct rect_log : renderer {
    std::vector<int> reds;
    void draw_picture(const picture&, const affine&, size2, float) override {}
    void draw_rect(const affine&, size2, rgba c, float) override { reds.push_back(c.r); }
    void draw_particles(const picture&, const particle_vertex*, int, const affine&,
                        blend_mode) override {}
};

std::unique_ptr<colour_layer> filled(std::uint8_t red) {
    return std::make_unique<colour_layer>(rgba{red, 0, 0, 255}, size2{768, 1024});
}

struct Overlay : ::testing::Test {
    engine_test::scratch_folder folder;
    test_game game{folder.path()};
    std::vector<std::string> heard;

    // A full-frame listener that notes what it hears under a name.
    void listen(node& n, const std::string& who, bool claims, bool swallow = false) {
        touch_listener t;
        t.swallow = swallow;
        t.on_begin = [this, who, claims](const touch&) {
            heard.push_back(who + ":begin");
            return claims;
        };
        t.on_end = [this, who](const touch&) { heard.push_back(who + ":end"); };
        t.on_cancel = [this, who](const touch&) { heard.push_back(who + ":cancel"); };
        n.add_touch_listener(t);
        key_listener k;
        k.on_released = [this, who](int) { heard.push_back(who + ":key"); };
        n.add_key_listener(k);
    }
    scene* new_scene(std::uint8_t red) {
        auto s = std::make_unique<scene>();
        scene* raw = s.get();
        s->add_child(filled(red));
        game.run(std::move(s));
        return raw;
    }
};

} // namespace

TEST_F(Overlay, IsDrawnOverEverySceneAndRunsItsActionsAndTimers) {
    new_scene(1);
    node* over = game.dir.add_overlay(filled(9));
    int fired = 0;
    over->run_action(sequence(delay(0.5f), call([&] { ++fired; })));
    rect_log r;
    game.dir.draw(r);
    EXPECT_EQ(r.reds, (std::vector<int>{1, 9}));

    new_scene(2); // the scene goes, the overlay stays on top of the next one
    game.advance(0.6f);
    EXPECT_EQ(fired, 1);
    r.reds.clear();
    game.dir.draw(r);
    EXPECT_EQ(r.reds, (std::vector<int>{2, 9}));
}

TEST_F(Overlay, IsOfferedInputFirstAndAModalOneKeepsItAllFromTheScene) {
    scene* s = new_scene(1);
    listen(*s, "scene", true);
    node* note = game.dir.add_overlay(std::make_unique<layer>());
    listen(*note, "note", false);
    game.tap({100, 100});
    game.press_back();
    EXPECT_EQ(heard, (std::vector<std::string>{"note:begin", "scene:begin", "scene:end", "note:key",
                                               "scene:key"}));

    // A finger already down on the scene when a modal overlay comes: its end does not reach the
    // scene while the overlay is there, and comes as a cancel once it has gone. The modal one
    // hears everything, even while the game's input is locked.
    heard.clear();
    game.touch_down({100, 100}, 1);
    node* question = game.dir.add_overlay(std::make_unique<layer>(), true);
    listen(*question, "question", true, true);
    game.touch_up({100, 100}, 1);
    game.dir.dispatcher().set_enabled(false);
    game.tap({300, 300});
    game.press_back();
    game.dir.dispatcher().set_enabled(true);
    game.press_back();
    EXPECT_EQ(heard, (std::vector<std::string>{"note:begin", "scene:begin", "question:begin",
                                               "question:end", "question:key", "question:key"}));
    heard.clear();
    game.dir.remove_overlay(question);
    game.steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene:cancel"}));
}

TEST_F(Overlay, TakenAwayFromItsOwnHandlerItIsDeafAtOnceAndGoneTheNextFrame) {
    scene* s = new_scene(1);
    listen(*s, "scene", true);
    node* question = game.dir.add_overlay(filled(9), true);
    key_listener k;
    k.on_released = [&](int) {
        heard.push_back("question:key");
        game.dir.remove_overlay(question);
    };
    question->add_key_listener(k);
    game.dir.queue_key(key_back, false);
    game.dir.queue_key(key_back, false);
    game.steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"question:key", "scene:key"}));
    EXPECT_TRUE(game.dir.overlays().empty());
    rect_log r;
    game.dir.draw(r);
    EXPECT_EQ(r.reds, (std::vector<int>{1}));
    game.steps(1);
    game.tap({10, 10});
    EXPECT_EQ(heard.back(), "scene:end");
}
