// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A script file, read for the language of road/script.h: whole, or not at all when a line or the
// whole is longer than the language reads.
#pragma once

#include "road/script.h"

#include <string>
#include <variant>

namespace scoop::desktop {

// The text of a script file, or what is wrong with it (line 0: the file as a whole).
std::variant<std::string, script_error> read_script(const std::string& path);

} // namespace scoop::desktop
