// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The input a backend or a program hands the director between two steps, kept in its order
// until the next step delivers it: a touch (with, for a press aimed at a thing, the question
// whether the thing is still there), a key, or the end without a lift of every touch down.
#pragma once

#include "engine/geometry.h"
#include "engine/input.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <variant>

namespace engine {

struct queued_touch {
    touch_phase phase = touch_phase::begin;
    int id = 0;
    vec2 location;
    std::function<bool()> still_aimed; // none: always delivered
};

struct queued_key {
    int code = 0;
    bool pressed = false;
};

// Every touch down at the time it is delivered is cancelled.
struct queued_cancel_all {};

using input_event = std::variant<queued_touch, queued_key, queued_cancel_all>;

class input_queue {
public:
    void push(input_event e) { events_.push_back(std::move(e)); }
    // Everything queued so far, the oldest first; the queue starts empty again, so that what
    // the handlers queue while these are delivered waits for the next step.
    std::deque<input_event> take_all() {
        std::deque<input_event> out;
        out.swap(events_);
        return out;
    }
    std::size_t size() const { return events_.size(); }

private:
    std::deque<input_event> events_;
};

} // namespace engine
