// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What a child's play must always get from the game, checked frame by frame under any input:
//
// - a finger held on something the running screen lists as tappable lands exactly once, however
//   other fingers come and go meanwhile, unless the game switched input off or made that menu
//   deaf in between (then it lands at most once);
// - once nothing moves on the running screen, everything it lists lies inside the design frame,
//   where a child can reach it;
// - from any moment, the demo takes the game on to another stage within a bounded game time.
//
// A landing is what a child notices: an effect starts, or a value is stored, while the game
// handles that finger's touch. The watch reads the engine and the game's own state (input on or
// off, menus on or off, the scenes run), never a screen's members.
#pragma once

#include "engine/monitor.h"
#include "engine/testing/test_kit.h"
#include "game/screen_frame.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace scoop_test {

class play_watch : public engine::monitor {
public:
    // The touch id of the held finger: no other hand of the tests uses it.
    static constexpr int finger = 9;
    // The longest the demo may take, from any moment, to go on to another stage (seconds of game
    // time). The longest stage the demo plays from its start is the decoration: half a second
    // of looking, fifteen moves that wait 17.4 s between them, up to two more taps on done of
    // 1.1 s each, then the back key; about 21 s. The market takes it 19.8 s. What a storm can
    // leave half done adds less than ten seconds more: an input lock (at most 1 s), a language
    // chooser whose close button shows after 2 s, the market's list growing again after a take
    // (2.5 s), a flavour strip or an arrow still sliding. Forty seconds holds all of it with room
    // to spare, and is short enough that a screen with no way on is caught in well under a
    // minute of game time.
    static constexpr float way_on_bound = 40.0f;

    // Watches the game from now on (as the director's monitor); seed: the watch's own choices
    // of what to press, where and for how long.
    play_watch(engine::testing::test_game& game, std::uint32_t seed);
    ~play_watch() override;
    play_watch(const play_watch&) = delete;
    play_watch& operator=(const play_watch&) = delete;

    // Call after everything else has queued this frame's input, just before the step. In a frame
    // with no other input, it may put the held finger down on a listed thing, or lift it: each
    // of the finger's two events is delivered alone, so what the watch saw before the step is
    // what the finger meets.
    void before_step();
    // Call after the step. Returns a description of the first broken rule, or an empty string.
    std::string after_step();
    // Call when every touch down is cancelled (a gesture the system took, the background): the
    // held finger goes too, and its press need not land.
    void fingers_taken();

    // Lifts a finger still held, then hands the game to a fresh demo (playing the flavour being
    // made) and steps it until another stage runs. Returns what went wrong, or an empty string.
    // Call with the game in the foreground.
    std::string demo_goes_on(float bound = way_on_bound);

    // How much the watch has judged: presses, frames with nothing moving, hand-overs to the demo.
    std::string summary() const;
    long presses_judged() const { return presses_judged_; }
    long presses_excused() const { return presses_excused_; }
    long still_frames() const { return still_frames_; }

    // The monitor's part.
    void on_scene(const engine::scene&) override { ++scenes_; }
    void on_effect(const std::string& file, bool, float, float, float) override;
    void on_store_int(const std::string& key, int) override;
    void on_store_bool(const std::string& key, bool) override;
    void on_input_switch(bool enabled) override;

private:
    struct press {
        engine::node* thing = nullptr; // compared, never followed, until listed again
        scoop::tappable::kind how = scoop::tappable::kind::tap;
        std::string name;   // what it is, for the report
        std::string screen; // the screen it was pressed on
        engine::vec2 at;    // where the finger is
        engine::menu* holder = nullptr;
        unsigned holder_offs = 0;
        long scene = 0;
        int hold_frames = 0;
        int held_frames = 0;
        enum class stage { going_down, held, lifting } now = stage::going_down;
        int landings = 0;      // the finger's events that landed (of two)
        std::string landed_as; // the first thing heard or stored, for the report
        std::string excused;   // why it need not land, if something excused it
    };

    scoop::screen_frame* running_screen() const;
    std::string running_class() const;
    void note(const std::string& what);
    void try_to_press();
    // Whether the held thing is still listed and under the finger, ready to take the lift.
    void check_before_lift();
    void lift();
    std::string judge(press& p);
    std::string check_reach();

    engine::testing::test_game& game_;
    engine::monitor* outer_; // the monitor the director had before, given back at the end
    std::mt19937 rng_;
    std::optional<press> press_;
    long scenes_ = 0;
    std::string heard_; // what the held finger's event caused in this frame
    bool input_went_off_ = false;

    long presses_judged_ = 0, presses_excused_ = 0, still_frames_ = 0, hand_overs_ = 0;
    double longest_hand_over_ = 0;
};

} // namespace scoop_test
