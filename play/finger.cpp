// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/finger.h"

#include "game/game_state.h"

#include <algorithm>
#include <cmath>

namespace scoop {

screen_frame* running_screen(const engine::director& d) {
    engine::scene* s = d.running_scene();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<screen_frame*>(s->children().front().get());
}

engine::vec2 aim(const screen_frame& on, engine::vec2 at) {
    // The touch is raised by the amount the screen will lower it: with a banner amount of 50 and a
    // scale of 1, y 300 goes out as 350. A point 20 below the top edge is held at the edge, so it
    // lands 30 below where it was meant.
    if (on.banner_amount() == 0 || state::scale_view == 1.0f) return at;
    const float k = on.banner_amount() * on.scale_y, top = engine::design_size.height * on.scale_y;
    return {at.x, std::min(at.y + k, top)};
}

std::shared_ptr<finger::press> finger::down(const screen_frame& on, const engine::node* thing,
                                            tappable::kind how) {
    const engine::vec2 c = centre(thing);
    // The press keeps the unraised centre, since the offer check and a drag's path both work from
    // the point on the thing.
    auto p = std::make_shared<press>(press{thing, c, false});
    steps_.push_back(
        {{engine::touch_phase::begin, how == tappable::kind::button ? c : aim(on, c), p}});
    return p;
}

void finger::moves(engine::vec2 from, engine::vec2 to, float seconds,
                   const std::shared_ptr<press>& of) {
    // Rounded to whole frames, with at least one move so that a zero time still reaches the end.
    // At 1/60 s a frame, 0.6 s gives 36 moves, the last exactly on `to`.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / engine::frame_interval)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        steps_.push_back({{engine::touch_phase::move, from + (to - from) * t, of}});
    }
    steps_.push_back({{engine::touch_phase::end, to, of}});
}

void finger::tap(const screen_frame& on, const engine::node* thing, tappable::kind how) {
    // The last step is the begin that down() just queued, so this reuses its raised point, which
    // p->at does not hold.
    std::shared_ptr<press> p = down(on, thing, how);
    // The finger lifts where it came down.
    steps_.push_back({{engine::touch_phase::end, steps_.back().front().at, p}});
}

void finger::drag(const screen_frame& on, const engine::node* thing, engine::vec2 to,
                  float seconds) {
    std::shared_ptr<press> p = down(on, thing, tappable::kind::drag);
    moves(p->at, to, seconds, p);
}

std::shared_ptr<const finger::press> finger::take_hold(const screen_frame& on,
                                                       const engine::node* thing) {
    return down(on, thing, tappable::kind::drag);
}

void finger::carry(engine::vec2 from, engine::vec2 to, float seconds) {
    moves(from, to, seconds, nullptr);
}

void finger::let_go(engine::vec2 at) {
    steps_.push_back({{engine::touch_phase::end, at, nullptr}});
}

void finger::before_step(engine::director& d) {
    if (steps_.empty()) return;
    for (const event& e : steps_.front()) {
        if (!e.of) {
            d.queue_touch(e.phase, touch_id_, e.at);
            continue;
        }
        std::shared_ptr<press> p = e.of;
        if (e.phase == engine::touch_phase::begin) {
            engine::director* on = &d;
            // This runs when the touch's turn comes, not now. The begin settles the shared flag
            // that the moves and lift read later, so they must stay queued behind it.
            d.queue_touch(e.phase, touch_id_, e.at, [on, p] {
                p->dropped = !still_offered(*on, p->thing, p->at);
                return !p->dropped;
            });
        } else {
            d.queue_touch(e.phase, touch_id_, e.at, [p] { return !p->dropped; });
        }
    }
    // One entry goes per call, which keeps begin and lift in separate steps.
    steps_.pop_front();
}

} // namespace scoop
