// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's one source of randomness (celebrations, particles). Tests and scripted runs replace
// or seed it so that a run repeats exactly.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

std::uint32_t random_u32();
// A float uniform in [-1, 1], from random_u32.
float random_minus1_1();
void seed_random(std::uint32_t seed);
// Replaces the source; an empty function restores the seeded generator.
void set_random_source(std::function<std::uint32_t()> source);

} // namespace engine
