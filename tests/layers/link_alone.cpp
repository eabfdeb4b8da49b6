// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Links every object of one layer's library with only the libraries below it: the program does
// nothing, the link is the check. A symbol that only a layer above defines fails it.
int main() {
    return 0;
}
