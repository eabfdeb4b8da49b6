// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The host activity as a web page plays it. A page shows no ads; the exit question is asked in
// the game's own frame, and leaving ends the game's run (a page cannot close its tab: it shows
// the splash again, ready to play); sharing offers the current frame as a PNG download; rating
// and more games are only logged.
#pragma once

#include "host/host_bridge.h"

#include <functional>
#include <optional>
#include <string>

namespace scoop::host {

class web_host : public host_activity {
public:
    web_host();

    bool show_video() override;
    bool show_full_screen_ad() override;
    bool show_other_full_screen_ad() override;
    bool ask_exit() override;
    bool share() override;
    bool rate() override;
    bool more_games() override;
    std::optional<float> banner_scale() override;
    // A page has no videos, store page or other games to show.
    bool offers(operation op) const override;

    // Asks whether to leave, in the game's frame; the reply comes later (none: the game stays).
    std::function<void(std::function<void(bool yes)> reply)> ask;
    // Ends the game's run once the player chose to leave; the default tells the page.
    std::function<void()> end_run;
    // Offers the current frame as a download under that file name; the default asks the page.
    std::function<void(const std::string& file)> offer_picture;
};

// scoop-kitchen-YYYYmmdd-HHMMSS.png for a local time given as its parts.
std::string share_file_name(int year, int month, int day, int hour, int minute, int second);

} // namespace scoop::host
