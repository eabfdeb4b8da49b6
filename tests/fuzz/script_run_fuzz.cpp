// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the scripted run: any text that parses as a script is run on a fresh game (headless,
// with the game's assets, a store and an album in memory) for at most a few game seconds, and
// ends with an exit code, never a crash or a hang.
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "game/album.h"
#include "host/desktop/desktop_host.h"
#include "host/host_bridge.h"
#include "programs/desktop/script_runner.h"
#include "programs/desktop/trace.h"
#include "road/application.h"
#include "road/running_game.h"
#include "road/script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
// The most game time a script may ask for here: long enough to reach the market.
constexpr long most_frames = engine::steps_in(12);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::set_log_to_stderr(false);
        scoop::native_start();
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = scoop::parse_script(text);
    const auto* commands = std::get_if<std::vector<scoop::script_command>>(&parsed);
    if (!commands) return 0;
    long frames = 0;
    for (const auto& c : *commands) {
        frames += c.count;
        // Screenshots write files: not here.
        if (c.op == scoop::script_op::screenshot) return 0;
    }
    if (frames > most_frames) return 0;

    engine::folder_assets files(SCOOP_ASSETS_DIR);
    engine::memory_shelf shelf;
    engine::recording_sound sound(&files);
    engine::memory_store store;
    scoop::host::desktop_host host({1.0f, true, false, 1.0});
    std::ostringstream out;
    int code = 0;
    {
        // No pictures are drawn here: the album keeps none, but its pages are read.
        scoop::running_game game({.files = files,
                                  .sound = sound,
                                  .store = store,
                                  .host = &host,
                                  .shelf = &shelf,
                                  .picture_taker = {},
                                  .demo = 0,
                                  .demo_loops = false,
                                  .focus = true,
                                  .scan = 0});
        scoop::desktop::trace tr(out, game.dir());
        scoop::desktop::traced_runner runner(game.dir(), host, tr);
        runner.players = game.players();
        game.launch();
        std::ostringstream err;
        code = runner.run(*commands, err);
    }
    if (code != 0 && code != 2) std::abort();
    return 0;
}
