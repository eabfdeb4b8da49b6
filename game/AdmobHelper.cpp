// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/AdmobHelper.h"

#include "engine/log.h"
#include "game/game_state.h"
#include "host/host_bridge.h"

#include <algorithm>

namespace scoop {

void AdmobHelper::getScale_View() {
    const auto answer = host::banner_scale();
    if (!answer) return; // a missing method leaves the scale as it was, silently
    float scale = *answer;
    // A scale the screens can use lies in (0, 1]: above it the language chooser's close button
    // leaves the frame, and near 0 it shrinks to nothing; either way the child is stuck. At or
    // below 0, or no number at all, it is no banner (and asked again, as 1 is); a banner never
    // takes more than half the screen.
    const float used = !(scale > 0) || scale > 1 ? 1.0f : std::max(scale, smallest_banner_scale);
    if (used != scale) {
        engine::log("the host's banner scale %g is outside what the screens can use; %g is used",
                    static_cast<double>(scale), static_cast<double>(used));
        scale = used;
    }
    state::scale_view = scale;
    engine::log("Get Scale Height %f", static_cast<double>(scale));
}

void AdmobHelper::showVideo() {
    host::call(host::operation::video);
    engine::log("showVideo");
}

// This and AppLovin_FullAd name two separate operations, so a host may have one and lack the
// other.
void AdmobHelper::showAdFullScreen() {
    host::call(host::operation::full_screen_ad);
    engine::log("Android full screen called");
}

void AdmobHelper::AppLovin_FullAd() {
    host::call(host::operation::other_full_screen_ad);
    engine::log("AppLovin_FullAd CALLED");
}

void AdmobHelper::exitDialog() {
    host::call(host::operation::exit_question);
}
void AdmobHelper::shareApp() {
    host::call(host::operation::share);
}
void AdmobHelper::moreGames() {
    host::call(host::operation::more_games);
}
void AdmobHelper::rateUs() {
    host::call(host::operation::rate);
}

} // namespace scoop
