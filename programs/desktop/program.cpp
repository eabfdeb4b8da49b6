// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The command line, then the window or the headless run (runs.h).
#include "programs/desktop/program.h"

#include "engine/log.h"
#include "engine/platform_facts.h"
#include "programs/desktop/options.h"
#include "programs/desktop/runs.h"
#include "programs/desktop/start_game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace scoop::desktop {

int run_program(int argc, const char* const* argv) {
    const auto started = std::chrono::steady_clock::now();
    program_options o;
    const getenv_fn env = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto code = parse_options(argc, argv, o, std::cout, std::cerr, env)) return *code;
    engine::set_device_language(o.language);
    // The game's log is for testers: it reaches the terminal only with --verbose, and a trace
    // always has it.
    engine::set_log_to_stderr(o.verbose);
    // What the start-up writes before the trace exists is kept for it.
    std::vector<std::string> earlier;
    application::surface_attributes surface;
    {
        engine::log_capture start_up;
        surface = prepare_game();
        earlier = start_up.lines();
    }
    // Headless, stderr keeps the script's own errors.
    if (o.headless) return run_headless(o, earlier);
    // What goes wrong in a window still says so in the terminal.
    const int errors = engine::add_log_sink([&o](engine::log_level level, const std::string& line) {
        if (level == engine::log_level::error && !o.verbose)
            std::fprintf(stderr, "scoop-kitchen: %s\n", line.c_str());
    });
    const int code = run_window(o, surface, started, earlier);
    engine::remove_log_sink(errors);
    return code;
}

} // namespace scoop::desktop
