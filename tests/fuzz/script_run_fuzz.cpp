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
#include "programs/desktop/start_game.h"
#include "programs/desktop/trace.h"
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
        scoop::desktop::prepare_game();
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
    engine::layered_assets assets(files);
    engine::memory_shelf shelf;
    scoop::album book(shelf, [](int w, int h, const std::vector<const engine::node*>&) {
        return std::optional<std::string>(); // no pictures are drawn headless here
    });
    assets.add(scoop::album::prefix, book);
    scoop::set_album(&book);
    engine::recording_sound sound(&assets);
    engine::memory_store store;
    std::ostringstream out;
    int code = 0;
    {
        engine::director dir(assets, sound, store);
        scoop::desktop::trace tr(out, dir);
        scoop::host::desktop_host host({1.0f, true, false, 1.0});
        scoop::host::set_host(&host);
        scoop::desktop::traced_runner runner(dir, host, tr);
        scoop::desktop::start_game(dir);
        std::ostringstream err;
        code = runner.run(*commands, err);
        scoop::host::set_host(nullptr);
    }
    scoop::set_album(nullptr);
    assets.remove(book);
    if (code != 0 && code != 2) std::abort();
    return 0;
}
