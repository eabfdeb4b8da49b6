// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/frame.h"

#include "engine/director.h"
#include "host/handover.h"
#include "play/demo.h"
#include "play/focus.h"

namespace scoop {

bool run_frame(engine::director& d, const frame_players& players, float dt,
               const frame_rules& rules) {
    const bool away = d.paused();
    if (away && rules.paused == while_paused::nothing) return false;
    if (!away || rules.paused == while_paused::everything) {
        if (players.demo) players.demo->before_frame(d);
        if (players.focus) players.focus->before_frame();
    }
    host::run_handed_over(); // the rewards the host's thread granted since the last frame
    d.step(dt);
    return true;
}

} // namespace scoop
