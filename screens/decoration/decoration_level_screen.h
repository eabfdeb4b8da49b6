// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The decoration choice: the ice cream drops into view and wobbles; a tap on it opens the
// decoration.
#pragma once

#include "screens/choice_screen.h"

namespace scoop {

class decoration_level_screen : public screen<decoration_level_screen, choice_screen> {
public:
    decoration_level_screen();

private:
    engine::node* decoration_button = nullptr;
};

} // namespace scoop
