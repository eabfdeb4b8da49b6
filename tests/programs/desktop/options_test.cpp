// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The command line: what each option sets, the defaults, and the refusals (exit code 2).
#include "programs/desktop/options.h"
#include "screens/front/HelloWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

using namespace scoop::desktop;

// Stands in for the process environment, so results do not depend on the machine's locale. A name
// that is absent gives null, while one set to nothing gives an empty string, and the locale tests
// use both.
struct fake_env {
    std::map<std::string, std::string> vars;
    // The function returned holds a pointer to this object and hands out pointers into its map, so
    // the object must outlive every use of it.
    getenv_fn fn() const {
        return [this](const char* n) -> const char* {
            auto it = vars.find(n);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

struct outcome {
    // Empty when the program should go on to run; otherwise the exit code to stop with, 0 after
    // help or version and 2 after a refusal.
    std::optional<int> code;
    program_options o;
    std::string out, err;
};

// Puts the program's name in front, as argv[0], and collects both streams. The pointers in argv
// point into the strings of args, so args must not change once they are gathered. Without an env
// argument no variable is set at all.
outcome parse(std::vector<std::string> args, const fake_env& env = {}) {
    args.insert(args.begin(), "scoop-kitchen");
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    outcome r;
    std::ostringstream out, err;
    r.code = parse_options(static_cast<int>(argv.size()), argv.data(), r.o, out, err, env.fn());
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(options, each_option_lands_where_the_program_reads_it) {
    const std::string script =
        std::string(SCOOP_ASSETS_DIR) + "/manifest.txt"; // any file that exists
    // The language goes in as "FR" and is expected as "fr". The script option accepts the manifest
    // because parsing only needs the file to exist, and it also gives --headless something to run,
    // without which that option is refused.
    const auto r = parse({"--assets", SCOOP_ASSETS_DIR, "--store",      "/tmp/s.json", "--lang",
                          "FR",       "--banner",       "0.9",          "--noquit",    "--window",
                          "600x800",  "--nosound",      "--headless",   "--script",    script,
                          "--trace",  "/tmp/t.jsonl",   "--quit-after", "3",           "--scan",
                          "2.5"});
    // This tests whether there is a code at all, so even a stop with success, code 0, fails here.
    ASSERT_FALSE(r.code) << r.err;
    EXPECT_EQ(r.o.assets, SCOOP_ASSETS_DIR);
    EXPECT_EQ(r.o.store, "/tmp/s.json");
    EXPECT_EQ(r.o.language, "fr");
    EXPECT_FLOAT_EQ(r.o.banner, 0.9f);
    EXPECT_TRUE(r.o.noquit);
    EXPECT_EQ(r.o.window_width, 600);
    EXPECT_EQ(r.o.window_height, 800);
    EXPECT_TRUE(r.o.nosound);
    EXPECT_TRUE(r.o.headless);
    EXPECT_EQ(r.o.script, script);
    EXPECT_EQ(r.o.trace, "/tmp/t.jsonl");
    EXPECT_EQ(r.o.quit_after, 3);
    EXPECT_FLOAT_EQ(r.o.scan, 2.5f);
}

TEST(options, defaults) {
    // With no --lang given, the language comes from LANG, cut from "de_DE.UTF-8" to "de".
    const auto r = parse({}, fake_env{{{"LANG", "de_DE.UTF-8"}, {"XDG_DATA_HOME", "/tmp/xdg"}}});
    ASSERT_FALSE(r.code) << r.err;
    EXPECT_EQ(r.o.assets, SCOOP_ASSETS_DIR);
    EXPECT_EQ(r.o.language, "de");
    EXPECT_FLOAT_EQ(r.o.banner, 1.0f);
    EXPECT_FALSE(r.o.noquit || r.o.fullscreen || r.o.nosound || r.o.headless);
    // Zero means that no window size was asked for; "0x800" on the command line is refused, so the
    // two cannot be confused.
    EXPECT_EQ(r.o.window_width, 0);
    EXPECT_EQ(r.o.scan, 0) << "the ring waits for a key";
    EXPECT_FALSE(r.o.store.empty());
}

TEST(options, the_demo_takes_a_flavour_by_number_or_name_or_none) {
    struct row {
        std::vector<std::string> args;
        int demo;
    };
    // A bare --demo means flavour 1, and 0 is kept for no demo at all, which is why "--demo 0" is
    // refused elsewhere. The row with --headless also shows that a demo is enough for a headless
    // run, with no script.
    const row rows[] = {
        {{"--demo"}, 1},
        {{"--demo", "3"}, 3},
        {{"--demo", "strawberry"}, 5},
        {{"--headless", "--demo", "cookie"}, 4},
        {{}, 0},
    };
    for (const auto& r : rows) {
        const auto p = parse(r.args, fake_env{});
        ASSERT_FALSE(p.code) << p.err;
        EXPECT_EQ(p.o.demo, r.demo);
    }
}

TEST(options, help_and_version_stop_with_success) {
    const auto help = parse({"--help"});
    // Compared with an optional, 0 matches only a code that is present, so parsing that simply
    // went on would fail here.
    EXPECT_EQ(help.code, 0);
    for (const char* o : {"--assets", "--store", "--lang", "--banner", "--noquit", "--fullscreen",
                          "--window", "--nosound", "--headless", "--script", "--trace", "--scan"})
        EXPECT_NE(help.out.find(o), std::string::npos) << o;
    const auto version = parse({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.out.find("scoop-kitchen "), std::string::npos);
}

TEST(options, the_help_names_each_value_alone_without_the_parsers_notes) {
    // The manual page is made from the help: what excludes or needs what is said in words.
    const std::string help = parse({"--help"}).out;
    for (const char* note : {"Excludes", "Needs", "FLOAT", "in [", ":FILE", "NONNEGATIVE"})
        EXPECT_EQ(help.find(note), std::string::npos) << note << " in\n" << help;
    for (const char* shown :
         {"--window WxH", "--scan SECONDS", "--script FILE", "--demo [FLAVOUR]"})
        EXPECT_NE(help.find(shown), std::string::npos) << shown << " in\n" << help;
}

TEST(options, bad_arguments_stop_with_code_2_and_a_message) {
    // Several rows sit just past a limit: flavours run from 1 to 5, so 0 and 6 are refused, and
    // 0.1 and 600 are numbers but outside the range for --scan. Unlike --demo, --scan cannot stand
    // without a value. "english" and "e1" are malformed codes, whereas a well-formed unknown code
    // such as "ZZ" is accepted with a message.
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},
        {"--window", "600"},
        {"--window", "0x800"},
        {"--window", "600x800x2"},
        {"--window", "600x800", "--fullscreen"},
        {"--banner", "big"},
        {"--banner", "-1"},
        {"--lang", "english"},
        {"--lang", "e1"},
        {"--assets", "/no/such/folder"},
        {"--headless"},
        {"--script", "/no/such/script.txt", "--headless"},
        {"--quit-after", "-2"},
        {"--demo", "6"},
        {"--demo", "0"},
        {"--demo", "mint"},
        {"--scan"},
        {"--scan", "0"},
        {"--scan", "0.1"},
        {"--scan", "soon"},
        {"--scan", "600"},
        {"extra-word"},
    };
    for (const auto& args : cases) {
        const auto r = parse(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.code, 2) << joined;
        EXPECT_FALSE(r.err.empty()) << joined;
    }
}

TEST(options, the_help_puts_the_players_options_before_the_testers_own_group) {
    // The order is checked by position in the text, and find gives the first mention. A player's
    // option whose description names a tester's option would therefore fail the second loop.
    const std::string help = parse({"--help"}).out;
    const auto playing = help.find("Playing:");
    const auto testing = help.find("Testing and scripted runs:");
    ASSERT_NE(playing, std::string::npos);
    ASSERT_NE(testing, std::string::npos);
    EXPECT_LT(playing, testing);
    // An option absent from the help gives npos, the largest position, and so fails this
    // comparison too.
    for (const char* o :
         {"--fullscreen", "--window", "--nosound", "--lang", "--noquit", "--scan", "--demo"})
        EXPECT_LT(help.find(o), testing) << o;
    for (const char* o : {"--verbose", "--banner", "--headless", "--script", "--trace",
                          "--quit-after", "--store", "--assets"})
        EXPECT_GT(help.find(o), testing) << o;
}

TEST(options, lang_help_lists_the_languages_and_an_unknown_one_says_so_and_shows_english) {
    const auto list = parse({"--lang", "help"});
    EXPECT_EQ(list.code, 0);
    // Listed as a code is what --lang picks a title by; the chooser's other two are named apart.
    for (const auto& l : game_languages()) {
        // The two spaces on each side tie the match to the code's own column, so that a short code
        // such as "it" is not found inside a word.
        const bool listed = list.out.find(std::string("  ") + l.code + "  ") != std::string::npos;
        EXPECT_EQ(listed, l.from_device) << l.code;
        EXPECT_NE(list.out.find(l.name), std::string::npos) << l.code;
    }

    // "ZZ" is no language of the game, while "hi" and "it" are in the chooser but not picked by
    // --lang. All three give English and a message, yet no exit code, so the program still starts.
    for (const char* code : {"ZZ", "hi", "it"}) {
        const auto unknown = parse({"--lang", code});
        ASSERT_FALSE(unknown.code) << unknown.err;
        EXPECT_EQ(unknown.o.language, "en") << code;
        EXPECT_NE(unknown.err.find("the title is in English"), std::string::npos) << unknown.err;
    }
    // Case is ignored for a known language as well, and nothing is written to the error stream.
    const auto known = parse({"--lang", "Ja"});
    EXPECT_EQ(known.o.language, "ja");
    EXPECT_TRUE(known.err.empty()) << known.err;
}

TEST(options, the_listed_device_languages_are_those_that_pick_a_title) {
    ASSERT_EQ(game_languages().size(), 11u) << "the chooser's eleven";
    for (const auto& l : game_languages()) {
        // Title 3 is the English one and also the answer for a code that picks no title. A
        // language marked from_device must therefore give another number, English excepted, which
        // keeps the list and the title lookup in step.
        const int title = scoop::HelloWorld::title_for_device_language(l.code);
        if (l.from_device && std::string(l.code) != "en")
            EXPECT_NE(title, 3) << l.code;
        else
            EXPECT_EQ(title, 3) << l.code;
    }
}

TEST(options, the_assets_are_found_from_where_the_program_lies) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("scoop-assets-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left if it ended before its own
    // clean-up.
    fs::remove_all(root);
    // An installed tree, wherever it was copied: bin/ beside share/scoop-kitchen/assets.
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/scoop-kitchen/assets");
    // No program file is created in usr/bin: the folder is worked out from the path alone, through
    // the share folder beside bin.
    EXPECT_EQ(default_assets_folder(root / "usr/bin/scoop-kitchen"),
              (root / "usr/share/scoop-kitchen/assets").string());
    // A build: the file beside the program names the tree's assets.
    fs::create_directories(root / "build");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read. The newline written after the path must not appear in the result.
    std::ofstream(root / "build" / assets_path_file) << SCOOP_ASSETS_DIR << "\n";
    EXPECT_EQ(default_assets_folder(root / "build/scoop-kitchen"), SCOOP_ASSETS_DIR);
    // Neither: the data folder of the prefix it was built for, which names no build tree.
    fs::create_directories(root / "elsewhere");
    const std::string fallback = default_assets_folder(root / "elsewhere/scoop-kitchen");
    EXPECT_EQ(fallback.find(SCOOP_ASSETS_DIR), std::string::npos);
    EXPECT_NE(fallback.find("share/scoop-kitchen/assets"), std::string::npos);
    fs::remove_all(root);
}

TEST(options, the_language_comes_from_language_then_the_first_locale_variable_set) {
    // An empty variable counts as unset, so an empty LC_ALL lets LANG decide. The two sources
    // treat a language the game lacks differently: "pt_BR" in LANG still gives "pt", whereas in
    // LANGUAGE it is passed over, so "pt_BR:hi:ko:fr" gives "ko". If LANGUAGE yields nothing, as
    // with "pt:xx", the locale variables decide.
    const struct {
        std::map<std::string, std::string> vars;
        const char* want;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "ES"}, {"LANG", "fr_FR"}}, "es"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "fr_FR"}}, "ja"},
        {{{"LC_ALL", ""}, {"LANG", "pt_BR"}}, "pt"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "z"}}, "en"},
        // LANGUAGE comes first: its first language that the game has.
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "pt_BR:hi:ko:fr"}, {"LANG", "de_DE"}}, "ko"},
        {{{"LANGUAGE", "pt:xx"}, {"LANG", "de_DE"}}, "de"},
        // The chooser's titles that --lang does not pick are passed over here as well.
        {{{"LANGUAGE", "it:hi"}, {"LANG", "de_DE"}}, "de"},
        {{{"LANGUAGE", ""}, {"LANG", "ru_RU"}}, "ru"},
    };
    // The temporary fake_env lives until the end of the whole check, so the function taken from it
    // is still valid while the language is worked out.
    for (const auto& c : cases)
        EXPECT_EQ(language_from_locale(fake_env{c.vars}.fn()), c.want);
}

} // namespace
