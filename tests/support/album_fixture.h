// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// An album for a test: kept in memory (or on a shelf the test gives), its pictures offered to
// the test game's picture cache, and a picture taker that draws nothing but says which nodes it
// was asked to draw. Its pictures are PNG files of the album's size with no pixels in them: the
// headless backend only ever reads their headers.
#pragma once

#include "engine/headless/headless.h"
#include "engine/testing/test_kit.h"
#include "game/album.h"

#include <string>
#include <vector>

namespace scoop_test {

// A PNG file's header and its end, width x height, with `mark` in a text chunk between them.
std::string bare_png(int width, int height, const std::string& mark = {});

class test_album {
public:
    explicit test_album(engine::testing::test_game& game, engine::picture_shelf* on = nullptr);
    ~test_album();
    test_album(const test_album&) = delete;
    test_album& operator=(const test_album&) = delete;

    engine::memory_shelf memory;
    engine::picture_shelf& shelf;
    scoop::album book;
    // The names of the nodes of each picture taken, in the order given.
    std::vector<std::vector<std::string>> taken;

private:
    engine::testing::test_game& game_;
};

} // namespace scoop_test
