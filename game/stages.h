// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The road through the game, in one place: each function replaces the running scene with a new
// screen of that stage (at the start of the next frame). Screens lead on through these, so a
// screen never needs the class of the next one.
#pragma once

namespace scoop {

void open_main_menu();
void open_flavour_choice();
void open_market();
void open_mixing();
void open_machine_choice();
void open_machine();
void open_decoration_choice();
void open_decoration();

} // namespace scoop
