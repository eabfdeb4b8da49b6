// The desktop program's command line.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace scoop::desktop {

struct program_options {
    std::string assets;   // the assets folder
    std::string store;    // the store file; empty in a scripted run means a fresh store in memory
    std::string language; // two lower-case letters
    float banner = 1.0f;  // what the desktop host answers for the banner scale
    bool noquit = false;  // the exit dialog never ends the game
    bool fullscreen = false;
    int window_width = 0; // 0: fitted to the display
    int window_height = 0;
    bool nosound = false;
    bool headless = false;
    std::string script;
    std::string trace;  // empty: stdout in a scripted run, none in a window
    int quit_after = 0; // frames shown before the program ends by itself; 0: never
    int demo = 0;       // the game plays itself from this flavour on (1 to 5); 0: a player plays
    float scan = 0;     // the focus ring moves by itself every this many seconds; 0: by keys only
};

using getenv_fn = std::function<const char*(const char*)>;

// Parses the command line. Returns the exit code when the program must stop at once: 0 after
// --help or --version (written to out), 2 after a bad argument (a message on err).
std::optional<int> parse_options(int argc, const char* const* argv, program_options& options,
                                 std::ostream& out, std::ostream& err, const getenv_fn& getenv);

// The language of the locale: LC_ALL, LC_MESSAGES, LANG, the first one set; its first two letters
// in lower case, "en" when there are none.
std::string language_from_locale(const getenv_fn& getenv);

// The assets next to the source tree the program was built from, else the installed ones.
std::string default_assets_folder();

// "WxH" as a window size, both between 1 and 16384.
std::optional<std::pair<int, int>> parse_window_size(const std::string& text);

} // namespace scoop::desktop
