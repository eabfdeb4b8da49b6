// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's calls to its host: ads, sharing, rating, more games, the exit dialog and the banner
// scale. Each operation asks the host bridge (host/host_bridge.h) and writes its log line whether
// or not the host has the method; only the banner scale is kept, here, in the game state.
#pragma once

namespace scoop {

class AdmobHelper {
public:
    // Asks the host for the banner scale and keeps it in scale_view, brought within what the
    // screens can use (logged when it is): from smallest_banner_scale to 1, and 1 (no banner)
    // for an answer at or below 0 or no number at all.
    static void getScale_View();
    static constexpr float smallest_banner_scale = 0.5f;
    static void showVideo();
    static void showAdFullScreen();
    static void AppLovin_FullAd();
    static void exitDialog();
    static void shareApp();
    static void moreGames();
    static void rateUs();
};

} // namespace scoop
