// The command line: what each option sets, the defaults, and the refusals (exit code 2).
#include "programs/desktop/options.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace {

using namespace scoop::desktop;

struct fake_env {
    std::map<std::string, std::string> vars;
    getenv_fn fn() const {
        return [this](const char* n) -> const char* {
            auto it = vars.find(n);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

struct outcome {
    std::optional<int> code;
    program_options o;
    std::string out, err;
};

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
    const auto r = parse({"--assets", SCOOP_ASSETS_DIR, "--store",      "/tmp/s.json", "--lang",
                          "FR",       "--banner",       "0.9",          "--noquit",    "--window",
                          "600x800",  "--nosound",      "--headless",   "--script",    script,
                          "--trace",  "/tmp/t.jsonl",   "--quit-after", "3",           "--scan",
                          "2.5"});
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
    const auto r = parse({}, fake_env{{{"LANG", "de_DE.UTF-8"}, {"XDG_DATA_HOME", "/tmp/xdg"}}});
    ASSERT_FALSE(r.code) << r.err;
    EXPECT_EQ(r.o.assets, SCOOP_ASSETS_DIR);
    EXPECT_EQ(r.o.language, "de");
    EXPECT_FLOAT_EQ(r.o.banner, 1.0f);
    EXPECT_FALSE(r.o.noquit || r.o.fullscreen || r.o.nosound || r.o.headless);
    EXPECT_EQ(r.o.window_width, 0);
    EXPECT_EQ(r.o.scan, 0) << "the ring waits for a key";
    EXPECT_FALSE(r.o.store.empty());
}

TEST(options, the_demo_takes_a_flavour_by_number_or_name_or_none) {
    struct row {
        std::vector<std::string> args;
        int demo;
    };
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
    EXPECT_EQ(help.code, 0);
    for (const char* o : {"--assets", "--store", "--lang", "--banner", "--noquit", "--fullscreen",
                          "--window", "--nosound", "--headless", "--script", "--trace", "--scan"})
        EXPECT_NE(help.out.find(o), std::string::npos) << o;
    const auto version = parse({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.out.find("scoop-kitchen "), std::string::npos);
}

TEST(options, bad_arguments_stop_with_code_2_and_a_message) {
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

TEST(options, the_language_comes_from_the_first_locale_variable_set) {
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(language_from_locale(fake_env{c.vars}.fn()), c.want);
}

} // namespace
