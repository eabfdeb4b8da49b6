// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the settings file reader: any bytes give settings or nothing, never a crash, and what
// is read is written back and read again unchanged.
#include "engine/store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto values = engine::key_value_store::parse(text);
    if (!values) return 0;
    auto again = engine::key_value_store::parse(engine::key_value_store::serialise(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
