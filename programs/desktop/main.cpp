// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Scoop Kitchen on the desktop.
#include "programs/desktop/program.h"

int main(int argc, char** argv) {
    return scoop::desktop::run_program(argc, argv);
}
