// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/AdmobHelper.h"

#include "engine/log.h"
#include "game/game_state.h"
#include "host/host_bridge.h"

namespace scoop {

// Feeds the banner polling in screen_frame::getscale_method, which calls this again while
// scale_view is exactly 1.0. An answer of 0.9, once stored, makes the next polling step stop
// asking and apply the scale.
void AdmobHelper::getScale_View() {
    const auto answer = host::banner_scale();
    if (!answer) return; // a missing method leaves the scale as it was, silently
    state::scale_view = *answer;
    engine::log("Get Scale Height %f", static_cast<double>(*answer));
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
