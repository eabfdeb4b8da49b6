// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/web/web_host.h"

#include "engine/log.h"

#include <emscripten.h>

#include <cstdio>

// clang-format off
// The game's run is over: the page lets it go and shows the splash again, ready to play.
EM_JS(void, scoop_js_end_run, (), { if (Module.scoopWeb.onRunEnded) Module.scoopWeb.onRunEnded(); });
// The picture of the frame now shown on the canvas, offered to the player as a download.
EM_JS(void, scoop_js_offer_frame, (const char* file), {
    const name = UTF8ToString(file);
    const canvas = Module.scoopWeb.canvas;
    if (!canvas) return;
    canvas.toBlob((blob) => {
        if (!blob) return;
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    }, 'image/png');
});
EM_JS(void, scoop_js_local_time, (int* parts), {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    for (let i = 0; i < 6; i++) HEAP32[(parts >> 2) + i] = v[i];
});
// clang-format on

namespace scoop::host {

web_host::web_host()
    : end_run([] { scoop_js_end_run(); }),
      offer_picture([](const std::string& file) { scoop_js_offer_frame(file.c_str()); }) {}

bool web_host::show_video() {
    engine::log("web host: no video ads in the browser");
    return true;
}

bool web_host::show_full_screen_ad() {
    engine::log("web host: no full-screen ads in the browser (%s)",
                method_of(operation::full_screen_ad).name);
    return true;
}

bool web_host::show_other_full_screen_ad() {
    engine::log("web host: no full-screen ads in the browser (%s)",
                method_of(operation::other_full_screen_ad).name);
    return true;
}

bool web_host::ask_exit() {
    if (!ask) {
        engine::log("web host: staying in the game");
        return true;
    }
    // The game goes on while the question shows; the reply decides later. A page cannot close
    // its tab: leaving ends the game's run and the page starts afresh from the splash.
    ask([this](bool yes) {
        if (!yes) {
            engine::log("web host: staying in the game");
            return;
        }
        engine::log("web host: leaving the game; the page shows the splash again");
        if (end_run) end_run();
    });
    return true;
}

bool web_host::share() {
    int t[6] = {2000, 1, 1, 0, 0, 0};
    scoop_js_local_time(t);
    const std::string file = share_file_name(t[0], t[1], t[2], t[3], t[4], t[5]);
    if (offer_picture) offer_picture(file);
    engine::log("web host: offered the picture %s", file.c_str());
    return true;
}

bool web_host::rate() {
    engine::log("web host: rating is done in the app stores");
    return true;
}

bool web_host::more_games() {
    engine::log("web host: more games are in the app stores");
    return true;
}

std::optional<float> web_host::banner_scale() {
    return 1.0f; // the page shows no banner
}

bool web_host::offers(operation op) const {
    return op != operation::video && op != operation::rate && op != operation::more_games;
}

std::string share_file_name(int year, int month, int day, int hour, int minute, int second) {
    char name[64];
    std::snprintf(name, sizeof name, "scoop-kitchen-%04d%02d%02d-%02d%02d%02d.png", year, month,
                  day, hour, minute, second);
    return name;
}

} // namespace scoop::host
