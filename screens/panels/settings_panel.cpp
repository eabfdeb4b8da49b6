// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/panels/settings_panel.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "host/host_bridge.h"

#include <nlohmann/json.hpp>

#include <string>

namespace scoop {

namespace {

// Runs a fold-out row of five buttons from a table of values, so that two panels can share one
// implementation. init makes the buttons, gives a place in the row to those the host can serve and
// applies the sound switch. A tap on a button comes to panel_clicked, which makes the panel deaf
// for a second and then acts by the button's tag. Tag and slot are the same number, so pictures,
// items, menus, places and bounces share one index. A place of -1 keeps a slot out of sliding,
// tapping and waking.
constexpr int tag_settings = 1, tag_second = 2, tag_sound = 3, tag_share = 4, tag_more = 5;

using panel = settings_panel;

// clang-format off
const panel::design_values in_game_panel{
    .class_name = "Setting_Playarea",
    .unfolds = panel::unfolding::to_the_right,
    .place = {60, 960},
    .second_picture = "Menu-Button.png",
    .second = panel::second_button::way_back,
    .settings_button = panel::settings_turn::turns,
    .share = panel::share_sound::once,
    .bounces = {{}, {}, {{0.9f, 0.2f}, {1.0f, 0.2f}}, {}, {{0.5f, 0.2f}, {1.0f, 0.2f}},
                {{0.5f, 0.3f}, {1.0f, 0.3f}, {1.0f, 0.2f}}},
};

// The bounce lists stand at the index of the tag. The first two are empty because no button has
// tag 0 and the settings button, tag 1, does not bounce.
const panel::design_values home_panel{
    .class_name = "Baby_setting_panel",
    .unfolds = panel::unfolding::upwards,
    .place = {700, 200},
    .second_picture = "Rate-Us.png",
    .second = panel::second_button::rate,
    .settings_button = panel::settings_turn::stays,
    .share = panel::share_sound::twice,
    .bounces = {{},
                {},
                {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}},
                {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}},
                {{0.5f, 0.2f}, {1.0f, 0.2f}},
                {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}}},
};
// clang-format on

const char* sound_picture() {
    // Read anew at each call, so a caller that flips the switch has to flip it first and ask for
    // the picture afterwards.
    return state::is_music_on ? "Sound-On.png" : "Sound-Off.png";
}

} // namespace

Setting_Playarea::Setting_Playarea() : screen(in_game_panel) {}
Setting_Playarea::~Setting_Playarea() {
    // The panel does not know which global holds it, so it tries all four. A global is cleared
    // only while it still points here: a newer panel may already have taken it, and must not be
    // lost when the old one goes.
    for (scoop::Setting_Playarea** held :
         {&state::Setting_Playarea, &state::Setting_Playarea_making,
          &state::Setting_Playarea_machine, &state::Setting_Playarea_decoration})
        if (*held == this) *held = nullptr;
}
Baby_setting_panel::Baby_setting_panel() : screen(home_panel) {}

// Only a reference to the table is kept, so the table must outlive the panel. Both tables above
// are constants of the whole program.
settings_panel::settings_panel(const design_values& values)
    : screen_frame(values.class_name, 0), values_(values) {}

bool settings_panel::init() {
    read_window_size();
    button_count = 5;
    slide_direction = static_cast<int>(values_.unfolds);

    const char* pictures[6] = {nullptr,         "Setting-Button.png",    values_.second_picture,
                               sound_picture(), "main_Share-Button.png", "More.png"};
    // The settings button is made last, so that it is drawn over the others folded under it.
    for (int slot : {2, 3, 4, 5, 1}) {
        // One picture serves as both the normal and the pressed one, which is why toggle_sound has
        // to replace both.
        auto button = engine::menu_item_image::create(
            pictures[slot], pictures[slot],
            [this](engine::menu_item_image* b) { panel_clicked(b); });
        button->set_name("items[" + std::to_string(slot) + "]");
        button->set_tag(slot);
        // The other buttons stand at the uniform scale, where the last step of their bounces
        // (factor 1.0) brings them back. A bounce for the settings button would have to end at
        // 1.2.
        button->set_scale(uniform_scale() * (slot == tag_settings ? 1.2f : 1.0f));
        auto holder = engine::menu::create();
        // All holders start at the same point, which is the folded row. slide_row moves the
        // holders, while turns and bounces act on the buttons inside them, so the two do not
        // disturb each other.
        holder->set_position(design(values_.place.x, values_.place.y));
        items[slot] = holder->add_child(std::move(button));
        menus[slot] = add_named(std::move(holder), "menus[" + std::to_string(slot) + "]", 100);
    }

    // A button whose service the host has not is left out of the row, which closes up over it.
    const bool offered[6] = {false,
                             true,
                             values_.second != second_button::rate ||
                                 host::offers(host::operation::rate),
                             true,
                             host::offers(host::operation::share),
                             host::offers(host::operation::more_games)};
    // Only offered slots use up a place. Without sharing, slots 1 to 5 get 0, 1, 2, -1, 3, and the
    // last button moves into the gap.
    int place = 0;
    for (int slot = 1; slot <= button_count; ++slot) {
        row_place[slot] = offered[slot] ? place++ : -1;
        if (!offered[slot]) {
            menus[slot]->set_visible(false);
            menus[slot]->set_enabled(false);
        }
    }

    // Every panel built re-applies the sound switch, which outlives the panels.
    engine::sound_engine& sound = director().sound();
    if (!state::is_music_on) {
        sound.set_effects_volume(0);
        sound.set_music_volume(0);
    } else {
        sound.set_music_volume(0.5f);
        sound.set_effects_volume(1.0f);
        sound.resume_music();
    }
    return true;
}

