// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/panels/LanguageSelection.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/game_state.h"
#include "game/stages.h"

#include <cstdio>
#include <string>

namespace scoop {

namespace {
// Where each language button's menu sits, by button: three to a row.
constexpr engine::vec2 language_grid[LanguageSelection::language_count] = {
    {180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
    {180, 400}, {380, 400}, {580, 400}, {180, 235}, {380, 235},
};
} // namespace

bool LanguageSelection::init() {
    set_anchor({0.5f, 1.0f});
    director().dispatcher().set_enabled(true);
    read_window_size();
    auto callback = [this](engine::menu_item_image* b) { Button_TouchMethod(b); };
    const float u = uniform_scale();

    // The backdrop takes every tap that no button takes, so nothing reaches the menu below.
    auto backdrop = engine::menu_item_image::create("black_bg_lanternhollow.png",
                                                    "black_bg_lanternhollow.png", callback);
    backdrop->set_name("backdrop_item");
    backdrop->set_tag(tag_backdrop);
    give_design_scale(*backdrop);
    auto backdrop_holder = engine::menu::create();
    backdrop_holder->set_position(design(384, 512));
    backdrop_item = backdrop_holder->add_child(std::move(backdrop));
    backdrop_menu = add_named(std::move(backdrop_holder), "backdrop_menu");

    // The popup slides in from the left onto the backdrop's centre.
    auto popup = engine::sprite::create("popup_lanternhollow.png");
    popup->set_name("popup_picture");
    const engine::size2 b = backdrop_item->content_size();
    const engine::vec2 centre{b.width / 2, b.height / 2};
    popup->set_position(centre.x - 500, centre.y);
    popup->run_action(engine::move_to(1.0f, centre));
    backdrop_item->add_child(std::move(popup));

    auto close = engine::menu_item_image::create("PopUp_Close.png", "PopUp_Close.png", callback);
    close->set_name("close_item");
    close->set_tag(tag_close);
    close->set_anchor({0.5f, 1.0f});
    close->set_scale(u);
    close->run_action(engine::repeat_forever(
        engine::sequence(engine::scale_to(1.0f, 0.9f), engine::scale_to(1.0f, 0.8f))));
    auto close_holder = engine::menu::create();
    close_holder->set_position(design(-670, 860));
    close_holder->set_visible(false);
    close_holder->run_action(engine::sequence(engine::move_to(1.0f, design(670, 860)),
                                              engine::delay(1.0f), engine::show()));
    close_item = close_holder->add_child(std::move(close));
    close_menu = add_named(std::move(close_holder), "close_menu", 100);

    for (int k = 0; k < language_count; ++k) {
        char file[48];
        std::snprintf(file, sizeof file, "Language_%d_lanternhollow.png", k + 1);
        auto button = engine::menu_item_image::create(file, file, callback);
        button->set_name("language_items[" + std::to_string(k) + "]");
        button->set_tag(k);
        button->set_scale(0.7f * u);
        button->set_visible(false);
        button->run_action(engine::sequence(engine::delay(1.0f), engine::show()));
        button->run_action(engine::repeat_forever(
            engine::sequence(engine::scale_to(1.0f, 0.7f), engine::scale_to(1.0f, 0.6f))));
        auto holder = engine::menu::create();
        language_items[k] = holder->add_child(std::move(button));
        language_menus[k] =
            add_named(std::move(holder), "language_menus[" + std::to_string(k) + "]");
    }
    for (int k = 0; k < language_count; ++k)
        language_menus[k]->set_position(design(language_grid[k].x, language_grid[k].y));

    schedule_once(&screen_frame::delay_5_second, 0);
    return true;
}

std::vector<tappable> LanguageSelection::tappables() const {
    std::vector<tappable> out;
    if (!open_) return out;
    // The close button sits top right, over the grid of languages (read row by row).
    offer(out, close_item, tappable::kind::button, true);
    for (int k = 0; k < language_count; ++k)
        offer(out, language_items[k], tappable::kind::button);
    return out;
}

void LanguageSelection::Button_TouchMethod(engine::menu_item_image* button) {
    const int tag = button->tag();
    if (tag == tag_close) {
        play_effect("click.mp3");
        // Out of sight, still attached to the main menu. A closed chooser no longer asks the
        // host for the banner scale: the chooser opened next asks in its place, once a frame.
        set_position(564654592.0f, 56456456.0f);
        open_ = false;
        stop_banner_polling();
    } else if (tag >= 0 && tag < language_count) {
        state::LanguageID = tag;
        engine::log("lang_id%d", state::LanguageID);
        engine::key_value_store& store =
            state::set_language ? *state::set_language : director().store();
        store.set_int("set_language", state::LanguageID + 1);
        store.flush();
        go_to(stage::main_menu);
    }
    // The backdrop: nothing.
}

} // namespace scoop
