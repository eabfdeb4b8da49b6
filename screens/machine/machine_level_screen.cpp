// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/machine/machine_level_screen.h"

#include "game/stages.h"

namespace scoop {

namespace {
const choice_screen::design_values machine_choice{stage::machine_choice, "machine_button",
                                                  "machine_level.png", stage::machine};
}

machine_level_screen::machine_level_screen() : screen(machine_choice, machine_button) {}

} // namespace scoop
