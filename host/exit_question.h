// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The question before the game ends, asked in the game's own frame by the hosts that draw it
// themselves (the desktop window and the web page): a picture a child understands without
// reading, laid over the running screen; the game goes on moving under it.
#pragma once

#include "engine/director.h"

#include <functional>
#include <vector>

namespace scoop::host {

// "Leave the game?": a panel over the dimmed game with a big "stay" and a small "leave",
// answered by a tap, Enter (yes) or the back key (no). While it shows, the game under it
// hears nothing.
class exit_question {
public:
    explicit exit_question(engine::director& d);
    ~exit_question();
    exit_question(const exit_question&) = delete;
    exit_question& operator=(const exit_question&) = delete;

    // Shows the question, unless it shows already; every answer asked for meanwhile gets the
    // one reply.
    void ask(std::function<void(bool yes)> reply);
    bool showing() const { return shown_ != nullptr; }
    // Takes the question away and hands out the reply.
    void answer(bool yes);

    // The question showing over the game on the director, or null. Questions live on the game
    // thread, like the director they ask on.
    static exit_question* showing_on(const engine::director& d);
    // The tree it shows in (an overlay of the director), or null.
    engine::node* shown() const { return shown_; }
    // Its two answers while it shows, "stay" first: what the keys' ring goes over, as it goes
    // over a screen's things.
    std::vector<engine::node*> answers() const;
    // While the keys' ring is on the answers, Enter takes what the ring is on (as it does on a
    // screen) rather than answering "leave" by itself.
    void set_ringed(bool on) { ringed_ = on; }

private:
    engine::director& director_;
    engine::node* shown_ = nullptr;
    engine::node* stay_ = nullptr;
    engine::node* leave_ = nullptr;
    bool ringed_ = false;
    std::vector<std::function<void(bool)>> waiting_;
};

} // namespace scoop::host
