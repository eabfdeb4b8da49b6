// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play_invariants.h"
#include "road/frame.h"

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "game/game_state.h"
#include "play/demo.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace scoop_test {

namespace {

using kind = scoop::tappable::kind;

// Game seconds that one step takes. demo_goes_on divides its bound by this to get a number of
// steps.
constexpr float frame_time = engine::testing::test_game::step_time;
// A box may cross the frame's edge by this much (rounding of the layout's design points).
constexpr float edge = 0.5f;

const char* kind_name(kind k) {
    switch (k) {
    case kind::tap:
        return "tap";
    case kind::button:
        return "button";
    case kind::drag:
        return "drag";
    }
    return "?";
}

// One decimal is enough to find the spot in a report. snprintf cuts a text that would not fit the
// 48 bytes, so a huge coordinate is shortened and never written past the end.
std::string point_text(engine::vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

std::string box_text(const engine::rect& b) {
    return point_text({b.min_x, b.min_y}) + "-" + point_text({b.max_x, b.max_y});
}

// The borders count as inside and there is no tolerance here, unlike the half point that
// check_reach allows a box.
bool in_frame(engine::vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= engine::design_size.width &&
           p.y <= engine::design_size.height;
}

// check_before_lift compares this text as well as the node's address, so a node renamed during a
// press no longer counts as the thing that was pressed.
std::string name_of(const engine::node& n) {
    return n.name().empty() ? std::string("an unnamed ") + n.kind() : n.name();
}

// How much higher than its target a finger must go down for the screen's own hit test while the
// host shows a banner (the screen lowers such a touch by its banner amount).
float banner_raise(const scoop::screen_frame& s) {
    // Zero unless the screen has a banner amount and the view is scaled. With an amount of 50 and
    // a scale_y of 2 the finger has to go down 100 higher than the target.
    if (s.banner_amount() == 0 || scoop::state::scale_view == 1.0f) return 0;
    return s.banner_amount() * s.scale_y;
}

} // namespace

// The watch hears effects, stored values and input switches by standing in as the director's
// monitor. The earlier monitor is read before the body replaces it, so that the destructor can put
// it back; the game must outlive the watch.
play_watch::play_watch(engine::testing::test_game& game, std::uint32_t seed)
    : game_(game), outer_(game.dir.current_monitor()), rng_(seed) {
    game_.dir.set_monitor(this);
}

// Whatever monitor is set by now is replaced with the one found at construction, so nested watches
// have to end in the reverse order of their making.
play_watch::~play_watch() {
    game_.dir.set_monitor(outer_);
}

// Null when no scene runs, when the scene is empty or when its first child is not a screen_frame;
// callers have to test for it.
scoop::screen_frame* play_watch::running_screen() const {
    engine::scene* s = game_.running();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<scoop::screen_frame*>(s->children().front().get());
}

std::string play_watch::running_class() const {
    engine::scene* s = game_.running();
    return s && !s->children().empty() ? s->children().front()->name() : "no screen";
}

// --- what the held finger causes -----------------------------------------------------------------

void play_watch::note(const std::string& what) {
    // Counts only what happens while the watch's own finger is being delivered, so sounds from the
    // demo, from other fingers or from running actions are not taken for a landing. The first one
    // in a step is kept, and after_step empties it again.
    if (game_.dir.dispatcher().delivering() == finger && heard_.empty()) heard_ = what;
}

void play_watch::on_effect(const std::string& file, bool, float, float, float) {
    note("the effect " + file);
}

void play_watch::on_store_int(const std::string& key, int) {
    note("the stored " + key);
}

void play_watch::on_store_bool(const std::string& key, bool) {
    note("the stored " + key);
}

void play_watch::on_input_switch(bool enabled) {
    // Remembered until after_step, because a lock set and released within one step would not show
    // in the dispatcher's state at the end of it.
    if (!enabled) input_went_off_ = true;
}

// --- the held finger -------------------------------------------------------------------------

void play_watch::before_step() {
    // Call this after the step's other input has been queued and just before run_step; otherwise
    // queued_input cannot see that input, and the finger would share its frame.
    engine::director& d = game_.dir;
    // The finger's events go alone: not beside other input, not into a stage about to go.
    if (d.paused() || d.queued_input() > 0 || d.has_pending_scene()) return;
    if (!press_) {
        // One chance in sixty for each step that gets this far. The hold is compared with >=
        // because other input can put the lift off beyond the chosen number of frames.
        if (std::uniform_int_distribution<int>(0, 59)(rng_) == 0) try_to_press();
    } else if (press_->now == press::stage::held && press_->held_frames >= press_->hold_frames) {
        // Has to come before the lift: afterwards the button may have acted and changed the very
        // menu and listing that are examined here.
        check_before_lift();
        lift();
    }
}

void play_watch::try_to_press() {
    scoop::screen_frame* screen = running_screen();
    if (!screen || !game_.dir.dispatcher().enabled()) return;
    const std::vector<scoop::tappable> listed = screen->tappables();
    // Points into listed, which must therefore stay alive and unchanged. Drags are left out
    // because this finger lifts at the point where it went down and so carries nothing anywhere.
    std::vector<const scoop::tappable*> pressable;
    for (const auto& t : listed)
        if (t.node && t.how != kind::drag) pressable.push_back(&t);
    // Also guards the draw below, where size() - 1 would wrap round for an empty list.
    if (pressable.empty()) return;
    const scoop::tappable& t =
        *pressable[std::uniform_int_distribution<size_t>(0, pressable.size() - 1)(rng_)];

    // Somewhere on its middle, as a child's finger would go: the screen tests its box, a menu
    // its item's picture.
    const engine::rect box = t.node->world_box();
    if (box.empty()) return;
    auto jitter = [&] { return std::uniform_real_distribution<float>(-0.3f, 0.3f)(rng_); };
    // Keeps to the middle six tenths of the box: one 100 wide centred on 200 is pressed between
    // 170 and 230.
    engine::vec2 on{box.centre().x + jitter() * box.width(),
                    box.centre().y + jitter() * box.height()};
    // Null for a button that is not a menu_item_image; its world box is then used for the hit
    // test.
    auto* item = dynamic_cast<engine::menu_item_image*>(t.node);
    // Menus take a touch before the screen, and as it is, without the banner lowering: where
    // another listed button lies under the finger, that button is what the finger meets.
    auto covered = [&](engine::vec2 down) {
        for (const auto& other : listed) {
            if (&other == &t || other.how != kind::button || !other.node) continue;
            auto* o = dynamic_cast<engine::menu_item_image*>(other.node);
            if (o ? o->hit(down) : other.node->world_box().contains(down)) return true;
        }
        return false;
    };
    // A button is tested where the finger goes down. A tap needs two points: with a raise of 40, a
    // target at y 300 must lie in the box, while the finger goes down at y 340, which must be in
    // the frame and clear of buttons.
    auto reaches = [&](engine::vec2 p) {
        if (t.how == kind::button)
            return in_frame(p) && (item ? item->hit(p) : box.contains(p)) && !covered(p);
        const engine::vec2 down{p.x, p.y + banner_raise(*screen)};
        return in_frame(p) && box.contains(p) && in_frame(down) && !covered(down);
    };
    // The random point may miss the item's picture or lie under another button, so the centre gets
    // a second try before the press is given up.
    if (!reaches(on)) on = box.centre();
    if (!reaches(on)) return; // out of a finger's reach: the still-frame check says so

    // The names are copied as text so that judge can still report the press after its node and
    // stage are gone.
    press p;
    p.thing = t.node;
    p.how = t.how;
    p.name = name_of(*t.node);
    p.screen = running_class();
    // Stored with the raise already added for a tap; lift uses the same point, so the finger never
    // moves during a press.
    p.at = t.how == kind::tap ? engine::vec2{on.x, on.y + banner_raise(*screen)} : on;
    p.holder = dynamic_cast<engine::menu*>(t.node->parent());
    // A count shows a menu that was switched off and on again during the hold, which its enabled
    // state at the lift would not.
    p.holder_offs = p.holder ? p.holder->times_switched_off() : 0;
    p.scene = scenes_;
    p.hold_frames = std::uniform_int_distribution<int>(1, 120)(rng_);
    game_.dir.queue_touch(engine::touch_phase::begin, finger, p.at);
    press_ = std::move(p);
}

// Decides just before the lift whether a button can still be expected to answer. A press that has
// landed gets no excuse, and an earlier excuse is kept.
void play_watch::check_before_lift() {
    press& p = *press_;
    if (!p.excused.empty() || p.landings > 0) return;
    scoop::screen_frame* screen = running_screen();
    const scoop::tappable* still = nullptr;
    std::vector<scoop::tappable> listed;
    if (screen) listed = screen->tappables();
    // The node may have been destroyed while it was held, so its address is only compared with a
    // fresh listing, and nothing is read through it until a match is found. The kind and name
    // guard against a new node at the old address.
    for (const auto& t : listed)
        if (t.node == p.thing && t.how == p.how && name_of(*t.node) == p.name) still = &t;
    if (!still) {
        p.excused = "it is no longer listed";
        return;
    }
    if (p.how == kind::tap) return; // a tap has landed or not as it went down
    auto* holder = dynamic_cast<engine::menu*>(p.thing->parent());
    auto* item = dynamic_cast<engine::menu_item_image*>(p.thing);
    if (holder != p.holder)
        p.excused = "it moved to another menu";
    else if (holder && (!holder->enabled() || holder->times_switched_off() != p.holder_offs))
        p.excused = "the game switched its menu off";
    else if (!(item ? item->hit(p.at) : p.thing->world_box().contains(p.at)))
        p.excused = "it is no longer under the finger";
    else if (!p.thing->visible_in_tree())
        p.excused = "it is hidden";
}

// To be called when the system cancels the touches. It only marks the press, which is still ended
// by a lift or a change of stage; one that has already landed stays unexcused, so a second landing
// is still reported.
void play_watch::fingers_taken() {
    if (press_ && press_->landings == 0 && press_->excused.empty())
        press_->excused = "the system took the finger";
}

// Only queues the event. The next step delivers it, and the after_step that follows judges the
// press.
void play_watch::lift() {
    press_->now = press::stage::lifting;
    game_.dir.queue_touch(engine::touch_phase::end, finger, press_->at);
}

// Returns an empty text when the press kept the rules. Landing twice is tested before the excuses,
// since no excuse covers it.
std::string play_watch::judge(press& p) {
    ++presses_judged_;
    const std::string what = p.name + " (" + kind_name(p.how) + ") on " + p.screen + ", held " +
                             std::to_string(p.held_frames) + " frames at " + point_text(p.at);
    if (p.landings > 1)
        return what + ", landed " + std::to_string(p.landings) + " times for one press (first " +
               p.landed_as + ")";
    if (p.landings == 0 && p.excused.empty())
        return what + ", did not land: no effect started and nothing was stored as the finger "
                      "went down or lifted over it";
    // Counts a press that was excused before its lift even if it then landed after all.
    if (!p.excused.empty()) ++presses_excused_;
    return {};
}

// Must follow each run_step, since it reads and then clears what that step's callbacks noted. It
// moves the press on by one stage and returns the first broken rule, or an empty text.
std::string play_watch::after_step() {
    std::string broken;
    if (press_) {
        press& p = *press_;
        // Landings count only in the step that delivers the finger going down or lifting. A button
        // that acts on both reaches two and fails in judge; the old value of landings is tested,
        // so landed_as keeps the first cause.
        const bool finger_event = p.now != press::stage::held;
        if (finger_event && !heard_.empty() && p.landings++ == 0) p.landed_as = heard_;
        // What comes after a landing (the stage it opens, the lock it sets) excuses nothing.
        if (p.excused.empty() && p.landings == 0) {
            if (scenes_ != p.scene)
                p.excused = "the stage changed";
            else if (input_went_off_ || !game_.dir.dispatcher().enabled())
                p.excused = "the game switched input off";
            else if (game_.dir.paused())
                p.excused = "the game went to the background";
        }
        if (p.now == press::stage::going_down) {
            p.now = press::stage::held;
            // The screen's own hit test answers as the finger goes down, and nothing else came
            // into that frame: a tap that did not land then never will.
            if (p.how == kind::tap && p.landings == 0) {
                // Without this, a tap that changed the stage or switched input off with no effect
                // and nothing stored would pass as excused.
                p.excused.clear();
                broken = judge(p);
                press_.reset();
            }
        } else if (p.now == press::stage::lifting || scenes_ != p.scene) {
            // Lifted, or gone with the stage (the new stage knows nothing of the finger).
            broken = judge(p);
            press_.reset();
        } else {
            // Not reached in the step where the finger goes down. With hold_frames 1, the first
            // step puts the finger down, the second raises this to 1, and the lift goes into the
            // third if nothing puts it off.
            ++p.held_frames;
        }
    }
    // Cleared with or without a press, so that nothing heard in this step is credited to a later
    // one.
    heard_.clear();
    input_went_off_ = false;
    if (broken.empty()) broken = check_reach();
    return broken;
}

// --- within reach ----------------------------------------------------------------------------

std::string play_watch::check_reach() {
    // Positions are judged only at rest: a running action on any collected node, or a touch that
    // is down, ends the check with no complaint and without counting the frame.
    engine::scene* scene = game_.running();
    scoop::screen_frame* screen = running_screen();
    if (!scene || !screen) return {};
    std::vector<engine::node*> all;
    scene->collect_in_drawing_order(all);
    for (const engine::node* n : all)
        if (n->running_actions() > 0) return {};
    // A thing a finger carries follows it wherever it goes, off the frame too: that is moving.
    if (game_.dir.dispatcher().touch_down()) return {};
    ++still_frames_;

    const engine::size2 frame = engine::design_size;
    auto outside = [&](const engine::node& n, const char* as) -> std::string {
        const engine::rect b = n.world_box();
        const std::string what =
            name_of(n) + " (" + as + ") on " + running_class() + ", with nothing moving, ";
        if (b.empty()) return what + "has no size to tap";
        // With the half point allowed, a left edge at -0.4 passes and one at -0.6 is reported.
        if (b.min_x < -edge || b.min_y < -edge || b.max_x > frame.width + edge ||
            b.max_y > frame.height + edge)
            return what + "lies outside the " + std::to_string(int(frame.width)) + " x " +
                   std::to_string(int(frame.height)) + " frame: " + box_text(b);
        return {};
    };
    for (const auto& t : screen->tappables()) {
        if (!t.node) return "a listed thing on " + running_class() + " is no node";
        std::string broken = outside(*t.node, kind_name(t.how));
        if (broken.empty() && t.how == kind::tap) {
            // Only the centre is tried, and strictly against the frame: a tap whose box is wholly
            // visible can still fail because the raised finger would leave the top.
            const engine::vec2 down{t.node->world_box().centre().x,
                                    t.node->world_box().centre().y + banner_raise(*screen)};
            if (!in_frame(down))
                broken = name_of(*t.node) + " (tap) on " + running_class() +
                         " cannot be pressed while the banner shows: a finger would have to go "
                         "down at " +
                         point_text(down);
        }
        // A drag also needs its targets in reach, or the thing could be picked up but not put
        // down.
        for (const engine::node* onto : t.onto)
            if (broken.empty() && onto) broken = outside(*onto, "where a drag is put");
        if (!broken.empty()) return broken;
    }
    return {};
}

// --- a way on --------------------------------------------------------------------------------

std::string play_watch::demo_goes_on(float bound) {
    // The watch's own held finger is lifted and judged first, so that the demo does not play
    // against it. Fingers queued by the caller are the caller's to lift beforehand.
    if (press_) {
        if (press_->now == press::stage::held) {
            check_before_lift();
            lift();
        }
        scoop::run_step(game_.dir, {});
        if (std::string broken = after_step(); !broken.empty()) return broken;
    }
    // A choice outside 1 to 5, such as 0 before one is made, falls back to 1.
    const int made = scoop::state::level_choose;
    scoop::demo_player demo(made >= 1 && made <= 5 ? made : 1, true);
    const long scenes = scenes_;
    const std::string from = running_class();
    const double start = game_.dir.time();
    // Rounded down to whole steps. The loop gives up only when i exceeds this, so one step more
    // than the number is played.
    const int frames = static_cast<int>(bound / frame_time);
    for (int i = 0; scenes_ == scenes; ++i) {
        if (i > frames) {
            // What the screen offers then, for the report: the ring and the demo see only that.
            std::string listed;
            if (scoop::screen_frame* screen = running_screen())
                for (const auto& t : screen->tappables())
                    listed += (listed.empty() ? "" : ", ") + (t.node ? name_of(*t.node) : "?") +
                              " (" + kind_name(t.how) + (t.way_on ? ", way on" : "") + ") at " +
                              (t.node ? box_text(t.node->world_box()) : "");
            return "no way on from " + from + ": a fresh demo did not reach another stage in " +
                   std::to_string(static_cast<int>(bound)) + " s of game time (still on " +
                   running_class() + ", listing " + (listed.empty() ? "nothing" : listed) + ")";
        }
        // before_step is not called in this loop, so no new press begins, yet every step is still
        // checked for reach.
        scoop::run_step(game_.dir, {.demo = &demo});
        if (std::string broken = after_step(); !broken.empty()) return broken;
    }
    ++hand_overs_;
    // Measured from after the watch's own lift, and only for hand-overs that reached another
    // stage.
    longest_hand_over_ = std::max(longest_hand_over_, game_.dir.time() - start);
    return {};
}

std::string play_watch::summary() const {
    char text[200];
    std::snprintf(text, sizeof text,
                  "presses judged %ld (%ld excused), frames with nothing moving %ld, hand-overs "
                  "to the demo %ld (longest %.1f s)",
                  presses_judged_, presses_excused_, still_frames_, hand_overs_,
                  longest_hand_over_);
    return text;
}

} // namespace scoop_test
