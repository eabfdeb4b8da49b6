// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The desktop program's command line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace scoop::desktop {

struct program_options {
    std::string assets;   // the assets folder
    std::string store;    // the store file; empty in a scripted run means a fresh store in memory
    std::string album;    // the album's folder; empty in a scripted run means kept in memory
    std::string language; // two lower-case letters
    float banner = 1.0f;  // what the desktop host answers for the banner scale
    bool noquit = false;  // the exit dialog never ends the game
    bool fullscreen = false;
    int window_width = 0; // 0: fitted to the display
    int window_height = 0;
    bool nosound = false;
    bool headless = false;
    std::string script;
    std::string trace;    // empty: stdout in a scripted run, none in a window
    std::string record;   // the window's session recorded as a script there; empty: none
    int quit_after = 0;   // frames shown before the program ends by itself; 0: never
    int demo = 0;         // the game plays itself from this flavour on (1 to 5); 0: a player plays
    float scan = 0;       // the focus ring moves by itself every this many seconds; 0: by keys only
    bool verbose = false; // the game's log also goes to the terminal
};

// The eleven languages of the game's language chooser, in the order of its buttons. A device
// language picks the main menu's title by itself for nine of them; the other two are reached
// through the chooser only.
struct game_language {
    const char* code; // ISO 639-1
    const char* name; // in the language itself
    bool from_device; // the device's language picks it
};
std::span<const game_language> game_languages();

using getenv_fn = std::function<const char*(const char*)>;

// Parses the command line. Returns the exit code when the program must stop at once: 0 after
// --help or --version (written to out), 2 after a bad argument (a message on err).
std::optional<int> parse_options(int argc, const char* const* argv, program_options& options,
                                 std::ostream& out, std::ostream& err, const getenv_fn& getenv);

// The language of the locale: the first entry of LANGUAGE (a list split by colons) that is one
// of the game's device languages; else LC_ALL, LC_MESSAGES, LANG, the first one set; its first
// two letters in lower case, "en" when there are none.
std::string language_from_locale(const getenv_fn& getenv);

// Where the assets are for the program at that path: a build names its source tree's assets in
// the file "scoop-kitchen-assets.path" beside the program; an installed program takes the data
// folder beside its bin folder; else the data folder of the prefix it was built for.
std::string default_assets_folder(const std::filesystem::path& program);

// The name of the file beside a built program that names its assets folder.
inline constexpr const char* assets_path_file = "scoop-kitchen-assets.path";

// "WxH" as a window size, both between 1 and 16384.
std::optional<std::pair<int, int>> parse_window_size(const std::string& text);

} // namespace scoop::desktop
