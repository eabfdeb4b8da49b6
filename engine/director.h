// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The director drives the game one step at a time: it replaces scenes (at the start of the next
// step), hands the input queued since the last step (engine/input_queue.h) to the event
// dispatcher (engine/input.h), steps actions, runs timers and draws. It also keeps the overlays
// laid over whatever scene runs and the game-wide timers.
#pragma once

#include "engine/input.h"
#include "engine/input_queue.h"
#include "engine/monitor.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

// The length of one step of the game. Every step is this long, in a test, a script, the window
// and the page alike, whatever the display's rate: a live loop runs as many steps as the wall
// time that passed holds, and the players count their times in steps. The window paces its
// passes by it too.
inline constexpr float frame_interval = 1.0f / 60.0f;
// The steps in one second of game time.
inline constexpr int steps_per_second = static_cast<int>(1.0f / frame_interval + 0.5f);
// Whole seconds of game time, in steps.
constexpr long steps_in(double seconds) {
    return static_cast<long>(seconds * steps_per_second + 0.5);
}

class director {
public:
    director(asset_source& assets, sound_backend& sound, store_file& store);
    ~director();
    director(const director&) = delete;
    director& operator=(const director&) = delete;

    // The director the game runs on (the most recently made one that still lives).
    static director* instance();

    void run_with_scene(std::unique_ptr<scene> s);
    // The next scene, asked for: `make` builds it at the start of the next step (before that
    // step's players and clock, so that what it starts runs from that step on), and it replaces
    // the running one then. One scene change a step: the first request of a step wins, and a
    // later one in the same step is dropped before anything of it is built, so no scene that is
    // never shown asks the host, logs or plays.
    using scene_maker = std::function<std::unique_ptr<scene>()>;
    void request_scene(scene_maker make);
    // The same with a scene built already (tests, benchmarks); the first of a step wins too.
    void replace_scene(std::unique_ptr<scene> s);
    // Builds the scene asked for, if any, ahead of the step that shows it (the loops call it
    // before the players of a step, who then find the coming scene; step() calls it too).
    void build_requested_scene();
    scene* running_scene() const { return running_.get(); }
    // How many scenes have run so far, the running one included: tells one scene from the next
    // (a new scene, or a screen in it, may be made at the address of the one it replaced).
    std::uint64_t scene_generation() const { return generation_; }
    bool has_pending_scene() const { return pending_ != nullptr || requested_ != nullptr; }
    // The scene that takes over at the start of the next step, once built, or null.
    scene* pending_scene() const { return pending_.get(); }

    // One step of the game, frame_interval long, without drawing (the loop draws once after its
    // steps, see draw_frame). Does nothing while paused.
    void step();
    void pause() { paused_ = true; }
    // Starts again without a time jump: the next step is one frame interval long, as every step.
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    double time() const { return time_; }
    // The steps run so far.
    std::uint64_t steps() const { return steps_; }
    size2 win_size() const { return design_size; }

    // A timer of the game itself, bound to no node: it runs whichever scene is running then.
    // Runs in the timers phase of the step, after the nodes' timers.
    void schedule_once(std::function<void()> fn, float delay);

    // Input from the backend, in design points; delivered at the next step.
    void queue_touch(touch_phase phase, int id, vec2 location);
    // The same for a press a program aims at a thing (a player of its own, the keys' ring): when
    // its turn comes, `still_aimed` is asked, and the event is dropped if the thing has gone from
    // where it was aimed meanwhile (the input queued before it may have moved it).
    void queue_touch(touch_phase phase, int id, vec2 location, std::function<bool()> still_aimed);
    void queue_key(int code, bool pressed);
    // Every touch down at the time the event is delivered ends without a lift (the game went to
    // the background, the page was hidden): queued like the rest of the input, in its order.
    void queue_cancel_all();
    size_t queued_input() const { return input_.size(); }

    // One queued event as it reached the game.
    struct delivered_input {
        bool is_key = false;
        bool cancel_all = false;
        touch_phase phase = touch_phase::begin;
        int id = 0;
        vec2 location;
        int code = 0;
        bool pressed = false;
    };
    // Told of each queued event as it is delivered, in order, during the step (steps() is the
    // step's): what a program needs to keep a record of a session. A press dropped because its
    // thing had gone from under it did not reach the game and is not told.
    void set_delivery_watch(std::function<void(const delivered_input&)> watch) {
        delivery_watch_ = std::move(watch);
    }

    event_dispatcher& dispatcher() { return dispatcher_; }
    picture_cache& pictures() { return pictures_; }
    sound_engine& sound() { return sound_; }
    key_value_store& store() { return store_; }
    asset_source& assets() { return assets_; }

    // The view: a backend that can show one sets itself here; the launch opens it.
    void set_view_backend(view_backend* v) { view_backend_ = v; }
    bool has_view() const { return !view_name_.empty(); }
    void create_view(const std::string& name);
    const std::string& view_name() const { return view_name_; }
    void set_design_resolution(size2 design);
    void set_display_stats(bool on) { display_stats_ = on; }
    bool display_stats() const { return display_stats_; }

    void set_renderer(renderer* r) { renderer_ = r; }
    // Draws the running scene through a renderer (also used for screenshots).
    void draw(renderer& r);
    // Draws only these nodes, each with its subtree, where they are in their scene and in the
    // order given (a picture of part of the screen: the rest is left out).
    static void draw_nodes(renderer& r, const std::vector<const node*>& nodes);
    // Draws through the renderer set above, if any.
    void draw_frame() {
        if (renderer_) draw(*renderer_);
    }
    void set_monitor(monitor* m) { monitor_.set(m); }
    monitor* current_monitor() const { return monitor_.get(); }

    // Overlays: trees of the program's own, drawn over the running scene whatever scene runs
    // (the newest on top), whose actions and timers run as the scene's do, and which are offered
    // every touch and key before the scene. A modal overlay keeps touches and keys from the
    // scene and from the overlays under it for as long as it is there. The game's input lock
    // does not reach them.
    node* add_overlay(std::unique_ptr<node> n, bool modal = false);
    // Hidden and deaf at once; destroyed at the start of the next step, so that an overlay may
    // take itself away from inside its own handlers and actions.
    void remove_overlay(node* n);
    // The overlays there now, the bottom one first.
    std::vector<node*> overlays() const;

private:
    void apply_pending_scene();
    // What input is offered to now, the topmost first.
    std::vector<input_tree> input_trees() const;

    asset_source& assets_;
    monitor_slot
        monitor_; // the one observer, which the sound, the store and the dispatcher report to
    picture_cache pictures_;
    sound_engine sound_;
    key_value_store store_;
    event_dispatcher dispatcher_;
    std::unique_ptr<scene> running_;
    std::unique_ptr<scene> pending_;
    scene_maker requested_;
    input_queue input_;
    std::function<void(const delivered_input&)> delivery_watch_;
    renderer* renderer_ = nullptr;
    view_backend* view_backend_ = nullptr;
    std::string view_name_;
    bool display_stats_ = false;
    director* previous_instance_ = nullptr;
    double time_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t generation_ = 0;
    bool paused_ = false;
    std::vector<node*> order_; // reused every step
    struct game_timer {
        std::function<void()> fn;
        double delay = 0;
        double elapsed = 0;
        std::uint64_t born_step = 0;
    };
    std::vector<game_timer> game_timers_;
    struct overlay {
        std::unique_ptr<node> root;
        bool modal = false;
        bool removed = false;
    };
    std::vector<overlay> overlays_;
};

// The step now running, for what starts during it to wait for the next one.
std::uint64_t current_step();

} // namespace engine
