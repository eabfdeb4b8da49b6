// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What the desktop host shows in the game's window, played as a child and a parent would: the
// question before the game closes, and the sign that a shared picture was kept.
#include "engine/sdl/sdl_input.h"
#include "engine/sprite.h"
#include "engine/testing/test_kit.h"
#include "game/game_state.h"
#include "host/desktop/desktop_host.h"
#include "play/focus.h"
#include "programs/desktop/host_in_window.h"
#include "road/frame.h"
#include "road/stages.h"
#include "screens/front/HelloWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using scoop::desktop::host_in_window;
using scoop::host::desktop_host;
using scoop::host::desktop_options;

// Plays the main menu with taps, keys and stepped time, and checks what the desktop host lays over
// it. The fixture registers its own host as the global one and builds host_in_window over that
// host and game.dir. Input goes in through the game helper, or is queued on game.dir and stepped
// together with a focus ring. Results are read back as nodes found by name, log lines, effects and
// the quits counter. Host and game state are global, so both are set up before a test and cleared
// after it.
class Window : public ::testing::Test {
protected:
    explicit Window(desktop_options o = {1.0f, false, false, 30.0})
        : home(fs::temp_directory_path() / ("scoop-window-" + std::to_string(::getpid()))),
          host(o) {
        // A shared picture's folder is made under a home of the test's own.
        fs::create_directories(home);
        // The last argument 1 overwrites what the environment already holds, so the test writes
        // under its own folder and not in the home of the person running it. The share test relies
        // on this when it expects home / "Pictures".
        setenv("HOME", home.string().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").string().c_str(), 1);
        scoop::state::reset();
        scoop::fill_stages();
        // Leaving is only counted here, so the process lives on and a test can check that exactly
        // one answer led to it.
        host.quit = [this] { ++quits; };
        in_window = std::make_unique<host_in_window>(game.dir, host);
        scoop::host::set_host(&host);
    }
    ~Window() override {
        // The order matters: the global pointer is cleared first because it points at a member
        // about to be destroyed, and in_window goes while the host and the game.dir it was built
        // over still exist.
        scoop::host::set_host(nullptr);
        in_window.reset();
        scoop::state::reset();
        fs::remove_all(home);
    }

    // The main menu, past its first second (when its back key is still dead).
    void on_the_menu() {
        game.run(scoop::HelloWorld::scene());
        game.advance(1.2f);
    }
    bool asking() const { return game.find("exit_question") != nullptr; }
    // Tells which screen is up by the name of the running scene's first child. It gives an empty
    // string when no scene runs or the scene has no children, so a comparison fails instead of
    // crashing.
    std::string running_class() const {
        auto* s = game.running();
        return s && !s->children().empty() ? s->children().front()->name() : "";
    }
    // Press and release are queued before the single step, so both arrive in the same frame.
    void key(int code) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        game.steps(1);
    }
    int effect_count(const std::string& file) const {
        const auto e = game.effects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }

    fs::path home;
    engine::testing::test_game game;
    desktop_host host;
    // Declared after game and host, because members are destroyed in reverse order and this one is
    // built over both.
    std::unique_ptr<host_in_window> in_window;
    int quits = 0;
};

} // namespace

TEST_F(Window, TheBackKeyOnTheMenuAsksInTheWindowAndOnlyYesLeaves) {
    // The last answer is a no on purpose: the check after the loop asks again on the same menu and
    // needs the game to have stayed.
    const struct {
        const char* how;
        bool yes;
    } answers[] = {{"exit_yes", true}, {"exit_no", false}, {"enter", true}, {"back", false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.how);
        // All rounds share one fixture, so the counter and the log start afresh each time.
        // Otherwise the back key's line would already count 2 in the second round.
        quits = 0;
        game.log.clear();
        on_the_menu();
        game.press_back();
        ASSERT_TRUE(asking());
        EXPECT_TRUE(game.find("exit_panel"));
        game.advance(0.5f);
        EXPECT_EQ(quits, 0) << "the game goes on while the question shows";
        EXPECT_EQ(running_class(), "HelloWorld");

        const std::string how = a.how;
        if (how == "enter")
            key(engine::key_enter);
        else if (how == "back")
            game.press_back();
        else
            game.tap_node(how);
        EXPECT_FALSE(asking());
        EXPECT_EQ(quits, a.yes ? 1 : 0);
        EXPECT_TRUE(game.logged(a.yes ? "desktop host: leaving the game"
                                      : "desktop host: staying in the game"));
        // The menu logs this line for the press that opened the question. In the "back" round a
        // second back press follows, and the count stays at 1 only because the question takes that
        // press for itself.
        EXPECT_EQ(game.log.count("You pressed back button"), 1)
            << "the answer does not reach the menu";
        EXPECT_EQ(running_class(), "HelloWorld");
    }
    // Asked again after a no, the question comes back.
    game.press_back();
    EXPECT_TRUE(asking());
}

