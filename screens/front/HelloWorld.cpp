// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/front/HelloWorld.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/platform_facts.h"
#include "game/AdmobHelper.h"
#include "game/album.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/LanguageSelection.h"
#include "screens/panels/settings_panel.h"

#include <cstdio>

namespace scoop {

namespace {

// Pairs a device language code with the number in its title picture's file name. The numbers are
// not row positions: "ja" is the sixth row but has number 8, so rows must be found by code, never
// by index.
struct device_title {
    const char* code;
    int number;
};
// Pictures 6 and 7 belong to no device language: only the language chooser shows them.
constexpr device_title device_titles[] = {{"ar", 1}, {"zh", 2}, {"en", 3},  {"fr", 4}, {"de", 5},
                                          {"ja", 8}, {"ko", 9}, {"ru", 10}, {"es", 11}};

// A picture that pulses between two scales without end.
engine::action_ptr pulse(float first, float second) {
    return engine::repeat_forever(
        engine::sequence(engine::scale_to(0.7f, first), engine::scale_to(0.7f, second)));
}

} // namespace

// The match is exact and case-sensitive: "fr" gives 4, while "FR" or "fr-CA" matches no row and
// falls through to 3, the picture that "en" has too.
int HelloWorld::title_for_device_language(const std::string& code) {
    for (const auto& t : device_titles)
        if (code == t.code) return t.number;
    return 3;
}

bool HelloWorld::init() {
    if (!init_frame()) return false; // key events stay off until set_keypad_enable

    main_bg = add_picture("main_bg", "Main_Bg.png", {384, 512});

    bg_particle = add_particles("bg_particle", "Orvelle_bg.plist", design(384, 512));

    const int stored = director().store().get_int("set_language");
    if (stored >= 1 && stored <= 11)
        lockopen(0.1f);
    else
        add_title_picture(title_for_device_language(engine::device_language()));

    part_picture_1 = add_picture("part_picture_1", "bg_part_01.png", {-384, 425}, 0.8f);
    part_picture_1->run_action(engine::sequence(
        engine::delay(1.0f), engine::ease_back_in(engine::move_to(1.0f, design(100, 460)))));

    part_picture_2 = add_picture("part_picture_2", "bg_part_02.png", {1500, 270});
    part_picture_2->run_action(
        engine::sequence(engine::delay(2.0f),
                         engine::ease_back_in(engine::move_to(1.0f, design(475, 270.390289f)))));

    part_picture = add_picture("part_picture", "bg_part.png", {1500, 512});
    part_picture->run_action(
        engine::ease_back_in(engine::move_to(1.0f, design(379.007782f, 540.940979f))));

    play_button = add_picture("play_button", "Play-Button.png", {500, 200});
    play_button->run_action(pulse(0.9f, 1.0f));

    video_button = add_video_button({100, 220});
    video_button->run_action(pulse(1.0f, 1.1f));

    language_button = add_picture("language_button", "Multi_Button_lanternhollow.png", {300, 220});
    language_button->run_action(pulse(uniform_scale(), 1.1f * uniform_scale()));

    // The album's button, as big as the language button, where no host puts anything of its
    // own: above the left end of the row of buttons, clear of the settings' row as it unfolds.
    // A program that keeps no album shows no way to one.
    album_button = add_picture("album_button", "album_button.png", {100, 700});
    album_button->run_action(pulse(uniform_scale(), 1.1f * uniform_scale()));
    if (!the_album()) send_away(*album_button);

    // The home settings panel, at drawing order 5, where it places itself.
    if (auto panel = Baby_setting_panel::create()) settings_ = add_child(std::move(panel), 5);

    register_touch_listener();
    schedule_once(&HelloWorld::set_keypad_enable, 1.0f);
    return true;
}

// The longest int has 11 characters, which makes a name of 30 plus the terminator, so the buffer
// of 40 holds whatever number is passed.
void HelloWorld::add_title_picture(int number) {
    char file[40];
    std::snprintf(file, sizeof file, "Language_title_%d.png", number);
    title_picture = add_picture("title_picture", file, {375.810974f, 912.319458f}, 0.8f);
    title_picture->run_action(engine::repeat_forever(
        engine::sequence(engine::rotate_to(0.5f, -3), engine::rotate_to(0.5f, 3))));
}

// The title comes from the store; state::LanguageID is only logged. The stored number is not
// checked here, so a caller must first make sure it names a picture, as init does. The float is
// unused.
void HelloWorld::lockopen(float) {
    engine::log("lockopen");
    engine::log("ID%d", state::LanguageID);
    add_title_picture(director().store().get_int("set_language"));
}

void HelloWorld::set_keypad_enable(float) {
    set_keypad_enabled(true);
}

void HelloWorld::on_touch_began(engine::vec2 at) {
    if (hit(*language_button, at)) {
        play_effect("click.mp3");
        // Every tap adds a new chooser on top.
        if (auto chooser = LanguageSelection::create()) add_child(std::move(chooser), 5000);
    }
    if (hit(*play_button, at)) {
        play_effect("play_btn.mp3");
        go_to(stage::flavour_choice);
    }
    test_video_button(*video_button, at);
    if (hit(*album_button, at)) {
        play_effect("click.mp3");
        go_to(stage::album);
    }
}

std::vector<tappable> HelloWorld::tappables() const {
    // The chooser on top (the last one opened) takes every tap with its backdrop.
    const LanguageSelection* chooser = nullptr;
    for (const auto& child : children())
        if (auto* c = dynamic_cast<const LanguageSelection*>(child.get());
            c && c->covers_the_menu())
            chooser = c;
    if (chooser) return chooser->tappables();

    std::vector<tappable> out;
    for (engine::node* n : {album_button, video_button, language_button, play_button})
        offer(out, n, tappable::kind::tap, n == play_button);
    if (settings_) {
        auto panel = settings_->tappables();
        out.insert(out.end(), panel.begin(), panel.end());
    }
    return out;
}

void HelloWorld::on_back_key() {
    AdmobHelper::exitDialog();
}

} // namespace scoop
