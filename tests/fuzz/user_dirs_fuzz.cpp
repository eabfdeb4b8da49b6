// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the reading of user-dirs.dirs for the pictures folder: any text names an absolute
// folder without a slash at its end (but "/"), or none, never a crash.
#include "host/desktop/desktop_host.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto folder = scoop::host::pictures_folder_in(text, "/home/child");
    if (!folder) return 0;
    if (folder->empty() || folder->front() != '/') std::abort();
    if (folder->size() > 1 && folder->back() == '/') std::abort();
    return 0;
}
