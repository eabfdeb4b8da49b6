// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/action.h"

#include "engine/node.h"
#include "engine/sprite.h"

#include <cmath>

namespace engine {

namespace {
// Accumulated frame times are floats; an end that is a rounding error away counts as reached.
constexpr double time_epsilon = 1e-6;
} // namespace

void interval_action::start(node& target) {
    action::start(target);
    elapsed_ = 0;
}

float interval_action::step(float dt) {
    elapsed_ += dt;
    const bool ended = elapsed_ + time_epsilon >= duration_;
    float t = 1;
    if (!ended && duration_ > 0) t = static_cast<float>(elapsed_ / duration_);
    update(t);
    if (!ended) return -1;
    // The epsilon can end the action a hair early; without the clamp that tiny negative rest would
    // read as "still running".
    return static_cast<float>(std::max(0.0, elapsed_ - duration_));
}

namespace {

class move_by_action : public interval_action {
public:
    move_by_action(float d, vec2 delta, bool absolute)
        : interval_action(d), delta_(delta), target_point_(delta), absolute_(absolute) {}
    void start(node& target) override {
        interval_action::start(target);
        // The way to an absolute target is measured at each start, so it begins from wherever the
        // node stands then, not from where it stood when the action was made.
        if (absolute_) delta_ = target_point_ - target.position();
        previous_ = {};
    }
    // Only the difference between two offsets is added. With a delta of 10, going from t = 0.2 to
    // t = 0.5 adds 3 to whatever the position is now.
    void update(float t) override {
        const vec2 now = offset(t);
        target_->set_position(target_->position() + (now - previous_));
        previous_ = now;
    }

protected:
    virtual vec2 offset(float t) const { return delta_ * t; }
    vec2 delta_;

private:
    vec2 target_point_;
    bool absolute_;
    vec2 previous_;
};

class jump_by_action : public move_by_action {
public:
    jump_by_action(float d, vec2 delta, float height, int jumps)
        : move_by_action(d, delta, false), height_(height), jumps_(jumps) {}

protected:
    // Each jump is a parabola that is 0 at both ends and reaches the full height in the middle.
    // With 3 jumps and a height of 5, t = 0.5 gives j = 1.5, f = 0.5 and a lift of 5. At t = 1 the
    // fraction is 0, so the node lands exactly on delta.
    vec2 offset(float t) const override {
        const float j = t * static_cast<float>(jumps_);
        const float f = j - std::floor(j);
        return {delta_.x * t, delta_.y * t + height_ * 4 * f * (1 - f)};
    }

private:
    float height_;
    int jumps_;
};

class scale_to_action : public interval_action {
public:
    scale_to_action(float d, float sx, float sy) : interval_action(d), end_x_(sx), end_y_(sy) {}
    void start(node& target) override {
        interval_action::start(target);
        start_x_ = target.scale_x();
        start_y_ = target.scale_y();
    }
    // Writes the scale outright, unlike the moves, so two scalings running on one node overwrite
    // each other.
    void update(float t) override {
        target_->set_scale(start_x_ + (end_x_ - start_x_) * t, start_y_ + (end_y_ - start_y_) * t);
    }

private:
    float end_x_, end_y_;
    float start_x_ = 1, start_y_ = 1;
};

class rotate_action : public interval_action {
public:
    rotate_action(float d, float angle, bool absolute)
        : interval_action(d), angle_(angle), absolute_(absolute) {}
    void start(node& target) override {
        interval_action::start(target);
        // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20, and
        // the node ends at 370, the same heading as 10.
        if (absolute_) {
            start_ = std::fmod(target.rotation(), 360.0f);
            diff_ = angle_ - start_;
            if (diff_ > 180) diff_ -= 360;
            if (diff_ < -180) diff_ += 360;
        } else {
            // A relative turn is not shortened, so an angle of 720 makes two full turns.
            start_ = target.rotation();
            diff_ = angle_;
        }
    }
    void update(float t) override { target_->set_rotation(start_ + diff_ * t); }

private:
    float angle_;
    bool absolute_;
    float start_ = 0, diff_ = 0;
};

class delay_action : public interval_action {
public:
    using interval_action::interval_action;
    void update(float) override {}
};

// Runs a function once per start. With a duration of 0 it ends on its first step, which gives the
// whole dt back for the next part of a sequence.
class instant_action : public interval_action {
public:
    explicit instant_action(std::function<void(node&)> fn)
        : interval_action(0), fn_(std::move(fn)) {}
    void start(node& target) override {
        interval_action::start(target);
        done_ = false;
    }
    void update(float) override {
        if (done_) return;
        // Set before the call, so an update that arrives from within the function does not run it
        // again.
        done_ = true;
        fn_(*target_);
    }

private:
    std::function<void(node&)> fn_;
    bool done_ = false;
};

class animate_action : public interval_action {
public:
    // The base class is initialised before the members, so frames.size() is read before the vector
    // is moved into frames_.
    animate_action(std::vector<std::string> frames, float per_frame, int loops)
        : interval_action(per_frame * static_cast<float>(frames.size()) *
                          static_cast<float>(loops)),
          frames_(std::move(frames)), per_frame_(per_frame), loops_(loops) {}
    void start(node& target) override {
        interval_action::start(target);
        // No frame has the number -1, so the first update after a start sets a picture even when
        // the frame is 0.
        shown_ = -1;
    }
    void update(float t) override {
        if (frames_.empty()) return;
        const long total = static_cast<long>(frames_.size()) * loops_;
        long index = total - 1;
        // With 4 frames of 0.1 s and 2 loops the action lasts 0.8 s; t = 0.5 is 0.4 s, index 4,
        // which is frame 0 of the second loop. The small addition keeps a quotient such as 3.99999
        // from showing the previous frame again. At t = 1 the index stays on the last frame.
        if (t < 1 && per_frame_ > 0) {
            const double elapsed = static_cast<double>(t) * duration();
            index = std::min(total - 1, static_cast<long>(std::floor(elapsed / per_frame_ + 1e-4)));
        }
        const long frame = index % static_cast<long>(frames_.size());
        if (frame == shown_) return;
        shown_ = frame;
        // On a node that is not a sprite the action just lets its time pass.
        if (auto* s = dynamic_cast<sprite*>(target_))
            s->set_picture(frames_[static_cast<size_t>(frame)]);
    }

private:
    std::vector<std::string> frames_;
    float per_frame_;
    int loops_;
    long shown_ = -1;
};

// Keeps the time itself and drives the inner action through start and update only, so the inner
// step is not used. The back curves leave the range 0 to 1, so the inner update must cope with
// such values.
class ease_action : public interval_action {
public:
    ease_action(interval_ptr inner, float (*curve)(float))
        : interval_action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void start(node& target) override {
        interval_action::start(target);
        inner_->start(target);
    }
    void update(float t) override { inner_->update(curve_(t)); }

private:
    interval_ptr inner_;
    float (*curve_)(float);
};

class sequence_action : public action {
public:
    explicit sequence_action(std::vector<action_ptr> parts) : parts_(std::move(parts)) {
        for (const auto& p : parts_) {
            // One endless part makes the whole sequence endless, and -1 then sticks whatever parts
            // follow.
            if (p->duration() < 0 || duration_ < 0)
                duration_ = -1;
            else
                duration_ += p->duration();
        }
    }
    void start(node& target) override {
        action::start(target);
        index_ = 0;
        current_started_ = false;
    }
    // Time left over by one part goes to the next in the same frame: after a delay of 0.5, a step
    // of 0.6 gives the next part 0.1, so no time is lost at the joins. An empty or finished
    // sequence returns dt unchanged.
    float step(float dt) override {
        while (index_ < parts_.size()) {
            // A part is started only when its turn comes, so that it captures the state the parts
            // before it left behind.
            if (!current_started_) {
                parts_[index_]->start(*target_);
                current_started_ = true;
            }
            const float left = parts_[index_]->step(dt);
            if (left < 0) return -1;
            dt = left;
            ++index_;
            current_started_ = false;
        }
        return dt;
    }
    float duration() const override { return duration_; }

private:
    std::vector<action_ptr> parts_;
    float duration_ = 0;
    size_t index_ = 0;
    bool current_started_ = false;
};

class repeat_forever_action : public action {
public:
    explicit repeat_forever_action(action_ptr inner) : inner_(std::move(inner)) {}
    void start(node& target) override {
        action::start(target);
        inner_->start(target);
    }
    // The rest of a finished round goes into the next one, which keeps the rhythm independent of
    // the frame rate: a round of 1 s at 0.98 stepped by 0.05 begins again with 0.03 already used.
    // The guard limits one call to 64 restarts, and time beyond that is dropped.
    float step(float dt) override {
        float left = inner_->step(dt);
        // An inner action of no duration repeats once a frame instead of spinning.
        for (int guard = 0; left >= 0 && guard < 64; ++guard) {
            inner_->start(*target_);
            if (inner_->duration() <= 0) break;
            left = inner_->step(left);
        }
        return -1;
    }
    float duration() const override { return -1; }

private:
    action_ptr inner_;
};

} // namespace

interval_ptr move_by(float d, vec2 delta) {
    return std::make_unique<move_by_action>(d, delta, false);
}
interval_ptr move_to(float d, vec2 p) {
    return std::make_unique<move_by_action>(d, p, true);
}
interval_ptr jump_by(float d, vec2 delta, float height, int jumps) {
    return std::make_unique<jump_by_action>(d, delta, height, jumps);
}
interval_ptr scale_to(float d, float s) {
    return std::make_unique<scale_to_action>(d, s, s);
}
interval_ptr scale_to(float d, float sx, float sy) {
    return std::make_unique<scale_to_action>(d, sx, sy);
}
interval_ptr rotate_to(float d, float angle) {
    return std::make_unique<rotate_action>(d, angle, true);
}
interval_ptr rotate_by(float d, float delta) {
    return std::make_unique<rotate_action>(d, delta, false);
}
interval_ptr delay(float d) {
    return std::make_unique<delay_action>(d);
}
interval_ptr show() {
    return std::make_unique<instant_action>([](node& n) { n.set_visible(true); });
}
interval_ptr hide() {
    return std::make_unique<instant_action>([](node& n) { n.set_visible(false); });
}
// The function runs in the action's first step, not when the action is made or started.
interval_ptr call(std::function<void()> fn) {
    return std::make_unique<instant_action>([fn = std::move(fn)](node&) { fn(); });
}
interval_ptr animate(std::vector<std::string> frames, float delay_per_frame, int loops) {
    return std::make_unique<animate_action>(std::move(frames), delay_per_frame, loops);
}

namespace {
constexpr float overshoot = 1.70158f;
}

// Goes below 0 before it rises: back_in(0.5) is about -0.088, so an eased move first backs away
// from its goal.
float back_in(float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
// The mirror image, 1 - back_in(1 - t): it passes 1 and comes back, with back_out(0.5) at about
// 1.088.
float back_out(float t) {
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}
// Each half of the time runs one of the two shapes at half size. They meet at 0.5: t = 0.5 gives u
// = -1 and (-1 + 2) / 2.
float back_in_out(float t) {
    const float s = overshoot * 1.525f;
    const float t2 = t * 2;
    if (t2 < 1) return t2 * t2 * ((s + 1) * t2 - s) / 2;
    const float u = t2 - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

interval_ptr ease_back_in(interval_ptr inner) {
    return std::make_unique<ease_action>(std::move(inner), back_in);
}
interval_ptr ease_back_out(interval_ptr inner) {
    return std::make_unique<ease_action>(std::move(inner), back_out);
}
interval_ptr ease_back_in_out(interval_ptr inner) {
    return std::make_unique<ease_action>(std::move(inner), back_in_out);
}

action_ptr sequence_of(std::vector<action_ptr> parts) {
    return std::make_unique<sequence_action>(std::move(parts));
}
action_ptr repeat_forever(action_ptr inner) {
    return std::make_unique<repeat_forever_action>(std::move(inner));
}

} // namespace engine
