// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The test kit's game made by the programs' own builder (road/running_game.h), on the kit's
// files, sound and store: the assets with the album's layer and the size list, the director, the
// host. So what a test or a benchmark plays is what the programs run. The kit plays its own
// players (a test makes the demo or the ring it wants).
#pragma once

#include "engine/testing/test_kit.h"
#include "road/running_game.h"

#include <memory>

namespace scoop_test {

// A maker for engine::testing::test_game: the kit holds the running game, and lets go of it
// before its own files, sound and store.
inline engine::testing::test_game::game_maker
built_game(scoop::host::host_activity* host = nullptr) {
    return [host](engine::testing::test_game& kit) {
        auto running =
            std::make_shared<scoop::running_game>(scoop::game_platform{.files = kit.assets,
                                                                       .sound = kit.sound,
                                                                       .store = kit.store,
                                                                       .host = host,
                                                                       .focus = false});
        return engine::testing::test_game::made_game{running->assets(), running->dir(), running};
    };
}

} // namespace scoop_test
