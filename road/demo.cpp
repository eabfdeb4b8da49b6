/*
 * Plays the game from the cone's flavour to the finished decoration by sending the touches and
 * keys a player would. Once a frame before_frame() sends at most one queued step; when the queues
 * and the wait have run out, plan() recognises the screen by its type and lets the matching plan_
 * method queue the next gesture. Those methods read the screen's own state each time, so most
 * gestures that had no effect are simply tried again. A change of scene drops the queued touches
 * and the wait, but not the queued keys.
 */
#include "road/demo.h"

#include "engine/sprite.h"
#include "game/game_state.h"
#include "game/screen_frame.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/Loading_Screen.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"
#include "screens/panels/LanguageSelection.h"

#include <cmath>

namespace scoop {

namespace {

// Turns seconds into counts of before_frame() calls: 0.6 seconds is 36 of them. Waits and drags
// therefore follow the frames, not the clock.
constexpr float frame_time = 1.0f / 60.0f;

engine::vec2 centre(const engine::node* n) {
    return n->world_box().centre();
}

// True when some part of the box lies inside the design frame. A box that only touches an edge,
// such as one ending at x 0, counts as outside.
bool on_screen(const engine::node* n) {
    const engine::rect b = n->world_box();
    return !b.empty() && b.max_x > 0 && b.min_x < engine::design_size.width && b.max_y > 0 &&
           b.min_y < engine::design_size.height;
}

// The page of each flavour on the flavour strip: vanilla, chocolate, cookie, greentea, strawberry.
int strip_page(int flavour) {
    // Indexed by flavour number, with an unused entry for 0. Flavours 3 and 4 sit on the strip in
    // the other order, so 3 gives page 3 and 4 gives page 2.
    constexpr int pages[] = {0, 0, 1, 3, 2, 4};
    return flavour >= 1 && flavour <= 5 ? pages[flavour] : 0;
}

// Entry 0 repeats vanilla and serves a flavour outside 1 to 5.
const char* flavour_picture(int flavour) {
    constexpr const char* pictures[] = {"vanilla_picture",   "vanilla_picture",
                                        "chocolate_picture", "greentea_picture",
                                        "cookie_picture",    "strawberry_picture"};
    return pictures[flavour >= 1 && flavour <= 5 ? flavour : 0];
}

// What the demo does in the decoration: for each category, open it, put an item on, and for
// the first categories turn a page and put another on; then done.
struct decoration_move {
    std::string target; // the name of a button, a thumbnail, "next_arrow" or "done_button"
    float wait;
};

// Builds the same list for the same flavour, with the item numbers shifted by flavour so that the
// results differ. Flavour 1 takes background 3, cone 1, cream 2, caibain 7, sprinkle 4 and fruit
// 11. The numbers from 7 up are asked for only after the next arrow has been pressed.
std::vector<decoration_move> decoration_plan(int flavour) {
    auto item = [](const char* items, int i) {
        return std::string(items) + "[" + std::to_string(i) + "]";
    };
    std::vector<decoration_move> plan;
    auto add = [&](const std::string& target, float wait) { plan.push_back({target, wait}); };
    const int f = flavour - 1;
    add("bg_button", 1.1f);
    add(item("bg_items", 1 + (f + 2) % 6), 1.1f);
    add("cone_button", 1.1f);
    // Doubling keeps the number odd: flavours 1 to 5 give 1, 3, 5, 1 and 3.
    add(item("cone_items", 1 + (f * 2) % 6), 1.1f); // never 4, the cone it starts with
    add("cream_button", 1.1f);
    add(item("cream_items", 1 + (f + 1) % 6), 1.1f);
    add("caibain_button", 1.1f);
    add("next_arrow", 1.1f);
    add(item("caibain_items", 7 + f % 6), 1.1f);
    add("sprinkle_button", 1.1f);
    add(item("sprinkle_items", 1 + (f + 3) % 6), 1.1f);
    add("fruits_button", 1.1f);
    add("next_arrow", 1.1f);
    add(item("fruits_items", 7 + (f + 4) % 6), 1.1f);
    add("done_button", 2.0f);
    return plan;
}

} // namespace

// A flavour outside 1 to 5 becomes 1, so the rest of the player can rely on the range.
demo_player::demo_player(int flavour, bool loop, int touch_id)
    : flavour_(flavour >= 1 && flavour <= 5 ? flavour : 1), loop_(loop), touch_id_(touch_id) {}

engine::vec2 demo_player::aim(engine::vec2 at) const {
    // While the host shows a banner, a screen lowers every touch that begins by its amount: aim
    // that much higher so that the lowered point lands on the target.
    if (state::scale_view != 1.0f && at.y <= engine::design_size.height) at.y += banner_k_;
    return at;
}

// Sends the point as given, without the banner correction that tap() applies.
void demo_player::tap_button(engine::vec2 at) {
    frames_.push_back({{engine::touch_phase::begin, at}});
    frames_.push_back({{engine::touch_phase::end, at}});
}

// Each entry in frames_ is one frame, so the finger goes down in one and lifts in the next.
void demo_player::tap(engine::vec2 at) {
    at = aim(at);
    frames_.push_back({{engine::touch_phase::begin, at}});
    frames_.push_back({{engine::touch_phase::end, at}});
}

// Only the starting point goes through aim(), because only a touch's beginning is lowered; the
// moves and the lift use the plain points. At 0.6 seconds there are 36 moves, 38 frames in all. At
// least one step is made, which also keeps the division from being by zero.
void demo_player::drag(engine::vec2 from, engine::vec2 to, float seconds) {
    frames_.push_back({{engine::touch_phase::begin, aim(from)}});
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frame_time)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        frames_.push_back({{engine::touch_phase::move, from + (to - from) * t}});
    }
    frames_.push_back({{engine::touch_phase::end, to}});
}

