// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Facts of the device the game runs on, as the platform reports them.
#pragma once

#include <string>

namespace engine {

// The device's language as a two-letter code ("en", "fr", ...); "en" until the platform says.
std::string device_language();
void set_device_language(std::string code);

} // namespace engine
