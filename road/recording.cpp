// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/recording.h"

#include "host/host_bridge.h"
#include "play/finger.h"
#include "road/script.h"

namespace scoop {

namespace {

// A command of the script a recording writes.
script_command command(script_op op) {
    script_command c;
    c.op = op;
    return c;
}

} // namespace

void session_recording::write(const script_command& c) {
    out_ << script_line(c) << '\n';
}

session_recording::session_recording(engine::director& d, float banner_scale) : director_(d) {
    out_ << "# A session of Scoop Kitchen, recorded to be replayed with\n"
            "#   scoop-kitchen --headless --script THIS_FILE --trace TRACE\n";
    script_command scale = command(script_op::host_scale);
    scale.value = banner_scale;
    write(scale);
    // A recording begun during a session starts at the step the game is at.
    written_ = d.steps();
    director_.set_delivery_watch(
        [this](const engine::director::delivered_input& e) { delivered(e); });
    host::set_reward_watch([this] {
        between_steps();
        write(command(script_op::host_reward));
    });
}

session_recording::~session_recording() {
    director_.set_delivery_watch(nullptr);
    host::set_reward_watch(nullptr);
}

void session_recording::frames_until(std::uint64_t step) {
    if (open_step_ != 0) {
        written_ = open_step_; // the open lines' own frame
        open_step_ = 0;
    }
    if (step > written_ + 1) {
        script_command pass = command(script_op::frames);
        pass.count = static_cast<int>(step - 1 - written_);
        write(pass);
    }
    written_ = std::max(written_, step - 1);
}

void session_recording::between_steps() {
    frames_until(director_.steps() + 1);
}

void session_recording::background() {
    between_steps();
    write(command(script_op::background));
    ++backgrounds_;
}

void session_recording::foreground() {
    between_steps();
    write(command(script_op::foreground));
}

void session_recording::delivered(const engine::director::delivered_input& e) {
    if (e.cancel_all) {
        // The trip away's own cancel: replayed by the background line.
        if (backgrounds_ > 0) --backgrounds_;
        return;
    }
    if (!e.is_key && e.id == focus_touch_id) return;   // the ring presses again from the keys
    if (e.is_key && !script_names_key(e.code)) return; // a key the game has no use for
    const std::uint64_t step = director_.steps();
    const bool same_step = open_step_ == step;
    if (!same_step) frames_until(step);
    script_command c;
    c.joined = same_step;
    if (e.is_key) {
        c.op = script_op::key;
        c.id = e.code;
        c.half = e.pressed ? script_command::key_half::press : script_command::key_half::release;
    } else {
        constexpr script_op by_phase[] = {script_op::down, script_op::move, script_op::up,
                                          script_op::cancel};
        c.op = by_phase[static_cast<int>(e.phase)];
        c.id = e.id;
        c.a.at = e.location;
    }
    write(c);
    open_step_ = step;
}

std::string session_recording::text() const {
    std::string script = out_.str();
    // The frames since: a replay runs as many steps as the session did.
    const std::uint64_t passed = open_step_ != 0 ? open_step_ : written_;
    if (director_.steps() > passed) {
        script_command pass = command(script_op::frames);
        pass.count = static_cast<int>(director_.steps() - passed);
        script += script_line(pass) + '\n';
    }
    return script;
}

} // namespace scoop
