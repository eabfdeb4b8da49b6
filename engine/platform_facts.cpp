// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/platform_facts.h"

namespace engine {

namespace {
std::string& language() {
    static std::string code = "en";
    return code;
}
} // namespace

std::string device_language() {
    return language();
}
void set_device_language(std::string code) {
    language() = std::move(code);
}

} // namespace engine
