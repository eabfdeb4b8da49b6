// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Timed actions on nodes. An action is started when it is run (it captures its starting state
// then) and takes its first step on the next step. Moves and jumps are additive: each step adds
// the change since its own previous step, so other changes to the position meanwhile are kept.
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class node;

class action {
public:
    virtual ~action() = default;
    // Resets the action and captures what it starts from.
    virtual void start(node& target) { target_ = &target; }
    // Advances by dt. Returns the time left over once the action has ended (>= 0), or a negative
    // number while it still runs.
    virtual float step(float dt) = 0;
    // Total duration in seconds; a negative value means it never ends.
    virtual float duration() const = 0;

    node* target() const { return target_; }

    // Bookkeeping of the node that runs it.
    std::uint64_t born_step = 0;
    bool stopped = false;

protected:
    node* target_ = nullptr;
};

// An action with a duration whose effect is a function of the time fraction t in [0, 1].
class interval_action : public action {
public:
    explicit interval_action(float duration) : duration_(duration) {}
    void start(node& target) override;
    float step(float dt) override;
    float duration() const override { return duration_; }
    virtual void update(float t) = 0;

private:
    float duration_;
    double elapsed_ = 0;
};

using action_ptr = std::unique_ptr<action>;
using interval_ptr = std::unique_ptr<interval_action>;

interval_ptr move_by(float duration, vec2 delta);
interval_ptr move_to(float duration, vec2 target);
interval_ptr jump_by(float duration, vec2 delta, float height, int jumps);
interval_ptr scale_to(float duration, float s);
interval_ptr scale_to(float duration, float sx, float sy);
interval_ptr rotate_to(float duration, float angle);
interval_ptr rotate_by(float duration, float delta);
interval_ptr delay(float duration);
interval_ptr show();
interval_ptr hide();
interval_ptr call(std::function<void()> fn);
// Shows the pictures one after another, each for delay_per_frame seconds; the last one stays.
interval_ptr animate(std::vector<std::string> frames, float delay_per_frame, int loops = 1);

interval_ptr ease_back_in(interval_ptr inner);
interval_ptr ease_back_out(interval_ptr inner);
interval_ptr ease_back_in_out(interval_ptr inner);

// The easing curves themselves, for tests and for anyone who needs the numbers.
float back_in(float t);
float back_out(float t);
float back_in_out(float t);

action_ptr sequence_of(std::vector<action_ptr> parts);
template <class... A> action_ptr sequence(A&&... parts) {
    std::vector<action_ptr> v;
    (v.push_back(action_ptr(std::forward<A>(parts))), ...);
    return sequence_of(std::move(v));
}
action_ptr repeat_forever(action_ptr inner);

} // namespace engine
