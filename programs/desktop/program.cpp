// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The command line, then the window or the headless run (runs.h).
#include "programs/desktop/program.h"

#include "engine/log.h"
#include "engine/platform_facts.h"
#include "engine/posix/whole_file.h"
#include "programs/desktop/options.h"
#include "programs/desktop/runs.h"
#include "programs/desktop/start_game.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace scoop::desktop {

namespace {

// SDL's own messages go into the game's log (a trace has them; the terminal only with
// --verbose, or an error in a window), not straight to the terminal.
void sdl_to_log(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        engine::log_error("sdl: %s", message);
    else
        engine::log("sdl: %s", message);
}

// Whether --record may write where it is told, said in one line when it may not: a fifo, a
// device or a folder there is never written (a fifo would hold the game until someone read
// it), nor a place without a folder. A file there is replaced, and that is said too.
bool may_record(const std::string& path, std::ostream& err) {
    if (const std::string why = engine::why_not_writable(path, false); !why.empty()) {
        err << "scoop-kitchen: --record: " << why << "; nothing is recorded\n";
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) {
        err << "scoop-kitchen: --record: cannot write in " << (folder.empty() ? "." : folder)
            << "; nothing is recorded\n";
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        err << "scoop-kitchen: --record: " << path
            << " is there already; the recording replaces it\n";
    return true;
}

} // namespace

int run_program(int argc, const char* const* argv) {
    const auto started = std::chrono::steady_clock::now();
    // A full disk or a file size limit is a write that fails, which the game reports, rather
    // than the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    SDL_LogSetOutputFunction(sdl_to_log, nullptr);
    program_options o;
    const getenv_fn env = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto code = parse_options(argc, argv, o, std::cout, std::cerr, env)) return *code;
    if (!o.record.empty() && !may_record(o.record, std::cerr)) return 2;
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
