// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_input.h"

#include "engine/director.h"
#include "engine/input.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, scoop_js_attach_input, (), { scoopWeb.attachInput(); });
// clang-format on

namespace engine {

void attach_page_input() {
    scoop_js_attach_input();
}

} // namespace engine

// --- from the page's event handlers (design points, y up) ------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE void scoop_web_touch(int phase, int id, float x, float y) {
    engine::director* d = engine::director::instance();
    if (!d) return;
    // 0 begin, 1 move, 2 end (a lift), 3 cancel (the touch ended without a lift).
    const engine::touch_phase p = phase == 0   ? engine::touch_phase::begin
                                  : phase == 1 ? engine::touch_phase::move
                                  : phase == 3 ? engine::touch_phase::cancel
                                               : engine::touch_phase::end;
    d->queue_touch(p, id, {x, y});
}

EMSCRIPTEN_KEEPALIVE void scoop_web_back_key(int pressed) {
    if (engine::director* d = engine::director::instance())
        d->queue_key(engine::key_back, pressed != 0);
}

// A key by the game's code (engine/input.h), pressed or released.
EMSCRIPTEN_KEEPALIVE void scoop_web_key(int code, int pressed) {
    if (engine::director* d = engine::director::instance()) d->queue_key(code, pressed != 0);
}

} // extern "C"
