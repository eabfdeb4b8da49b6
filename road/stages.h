// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The screens that build each stage of the road, handed to the game core's stage table.
#pragma once

namespace scoop {

// Fills the game core's stage table with the screens' factories. The launch calls it; so does
// whatever builds a screen without the launch (tests, benchmarks). Calling it again changes
// nothing.
void fill_stages();

} // namespace scoop
