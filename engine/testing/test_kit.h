// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A game engine in a box for tests: a director on the headless backend with the real assets, a
// captured log, recorded sounds, a store in memory, and the player's hands (touches, the back key,
// time). Targets are found by node name, from their boxes, not from copied coordinates.
#pragma once

#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/log.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef SCOOP_ASSETS_DIR
#define SCOOP_ASSETS_DIR "assets"
#endif

namespace engine::testing {

class test_game {
public:
    // What a game's kit is played on when the game itself makes it (the game's own builder, as
    // its programs run it): the assets it reads, a test's album laid beside them, and its
    // director.
    struct made_game {
        layered_assets& assets;
        director& dir;
        // What holds them; the kit lets go of it first, before the files, sound and store that
        // the game stands on (a screen that goes stops its sounds).
        std::shared_ptr<void> owner;
    };
    // Makes the game on the kit's files, sound and store.
    using game_maker = std::function<made_game(test_game& kit)>;

    explicit test_game(const std::string& assets_folder = SCOOP_ASSETS_DIR, game_maker make = {});
    ~test_game();

    // Runs a scene as the running one, at once.
    void run(std::unique_ptr<scene> s);
    scene* running() const { return dir.running_scene(); }

    // Time goes on in steps of the engine's frame interval, each taken by `step_once`.
    void steps(int n);
    void advance(float seconds);
    // How the kit takes one step: the director's alone, unless a game's kit says otherwise (the
    // game's fixture steps as the programs do, with the host's hand-over).
    std::function<void(director&)> step_once;

    // One touch phase, then one step so that it is delivered.
    void touch_down(vec2 p, int id = 0);
    void touch_move(vec2 p, int id = 0);
    void touch_up(vec2 p, int id = 0);
    // The touch ends without a lift (the system took it), where it is now.
    void touch_cancel(int id = 0);
    // Down, one step, up, one step.
    void tap(vec2 p, int id = 0);
    void tap_node(const std::string& node_name);
    // Down at from, a move every step along the line for the given time, up at to.
    void drag(vec2 from, vec2 to, float seconds, int id = 0);
    void press_back();

    // The topmost visible node of that name in the overlays or the running scene, or null.
    node* find(const std::string& name) const;
    template <class T> T* find_as(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    // The topmost node of that name, visible or not (hit areas are invisible), or null.
    node* find_any(const std::string& name) const;
    // Every node of that name, in drawing order.
    std::vector<node*> find_all(const std::string& name) const;
    // The centre of a node's world box; fails the test when there is no such node.
    vec2 centre_of(const std::string& name) const;

    bool logged(const std::string& line) const { return log.contains(line); }
    std::vector<std::string> effects() const { return sound.effects(); }

    folder_assets assets;
    recording_sound sound;
    memory_store store;

private:
    made_game own_game();
    // The kit's own game, when none is made for it.
    std::unique_ptr<layered_assets> own_assets_;
    std::unique_ptr<director> own_dir_;
    made_game made_;

public:
    // What the director reads: the assets, and whatever a test lays beside them (an album).
    layered_assets& all_assets;
    director& dir;
    log_capture log;

    static constexpr float step_time = frame_interval; // the engine's step
};

// The files an assets folder lists in its manifest.txt, one a line (the asset build writes it):
// what tests take away or cut short in turn.
std::vector<std::string> listed_assets(const std::string& assets_folder = SCOOP_ASSETS_DIR);

} // namespace engine::testing
