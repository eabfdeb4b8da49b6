// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the list of the pictures' sizes (assets/picture_sizes.txt): any text gives sizes within
// the bounds, under names that are not empty, never a crash.
#include "engine/headless/headless.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [name, s] : engine::folder_assets::read_size_list(text)) {
        if (name.empty() || s.width < 1 || s.height < 1 || s.width > 16384 || s.height > 16384)
            std::abort();
    }
    return 0;
}
