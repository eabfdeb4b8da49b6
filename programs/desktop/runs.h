// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The desktop program's two runs, each a short file on the one running game
// (road/running_game.h): the scripted headless run and the window.
#pragma once

#include "programs/desktop/options.h"
#include "road/application.h"

#include <chrono>
#include <string>
#include <vector>

namespace scoop::desktop {

// `earlier_log`: what the start-up wrote before the trace existed, for the trace to begin with.
int run_headless(const program_options& o, const std::vector<std::string>& earlier_log);
int run_window(const program_options& o, const application::surface_attributes& surface,
               std::chrono::steady_clock::time_point started,
               const std::vector<std::string>& earlier_log);

} // namespace scoop::desktop
