// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Scripted headless runs of the built program: the trace holds what the game did, repeats byte
// for byte, and a script that cannot run stops with its line number and exit code 2.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Starts the built program as a child process on small scripts and checks its exit code, the JSON
// trace on its standard output and the messages on its standard error. The fixture owns a folder
// where run writes the script and catches both streams in files, which it reads back into a
// run_result. From there trace parses the output line by line, and find picks the first line that
// holds the given fields. As find can start at a later index, a test can also ask for events in a
// given order.
struct run_result {
    int code = -1;
    std::string out, err;
    // The parser throws on a line that is not JSON, a blank one included, and that fails the test.
    // The ordered json type keeps fields as they were written, which the check that t comes first
    // depends on.
    std::vector<json> trace() const {
        std::vector<json> lines;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line))
            lines.push_back(json::parse(line));
        return lines;
    }
};

class run_test : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, so the folder is made anew for each and goes with the
    // destructor. The process id keeps test processes running side by side apart.
    run_test() : dir(fs::temp_directory_path() / ("scoop-run-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~run_test() override { fs::remove_all(dir); }

    // The extra text goes into the shell line without quotes so that it can hold several words, as
    // "--banner 1.0" does. Every call overwrites the same three files, so an earlier run lives on
    // only in its run_result.
    run_result run(const std::string& script, const std::string& extra = "") {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the program starts.
        std::ofstream(dir / "s.txt") << script;
        const std::string cmd = std::string("'") + SCOOP_PROGRAM + "' --headless --script '" +
                                (dir / "s.txt").string() + "' " + extra + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        run_result r;
        // std::system gives a wait status, not an exit code, so it has to be unpacked. A run that
        // did not exit normally gives -1, which matches none of the codes the tests expect.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::stringstream o, e;
        // Putting an empty file's buffer into a stream sets its fail bit and leaves the text
        // empty. With one stream for each file, an empty output cannot keep the error text from
        // being read.
        o << std::ifstream(dir / "out").rdbuf();
        e << std::ifstream(dir / "err").rdbuf();
        r.out = o.str();
        r.err = e.str();
        return r;
    }

    fs::path dir;
};

// The first line of the trace that has all of these fields, or null.
const json* find(const std::vector<json>& trace, const json& fields, size_t from = 0) {
    // Fields that were not asked about are ignored. The result points into the trace, so it may be
    // kept only as long as that vector lives; callers that pass a temporary just compare it with
    // null.
    for (size_t i = from; i < trace.size(); ++i) {
        bool all = true;
        // contains has to be asked first, since reading a missing key from a const json is
        // undefined.
        for (const auto& [k, v] : fields.items())
            all = all && trace[i].contains(k) && trace[i][k] == v;
        if (all) return &trace[i];
    }
    return nullptr;
}

TEST_F(run_test, the_trace_holds_the_launch_the_screens_the_host_and_the_dumps) {
    const std::string shot = (dir / "menu.png").string();
    // The splash holds the screen for 5 s, so the play button can be tapped only after a longer
    // wait. The host is told to lack showFullAd before the tap, so that the call on the way to the
    // flavour choice finds no method.
    const auto r = run("wait 5.5\n"
                       "dump\n"
                       "host lacks showFullAd\n"
                       "tap @play_button\n"
                       "wait 0.5\n"
                       "key back\n"
                       "wait 1.5\n"
                       "store\n"
                       "screenshot " +
                       shot + "\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto trace = r.trace();
    ASSERT_FALSE(trace.empty());
    for (const auto& line : trace) {
        ASSERT_TRUE(line.contains("t") && line.contains("f") && line.contains("ev")) << line;
        EXPECT_EQ(line.begin().key(), "t") << "t, f and ev lead every line";
    }
    // These lines must appear in this order, with any others in between. The menu's frame follows
    // from the splash: 5 s at 60 frames a second are 300 frames, and the scene changes on frame
    // 301.
    const struct {
        json fields;
        const char* what;
    } expected[] = {
        {{{"ev", "log"}, {"f", 0}}, "the start-up line"},
        {{{"ev", "music"}, {"op", "play"}, {"file", "icecream.mp3"}, {"loop", true}}, "the tune"},
        {{{"ev", "volume"}, {"music", 0.5}}, "music volume"},
        {{{"ev", "volume"}, {"effects", 1}}, "effects volume"},
        {{{"ev", "store"}, {"key", "temp2"}, {"value", 1}}, "first-run seeding"},
        {{{"ev", "store"}, {"op", "flush"}}, "flushed"},
        {{{"ev", "scene"}, {"class", "Loading_Screen"}, {"f", 0}}, "then the splash"},
        {{{"ev", "scene"}, {"class", "HelloWorld"}, {"f", 301}}, "the main menu after 5 s"},
        {{{"ev", "dump"}, {"scene", "HelloWorld"}}, "the dump"},
        {{{"ev", "host"}, {"method", "showFullAd"}, {"signature", "()V"}, {"found", false}},
         "a lacked method"},
        {{{"ev", "scene"}, {"class", "level_screen"}}, "the flavour choice"},
        {{{"ev", "log"}, {"text", "You pressed back button"}}, "the back key"},
        {{{"ev", "scene"}, {"class", "HelloWorld"}}, "back to the main menu"},
        {{{"ev", "store_values"}}, "the store"},
        {{{"ev", "screenshot"}, {"file", shot}, {"written", true}}, "the screenshot"},
    };
    size_t at = 0;
    for (const auto& e : expected) {
        const json* line = find(trace, e.fields, at);
        ASSERT_NE(line, nullptr) << e.what << ": " << e.fields << " in order";
        // The next search starts just after this match, so one line cannot serve two entries: the
        // second HelloWorld has to be a real return to the menu. The assertion before it keeps a
        // null out of the subtraction.
        at = static_cast<size_t>(line - trace.data()) + 1;
    }
    const json* dump = find(trace, {{"ev", "dump"}});
    // The nodes are a flat list in which parent is an index into the same list, and the scene at
    // index 0 has null there. The check on the play button follows that index to its parent's
    // name.
    const auto& nodes = (*dump)["nodes"];
    EXPECT_EQ(nodes[0]["kind"], "scene");
    EXPECT_TRUE(nodes[0]["parent"].is_null());
    bool play = false;
    for (const auto& n : nodes) {
        for (const char* k : {"name", "kind", "parent", "z", "tag", "pos", "scale", "rotation",
                              "visible", "opacity", "box", "actions"})
            EXPECT_TRUE(n.contains(k)) << k << " in " << n;
        if (n["name"] == "play_button") {
            play = true;
            EXPECT_EQ(n["picture"], "Play-Button.png");
            EXPECT_EQ(nodes[n["parent"].get<size_t>()]["name"], "HelloWorld");
        }
    }
    EXPECT_TRUE(play);
    EXPECT_EQ((*dump)["globals"]["level_choose"], 1);
    EXPECT_EQ((*find(trace, {{"ev", "store_values"}}))["values"]["temp2"], 1);
    // The screenshot is a whole design frame.
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 768);
    EXPECT_EQ(png->h, 1024);
    SDL_FreeSurface(png);
}

TEST_F(run_test, the_host_answers_the_banner_scale_and_the_script_grants_the_reward) {
    // The option says 1.0 and the script 0.9, so an answer of 0.9 shows that the script's value
    // wins.
    const auto r = run("wait 5.5\nhost scale 0.9\ntap @language_button\nwait 0.2\nhost reward\n",
                       "--banner 1.0");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto trace = r.trace();
    EXPECT_NE(find(trace, {{"ev", "host_answer"}, {"method", "getScaleLevel"}, {"value", 0.9}}),
              nullptr);
    EXPECT_NE(find(trace, {{"ev", "log"}, {"text", "get_free_item_video callRewardedVideo"}}),
              nullptr);
}

TEST_F(run_test, the_same_script_gives_the_same_trace_byte_for_byte) {
    const std::string script =
        "wait 5.5\ntap @play_button\nwait 1.2\ntap 384 512\ndrag 100 100 600 600 0.5\n"
        "background\nwait 1\nforeground\nwait 0.3\ndump\n";
    const auto a = run(script), b = run(script);
    ASSERT_EQ(a.code, 0) << a.err;
    // Two empty traces would be equal as well, so the comparison means something only once there
    // is a fair amount of output.
    EXPECT_GT(a.out.size(), 1000u);
    EXPECT_EQ(a.out, b.out);
    const auto trace = a.trace();
    EXPECT_NE(find(trace, {{"ev", "music"}, {"op", "pause"}}), nullptr)
        << "background pauses the music";
    EXPECT_NE(find(trace, {{"ev", "music"}, {"op", "resume"}}), nullptr);
}

TEST_F(run_test, the_log_reaches_the_terminal_only_with_verbose_and_the_trace_always) {
    const std::string script = "wait 5.5\ntap @play_button\nwait 0.5\n";
    const auto quiet = run(script), verbose = run(script, "--verbose");
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(verbose.err.find("7_level"), std::string::npos) << "the flavour choice's log line";
    // --verbose may add to the error stream only; one log line more on standard output would break
    // the trace for whoever reads it.
    EXPECT_EQ(quiet.out, verbose.out) << "the trace is the same either way";
    EXPECT_NE(find(quiet.trace(), {{"ev", "log"}}), nullptr);
}

TEST_F(run_test, a_script_that_cannot_run_stops_at_its_line_with_code_2) {
    const struct {
        const char* script;
        const char* says;
        const char* ran; // what ran before the failing line; null: nothing ran at all
    } cases[] = {
        {"wait 1\nfly 2\n", "script:2: unknown command 'fly'", nullptr},
        {"# fine\nwait 1\n\ntap 1\n", "script:4: missing point", nullptr},
        {"wait 1\ntap @no_such_node\ndump\n", "script:2: no visible node named 'no_such_node'",
         "wait 1\n"},
        {"wait 6\ndrag @main_bg @nowhere 1\n", "script:2: no visible node named 'nowhere'",
         "wait 6\n"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " said: " << r.err;
        if (!c.ran) {
            EXPECT_EQ(r.out, "") << c.script;
        } else {
            // Nothing of the failing line happened: the trace is that of the lines before it.
            EXPECT_EQ(r.out, run(c.ran).out) << c.script;
        }
    }
}

// A key and a touch on the play button in the same frame: the flavour choice is built once, and
// the host is asked once for its full-screen ad.
TEST_F(run_test, two_presses_in_one_frame_change_the_stage_once) {
    const auto r = run("wait 5.5\nkey tab\nkey space\ndown 1 500 200\nup 1 500 200\nframes 2\n");
    ASSERT_EQ(r.code, 0) << r.err;
    int ads = 0, choices = 0;
    for (const auto& line : r.trace()) {
        ads += line["ev"] == "host" && line["method"] == "showFullAd";
        choices += line["ev"] == "log" && line["text"] == "7_level";
    }
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(choices, 1) << "the flavour choice's build line";
    EXPECT_NE(find(r.trace(), {{"ev", "scene"}, {"class", "level_screen"}}), nullptr);
}

// The demo plays the whole road over a settings path that is no settings file of the game's own,
// leaves what stands there as it was, and the trace says so.
TEST_F(run_test, the_store_leaves_what_is_not_its_own_file_as_it_was_and_the_game_plays) {
    for (const std::string what : {"folder", "link to settings", "read-only file", "fifo",
                                   "link to a device", "a value of another kind"}) {
        SCOPED_TRACE(what);
        const fs::path scratch = dir / "store", path = scratch / "settings.json";
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const std::string settings = "{\"set_language\": 4}";
        if (what == "folder") {
            fs::create_directory(path);
        } else if (what == "link to settings") {
            std::ofstream(scratch / "real.json") << settings;
            fs::create_symlink("real.json", path);
        } else if (what == "read-only file") {
            std::ofstream(path) << settings;
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
        } else if (what == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (what == "a value of another kind") {
            std::ofstream(path) << "{\"set_language\": 4, \"temp\": \"4\"}";
        } else {
            // Stands in for a device: the test touches none of the machine's.
            ASSERT_EQ(::mkfifo((scratch / "null").c_str(), 0666), 0);
            fs::create_symlink(scratch / "null", path);
        }
        const auto before = fs::symlink_status(path).type();
        const auto perms = fs::symlink_status(path).permissions();
        // Bounded in time: a store that opens a fifo for reading waits for a writer for ever.
        const std::string cmd = std::string("timeout 60 '") + SCOOP_PROGRAM +
                                "' --headless --demo 1 --store '" + path.string() + "' --trace '" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the demo plays to the end";
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        EXPECT_EQ(fs::symlink_status(path).permissions(), perms);
        std::stringstream out;
        out << std::ifstream(dir / "out").rdbuf();
        if (what == "link to settings" || what == "a value of another kind") {
            std::stringstream target;
            target << std::ifstream(fs::canonical(path)).rdbuf();
            EXPECT_NE(target.str().find("\"set_language\": 4"), std::string::npos);
            EXPECT_NE(target.str().find("\"temp\": 1"), std::string::npos)
                << "the link's target is written";
        }
        if (what == "a value of another kind") {
            EXPECT_NE(out.str().find("not integers or booleans"), std::string::npos)
                << "the trace says so";
        } else if (what != "link to settings") {
            EXPECT_NE(out.str().find("is left as it is and the settings are kept for this run"),
                      std::string::npos)
                << "the trace says so";
        }
        if (what == "read-only file") {
            std::stringstream kept;
            kept << std::ifstream(path).rdbuf();
            EXPECT_EQ(kept.str(), settings);
        }
    }
}

// A trace that cannot be written whole (here a disk that takes 1 kB) fails the run and says so.
TEST_F(run_test, a_trace_that_cannot_be_written_fails_the_run) {
    const std::string cmd = std::string("sh -c \"trap '' XFSZ; ulimit -f 1; exec '") +
                            SCOOP_PROGRAM + "' --headless --demo 1 --trace '" +
                            (dir / "trace").string() + "'\" 2>'" + (dir / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    std::stringstream err;
    err << std::ifstream(dir / "err").rdbuf();
    EXPECT_NE(err.str().find("cannot write the trace"), std::string::npos) << err.str();
}

// A script is read with bounds: an endless line or an endless file stops with an error before
// the game starts, rather than filling the memory.
TEST_F(run_test, a_script_beyond_its_bounds_stops_before_the_game) {
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
        {"wait 1\n# " + std::string(5000, 'x') + "\n", "script:2: line longer than 4096"},
        {std::string(5 << 20, '\n'), "is longer than 4 MB"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.script);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "nothing ran";
    }
}

// The script's default finger holds the market's settings button while the demo shops: the
// press lands when it lifts.
TEST_F(run_test, a_press_of_the_script_lands_while_the_demo_plays) {
    const auto r = run("wait 10\ndown @items[1]\nwait 3\nup @items[1]\nframes 2\n", "--demo 1");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto trace = r.trace();
    const json* market = find(trace, {{"ev", "scene"}, {"class", "market_playarea"}});
    ASSERT_NE(market, nullptr);
    EXPECT_LT((*market)["t"].get<double>(), 10) << "the demo is shopping when the finger goes down";
    const json* lift = nullptr;
    for (const auto& line : trace)
        if (line["ev"] == "effect" && line["file"] == "tap_sound.mp3") lift = &line;
    ASSERT_NE(lift, nullptr) << "the settings button heard the lift";
    EXPECT_GE((*lift)["t"].get<double>(), 13);
}

TEST_F(run_test, quit_ends_the_run_there_and_the_end_of_the_script_ends_it_too) {
    // The dump after quit must leave no line in the trace, which shows that the rest of the script
    // is dropped and not merely hurried through.
    const auto quit = run("wait 0.1\nquit\ndump\n");
    EXPECT_EQ(quit.code, 0);
    EXPECT_EQ(find(quit.trace(), {{"ev", "dump"}}), nullptr);
    // A script without commands still launches the game, so the first scene is traced before the
    // run ends.
    const auto empty = run("# nothing to do\n");
    EXPECT_EQ(empty.code, 0);
    EXPECT_NE(find(empty.trace(), {{"ev", "scene"}, {"class", "Loading_Screen"}}), nullptr);
}

// The ice cream a player finishes once the demo has played its road (the demo keeps nothing):
// kept in the album's folder as a picture of the ice cream alone, and there in the next run.
TEST_F(run_test, a_finished_ice_cream_is_kept_without_its_buttons_and_shown_in_the_next_run) {
    const fs::path album = dir / "album";
    const auto made = run("wait 76\nkey back\nwait 3\ntap @decoration_button\nwait 3\n"
                          "tap @done_button\nwait 2\ntap @done_button\nwait 2\n",
                          "--demo 1 --album '" + album.string() + "'");
    ASSERT_EQ(made.code, 0) << made.err;
    const auto trace = made.trace();
    const json* kept = find(trace, {{"ev", "album"}, {"op", "kept"}});
    ASSERT_NE(kept, nullptr) << "the demo's own finish keeps nothing, the player's does";
    EXPECT_EQ((*kept)["file"], "icecream-000001.png");
    EXPECT_EQ((*kept)["where"], album.string());
    EXPECT_EQ(find(trace, {{"ev", "album"}, {"op", "kept"}},
                   static_cast<size_t>(kept - trace.data()) + 1),
              nullptr)
        << "the second tap on done keeps nothing more";

    SDL_Surface* picture = IMG_Load((album / "icecream-000001.png").string().c_str());
    SDL_Surface* background = IMG_Load(SCOOP_ASSETS_DIR "/decoration_bg.png");
    ASSERT_TRUE(picture && background);
    SDL_Surface* p = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(background, SDL_PIXELFORMAT_RGBA32, 0);
    // As large as the album shows it, so it is sharp there.
    EXPECT_EQ(p->w, 672);
    EXPECT_EQ(p->h, 896);
    auto at = [](SDL_Surface* s, int x, int y) {
        return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    };
    // Where the done button and the settings button stand, the picture shows the background.
    for (const auto& [x, y] : {std::pair{60, 850}, std::pair{60, 960}}) {
        const Uint8* kept_pixel = at(p, x * p->w / 768, (1024 - y) * p->h / 1024);
        const Uint8* bg_pixel = at(b, x, 1024 - y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(kept_pixel[c], bg_pixel[c], 24) << "at " << x << "," << y;
    }
    SDL_FreeSurface(p);
    SDL_FreeSurface(b);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(background);

    const auto next =
        run("wait 9\ntap @album_button\nwait 1\nalbum\n", "--album '" + album.string() + "'");
    ASSERT_EQ(next.code, 0) << next.err;
    const auto next_trace = next.trace();
    const json* pages = find(next_trace, {{"ev", "album"}, {"op", "pages"}});
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ((*pages)["pages"], json::parse(R"([["icecream-000001.png"]])"));
    EXPECT_NE(find(next_trace, {{"ev", "scene"}, {"class", "album_screen"}}), nullptr);
}

// A recording of the demo keeps the demo's presses on its own finger: replayed into an album,
// the demo's finish keeps nothing, as it kept nothing live.
TEST_F(run_test, the_demos_recorded_presses_keep_nothing_even_in_a_named_album) {
    const fs::path album = dir / "album";
    const auto r = run("wait 76\nkey back\nwait 3\ntap @decoration_button\nwait 3\n"
                       "down 1001 @done_button\nframes 2\nup 1001 @done_button\nwait 2\n",
                       "--demo 1 --album '" + album.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto trace = r.trace();
    ASSERT_NE(find(trace, {{"ev", "effect"}, {"file", "well_done.mp3"}}), nullptr)
        << "the demo's press finished the ice cream";
    EXPECT_EQ(find(trace, {{"ev", "album"}}), nullptr);
    EXPECT_FALSE(fs::exists(album)) << "nothing was written";
}

// libpng's and SDL's words go into the game's log, not to the terminal: an album picture of the
// album's own, whole at its ends but damaged inside, is shown as a missing picture is.
TEST_F(run_test, a_damaged_picture_is_told_in_the_log_and_not_on_the_terminal) {
    const fs::path album = dir / "album";
    const auto made = run("wait 76\nkey back\nwait 3\ntap @decoration_button\nwait 3\n"
                          "tap @done_button\nwait 2\n",
                          "--demo 1 --album '" + album.string() + "'");
    ASSERT_EQ(made.code, 0) << made.err;
    const fs::path picture = album / "icecream-000001.png";
    ASSERT_TRUE(fs::exists(picture));
    {
        std::fstream f(picture, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(fs::file_size(picture) / 2));
        f.write("damaged here", 12);
    }
    const auto shown = run("wait 9\ntap @album_button\nwait 1\nscreenshot '" +
                               (dir / "album.png").string() + "'\n",
                           "--album '" + album.string() + "'");
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.err, "") << "nothing on the terminal";
    bool told = false;
    for (const json& line : shown.trace())
        told = told ||
               line.value("text", "")
                       .rfind("sdl: cannot make a texture of album/icecream-000001.png: ", 0) == 0;
    EXPECT_TRUE(told) << shown.out;
}

} // namespace

// --record refuses, at once and in one line, what it would never be able to write whole: a fifo
// (which would hold the game until someone read it), a folder, a place without a folder.
TEST_F(run_test, record_refuses_a_fifo_a_folder_and_a_missing_folder_at_start) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    const struct {
        std::string path, says;
    } cases[] = {
        {(dir / "fifo").string(), "is a fifo; nothing is recorded"},
        {(dir / "folder").string(), "is a folder; nothing is recorded"},
        {(dir / "none" / "rec.txt").string(), "cannot write in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string cmd = std::string("SDL_VIDEODRIVER=dummy timeout 20 '") + SCOOP_PROGRAM +
                                "' --nosound --store '" + (dir / "s.json").string() +
                                "' --record '" + c.path + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        std::stringstream read;
        read << std::ifstream(dir / "err").rdbuf();
        const std::string err = read.str();
        EXPECT_EQ(err.rfind("scoop-kitchen: --record: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_FALSE(fs::exists(dir / "s.json")) << "the game did not start";
}

// The demo played in a window (SDL's dummy display) with --record: the script it writes, replayed
// headless, gives the window's trace line for line, less the two lines only a window writes (its
// size and renderer, and when its first frame was shown: wall-clock time).
TEST_F(run_test, a_window_session_recorded_replays_headless_to_its_trace) {
    const fs::path store = dir / "settings", recording = dir / "recording.txt",
                   live = dir / "live.jsonl";
    const std::string window = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                               SCOOP_PROGRAM + "' --demo 1 --nosound --window 300x400 --store '" +
                               store.string() + "' --record '" + recording.string() +
                               "' --trace '" + live.string() + "' --quit-after 420 2>'" +
                               (dir / "stderr.txt").string() + "'";
    ASSERT_EQ(std::system(window.c_str()), 0);
    std::stringstream text;
    text << std::ifstream(recording).rdbuf();
    ASSERT_NE(text.str().find("down 1001 "), std::string::npos) << "the demo's presses\n"
                                                                << text.str();
    const auto replay = run(text.str());
    ASSERT_EQ(replay.code, 0) << replay.err;

    std::vector<std::string> window_lines;
    std::ifstream in(live);
    for (std::string line; std::getline(in, line);) {
        const json j = json::parse(line);
        const std::string said = j.value("text", "");
        if (said.rfind("sdl: window ", 0) == 0 || said.rfind("first frame shown ", 0) == 0)
            continue;
        window_lines.push_back(line);
    }
    std::vector<std::string> replay_lines;
    std::istringstream out(replay.out);
    for (std::string line; std::getline(out, line);)
        replay_lines.push_back(line);
    EXPECT_GT(window_lines.size(), 50u);
    EXPECT_EQ(window_lines, replay_lines);
}

TEST_F(run_test, without_a_display_the_window_says_so_in_one_line_and_stops) {
    // No display of any kind, as on a machine reached without one: with a desktop session's
    // runtime folder (a person logged in) and without (a shell of another user). `timeout` only
    // keeps a game that would run on invisibly from holding the test for ever.
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    for (const std::string& runtime : {"XDG_RUNTIME_DIR='" + (dir / "runtime").string() + "'",
                                       std::string("-u XDG_RUNTIME_DIR")}) {
        SCOPED_TRACE(runtime);
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + runtime +
                                " timeout 20 '" + SCOOP_PROGRAM + "' --nosound --store '" +
                                (dir / "store.json").string() + "' >'" + (dir / "out").string() +
                                "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        EXPECT_NE(WEXITSTATUS(status), 124) << "it ran on without a window";
        std::stringstream e;
        e << std::ifstream(dir / "err").rdbuf();
        const std::string err = e.str();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
        EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    }
}
