// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/stages.h"

#include "engine/director.h"
#include "engine/log.h"

#include <array>

namespace scoop {

namespace {
std::array<stage_factory, stage_count>& factories() {
    static std::array<stage_factory, stage_count> table{};
    return table;
}

int index_of(stage s) {
    return static_cast<int>(s);
}
} // namespace

void set_stage_factory(stage s, stage_factory make) {
    factories()[index_of(s)] = make;
}

void go_to(stage s) {
    // One stage change a frame: the first way on taken wins. A second press in the same frame (a
    // key and a touch, two fingers) would otherwise build a screen that is never shown, whose
    // build already asked the host for an ad, logged and played.
    engine::director* d = engine::director::instance();
    if (d->has_pending_scene()) return;
    const stage_factory make = factories()[index_of(s)];
    if (!make) {
        engine::log_error("no screen builds stage %d", index_of(s));
        return;
    }
    d->replace_scene(make());
}

} // namespace scoop
