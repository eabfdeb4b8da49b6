// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The machine choice: the freezing machine drops into view and wobbles; a tap on it opens the
// machine itself.
#pragma once

#include "screens/choice_screen.h"

namespace scoop {

class machine_level_screen : public screen<machine_level_screen, choice_screen> {
public:
    machine_level_screen();

private:
    engine::node* machine_button = nullptr;
};

} // namespace scoop
