#include "screens/front/HelloWorld.h"

#include "app/game_state.h"
#include "app/stages.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/platform_facts.h"
#include "engine/sprite.h"
#include "host/AdmobHelper.h"
#include "screens/panels/LanguageSelection.h"
#include "screens/panels/settings_panel.h"

#include <cstdio>

namespace scoop {

namespace {

struct device_title {
    const char* code;
    int number;
};
// Pictures 6 and 7 belong to no device language: only the language chooser shows them.
constexpr device_title device_titles[] = {{"ar", 1}, {"zh", 2}, {"en", 3}, {"fr", 4}, {"de", 5},
                                          {"ja", 8}, {"ko", 9}, {"ru", 10}, {"es", 11}};

// A picture that pulses between two scales without end.
engine::action_ptr pulse(float first, float second) {
    return engine::repeat_forever(engine::sequence(engine::scale_to(0.7f, first), engine::scale_to(0.7f, second)));
}

} // namespace

int HelloWorld::title_for_device_language(const std::string& code) {
    for (const auto& t : device_titles)
        if (code == t.code) return t.number;
    return 3;
}

bool HelloWorld::init() {
    if (!init_frame()) return false; // key events stay off until set_keypad_enable

    main_bg = add_named(engine::sprite::create("Main_Bg.png"), "main_bg");
    main_bg->set_position(design(384, 512));
    give_design_scale(*main_bg);

    if (auto p = engine::particle_system::create("Orvelle_bg.plist")) {
        bg_particle = add_named(std::move(p), "bg_particle");
        bg_particle->set_position(design(384, 512));
        give_design_scale(*bg_particle);
    }

    const int stored = director().store().get_int("set_language");
    if (stored >= 1 && stored <= 11) lockopen(0.1f);
    else add_title_picture(title_for_device_language(engine::device_language()));

    part_picture_1 = add_named(engine::sprite::create("bg_part_01.png"), "part_picture_1");
    part_picture_1->set_position(design(-384, 425));
    give_design_scale(*part_picture_1, 0.8f);
    part_picture_1->run_action(engine::sequence(
        engine::delay(1.0f), engine::ease_back_in(engine::move_to(1.0f, design(100, 460)))));

    part_picture_2 = add_named(engine::sprite::create("bg_part_02.png"), "part_picture_2");
    part_picture_2->set_position(design(1500, 270));
    give_design_scale(*part_picture_2);
    part_picture_2->run_action(engine::sequence(
        engine::delay(2.0f), engine::ease_back_in(engine::move_to(1.0f, design(475, 270.390289f)))));

    part_picture = add_named(engine::sprite::create("bg_part.png"), "part_picture");
    part_picture->set_position(design(1500, 512));
    give_design_scale(*part_picture);
    part_picture->run_action(engine::ease_back_in(engine::move_to(1.0f, design(379.007782f, 540.940979f))));

    play_button = add_named(engine::sprite::create("Play-Button.png"), "play_button");
    play_button->set_position(design(500, 200));
    give_design_scale(*play_button);
    play_button->run_action(pulse(0.9f, 1.0f));

    video_button = add_named(engine::sprite::create("video_ads_button.png"), "video_button");
    video_button->set_position(design(100, 220));
    give_design_scale(*video_button);
    video_button->run_action(pulse(1.0f, 1.1f));

    language_button = add_named(engine::sprite::create("Multi_Button_lanternhollow.png"), "language_button");
    language_button->set_position(design(300, 220));
    give_design_scale(*language_button);
    language_button->run_action(pulse(uniform_scale(), 1.1f * uniform_scale()));

    // The home settings panel, at drawing order 5, where it places itself; not kept.
    if (auto panel = Baby_setting_panel::create()) add_child(std::move(panel), 5);

    register_touch_listener();
    schedule_once(&HelloWorld::set_keypad_enable, 1.0f);
    return true;
}

void HelloWorld::add_title_picture(int number) {
    char file[40];
    std::snprintf(file, sizeof file, "Language_title_%d.png", number);
    title_picture = add_named(engine::sprite::create(file), "title_picture");
    title_picture->set_position(design(375.810974f, 912.319458f));
    give_design_scale(*title_picture, 0.8f);
    title_picture->run_action(engine::repeat_forever(
        engine::sequence(engine::rotate_to(0.5f, -3), engine::rotate_to(0.5f, 3))));
}

void HelloWorld::lockopen(float) {
    engine::log("lockopen");
    engine::log("ID%d", state::LanguageID);
    add_title_picture(director().store().get_int("set_language"));
}

void HelloWorld::set_keypad_enable(float) { set_keypad_enabled(true); }

void HelloWorld::on_touch_began() {
    if (language_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        // Every tap adds a new chooser on top.
        if (auto chooser = LanguageSelection::create()) add_child(std::move(chooser), 5000);
    }
    if (play_button->bounding_box().contains(touch_point)) {
        play_effect("play_btn.mp3");
        open_flavour_choice();
    }
    if (video_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        AdmobHelper::showVideo();
        lock_input(0.8f);
    }
}

void HelloWorld::on_back_key() { AdmobHelper::exitDialog(); }

} // namespace scoop
