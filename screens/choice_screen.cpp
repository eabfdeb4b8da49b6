// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/choice_screen.h"

#include "engine/action.h"
#include "engine/log.h"
#include "game/AdmobHelper.h"
#include "game/stages.h"

namespace scoop {

choice_screen::choice_screen(const design_values& values, engine::node*& button)
    : screen_frame(values.at, 40), values_(values), button_(button) {}

bool choice_screen::init() {
    set_keypad_enabled(true);
    // A failed frame ends the visit here, before the ad is asked for or a picture added.
    if (!init_frame()) return false;
    engine::log("1_level");

    // Every visit asks for a full-screen ad, before anything is shown.
    AdmobHelper::showAdFullScreen();

    level_bg = add_picture("level_bg", "level_bg.png", {384, 512});

    bg_particle = add_particles("bg_particle", "Orvelle_bg.plist", design(384, 512));

    // Fills the derived class's member through the reference. The picture starts at height 1500
    // and falls 988 design units to 512 in two seconds.
    button_ = add_picture(values_.button_name, values_.button_file, {384, 1500});
    button_->run_action(engine::ease_back_in(engine::move_to(2.0f, design(384, 512))));
    // Runs beside the fall without disturbing it, since one action changes the position and the
    // other the angle. A full swing from -3 to 3 and back takes 0.6 seconds.
    button_->run_action(engine::repeat_forever(
        engine::sequence(engine::rotate_to(0.3f, -3), engine::rotate_to(0.3f, 3))));

    video_button = add_video_button();

    home_button = add_picture("home_button", "Home-Button.png", {70, 958.25061f});

    register_touch_listener();
    return true;
}

void choice_screen::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);
    if (hit(*home_button, at)) {
        play_effect("click.mp3");
        go_to(stage::main_menu);
    }
    // It answers while it still falls and wobbles: the test uses where it is now.
    if (hit(*button_, at)) {
        play_effect("click.mp3");
        go_to(values_.next);
    }
}

std::vector<tappable> choice_screen::tappables() const {
    std::vector<tappable> out;
    for (engine::node* n : {home_button, video_button, button_})
        offer(out, n, tappable::kind::tap, n == button_);
    return out;
}

void choice_screen::on_back_key() {
    go_to(stage::flavour_choice);
}

} // namespace scoop
