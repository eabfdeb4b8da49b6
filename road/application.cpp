// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/application.h"

#include "engine/director.h"
#include "engine/log.h"
#include "game/game_state.h"
#include "road/stages.h"
#include "screens/front/Loading_Screen.h"

#include <memory>

namespace scoop {

namespace {
std::unique_ptr<application>& the_application() {
    static std::unique_ptr<application> app;
    return app;
}
} // namespace

application* application::instance() {
    return the_application().get();
}

application& native_start() {
    engine::log("main: Scoop Kitchen native part starting");
    fill_stages();
    if (!the_application()) the_application() = std::make_unique<application>();
    return *the_application();
}

bool application::applicationDidFinishLaunching() {
    fill_stages();
    engine::director& director = *engine::director::instance();
    if (!director.has_view()) director.create_view("marbleswirl_studio");
    director.set_display_stats(false);
    director.set_design_resolution(engine::design_size);

    engine::sound_engine& sound = director.sound();
    sound.play_music("icecream.mp3", true);
    sound.set_music_volume(0.5f);
    sound.set_effects_volume(1.0f);

    seed_stored_settings(director.store());

    director.run_with_scene(Loading_Screen::scene());
    return true;
}

void application::applicationDidEnterBackground() {
    engine::director& director = *engine::director::instance();
    director.pause();
    // The system takes every finger on the glass with the game: no lift will come for them. They
    // end as cancels at the first frame back, before anything new, so nothing carried hangs.
    director.queue_cancel_all();
    director.sound().pause_music();
    // A looping effect (the machine's hum) must not go on sounding while the game is away.
    director.sound().pause_all_effects();
}

void application::applicationWillEnterForeground() {
    engine::director& director = *engine::director::instance();
    director.resume();
    director.sound().resume_music();
    director.sound().resume_all_effects();
}

} // namespace scoop
