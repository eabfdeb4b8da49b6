// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/recording.h"

#include "host/host_bridge.h"
#include "play/finger.h"

#include <cstdio>

namespace scoop {

namespace {

// A number as the script reads it back to the same float.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

const char* key_name(int code) {
    switch (code) {
    case engine::key_back:
        return "back";
    case engine::key_tab:
        return "tab";
    case engine::key_back_tab:
        return "backtab";
    case engine::key_enter:
        return "enter";
    case engine::key_space:
        return "space";
    case engine::key_left:
        return "left";
    case engine::key_up:
        return "up";
    case engine::key_right:
        return "right";
    case engine::key_down:
        return "down";
    default:
        return nullptr;
    }
}

} // namespace

session_recording::session_recording(engine::director& d, float banner_scale) : director_(d) {
    out_ << "# A session of Scoop Kitchen, recorded to be replayed with\n"
            "#   scoop-kitchen --headless --script THIS_FILE --trace TRACE\n";
    out_ << "host scale " << number(banner_scale) << '\n';
    // A recording begun during a session starts at the step the game is at.
    written_ = d.steps();
    director_.set_delivery_watch(
        [this](const engine::director::delivered_input& e) { delivered(e); });
    host::set_reward_watch([this] {
        between_steps();
        out_ << "host reward\n";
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
    if (step > written_ + 1) out_ << "frames " << step - 1 - written_ << '\n';
    written_ = std::max(written_, step - 1);
}

void session_recording::between_steps() {
    frames_until(director_.steps() + 1);
}

void session_recording::background() {
    between_steps();
    out_ << "background\n";
    ++backgrounds_;
}

void session_recording::foreground() {
    between_steps();
    out_ << "foreground\n";
}

void session_recording::delivered(const engine::director::delivered_input& e) {
    if (e.cancel_all) {
        // The trip away's own cancel: replayed by the background line.
        if (backgrounds_ > 0) --backgrounds_;
        return;
    }
    if (!e.is_key && e.id == focus_touch_id) return; // the ring presses again from the keys
    const char* key = e.is_key ? key_name(e.code) : nullptr;
    if (e.is_key && !key) return; // a key the game has no use for
    const std::uint64_t step = director_.steps();
    const bool same_step = open_step_ == step;
    if (!same_step) frames_until(step);
    if (same_step) out_ << "and ";
    if (e.is_key) {
        out_ << "key " << key << (e.pressed ? " press" : " release") << '\n';
    } else {
        switch (e.phase) {
        case engine::touch_phase::begin:
            out_ << "down ";
            break;
        case engine::touch_phase::move:
            out_ << "move ";
            break;
        case engine::touch_phase::end:
            out_ << "up ";
            break;
        case engine::touch_phase::cancel:
            out_ << "cancel " << e.id << '\n';
            open_step_ = step;
            return;
        }
        out_ << e.id << ' ' << number(e.location.x) << ' ' << number(e.location.y) << '\n';
    }
    open_step_ = step;
}

std::string session_recording::text() const {
    std::string script = out_.str();
    // The frames since: a replay runs as many steps as the session did.
    const std::uint64_t passed = open_step_ != 0 ? open_step_ : written_;
    if (director_.steps() > passed)
        script += "frames " + std::to_string(director_.steps() - passed) + "\n";
    return script;
}

} // namespace scoop
