// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What the desktop host shows in the game's own window, laid over the running screen: the
// question before the game closes, and the sign that a picture of the frame was kept. Both are
// pictures a child understands without reading; the game goes on moving under them.
#pragma once

#include "engine/director.h"
#include "host/desktop/desktop_host.h"
#include "host/exit_question.h"

#include <functional>
#include <string>

namespace scoop::desktop {

// The sign that the frame was kept: a white flash fading out, a camera click, and a note
// (a camera, an arrow and the kept picture with a tick, no words) that stays a few seconds.
class share_sign {
public:
    explicit share_sign(engine::director& d) : director_(d) {}
    ~share_sign() { clear(); }
    share_sign(const share_sign&) = delete;
    share_sign& operator=(const share_sign&) = delete;

    void show();
    // Takes away a sign still showing, so that the next picture does not hold it.
    void clear();
    bool showing() const { return shown_ != nullptr; }

    static constexpr float flash_seconds = 0.3f;
    static constexpr float note_seconds = 3.0f;

private:
    engine::director& director_;
    engine::node* shown_ = nullptr;
};

// Gives the desktop host these two: its question is asked in the window, and a picture it asks
// for is kept once the frame is drawn, then signed.
class host_in_window {
public:
    host_in_window(engine::director& d, host::desktop_host& h);
    host_in_window(const host_in_window&) = delete;
    host_in_window& operator=(const host_in_window&) = delete;

    // After the frame is drawn, before it is shown: keeps the picture asked for, if any, with
    // save (false when it could not be written) and shows the sign when it was.
    void after_drawing(const std::function<bool(const std::string& path)>& save);

    // Called when a picture is asked for, before the frame it keeps is drawn: what the child
    // does not see without keys (the keys' ring) is left out of it there.
    std::function<void()> before_picture;

    host::exit_question question;
    share_sign share;

private:
    std::string pending_picture_;
};

} // namespace scoop::desktop