// Sets the pause rather than adding to it, and lasts at least one frame. It is counted down only
// once frames_ is empty, so a wait asked for right after a tap or drag begins when that gesture
// has been sent.
void demo_player::wait(float seconds) {
    wait_frames_ = std::max(1, static_cast<int>(std::lround(seconds / frame_time)));
}

void demo_player::press_back() {
    keys_.push_back(engine::key_back);
}

void demo_player::before_frame(engine::director& d) {
    now_ = d.time();
    // A new scene makes the queued points meaningless, so they go, together with the pause and the
    // progress kept for the old screen. The keys stay: the two back presses that end a round may
    // span a change of scene.
    if (d.running_scene() != scene_) {
        scene_ = d.running_scene();
        entered_ = now_;
        handle_pulled_ = false;
        decoration_step_ = 0;
        frames_.clear();
        wait_frames_ = 0;
    }
    // One key a frame, pressed and released together, ahead of touches and waits.
    if (!keys_.empty()) {
        d.queue_key(keys_.front(), true);
        d.queue_key(keys_.front(), false);
        keys_.pop_front();
        return;
    }
    if (frames_.empty()) {
        if (wait_frames_ > 0) {
            --wait_frames_;
            return;
        }
        // The plan may have set only a wait, or nothing at all; the next check then ends the frame
        // without a touch.
        plan(d);
    }
    if (frames_.empty()) return;
    for (const auto& e : frames_.front())
        d.queue_touch(e.phase, touch_id_, e.at);
    frames_.pop_front();
}

void demo_player::plan(engine::director& d) {
    engine::scene* s = d.running_scene();
    // With no screen, or with input switched off, touches would be wasted, so it looks again after
    // 6 frames.
    if (!s || s->children().empty() || !d.dispatcher().enabled()) {
        wait(0.1f);
        return;
    }
    engine::node& screen = *s->children().front();
    const double here = now_ - entered_;
    // Cleared first, so that a screen which is not a screen_frame does not inherit the amount of
    // the one before.
    banner_k_ = 0;
    if (auto* frame = dynamic_cast<screen_frame*>(&screen)) banner_k_ = frame->banner_amount();
    auto named = [&](const char* name) { return engine::find_visible_named(screen, name); };
    // A button that is missing or off screen gets no tap, only the pause, after which the plan
    // looks for it again.
    auto tap_named = [&](const char* name, float then) {
        if (engine::node* n = named(name); n && on_screen(n)) tap(centre(n));
        wait(then);
    };

    if (dynamic_cast<Loading_Screen*>(&screen)) {
        wait(0.5f);
    } else if (dynamic_cast<HelloWorld*>(&screen)) {
        // A language chooser left open over the menu is closed first, as a child would.
        for (const auto& child : screen.children()) {
            auto* chooser = dynamic_cast<LanguageSelection*>(child.get());
            // One squashed flat by a banner scale of nothing takes no touches: it is played past.
            if (!chooser || chooser->position().x != 0 || !on_screen(chooser->backdrop_item))
                continue;
            if (on_screen(chooser->close_item) && chooser->close_item->visible_in_tree())
                tap_button(centre(chooser->close_item));
            // Returns whether or not the close button could be tapped, so the play button is not
            // tried while the chooser is open.
            return wait(0.5f);
        }
        if (here < 1.5)
            wait(0.2f);
        else
            tap_named("play_button", 1.0f);
    } else if (dynamic_cast<level_screen*>(&screen)) {
        plan_flavour_choice(screen);
    } else if (dynamic_cast<market_playarea*>(&screen)) {
        plan_market(screen);
    } else if (dynamic_cast<icecream_making_playarea*>(&screen)) {
        plan_mixing(screen);
    } else if (dynamic_cast<machine_level_screen*>(&screen)) {
        if (here < 2.2)
            wait(0.2f);
        else
            tap_named("machine_button", 1.0f);
    } else if (dynamic_cast<icecream_machine_playarea*>(&screen)) {
        plan_machine(screen);
    } else if (dynamic_cast<decoration_level_screen*>(&screen)) {
        if (here < 2.2)
            wait(0.2f);
        else
            tap_named("decoration_button", 1.0f);
    } else if (dynamic_cast<icecream_decoration_playarea*>(&screen)) {
        plan_decoration(screen);
    } else {
        wait(0.5f);
    }
}

