// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/random.h"

#include <random>

namespace engine {
namespace {
// The fixed seed makes unseeded runs draw the same sequence.
std::mt19937& generator() {
    static std::mt19937 g(20261223u);
    return g;
}
std::function<std::uint32_t()>& override_source() {
    static std::function<std::uint32_t()> f;
    return f;
}
} // namespace

std::uint32_t random_u32() {
    if (override_source()) return override_source()();
    return static_cast<std::uint32_t>(generator()());
}

float random_minus1_1() {
    // Dividing by the largest 32-bit value reaches both ends: 0 gives -1 and 4294967295 gives 1.
    // The sum is done in double because a float cannot hold every 32-bit integer.
    return static_cast<float>(static_cast<double>(random_u32()) / 4294967295.0 * 2.0 - 1.0);
}

void seed_random(std::uint32_t seed) {
    generator().seed(seed);
}

void set_random_source(std::function<std::uint32_t()> source) {
    override_source() = std::move(source);
}

} // namespace engine
