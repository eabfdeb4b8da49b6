#include "screens/choice_screen.h"

#include "app/stages.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "host/AdmobHelper.h"

namespace scoop {

choice_screen::choice_screen(const design_values& values, engine::node*& button)
    : screen_frame(values.class_name, 40), values_(values), button_(button) {}

bool choice_screen::init() {
    set_keypad_enabled(true);
    if (!init_frame()) return false;
    engine::log("1_level");

    // Every visit asks for a full-screen ad, before anything is shown.
    AdmobHelper::showAdFullScreen();

    level_bg = add_named(engine::sprite::create("level_bg.png"), "level_bg");
    level_bg->set_position(design(384, 512));
    give_design_scale(*level_bg);

    if (auto p = engine::particle_system::create("Orvelle_bg.plist")) {
        bg_particle = add_named(std::move(p), "bg_particle");
        bg_particle->set_position(design(384, 512));
        give_design_scale(*bg_particle);
    }

    button_ = add_named(engine::sprite::create(values_.button_file), values_.button_name);
    button_->set_position(design(384, 1500));
    give_design_scale(*button_);
    button_->run_action(engine::ease_back_in(engine::move_to(2.0f, design(384, 512))));
    button_->run_action(
        engine::repeat_forever(engine::sequence(engine::rotate_to(0.3f, -3), engine::rotate_to(0.3f, 3))));

    video_button = add_named(engine::sprite::create("video_ads_button.png"), "video_button");
    video_button->set_position(design(700.430603f, 958.25061f));
    give_design_scale(*video_button);

    home_button = add_named(engine::sprite::create("Home-Button.png"), "home_button");
    home_button->set_position(design(70, 958.25061f));
    give_design_scale(*home_button);

    register_touch_listener();
    return true;
}

void choice_screen::on_touch_began() {
    if (video_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        AdmobHelper::showVideo();
        lock_input(0.8f);
    }
    if (home_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        open_main_menu();
    }
    // It answers while it still falls and wobbles: the test uses where it is now.
    if (button_->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        values_.open_next();
    }
}

void choice_screen::on_back_key() { open_flavour_choice(); }

} // namespace scoop
