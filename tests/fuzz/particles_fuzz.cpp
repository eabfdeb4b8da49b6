// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the particle description parser: any bytes give a description or nothing, never a
// crash, and a parsed description has sane numbers.
#include "engine/particles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto config = engine::particle_config::parse(text);
    if (!config) return 0;
    if (config->max_particles < 0 || config->max_particles > 100000) std::abort();
    if (!(config->emission_rate >= 0) || !std::isfinite(config->emission_rate)) std::abort();
    return 0;
}
