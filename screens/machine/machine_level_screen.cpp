#include "screens/machine/machine_level_screen.h"

#include "app/stages.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "host/AdmobHelper.h"

namespace scoop {

bool machine_level_screen::init() {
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

    machine_button = add_named(engine::sprite::create("machine_level.png"), "machine_button");
    machine_button->set_position(design(384, 1500));
    give_design_scale(*machine_button);
    machine_button->run_action(engine::ease_back_in(engine::move_to(2.0f, design(384, 512))));
    machine_button->run_action(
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

void machine_level_screen::on_touch_began() {
    if (video_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        AdmobHelper::showVideo();
        lock_input(0.8f);
    }
    if (home_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        open_main_menu();
    }
    // It answers while it still falls: the test uses where it is now.
    if (machine_button->bounding_box().contains(touch_point)) {
        play_effect("click.mp3");
        open_machine();
    }
}

void machine_level_screen::on_back_key() { open_flavour_choice(); }

} // namespace scoop