void settings_panel::panel_clicked(engine::menu_item_image* button) {
    const int tag = button->tag();
    // Deaf first, so that a second tap cannot start another action for one second. The slide can
    // last longer: place 4 takes 1.3 s, so a fold may begin while the unfold still runs.
    panel_desable(0);
    schedule_once(&settings_panel::panel_enable, 1.0f);
    play_effect("tap_sound.mp3");

    switch (tag) {
    case tag_settings:
        // Flipped before the turn and the slide, which both go by the new state.
        is_open_ = !is_open_;
        if (values_.settings_button == settings_turn::turns)
            button->run_action(engine::sequence(
                engine::delay(0), engine::rotate_by(0.5f, is_open_ ? 180.0f : -180.0f)));
        slide_row(is_open_);
        break;
    case tag_second:
        bounce(*button, values_.bounces[tag]);
        if (values_.second == second_button::rate) {
            engine::log("RATE US");
            AdmobHelper::rateUs();
        } else {
            // The bounce of this button lasts 0.2 + 0.2 = 0.4 s, so it is over before the stage
            // changes, and the panel is still deaf at that moment.
            schedule_once(&settings_panel::goto_levelScreen, 0.5f);
        }
        break;
    case tag_sound:
        bounce(*button, values_.bounces[tag]);
        toggle_sound(*button);
        break;
    case tag_share:
        if (values_.share == share_sound::twice) play_effect("tap_sound.mp3");
        bounce(*button, values_.bounces[tag]);
        AdmobHelper::shareApp();
        break;
    case tag_more:
        bounce(*button, values_.bounces[tag]);
        engine::log("More_games");
        AdmobHelper::moreGames();
        break;
    default:
        break;
    }
}

std::vector<tappable> settings_panel::tappables() const {
    std::vector<tappable> out;
    // The settings menu can speak for the whole panel: its slot is always offered, and all menus
    // are switched off and on together.
    if (!menus[tag_settings]->enabled()) return out;
    auto add = [&](int slot) {
        if (row_place[slot] >= 0) offer(out, items[slot], tappable::kind::button);
    };
    // Folded, the row lies under the settings button. Unfolded, it reads away from the button to
    // the right, or down towards it when it unfolds upwards.
    if (!is_open_) {
        add(tag_settings);
    } else if (slide_direction == static_cast<int>(unfolding::upwards)) {
        for (int slot = button_count; slot >= 1; --slot)
            add(slot);
    } else {
        for (int slot = 1; slot <= button_count; ++slot)
            add(slot);
    }
    return out;
}

void settings_panel::slide_row(bool out) {
    const float sign = out ? 1.0f : -1.0f;
    for (int i = 1; i <= button_count; ++i) {
        if (row_place[i] < 0) continue;
        const auto place = static_cast<float>(row_place[i]);
        // Place 3 travels 360 design units out and -360 back. The settings button has place 0, so
        // its step is 0 and it stays where it is.
        const float step = 120.0f * place * sign;
        const engine::vec2 by = slide_direction == static_cast<int>(unfolding::upwards)
                                    ? engine::vec2{0, step * scale_y}
                                    : engine::vec2{step * scale_x, 0};
        // Farther buttons take longer, 0.7 s at place 1 and 1.1 s at place 3, so they settle one
        // after another.
        const float seconds = 0.5f + 0.2f * place;
        // Relative moves: a fold started while the unfold still runs ends where the row began.
        menus[i]->run_action(engine::sequence(engine::delay(0),
                                              engine::ease_back_out(engine::move_by(seconds, by))));
    }
}

void settings_panel::bounce(engine::menu_item_image& button,
                            const std::vector<bounce_step>& steps) {
    // The in-game sound button has no steps, and an empty sequence is never built for it.
    if (steps.empty()) return;
    std::vector<engine::action_ptr> parts;
    for (const auto& s : steps)
        parts.push_back(engine::scale_to(s.seconds, s.factor * uniform_scale()));
    button.run_action(engine::sequence_of(std::move(parts)));
}

void settings_panel::toggle_sound(engine::menu_item_image& button) {
    engine::sound_engine& sound = director().sound();
    // Flipped before the pictures are chosen, since sound_picture reads the switch.
    state::is_music_on = !state::is_music_on;
    button.set_normal_picture(sound_picture());
    button.set_selected_picture(sound_picture());
    if (state::is_music_on) {
        sound.set_effects_volume(1.0f);
        sound.set_music_volume(0.5f);
        // Played after the volume is up. The tap of panel_clicked came while the effects volume
        // was still zero.
        play_effect("tap_sound.mp3");
    } else {
        sound.set_effects_volume(0);
        sound.set_music_volume(0);
    }
}

void settings_panel::panel_desable(float) {
    for (int i = 1; i <= button_count; ++i)
        menus[i]->set_enabled(false);
}

void settings_panel::panel_enable(float) {
    // Not simply true: a button the host cannot serve has to stay disabled when the others wake.
    for (int i = 1; i <= button_count; ++i)
        menus[i]->set_enabled(row_place[i] >= 0);
}

void settings_panel::goto_levelScreen(float) {
    go_to(stage::flavour_choice);
}

nlohmann::json state::panels_as_json() {
    // Only set or null is told, not the address, which would differ from one run to the next.
    auto ref = [](const void* p) { return p ? nlohmann::json("set") : nlohmann::json(); };
    return {
        {"Setting_Playarea", ref(Setting_Playarea)},
        {"Setting_Playarea_making", ref(Setting_Playarea_making)},
        {"Setting_Playarea_machine", ref(Setting_Playarea_machine)},
        {"Setting_Playarea_decoration", ref(Setting_Playarea_decoration)},
    };
}

} // namespace scoop
