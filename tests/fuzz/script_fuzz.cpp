// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the script language of scripted runs: any text gives commands or an error with a line
// number inside the text, never a crash; waits and drags never ask for absurd frame counts.
#include "road/script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = scoop::parse_script(text);
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (const auto* e = std::get_if<scoop::script_error>(&result)) {
        if (e->line < 1 || e->line > lines) std::abort();
        return 0;
    }
    for (const auto& c : std::get<std::vector<scoop::script_command>>(result)) {
        if (c.line < 1 || c.line > lines || c.count < 0) std::abort();
    }
    return 0;
}