TEST_F(Window, WhileTheQuestionShowsTheGameUnderItHearsNothing) {
    on_the_menu();
    game.press_back();
    ASSERT_TRUE(asking());
    game.tap_node("play_button");
    game.tap_node("items[1]"); // the settings button
    // Longer than the 1.0 s in which the same tap on play reaches level_screen further down, so a
    // tap that had leaked through would show by now.
    game.advance(1.5f);
    EXPECT_EQ(running_class(), "HelloWorld");
    EXPECT_FALSE(game.logged("desktop host: staying in the game"));
    EXPECT_EQ(effect_count("play_btn.mp3"), 0);
    EXPECT_TRUE(asking()) << "a tap beside the buttons answers nothing";

    game.tap_node("exit_no");
    game.tap_node("play_button");
    game.advance(1.0f);
    EXPECT_EQ(running_class(), "level_screen") << "after the answer the game answers again";
}

TEST_F(Window, OneEnterFromTheWindowIsOnePressAndTheFirstOnlyShowsTheRing) {
    // The keys as the window's loop takes them: SDL's events, handed to the input once each.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    on_the_menu();
    scoop::focus_ring ring(game.dir);
    engine::sdl_input input(game.dir);
    auto enter = [&] {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Only the type and the scancode are filled in. The zeroed rest also means repeat is
            // 0, so the press does not count as a key held down.
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = SDL_SCANCODE_RETURN;
            SDL_PushEvent(&e);
        }
        EXPECT_EQ(input.pump(), 2);
        // Three steps follow one press, so a press that was taken again in a later step would show
        // up in the effect counts.
        for (int i = 0; i < 3; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    };
    enter();
    ASSERT_NE(ring.ringed(), nullptr);
    EXPECT_EQ(ring.ringed()->name(), "play_button");
    EXPECT_EQ(effect_count("click.mp3"), 0) << "the video button was not taken";
    EXPECT_EQ(effect_count("play_btn.mp3"), 0) << "nothing was taken";
    enter();
    EXPECT_EQ(effect_count("play_btn.mp3"), 1);
    EXPECT_EQ(effect_count("click.mp3"), 0);
    game.advance(0.1f);
    EXPECT_EQ(running_class(), "level_screen");
    SDL_Quit();
}

TEST_F(Window, TheRingGoesOverTheQuestionsAnswersStayFirstAndTabAndSpaceAnswer) {
    on_the_menu();
    scoop::focus_ring ring(game.dir);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    };
    auto press = [&](int code) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        frames(3);
    };
    auto ringed = [&] { return ring.ringed() ? ring.ringed()->name() : std::string(); };
    // ASSERT_TRUE returns from the lambda only, not from the test, which is also why this lambda
    // must return nothing.
    auto ask = [&] {
        press(engine::key_back);
        ASSERT_TRUE(asking());
        frames(20); // the panel pops up
    };

    press(engine::key_tab);
    ASSERT_EQ(ringed(), "play_button");
    ask();
    EXPECT_EQ(ringed(), "exit_no") << "stay first";
    EXPECT_EQ(game.find("focus_ring")->parent()->name(), "exit_question")
        << "the ring is drawn over the question";
    press(engine::key_space);
    frames(2);
    EXPECT_FALSE(asking());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(game.logged("desktop host: staying in the game"));
    EXPECT_EQ(ringed(), "play_button") << "back where it was";
    EXPECT_EQ(running_class(), "HelloWorld") << "nothing under the question was taken";

    // With two answers, tab goes from no to yes, back-tab returns to no, and one more back-tab
    // wraps round to yes. The final press therefore lands on yes and quits goes from 0 to 1.
    ask();
    EXPECT_EQ(ringed(), "exit_no");
    press(engine::key_tab);
    EXPECT_EQ(ringed(), "exit_yes");
    press(engine::key_back_tab);
    EXPECT_EQ(ringed(), "exit_no");
    press(engine::key_back_tab);
    EXPECT_EQ(ringed(), "exit_yes") << "back from the first is the last";
    press(engine::key_enter); // the ring's, not the question's own "leave"
    frames(2);
    EXPECT_FALSE(asking());
    EXPECT_EQ(quits, 1);
}

