// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The desktop program as a function: the window and its loop, or a scripted headless run.
#pragma once

namespace scoop::desktop {

// Runs the program with its command line and returns its exit code.
int run_program(int argc, const char* const* argv);

} // namespace scoop::desktop
