// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game under faults: killed in the middle of its first-run seeding, a settings file that
// cannot be written, every asset missing or cut short in turn, and a hundred playthroughs in one
// process without growing.
#include "engine/headless/headless.h"
#include "engine/posix/file_store.h"
#include "engine/random.h"
#include "engine/testing/test_kit.h"
#include "game_fixture.h"
#include "play/demo.h"
#include "road/application.h"
#include "road/running_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace scoop;
namespace fs = std::filesystem;

namespace {

// A scratch folder, in memory where the machine has one (flushes are then quick).
fs::path scratch(const std::string& what) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path p = base / ("scoop-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Remembers every asset the game asks for.
class watching_assets : public engine::asset_source {
public:
    explicit watching_assets(engine::asset_source& inner) : inner_(inner) {}
    std::optional<std::string> read(const std::string& name) override {
        asked.insert(name);
        return inner_.read(name);
    }
    std::optional<engine::size2> picture_size(const std::string& name) override {
        asked.insert(name);
        return inner_.picture_size(name);
    }
    std::optional<engine::size2> listed_size(const std::string& name) override {
        return inner_.listed_size(name);
    }
    std::set<std::string> asked;

private:
    engine::asset_source& inner_;
};

// The game as the programs make it, over the given assets and store file, played by the demo.
struct played {
    bool finished = false;
    std::vector<std::string> errors;
    std::string stuck_in;
};
played play_road(engine::asset_source& assets, engine::store_file& store, int flavour) {
    engine::recording_sound sound(&assets);
    scoop_test::recording_host host;
    running_game game({.files = assets,
                       .sound = sound,
                       .store = store,
                       .host = &host,
                       .demo = flavour,
                       .focus = false});
    engine::director& d = game.dir();
    engine::log_capture log;
    state::reset();
    engine::seed_random(1); // the same celebrations every time
    game.launch();
    for (long step = 0; step < engine::steps_in(240) && !game.demo()->finished(); ++step)
        run_step(d, game.players());
    played out;
    out.finished = game.demo()->finished();
    out.errors = log.errors();
    if (d.running_scene() && !d.running_scene()->children().empty())
        out.stuck_in = d.running_scene()->children().front()->name();
    state::reset();
    return out;
}

} // namespace

TEST(Faults, AFirstLaunchKilledAtAnyMomentOfItsSeedingEndsFullySeededNextTime) {
    const fs::path folder = scratch("seeding");
    const std::string path = (folder / "settings.json").string();
    const engine::monitor_slot none;
    auto seed = [&] {
        engine::file_store file(path);
        engine::key_value_store store(file, none);
        seed_stored_settings(store);
    };
    // How long a whole seeding takes here, and how large a file it leaves, to kill anywhere
    // within it.
    const auto start = std::chrono::steady_clock::now();
    seed();
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    const auto full_size = static_cast<rlim_t>(fs::file_size(path));
    const int rounds = 200;
    int interrupted = 0;
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::set_log_to_stderr(false);
            // Killed at the latest in the middle of the first write that passes this round's
            // share of the file (SIGXFSZ ends the process), so every round is cut short
            // however the machine's load shifts the timed kill below.
            const rlim_t cap = full_size * static_cast<rlim_t>(round) / rounds;
            rlimit limit{cap, cap};
            setrlimit(RLIMIT_FSIZE, &limit);
            seed();
            _exit(0);
        }
        usleep(static_cast<useconds_t>((round * 7919) % std::max<long>(1, whole.count() + 200)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        interrupted += WIFSIGNALED(status);

        if (fs::exists(path)) {
            std::ifstream in(path);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            ASSERT_TRUE(engine::key_value_store::parse(text).has_value())
                << "round " << round << ": " << text;
        }
        seed(); // started again
        engine::file_store file(path);
        engine::key_value_store store(file, none);
        ASSERT_EQ(store.values().size(), 49u) << "round " << round;
        ASSERT_TRUE(store.get_bool("sprinkle[30]"));
        ASSERT_EQ(store.get_int("temp"), 1);
    }
    EXPECT_GT(interrupted, 50) << "most rounds were really killed in the middle";
    fs::remove_all(folder);
}

TEST(Faults, ASettingsFileThatCannotBeWrittenLeavesTheGamePlaying) {
    engine::folder_assets assets(SCOOP_ASSETS_DIR);
    {
        // A place that cannot hold a file: below a file.
        engine::file_store nowhere("/etc/hostname/scoop-kitchen/settings.json");
        const played p = play_road(assets, nowhere, 3);
        EXPECT_TRUE(p.finished) << p.stuck_in;
        ASSERT_FALSE(p.errors.empty());
        for (const auto& e : p.errors) {
            EXPECT_EQ(e.rfind("the settings could not be saved (", 0), 0u) << e;
            EXPECT_TRUE(e.ends_with("Not a directory); they are kept for this run")) << e;
        }
    }
    // A full disk: the child may write no more than a few bytes.
    const fs::path folder = scratch("full");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::set_log_to_stderr(false);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::file_store file((folder / "settings.json").string());
        const played p = play_road(assets, file, 5);
        _exit(p.finished && !p.errors.empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the road plays on a full disk, the failure logged";
    fs::remove_all(folder);
}

// Every asset of the manifest missing in turn, and cut to half its length in turn: the demo still
// reaches the finished ice cream, and the failure is logged once. Split in shards so that they
// run side by side.
class EveryAsset : public ::testing::TestWithParam<int> {};

TEST_P(EveryAsset, MissingOrCutShortTheRoadStillPlays) {
    constexpr int shards = 4;
    const auto names = engine::testing::listed_assets();
    ASSERT_GT(names.size(), 400u);

    // Which flavour's road asks for each asset (the first that does), so that each is missed
    // where it is used.
    std::map<std::string, int> used_by;
    for (int flavour = 5; flavour >= 1; --flavour) {
        engine::folder_assets real(SCOOP_ASSETS_DIR);
        watching_assets watch(real);
        engine::memory_store store;
        ASSERT_TRUE(play_road(watch, store, flavour).finished);
        for (const auto& n : watch.asked)
            used_by[n] = flavour;
    }

    const fs::path folder = scratch("assets-" + std::to_string(GetParam()));
    for (const auto& n : names)
        fs::create_symlink(fs::path(SCOOP_ASSETS_DIR) / n, folder / n);
    engine::folder_assets assets(folder.string());

    for (size_t i = static_cast<size_t>(GetParam()); i < names.size(); i += shards) {
        const std::string& name = names[i];
        if (name == "manifest.txt") continue;
        const fs::path link = folder / name;
        const int flavour = used_by.count(name) ? used_by[name] : 1;
        for (bool cut : {false, true}) {
            SCOPED_TRACE(name + (cut ? " cut short" : " missing"));
            fs::remove(link);
            if (cut) {
                std::ifstream in(fs::path(SCOOP_ASSETS_DIR) / name, std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                std::ofstream(link, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
            }
            engine::memory_store store;
            const played p = play_road(assets, store, flavour);
            // A picture that is not there keeps the size the asset list gives it: what a child
            // taps, drags or drops onto keeps its place, and the road goes on.
            EXPECT_TRUE(p.finished) << "stopped in " << p.stuck_in;
            // An MP3 cut short still plays what there is of it.
            const bool plays_anyway =
                cut && name.size() > 4 && name.substr(name.size() - 4) == ".mp3";
            if (used_by.count(name) && !plays_anyway) {
                int about_it = 0;
                for (const auto& e : p.errors)
                    about_it += e.find("\"" + name + "\"") != std::string::npos;
                EXPECT_EQ(about_it, 1) << "logged once";
            }
            fs::remove(link);
            fs::create_symlink(fs::path(SCOOP_ASSETS_DIR) / name, link);
        }
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryAsset, ::testing::Range(0, 4));

TEST(Faults, AHundredPlaythroughsInOneProcessDoNotGrow) {
#if defined(__SANITIZE_ADDRESS__)
    const int rounds = 10; // the leak check at exit is what counts here; memory is the sanitizer's
#else
    const int rounds = 100;
#endif
    auto resident_kb = [] {
        std::ifstream in("/proc/self/statm");
        long pages = 0, resident = 0;
        in >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    };
    engine::folder_assets assets(SCOOP_ASSETS_DIR);
    engine::memory_store store;
    long after_first = 0;
    for (int round = 1; round <= rounds; ++round) {
        const bool finished = play_road(assets, store, round % 5 + 1).finished;
        ASSERT_TRUE(finished) << "round " << round;
        if (round == 1) after_first = resident_kb();
    }
    const long after_last = resident_kb();
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(after_last, after_first * 105 / 100)
        << "first " << after_first << " kB, last " << after_last << " kB";
#endif
    RecordProperty("resident_after_first_kb", std::to_string(after_first));
    RecordProperty("resident_after_last_kb", std::to_string(after_last));
}