TEST_F(Window, OneSwitchAnswersTheQuestionWithTheRingScanning) {
    on_the_menu();
    scoop::focus_ring ring(game.dir);
    // The ring moves on by itself about once a second. Counting the 0.05 s that press runs, the
    // checks fall at about 0.05 and 0.55 s (no), 1.15 s (yes) and 2.15 s (no again), each well
    // away from a change.
    ring.set_scan(1.0f);
    auto seconds = [&](float s) {
        for (int i = 0; i < engine::steps_in(s); ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    };
    auto ringed = [&] { return ring.ringed() ? ring.ringed()->name() : std::string(); };
    auto press = [&](int code) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        seconds(0.05f);
    };
    press(engine::key_back);
    ASSERT_TRUE(asking());
    EXPECT_EQ(ringed(), "exit_no");
    seconds(0.5f);
    EXPECT_EQ(ringed(), "exit_no");
    seconds(0.6f);
    EXPECT_EQ(ringed(), "exit_yes");
    seconds(1.0f);
    EXPECT_EQ(ringed(), "exit_no") << "the two answers in turn";
    press(engine::key_space);
    EXPECT_FALSE(asking());
    EXPECT_EQ(quits, 0);

    press(engine::key_back);
    ASSERT_TRUE(asking());
    // 0.05 s from the press plus 1.1 s puts the ring just past its first move, leaving most of a
    // second for the space key to take yes.
    seconds(1.1f);
    ASSERT_EQ(ringed(), "exit_yes");
    press(engine::key_space);
    EXPECT_FALSE(asking());
    EXPECT_EQ(quits, 1);
}