// The cast relies on plan() having checked the type already, as do the casts in the other plan_
// methods.
void demo_player::plan_flavour_choice(engine::node& screen) {
    auto& s = static_cast<level_screen&>(screen);
    if (now_ - entered_ < 0.8) {
        wait(0.2f);
        return;
    }
    // Moves one page at a time and reads the page again after each tap: from page 0, flavour 5
    // needs four taps on next. If the picture is not visible on the right page, nothing is queued
    // and the plan runs again in the next frame.
    const int target = strip_page(flavour_);
    if (s.page < target) {
        tap_button(centre(s.next_item));
        wait(0.8f);
    } else if (s.page > target) {
        tap_button(centre(s.back_item));
        wait(0.8f);
    } else if (engine::node* picture =
                   engine::find_visible_named(screen, flavour_picture(flavour_))) {
        tap(centre(picture));
        wait(3.0f);
    }
}

// Collects the items one by one: each plan finds the first one still missing and does a single
// thing about it.
void demo_player::plan_market(engine::node& screen) {
    auto& m = static_cast<market_playarea&>(screen);
    struct item {
        int market_playarea::*state;
        engine::node* market_playarea::*area;
        int flavour;
    };
    // Flavour 0 marks what all the flavours need; the other rows count only for their own. Flavour
    // 3 thus collects six things, the first five and the green tea. The order of the rows is the
    // order of collecting.
    const item items[] = {
        {&market_playarea::bowl_state, &market_playarea::bowl_area, 0},
        {&market_playarea::milk_state, &market_playarea::milk_area, 0},
        {&market_playarea::sugar_state, &market_playarea::sugar_area, 0},
        {&market_playarea::egg_state, &market_playarea::egg_area, 0},
        {&market_playarea::whisk_state, &market_playarea::whisk_area, 0},
        {&market_playarea::vanilla_state, &market_playarea::vanilla_area, 1},
        {&market_playarea::chocolate_state, &market_playarea::chocolate_area, 2},
        {&market_playarea::greentea_state, &market_playarea::greentea_area, 3},
        {&market_playarea::cookie_state, &market_playarea::cookie_area, 4},
        {&market_playarea::strawberry_state, &market_playarea::strawberry_area, 5},
    };
    const item* missing = nullptr;
    for (const auto& it : items) {
        if (it.flavour != 0 && it.flavour != flavour_) continue;
        // State 1 is read as still to be taken, and any other value as dealt with.
        if (m.*it.state == 1) {
            missing = &it;
            break;
        }
    }
    if (!missing) {
        if (on_screen(m.next_button)) tap(centre(m.next_button));
        wait(0.3f);
    } else if (m.touch_var == 1) {
        tap(centre(m.*missing->area));
        wait(0.6f);
    } else if (m.close_button->scale_x() >= 0.999f) {
        // Reached when the screen is not taking item touches. The close button is tapped once it
        // is practically full size, with a little room for float rounding; until then the plan
        // just waits.
        tap(centre(m.close_button));
        wait(0.4f);
    } else {
        wait(0.2f);
    }
}

