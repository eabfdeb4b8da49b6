// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/decoration/decoration_level_screen.h"

#include "game/stages.h"

namespace scoop {

namespace {
// Sets up the shared choice screen for decoration; the base keeps a reference to these values, so
// they must outlive it.
const choice_screen::design_values decoration_choice{stage::decoration_choice, "decoration_button",
                                                     "decoration_level.png", stage::decoration};
}

// The base binds decoration_button before its nullptr initializer runs, so a node stored during
// construction would be lost; init() fills it.
decoration_level_screen::decoration_level_screen() : screen(decoration_choice, decoration_button) {}

} // namespace scoop
