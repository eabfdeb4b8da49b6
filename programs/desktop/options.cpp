// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/options.h"

#include "engine/posix/file_store.h"
#include "game/flavours.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#ifndef SCOOP_ASSETS_FROM_BIN
// Taken relative to the program's own folder, so an install can be moved as a whole:
// default_assets_folder turns /opt/scoop/bin with this default into
// /opt/scoop/share/scoop-kitchen/assets.
#define SCOOP_ASSETS_FROM_BIN "../share/scoop-kitchen/assets"
#endif
#ifndef SCOOP_INSTALLED_ASSETS
// An absolute path for the last resort, when neither the file beside the program nor the relative
// folder leads anywhere.
#define SCOOP_INSTALLED_ASSETS "/usr/local/share/scoop-kitchen/assets"
#endif
#ifndef SCOOP_VERSION
#define SCOOP_VERSION "0"
#endif

namespace scoop::desktop {

namespace fs = std::filesystem;

namespace {

// The codes must stay two lower-case letters, because is_device_language compares them as they
// stand with input already brought to lower case. An entry with false is known to the chooser but
// not picked by --lang or the locale.
constexpr game_language languages[] = {
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", true},
    {"zh", "\u4e2d\u6587", true},
    {"en", "English", true},
    {"fr", "Fran\u00e7ais", true},
    {"de", "Deutsch", true},
    {"hi", "\u0939\u093f\u0928\u094d\u0926\u0940", false},
    {"it", "Italiano", false},
    {"ja", "\u65e5\u672c\u8a9e", true},
    {"ko", "\ud55c\uad6d\uc5b4", true},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", true},
    {"es", "Espa\u00f1ol", true},
};

// A code in the table is not enough: "hi" and "it" give false here, just like a code the table
// lacks.
bool is_device_language(const std::string& code) {
    for (const game_language& l : languages)
        if (l.from_device && code == l.code) return true;
    return false;
}

// The first two letters of a locale name in lower case; nothing for "C", "POSIX" and the like.
std::optional<std::string> two_letters(std::string_view v) {
    // The size test comes first so that both characters exist. The casts matter because isalpha is
    // undefined for a negative char, which a byte outside ASCII can be. "C" fails on its length
    // and "C.UTF-8" on its second character.
    if (v.size() < 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
        !std::isalpha(static_cast<unsigned char>(v[1])))
        return std::nullopt;
    // Without this line "POSIX" would pass the letter test and come out as the language "po".
    if (v == "POSIX" || v.rfind("POSIX.", 0) == 0) return std::nullopt;
    // What follows the two letters is dropped: "de_AT.UTF-8" gives "de".
    return std::string{static_cast<char>(std::tolower(static_cast<unsigned char>(v[0]))),
                       static_cast<char>(std::tolower(static_cast<unsigned char>(v[1])))};
}

void list_languages(std::ostream& out) {
    // Only the languages that --lang and the locale pick: the chooser's other titles are the
    // player's own choice in the main menu, and a code listed here that then showed English
    // would look broken.
    out << "The languages of the game, for --lang CODE (without it the locale tells: LANGUAGE, "
           "LC_ALL, LC_MESSAGES, LANG):\n";
    // Filled during the loop and printed after it, so one pass over the table makes both the list
    // and the closing sentence.
    std::string others;
    for (const game_language& l : languages) {
        if (l.from_device)
            out << "  " << l.code << "  " << l.name << '\n';
        else
            others += std::string(others.empty() ? "" : ", ") + l.name;
    }
    out << "Any other language shows the English title. The main menu's language button also "
           "offers "
        << others << ".\n";
}

// The help (and the manual page made from it) names each option's value alone: what excludes or
// needs what, and the ranges, are said in the options' own words, not as the parser's notes.
class help_format : public CLI::Formatter {
public:
    // A flag takes no value, so its type size is 0 and nothing follows its name. For other options
    // CLI11 joins the descriptions of the checks to the type name with colons; cutting at the
    // first one leaves "SECONDS" for --scan without its range. With no colon, find gives npos and
    // the name stays whole.
    std::string make_option_opts(const CLI::Option* opt) const override {
        if (opt->get_type_size() == 0) return {};
        const std::string name = opt->get_type_name();
        return name.empty() ? std::string() : " " + name.substr(0, name.find(':'));
    }
};

// The flavours as --demo takes them: the first's number "or" its word, then each number and word.
std::string numbers_and_words() {
    // While the text is still empty the entry is the first and gets "or"; later ones start with a
    // comma. With words A and B for 1 and 2 the result is "1 or A, 2 B".
    std::string out;
    for (const flavour& f : flavours())
        out += (out.empty() ? std::to_string(f.number) + " or "
                            : ", " + std::to_string(f.number) + " ") +
               f.word;
    return out;
}

} // namespace

// The span looks into the constant table, which lives as long as the program, so a caller may keep
// it.
std::span<const game_language> game_languages() {
    return languages;
}

// A variable that is missing and one that is set but empty count the same here: both are passed
// over.
std::string language_from_locale(const getenv_fn& getenv) {
    // LANGUAGE lists the languages a person reads, best first: the first the game has wins.
    if (const char* list = getenv("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        // For "hi:pt_BR:fr_CA" the loop skips hi, which the device does not pick, then pt, which
        // the table lacks, and returns "fr". An empty entry between two colons yields no code and
        // is skipped too.
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const auto code = two_letters(rest.substr(0, colon));
            if (code && is_device_language(*code)) return *code;
            // The last entry has no colon after it; rest is then emptied, which ends the loop.
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // Unlike LANGUAGE, this search does not go on to a better match: LC_ALL=C with LANG=de_DE
    // gives "en". The letters are returned without a look at the table.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (!v || !*v) continue;
        // The first variable that is set decides, as for the rest of the locale.
        return two_letters(v).value_or("en");
    }
    return "en";
}

// Three places are tried in order, and the error code keeps is_directory from throwing, so a place
// that cannot be examined counts as absent.
std::string default_assets_folder(const fs::path& program) {
    std::error_code ec;
    const fs::path beside = program.parent_path();
    // A build: the file beside the program names the source tree's assets.
    if (std::ifstream named{beside / assets_path_file}) {
        std::string folder;
        std::getline(named, folder);
        // A file that names a folder no longer there does not end the search; the installed places
        // are tried next.
        if (!folder.empty() && fs::is_directory(folder, ec)) return folder;
    }
    // Installed: the data folder as it lies from the bin folder, wherever the tree was put.
    const fs::path installed = (beside / SCOOP_ASSETS_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
    // Returned without a look at the disk. parse_options tests whichever folder it ends up with
    // and reports a missing one.
    return SCOOP_INSTALLED_ASSETS;
}

// Serves twice: as the check of --window while the parser runs, and afterwards to get the two
// numbers.
std::optional<std::pair<int, int>> parse_window_size(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, e, h);
    // Each number must fill its side of the x completely. "600x800" stops at the x and at the end
    // and passes; "600x800px" stops early, "x800" has no first number, and a value too big for int
    // sets an error code.
    if (r1.ec != std::errc() || r1.ptr != b + x || r2.ec != std::errc() || r2.ptr != e)
        return std::nullopt;
    // from_chars reads a minus sign, so "-5x300" gets this far and is refused by the lower bound.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(w, h);
}

// Works in two stages: the parser fills the options and checks each by itself, then the code below
// it settles what depends on several options, the environment or the disk. The options may be
// partly filled when an exit code is returned.
std::optional<int> parse_options(int argc, const char* const* argv, program_options& o,
                                 std::ostream& out, std::ostream& err, const getenv_fn& getenv) {
    CLI::App app{"Scoop Kitchen: make ice cream step by step, for children of 3 to 8.",
                 "scoop-kitchen"};
    app.formatter(std::make_shared<help_format>());
    app.set_version_flag("--version", std::string("scoop-kitchen ") + SCOOP_VERSION);
    // The player's (or the parent's) options come first; what testers and scripted runs use
    // stands in a group of its own below them.
    const std::string playing = "Playing";
    const std::string testing = "Testing and scripted runs";
    app.get_help_ptr()->group(playing);
    // The version flag must have been set before this, since the pointer is null without one. The
    // help flag comes with the app itself.
    app.get_version_ptr()->group(playing);
    // The parser writes into these through references, so they must outlive the call to parse.
    // They stay text until the checks after it.
    std::string window, lang;
    auto* full = app.add_flag("--fullscreen", o.fullscreen, "Full screen (not with --window)")
                     ->group(playing);
    app.add_option("--window", window,
                   "The window size in pixels (default: fitted to the display; not with "
                   "--fullscreen)")
        ->type_name("WxH")
        ->excludes(full)
        ->check([](const std::string& v) {
            // For CLI11 an empty string means the value is good, and any other text is the error
            // shown.
            return parse_window_size(v) ? std::string()
                                        : "a window size is WIDTHxHEIGHT, e.g. 600x800";
        })
        ->group(playing);
    app.add_flag("--nosound", o.nosound, "No sound device; the game plays silently")
        ->group(playing);
    app.add_option("--lang", lang,
                   "The device language, two letters (default: from the locale); --lang help "
                   "lists the game's languages")
        ->type_name("XX")
        ->group(playing);
    app.add_flag("--noquit", o.noquit, "The exit dialog never ends the game (for small children)")
        ->group(playing);
    app.add_option("--scan", o.scan,
                   "Play with one switch: the ring over what may be taken moves by itself every "
                   "SECONDS (0.5 to 60), and Space takes the ringed thing (without it, Tab or the "
                   "arrows move the ring once a key is pressed)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.5f, 60.0f))
        ->group(playing);
    std::string demo_flavour;
    // The value may be left out, so the text alone cannot tell "--demo" from no option at all; the
    // pointer is kept to ask for the count after parsing.
    auto* demo =
        app.add_option(
               "--demo", demo_flavour,
               "The game plays itself: in a window flavour after flavour, from this one on; "
               "headless once (" +
                   numbers_and_words() + "; default 1)")
            ->type_name("[FLAVOUR]")
            ->expected(0, 1)
            ->group(playing);

    app.add_flag("--verbose", o.verbose,
                 "Write the game's log to the terminal too (it always goes into a trace)")
        ->group(testing);
    app.add_option("--assets", o.assets,
                   "The folder of the game's pictures, sounds and particles (default: the build's, "
                   "else the installed one)")
        ->type_name("DIR")
        ->group(testing);
    app.add_option("--store", o.store,
                   "The file of the stored settings (default: scoop-kitchen/settings.json in "
                   "$XDG_DATA_HOME, else in ~/.local/share)")
        ->type_name("FILE")
        ->group(testing);
    app.add_option("--album", o.album,
                   "The folder of the album's pictures (default: scoop-kitchen/album in "
                   "$XDG_DATA_HOME, else in ~/.local/share; in a headless run, memory)")
        ->type_name("DIR")
        ->group(testing);
    app.add_option("--banner", o.banner,
                   "What the host answers when the game asks how much of the screen's height it "
                   "may use, 0 to 10 (default 1.0: all of it)")
        ->type_name("SCALE")
        ->check(CLI::Range(0.0f, 10.0f))
        ->group(testing);
    auto* headless = app.add_flag("--headless", o.headless,
                                  "No window and no sound: run a script (--script) or the demo")
                         ->group(testing);
    auto* script =
        app.add_option("--script", o.script,
                       "The script of a headless run, with --headless (see scripting.md among the "
                       "game's documents)")
            ->type_name("FILE")
            ->check(CLI::ExistingFile)
            ->group(testing);
    app.add_option("--trace", o.trace, "Where the trace goes (default: stdout in a headless run)")
        ->type_name("FILE")
        ->group(testing);
    auto* record =
        app.add_option("--record", o.record,
                       "Record what reaches the game in the window as a script that "
                       "replays it headless (see scripting.md among the game's documents)")
            ->type_name("FILE")
            ->group(testing);
    app.add_option("--quit-after", o.quit_after,
                   "End after this many frames shown (tests, benchmarks)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber)
        ->group(testing);
    // These rules stand here because both options of a pair must exist before one can refer to the
    // other.
    script->needs(headless);
    record->excludes(headless);

    // Help and version arrive as exceptions derived from ParseError. They must be caught before
    // it, or asking for help would end as a bad argument with code 2.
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
        // 0 marks a flavour not found yet. A bare --demo becomes 1, and a word or number must
        // match exactly: "2" is taken, "02" is not. If it is still 0 after the loop, the text
        // named no flavour.
        o.demo = 0;
        if (demo_flavour.empty()) o.demo = 1;
        for (const flavour& f : flavours())
            if (demo_flavour == f.word || demo_flavour == std::to_string(f.number))
                o.demo = f.number;
        if (o.demo == 0) {
            std::string words;
            for (const flavour& f : flavours())
                words += (words.empty() ? "" : ", ") + std::string(f.word);
            err << "scoop-kitchen: --demo: a flavour is 1 to 5 or " << words << "\n";
            return 2;
        }
    }
    // Stands after the demo block because o.demo holds its number only from there on.
    if (o.headless && o.script.empty() && o.demo == 0) {
        err << "scoop-kitchen: --headless runs a --script or a --demo\nRun with --help for the "
               "options.\n";
        return 2;
    }
    if (!window.empty()) {
        // The option's check has already run this same function on the text, so the result holds a
        // value and can be read without a test. Without --window both sizes keep 0.
        const auto size = parse_window_size(window);
        o.window_width = size->first;
        o.window_height = size->second;
    }
    // NaN compares false with both bounds, so the range check lets it through and it has to be
    // caught here.
    if (!std::isfinite(o.banner)) {
        err << "scoop-kitchen: --banner: not a number\n";
        return 2;
    }
    // Must come before the two-letter test, which would refuse "help", and before the search for
    // the assets, so that the list can be printed without them.
    if (lang == "help") {
        list_languages(out);
        return 0;
    }
    if (lang.empty()) {
        o.language = language_from_locale(getenv);
    } else {
        if (lang.size() != 2 || !std::isalpha(static_cast<unsigned char>(lang[0])) ||
            !std::isalpha(static_cast<unsigned char>(lang[1]))) {
            err << "scoop-kitchen: --lang: a language is two letters, e.g. en or fr (--lang help "
                   "lists them)\n";
            return 2;
        }
        // The table's codes are in lower case, so "FR" has to become "fr" before it is looked up.
        for (char& c : lang)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        o.language = lang;
        // A device language the game has no title for shows the English one, as on a phone.
        if (!is_device_language(lang)) {
            err << "scoop-kitchen: --lang " << lang
                << ": not a language --lang picks; the title is in English (--lang help lists "
                   "them; the main menu's language button has the rest)\n";
            // A note and not an error: the run goes on in English and no exit code is returned.
            o.language = "en";
        }
    }
    if (o.assets.empty()) {
        std::error_code ec;
        // This link leads to the running program's real file, also when it was started through
        // PATH or a symbolic link. With the error code a failed read gives an empty path instead
        // of an exception.
        o.assets = default_assets_folder(fs::read_symlink("/proc/self/exe", ec));
    }
    std::error_code ec;
    // Covers a folder given with --assets and one found by the search alike.
    if (!fs::is_directory(o.assets, ec)) {
        err << "scoop-kitchen: --assets: no such folder: " << o.assets << '\n';
        return 2;
    }
    // A headless run leaves an unnamed store and album empty, which keeps them in memory and the
    // player's own files untouched. Paths named on the command line are kept in either kind of
    // run.
    if (o.store.empty() && !o.headless) o.store = engine::file_store::default_path();
    if (o.album.empty() && !o.headless) o.album = engine::file_store::data_folder() + "/album";
    return std::nullopt;
}

} // namespace scoop::desktop