void demo_player::plan_mixing(engine::node& screen) {
    auto& m = static_cast<icecream_making_playarea&>(screen);
    const engine::vec2 star = centre(m.drop_star);
    // Carries an ingredient to the star in 36 moves, then leaves a second for the screen to react.
    // A null node only waits.
    auto pour = [&](engine::node* n) {
        if (!n) return wait(0.5f);
        drag(centre(n), star, 0.6f);
        wait(1.0f);
    };
    // The step belongs to the screen, not to the demo: if a pour did not count, the step stands
    // still and the same pour is made again.
    switch (m.making_step) {
    case 1:
        return pour(m.milk_bottle);
    case 2:
        return pour(m.sugar_jar);
    case 3:
        return pour(m.egg1);
    case 4:
        return pour(m.egg2);
    case 5:
        // The ingredient is chosen by which node the screen has, not by flavour_. The berries go
        // by their ready flags, one to a plan.
        if (m.vanilla_bottle) return pour(m.vanilla_bottle);
        if (m.chocolate_box) return pour(m.chocolate_box);
        if (m.greentea_box) return pour(m.greentea_box);
        if (m.cookie_box) return pour(m.cookie_box);
        if (m.berry1_ready == 1) return pour(m.berry1);
        if (m.berry2_ready == 1) return pour(m.berry2);
        if (m.berry3_ready == 1) return pour(m.berry3);
        return wait(0.5f);
    case 6:
        return pour(m.whisk);
    default:
        // Let the mix finish swirling, then go on.
        if (m.milk_layer->running_actions() > 0 || m.next_button->scale_x() < 0.75f)
            return wait(0.3f);
        tap(centre(m.next_button));
        return wait(1.0f);
    }
}

void demo_player::plan_machine(engine::node& screen) {
    auto& m = static_cast<icecream_machine_playarea&>(screen);
    // A bowl taken and let go away from the machine is back home but still held (step 2):
    // dragging it again carries it on.
    if (m.bowl_step == 1 || m.bowl_step == 2) {
        // Leaves the screen alone for its first second.
        if (now_ - entered_ < 1.0) return wait(0.2f);
        drag(centre(m.bowl_back), centre(m.drop_marker), 0.8f);
        return wait(0.5f);
    }
    if (m.switch_state == 1) {
        tap(centre(m.switch_button));
        return wait(0.5f);
    }
    // The flag limits the handle to one tap a visit, even if its state still reads 1 at the next
    // plan. before_frame() clears it when the scene changes.
    if (m.handle_state == 1 && !handle_pulled_) {
        handle_pulled_ = true;
        tap(centre(m.handle));
        return wait(0.5f);
    }
    // The next button is tapped only when it has grown to at least three quarters of its size.
    if (m.handle_state == 2 && m.next_button->scale_x() >= 0.75f) {
        tap(centre(m.next_button));
        return wait(1.0f);
    }
    wait(0.3f);
}

void demo_player::plan_decoration(engine::node& screen) {
    if (now_ - entered_ < 0.5) return wait(0.2f);
    const auto moves = decoration_plan(flavour_);
    if (decoration_step_ < static_cast<int>(moves.size())) {
        // The step moves on even when the target is not there, so a missing button costs its wait
        // but cannot hold up the plan.
        const decoration_move& move = moves[static_cast<size_t>(decoration_step_++)];
        if (engine::node* n = engine::find_visible_named(screen, move.target); n && on_screen(n))
            tap(centre(n));
        return wait(move.wait);
    }
    // Finished once done has cleared the panels away.
    auto& d = static_cast<icecream_decoration_playarea&>(screen);
    if (d.main_panel->position().x < 1999) {
        if (on_screen(d.done_button)) tap(centre(d.done_button));
        return wait(1.1f);
    }
    finished_ = true;
    // Without the loop, later plans end here again and wait another second, so no more touches are
    // sent while the panel stays away.
    if (!loop_) return wait(1.0f);
    // Round again with the next flavour: back to the decoration choice, then to the flavours.
    finished_ = false;
    // Counts 1 to 5 and round again: 4 gives 5, and 5 gives 1.
    flavour_ = flavour_ % 5 + 1;
    // The two presses go out in successive frames, and the wait is counted only after both.
    press_back();
    keys_.push_back(engine::key_back);
    wait(4.0f);
}

} // namespace scoop
