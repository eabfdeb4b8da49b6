// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_backend.h"

#include "engine/log.h"

#include <emscripten.h>

// The log's lines to the browser's console: errors always, the rest only when the page asks for
// them (?verbose, as the desktop's --verbose), so that a player's console stays quiet.
// clang-format off
EM_JS(void, scoop_js_console, (int error, const char* line), {
    if (error) console.error(UTF8ToString(line));
    else if (Module.scoopVerbose) console.log(UTF8ToString(line));
});
// clang-format on

namespace engine {

void log_to_console() {
    // Emscripten sends stderr to the browser's console too, so leaving it on would show lines
    // twice.
    set_log_to_stderr(false);
    add_log_sink([](log_level level, const std::string& line) {
        scoop_js_console(level == log_level::error ? 1 : 0, line.c_str());
    });
}

} // namespace engine
