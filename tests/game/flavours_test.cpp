// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The table of the five flavours: every flavour found by its number and by its word, each on a
// page of the strip of its own, and nothing found for what is none of the five.
#include "game/flavours.h"
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace scoop;

TEST(Flavours, EachIsFoundByItsNumberAndItsWordAndHasAStripPageOfItsOwn) {
    std::set<int> pages;
    std::set<std::string> words;
    for (const flavour& f : flavours()) {
        SCOPED_TRACE(f.word);
        EXPECT_EQ(flavour_numbered(f.number), &f);
        EXPECT_EQ(flavour_named(f.word), &f);
        pages.insert(f.strip_page);
        words.insert(f.word);
    }
    EXPECT_EQ(pages, (std::set<int>{0, 1, 2, 3, 4})) << "one card a page, no page empty";
    EXPECT_EQ(words.size(), flavours().size());
    EXPECT_EQ(flavours().front().number, 1) << "the demo's and a stray number's flavour";
}

TEST(Flavours, WhatIsNoneOfTheFiveFindsNothing) {
    for (int n : {0, -1, 6, 100})
        EXPECT_EQ(flavour_numbered(n), nullptr) << n;
    for (const char* w : {"", "mint", "Vanilla", "vanilla "})
        EXPECT_EQ(flavour_named(w), nullptr) << '"' << w << '"';
    const int kept = state::level_choose;
    state::level_choose = 9;
    EXPECT_EQ(chosen_flavour(), nullptr);
    state::level_choose = 4;
    ASSERT_NE(chosen_flavour(), nullptr);
    EXPECT_EQ(chosen_flavour()->number, 4);
    state::level_choose = kept;
}
