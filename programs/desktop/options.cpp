#include "programs/desktop/options.h"

#include "engine/posix/file_store.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

#ifndef SCOOP_ASSETS_DIR
#define SCOOP_ASSETS_DIR "assets"
#endif
#ifndef SCOOP_INSTALLED_ASSETS
#define SCOOP_INSTALLED_ASSETS "/usr/local/share/scoop-kitchen/assets"
#endif
#ifndef SCOOP_VERSION
#define SCOOP_VERSION "0"
#endif

namespace scoop::desktop {

namespace fs = std::filesystem;

std::string language_from_locale(const getenv_fn& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (!v || !*v) continue;
        // The first variable that is set decides, as for the rest of the locale.
        if (std::isalpha(static_cast<unsigned char>(v[0])) &&
            std::isalpha(static_cast<unsigned char>(v[1]))) {
            std::string code{static_cast<char>(std::tolower(static_cast<unsigned char>(v[0]))),
                             static_cast<char>(std::tolower(static_cast<unsigned char>(v[1])))};
            // "C" and "POSIX" name no language.
            if (std::string(v) != "POSIX" && std::string(v).rfind("POSIX.", 0) != 0) return code;
        }
        return "en";
    }
    return "en";
}

std::string default_assets_folder() {
    std::error_code ec;
    if (fs::is_directory(SCOOP_ASSETS_DIR, ec)) return SCOOP_ASSETS_DIR;
    // Installed: share/scoop-kitchen/assets beside the bin folder the program runs from.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside =
            exe.parent_path().parent_path() / "share" / "scoop-kitchen" / "assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return SCOOP_INSTALLED_ASSETS;
}

std::optional<std::pair<int, int>> parse_window_size(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, e, h);
    if (r1.ec != std::errc() || r1.ptr != b + x || r2.ec != std::errc() || r2.ptr != e)
        return std::nullopt;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(w, h);
}

std::optional<int> parse_options(int argc, const char* const* argv, program_options& o,
                                 std::ostream& out, std::ostream& err, const getenv_fn& getenv) {
    CLI::App app{"Scoop Kitchen: make ice cream step by step, for children of 3 to 8.",
                 "scoop-kitchen"};
    app.set_version_flag("--version", std::string("scoop-kitchen ") + SCOOP_VERSION);
    std::string window, lang;
    app.add_option("--assets", o.assets,
                   "The folder of the game's pictures, sounds and particles (default: the build's, "
                   "else the installed one)")
        ->type_name("DIR");
    app.add_option(
           "--store", o.store,
           "The file of the stored settings (default: " + engine::file_store::default_path() + ")")
        ->type_name("FILE");
    app.add_option("--lang", lang, "The device language, two letters (default: from the locale)")
        ->type_name("XX");
    app.add_option("--banner", o.banner, "The banner scale the host answers (default 1.0)")
        ->type_name("SCALE")
        ->check(CLI::Range(0.0f, 10.0f));
    app.add_flag("--noquit", o.noquit, "The exit dialog never ends the game (for small children)");
    auto* full = app.add_flag("--fullscreen", o.fullscreen, "Full screen");
    app.add_option("--window", window, "The window size in pixels (default: fitted to the display)")
        ->type_name("WxH")
        ->excludes(full)
        ->check([](const std::string& v) {
            return parse_window_size(v) ? std::string()
                                        : "a window size is WIDTHxHEIGHT, e.g. 600x800";
        });
    app.add_flag("--nosound", o.nosound, "No sound device; the game plays silently");
    auto* headless = app.add_flag("--headless", o.headless,
                                  "No window and no sound: run a script (--script) or the demo");
    auto* script =
        app.add_option("--script", o.script, "The script of a headless run (see docs/scripting.md)")
            ->type_name("FILE")
            ->check(CLI::ExistingFile);
    app.add_option("--trace", o.trace, "Where the trace goes (default: stdout in a headless run)")
        ->type_name("FILE");
    app.add_option("--quit-after", o.quit_after,
                   "End after this many frames shown (tests, benchmarks)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    std::string demo_flavour;
    auto* demo =
        app.add_option(
               "--demo", demo_flavour,
               "The game plays itself: in a window flavour after flavour, from this one on; "
               "headless once (1 or vanilla, 2 chocolate, 3 greentea, 4 cookie, 5 strawberry; "
               "default 1)")
            ->type_name("[FLAVOUR]")
            ->expected(0, 1);
    app.add_option("--scan", o.scan,
                   "Play with one switch: the ring over what may be taken moves by itself every "
                   "SECONDS, and Space takes the ringed thing (without it, Tab or the arrows move "
                   "the ring once a key is pressed)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.5f, 60.0f));
    script->needs(headless);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "scoop-kitchen: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }
    if (demo->count() > 0) {
        static const char* const names[] = {"vanilla", "chocolate", "greentea", "cookie",
                                            "strawberry"};
        o.demo = 0;
        if (demo_flavour.empty()) o.demo = 1;
        for (int i = 0; i < 5; ++i)
            if (demo_flavour == names[i] || demo_flavour == std::to_string(i + 1)) o.demo = i + 1;
        if (o.demo == 0) {
            err << "scoop-kitchen: --demo: a flavour is 1 to 5 or vanilla, chocolate, greentea, "
                   "cookie, strawberry\n";
            return 2;
        }
    }
    if (o.headless && o.script.empty() && o.demo == 0) {
        err << "scoop-kitchen: --headless runs a --script or a --demo\nRun with --help for the "
               "options.\n";
        return 2;
    }
    if (!window.empty()) {
        const auto size = parse_window_size(window);
        o.window_width = size->first;
        o.window_height = size->second;
    }
    if (!std::isfinite(o.banner)) {
        err << "scoop-kitchen: --banner: not a number\n";
        return 2;
    }
    if (lang.empty()) {
        o.language = language_from_locale(getenv);
    } else {
        if (lang.size() != 2 || !std::isalpha(static_cast<unsigned char>(lang[0])) ||
            !std::isalpha(static_cast<unsigned char>(lang[1]))) {
            err << "scoop-kitchen: --lang: a language is two letters, e.g. en or fr\n";
            return 2;
        }
        for (char& c : lang)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        o.language = lang;
    }
    if (o.assets.empty()) {
        o.assets = default_assets_folder();
    }
    std::error_code ec;
    if (!fs::is_directory(o.assets, ec)) {
        err << "scoop-kitchen: --assets: no such folder: " << o.assets << '\n';
        return 2;
    }
    if (o.store.empty() && !o.headless) o.store = engine::file_store::default_path();
    return std::nullopt;
}

} // namespace scoop::desktop
