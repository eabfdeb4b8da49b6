// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/stages.h"

#include "engine/director.h"
#include "engine/log.h"

#include <array>

namespace scoop {

namespace {
std::array<stage_factory, stage_count>& factories() {
    // Built on first use and filled with null, so factories can be set at any time and an unset
    // stage is recognised in go_to.
    static std::array<stage_factory, stage_count> table{};
    return table;
}

int index_of(stage s) {
    return static_cast<int>(s);
}
} // namespace

std::optional<stage> stage_named(std::string_view screen) {
    for (const stage_row& row : stage_rows)
        if (screen == row.screen) return row.at;
    return std::nullopt;
}

void set_stage_factory(stage s, stage_factory make) {
    factories()[index_of(s)] = make;
}

void go_to(stage s) {
    // The director keeps the request and builds the screen at the start of the next step; of
    // the requests of one step the first wins (a second press in the same step, a key and a
    // touch, two fingers, builds nothing).
    engine::director* d = engine::director::instance();
    if (d->has_pending_scene()) return;
    const stage_factory make = factories()[index_of(s)];
    if (!make) {
        engine::log_error("no screen builds stage %d", index_of(s));
        return;
    }
    d->request_scene(make);
}

} // namespace scoop