TEST_F(Window, EnterLeavesByItselfWhileTheKeysRingHasNotBeenPlayed) {
    on_the_menu();
    scoop::focus_ring ring(game.dir);
    game.press_back();
    ASSERT_TRUE(asking());
    game.dir.queue_key(engine::key_enter, true);
    game.dir.queue_key(engine::key_enter, false);
    // The ring gets its turn before the step, as it would ahead of a frame. It has not been shown
    // yet and leaves enter alone, so the question's own meaning of the key applies and ringed
    // stays null.
    ring.before_step();
    game.steps(1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(ring.ringed(), nullptr);
}

class WindowNoQuit : public Window {
protected:
    // Differs from the base fixture in the third option alone, the one the log line below names as
    // --noquit.
    WindowNoQuit() : Window({1.0f, false, true, 30.0}) {}
};

TEST_F(WindowNoQuit, NothingIsAskedAndTheGameStays) {
    on_the_menu();
    game.press_back();
    EXPECT_FALSE(asking());
    EXPECT_TRUE(game.logged("desktop host: exit dialog not shown (--noquit)"));
    EXPECT_EQ(quits, 0);
}

TEST_F(Window, ShareFlashesClicksAndSaysWhereThePictureWent) {
    on_the_menu();
    game.tap_node("items[1]");
    game.advance(1.5f);
    std::vector<std::string> saved;
    // Stands in for writing the file: the comma expression records the path and then returns true,
    // which tells the host that the picture was kept.
    const auto save = [&](const std::string& path) { return saved.push_back(path), true; };
    game.tap_node("items[4]");
    in_window->after_drawing(save);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(fs::path(saved[0]).parent_path(), home / "Pictures");
    EXPECT_TRUE(game.logged("desktop host: shared picture " + saved[0]));
    EXPECT_EQ(effect_count("camera_click.mp3"), 1);

    auto* flash = game.find("share_flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(flash->opacity(), 200);
    // The flash is read through its raw pointer only while it is still showing. After 0.15 s it is
    // half faded, and by 0.35 s it is gone, so from there on it is looked up by name.
    game.advance(0.15f);
    EXPECT_GT(flash->opacity(), 0);
    EXPECT_LT(flash->opacity(), 200) << "fading";
    game.advance(0.2f);
    EXPECT_EQ(game.find("share_flash"), nullptr);
    auto* note = game.find_as<engine::sprite>("share_note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->picture_name(), "share_saved_note.png");
    // The note is still there about 2.35 s after the picture and gone about 2 s later. The overlay
    // list must then be empty, so neither sign leaves anything behind.
    game.advance(2.0f);
    EXPECT_TRUE(game.find("share_note"));
    const bool music = scoop::state::is_music_on;
    game.tap_node("items[3]"); // the game under the note answers as ever
    EXPECT_NE(scoop::state::is_music_on, music);
    game.advance(2.0f);
    EXPECT_EQ(game.find("share_note"), nullptr);
    EXPECT_TRUE(game.dir.overlays().empty());
}

TEST_F(Window, APictureSharedWithTheKeysLeavesTheRingOut) {
    on_the_menu();
    scoop::focus_ring ring(game.dir);
    // The hook takes the ring away ahead of the save call, and save looks for the ring at that
    // very moment.
    in_window->before_picture = [&] { ring.leave_out_of_picture(); };
    int pictures = 0;
    bool ring_in_picture = false;
    const auto save = [&](const std::string&) {
        ++pictures;
        ring_in_picture = game.find("focus_ring") != nullptr;
        return true;
    };
    // A frame as the window runs it: the ring, the step, then the picture asked for is kept.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
            in_window->after_drawing(save);
        }
    };
    auto press = [&](int code, int then) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        frames(then);
    };
    auto ring_to = [&](const std::string& name) {
        // Tabs one frame at a time until the wanted node is ringed. The limit of 10 presses makes
        // a node that cannot be reached fail the asserts below instead of looping for ever.
        for (int i = 0; i < 10 && (!ring.ringed() || ring.ringed()->name() != name); ++i)
            press(engine::key_tab, 1);
        ASSERT_NE(ring.ringed(), nullptr);
        ASSERT_EQ(ring.ringed()->name(), name);
    };
    press(engine::key_tab, 1);
    ring_to("items[1]");
    press(engine::key_space, 90); // the settings row unfolds
    ring_to("items[4]");
    press(engine::key_space, 3);
    // after_drawing ran in each of the three frames, yet one request gives one picture. This also
    // has to hold before the next check means anything, since ring_in_picture starts out false.
    ASSERT_EQ(pictures, 1);
    EXPECT_FALSE(ring_in_picture);
    frames(1);
    EXPECT_NE(game.find("focus_ring"), nullptr) << "the ring shows again after the picture";
}

TEST_F(Window, ASecondPictureHoldsNoSignAndAPictureNotKeptGetsNone) {
    on_the_menu();
    game.tap_node("items[1]");
    game.advance(1.5f);
    game.tap_node("items[4]");
    in_window->after_drawing([](const std::string&) { return true; });
    game.advance(1.2f);
    ASSERT_TRUE(game.find("share_note"));
    game.tap_node("items[4]");
    EXPECT_EQ(game.find("share_note"), nullptr) << "gone before the frame is drawn and kept";
    std::string lost;
    // Notes the path for the log check and returns false, as a save that failed would.
    in_window->after_drawing([&](const std::string& path) { return lost = path, false; });
    game.steps(1);
    EXPECT_EQ(game.find("share_note"), nullptr);
    EXPECT_EQ(game.find("share_flash"), nullptr);
    // The one click belongs to the first picture; the failed one adds neither sound nor flash nor
    // note.
    EXPECT_EQ(effect_count("camera_click.mp3"), 1);
    EXPECT_TRUE(game.logged("the shared picture " + lost + " was not kept, so no sign is shown"));
}
