// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The built program with the game's files incomplete, as a broken download or a packager's slip
// leaves them: every asset of the manifest missing in turn, the headless demo of the flavour
// whose road uses it still reaches the finished ice cream; and the window (SDL's dummy display)
// plays its demo to the end with the pictures missing that once stranded a child.
#include "engine/testing/test_kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

// A folder of links to every file of the game's assets, from which a test takes some away.
struct asset_copy {
    explicit asset_copy(const std::string& what)
        : dir(fs::temp_directory_path() /
              ("scoop-missing-" + what + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "assets");
        for (const auto& entry : fs::directory_iterator(SCOOP_ASSETS_DIR))
            fs::create_symlink(fs::absolute(entry.path()),
                               dir / "assets" / entry.path().filename());
    }
    ~asset_copy() { fs::remove_all(dir); }
    void take_away(const std::string& name) { fs::remove(dir / "assets" / name); }
    void put_back(const std::string& name) {
        fs::create_symlink(fs::absolute(fs::path(SCOOP_ASSETS_DIR) / name), dir / "assets" / name);
    }
    fs::path assets() const { return dir / "assets"; }
    fs::path dir;
};

int exit_code(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether a trace's error lines name the file: the road asked for it.
bool said_missing(const std::string& trace, const std::string& name) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"level\":\"error\"") != std::string::npos &&
            line.find(name) != std::string::npos)
            return true;
    return false;
}

constexpr int shards = 4;

} // namespace

// Each asset is missed on the road of the first flavour whose trace says it was asked for (all
// five, for a file no road asks for); the headless demo ends with 0 only once it has reached the
// finished ice cream. Split in shards, so that ctest runs them side by side.
class MissingAsset : public ::testing::TestWithParam<int> {};

TEST_P(MissingAsset, TheRealProgramStillFinishesTheRoadThatUsesIt) {
    const std::vector<std::string> names = engine::testing::listed_assets();
    ASSERT_GT(names.size(), 400u);
    asset_copy copy("shard" + std::to_string(GetParam()));
    const fs::path trace = copy.dir / "trace.jsonl", err = copy.dir / "err";
    std::vector<std::string> stranded;
    int tried = 0;
    for (size_t i = static_cast<size_t>(GetParam()); i < names.size(); i += shards) {
        const std::string& name = names[i];
        copy.take_away(name);
        ++tried;
        for (int flavour = 1; flavour <= 5; ++flavour) {
            const std::string cmd = std::string("'") + SCOOP_PROGRAM + "' --headless --demo " +
                                    std::to_string(flavour) + " --assets '" +
                                    copy.assets().string() + "' --trace '" + trace.string() +
                                    "' 2>'" + err.string() + "'";
            const int code = exit_code(std::system(cmd.c_str()));
            if (code != 0) {
                stranded.push_back(name + " (flavour " + std::to_string(flavour) + ", exit " +
                                   std::to_string(code) + ": " + read_file(err) + ")");
                break;
            }
            if (said_missing(read_file(trace), name)) break;
        }
        copy.put_back(name);
    }
    EXPECT_GT(tried, 100);
    std::string list;
    for (const std::string& s : stranded)
        list += "\n  " + s;
    EXPECT_TRUE(stranded.empty()) << stranded.size() << " of " << tried
                                  << " missing alone strand the demo:" << list;
}

INSTANTIATE_TEST_SUITE_P(Shards, MissingAsset, ::testing::Range(0, shards));

// The pictures whose loss once left the child with nothing to press (the menu's play button, the
// next and done buttons, a popup's close, the machine's handle and switch): the window's demo
// plays the whole road without them and goes round again, under SDL's dummy display.
TEST(MissingAssetWindow, TheWindowsDemoFinishesTheRoadWithoutThePicturesItPresses) {
    asset_copy copy("window");
    for (const char* name : {"Play-Button.png", "next.png", "done.png", "PopUp_Close.png",
                             "handle_01.png", "switch_02.png"})
        copy.take_away(name);
    const fs::path trace = copy.dir / "trace.jsonl";
    // The first road takes about 75 s of game time; the window keeps to the clock.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                            SCOOP_PROGRAM + "' --demo 1 --nosound --window 300x400 --store '" +
                            (copy.dir / "settings.json").string() + "' --album '" +
                            (copy.dir / "album").string() + "' --assets '" +
                            copy.assets().string() + "' --trace '" + trace.string() +
                            "' --quit-after 5000 2>'" + (copy.dir / "stderr.txt").string() + "'";
    ASSERT_EQ(exit_code(std::system(cmd.c_str())), 0);
    const std::string text = read_file(trace);
    // After the finished ice cream the demo goes back to the flavours for the next one.
    const size_t decoration = text.find("\"class\":\"icecream_decoration_playarea\"");
    ASSERT_NE(decoration, std::string::npos) << "the demo never reached the decoration";
    EXPECT_NE(text.find("\"class\":\"level_screen\"", decoration), std::string::npos)
        << "the demo did not finish the ice cream and go round again";
    EXPECT_TRUE(said_missing(text, "Play-Button.png"));
}
