// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/script_file.h"

#include <fstream>

namespace scoop::desktop {

// Reads a script in blocks of 64 KiB and checks its line and total lengths as the bytes arrive, so
// an endless source is refused at a limit. The caller gets the whole text or an error, never a
// part.
std::variant<std::string, script_error> read_script(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return script_error{0, "cannot read the script " + path};
    std::string text;
    int line_no = 1;
    // Kept across blocks, so a line split between two reads is measured whole. The newline is not
    // counted: 4096 characters pass, the next one is refused.
    size_t line_length = 0;
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<size_t>(in.gcount());
        for (size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                ++line_no;
                line_length = 0;
            } else if (++line_length > max_script_line) {
                return script_error{line_no, "line longer than " + std::to_string(max_script_line) +
                                                 " characters"};
            }
        }
        if (text.size() + got > max_script_size)
            return script_error{0, "the script " + path + " is longer than " +
                                       std::to_string(max_script_size >> 20) + " MB"};
        text.append(buffer, got);
    }
    // Reaching the end of the file also sets the fail bit, so only bad() tells a read error from a
    // normal end.
    if (in.bad()) return script_error{0, "cannot read the script " + path};
    return text;
}

} // namespace scoop::desktop
