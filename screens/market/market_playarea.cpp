// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/market/market_playarea.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/flavours.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/settings_panel.h"

#include <iterator>
#include <string>

namespace scoop {

namespace {
// The shop's layout, in design points.
constexpr engine::vec2 sign_scoop_place{320, 868}; // the scoop on the shop sign's cone
// The next arrow, once the basket is full: it shows where it stands and beats without end.
constexpr playarea::next_button_show next_arrow_show{
    .grows_after = {}, .growth = {}, .rest = 0, .there = {0.8f, 0.8f}, .back = {0.7f, 0.7f}};
// The place of each done mark on the list, by mark.
// clang-format off
constexpr engine::vec2 done_mark_places[] = {{0, 0},
                                             {309.12323f, 617.825867f},
                                             {309.12323f, 502.016449f},
                                             {309.12323f, 380.204956f},
                                             {534.751892f, 617.825867f},
                                             {534.751892f, 502.016449f},
                                             {534.751892f, 379.218506f}};
// clang-format on
} // namespace

// One ingredient of the shop: where it stands, how it flies into the basket, which tick it has.
struct market_playarea::item {
    const char* name; // the item's own word, for the node names; none for a flavour's
    place market_playarea::*state;
    engine::node* market_playarea::*picture;
    engine::node* market_playarea::*area;
    const char* area_file;
    const char* picture_file;
    engine::vec2 shelf; // the shelf area's design point
    // How it flies into the basket: turning once on the way, or upright (the egg).
    enum class flight { turning, upright } flies;
    engine::vec2 drop; // where it lands in the basket
    int done_mark;     // its tick on the list, by mark (see done_mark_places)
    int flavour;       // 0 for the five common items, else the flavour number it belongs to
    int reading_place; // its place in the shop's reading order (top to bottom, left to right)

    // The item's word, its shelf area's picture and its own: a flavour's come from its row of
    // the flavour table.
    const char* word() const { return flavour ? flavour_numbered(flavour)->word : name; }
    const char* area_file_of() const {
        return flavour ? flavour_numbered(flavour)->shelf_area : area_file;
    }
    const char* picture_file_of() const {
        return flavour ? flavour_numbered(flavour)->shelf_picture : picture_file;
    }
};

using M = market_playarea;

// The ten ingredients, in the order their shelf areas are built.
// clang-format off
const M::item M::items[] = {
    {.name = "bowl", .state = &M::bowl_state, .picture = &M::bowl_picture,
     .area = &M::bowl_area, .area_file = "panel_bowl.png",
     .picture_file = "bowl.png", .shelf = {128.419403f, 571.901611f},
     .flies = item::flight::turning, .drop = {300, 200}, .done_mark = 2, .flavour = 0,
     .reading_place = 1},
    {.name = "milk", .state = &M::milk_state, .picture = &M::milk_picture,
     .area = &M::milk_area, .area_file = "panel_milk1.png",
     .picture_file = "milk.png", .shelf = {631.592896f, 574.896729f},
     .flies = item::flight::turning, .drop = {480, 240}, .done_mark = 5, .flavour = 0,
     .reading_place = 2},
    {.name = "sugar", .state = &M::sugar_state, .picture = &M::sugar_picture,
     .area = &M::sugar_area, .area_file = "panel_suger.png",
     .picture_file = "suger.png", .shelf = {174.343948f, 494.029541f},
     .flies = item::flight::turning, .drop = {430, 180}, .done_mark = 4, .flavour = 0,
     .reading_place = 3},
    {.name = "egg", .state = &M::egg_state, .picture = &M::egg_picture,
     .area = &M::egg_area, .area_file = "panel_egg.png",
     .picture_file = "egg.png", .shelf = {80.498085f, 331.296814f},
     .flies = item::flight::upright, .drop = {420, 200}, .done_mark = 3, .flavour = 0,
     .reading_place = 9},
    {.name = "whisk", .state = &M::whisk_state, .picture = &M::whisk_picture,
     .area = &M::whisk_area, .area_file = "panel_whisk.png",
     .picture_file = "whisk.png", .shelf = {171.348862f, 672.736023f},
     .flies = item::flight::turning, .drop = {390, 210}, .done_mark = 1, .flavour = 0,
     .reading_place = 0},
    {.name = nullptr, .state = &M::vanilla_state, .picture = &M::vanilla_picture,
     .area = &M::vanilla_area, .area_file = nullptr,
     .picture_file = nullptr, .shelf = {385.996307f, 497.024628f},
     .flies = item::flight::turning, .drop = {390, 180}, .done_mark = 6, .flavour = 1,
     .reading_place = 4},
    {.name = nullptr, .state = &M::chocolate_state, .picture = &M::chocolate_picture,
     .area = &M::chocolate_area, .area_file = nullptr,
     .picture_file = nullptr, .shelf = {135.407913f, 408.170532f},
     .flies = item::flight::turning, .drop = {400, 190}, .done_mark = 6, .flavour = 2,
     .reading_place = 6},
    {.name = nullptr, .state = &M::greentea_state, .picture = &M::greentea_picture,
     .area = &M::greentea_area, .area_file = nullptr,
     .picture_file = nullptr, .shelf = {628.597839f, 490.036072f},
     .flies = item::flight::turning, .drop = {400, 190}, .done_mark = 6, .flavour = 3,
     .reading_place = 5},
    {.name = nullptr, .state = &M::cookie_state, .picture = &M::cookie_picture,
     .area = &M::cookie_area, .area_file = nullptr,
     .picture_file = nullptr, .shelf = {382.002869f, 409.168915f},
     .flies = item::flight::turning, .drop = {400, 190}, .done_mark = 6, .flavour = 4,
     .reading_place = 7},
    {.name = nullptr, .state = &M::strawberry_state, .picture = &M::strawberry_picture,
     .area = &M::strawberry_area, .area_file = nullptr,
     .picture_file = nullptr, .shelf = {631.592896f, 412.163971f},
     .flies = item::flight::turning, .drop = {400, 190}, .done_mark = 6, .flavour = 5,
     .reading_place = 8},
};
// clang-format on

namespace {

constexpr int common_items = 5;
// Grows a node from nothing to full size after a wait.
engine::action_ptr grow(float wait, float seconds) {
    return engine::sequence(engine::delay(wait), engine::scale_to(seconds, 1));
}

} // namespace

const M::item* market_playarea::flavour_item() {
    for (const auto& it : items)
        if (it.flavour != 0 && it.flavour == state::level_choose) return &it;
    return nullptr;
}

market_playarea::place market_playarea::state_of(std::string_view word) const {
    for (const auto& it : items)
        if (word == it.word()) return this->*it.state;
    return place::on_shelf;
}

bool market_playarea::init() {
    set_keypad_enabled(true);
    if (!init_frame()) return false;
    engine::log("1_level");

    market_bg = add_picture("market_bg", "market_bg.png", {384, 512});
    if (const flavour* f = chosen_flavour())
        add_picture("sign_scoop", f->sign_scoop, sign_scoop_place);

    // The invisible hit areas of the shelves, in the order of the shop's table.
    for (const item& it : items) {
        engine::node* area =
            add_picture(std::string(it.word()) + "_area", it.area_file_of(), it.shelf);
        area->set_visible(false);
        this->*it.area = area;
    }

    // The basket slides in from the left, in two layers.
    constexpr engine::vec2 basket_start{-358.042206f, 151.59198f};
    const engine::vec2 basket_end = design(358.042206f, 201.59198f);
    basket_back = add_picture("basket_back", "basket_02.png", basket_start);
    basket_back->run_action(engine::move_to(2.0f, basket_end));

    // The pictures wait off screen above their shelves; they are drawn between the two basket
    // layers, so an item dropped into the basket is seen inside it.
    for (const auto& it : items) {
        engine::node* picture =
            add_picture(std::string(it.word()) + "_picture", it.picture_file_of(), it.shelf);
        picture->set_position(picture->position() + engine::vec2{0, 2000});
        this->*it.picture = picture;
    }

    basket_front = add_picture("basket_front", "basket_01.png", basket_start);
    basket_front->run_action(engine::move_to(2.0f, basket_end));

    list_button = add_picture("list_button", "btn_list.png", {70, 790});

    add_list_panel();
    if (list_panel) list_panel->run_action(engine::scale_to(0.5f, 1));

    for (loop_index = 1; loop_index <= 6; ++loop_index) {
        engine::node* mark = add_picture("done_marks[" + std::to_string(loop_index) + "]",
                                         "done.png", done_mark_places[loop_index], 1, 1);
        mark->set_scale(0);
        mark->set_tag(loop_index);
        done_marks[loop_index] = mark;
    }

    add_close_button({640.566711f, 679.724548f});
    close_button->run_action(engine::scale_to(1.0f, 1));

    video_button = add_video_button();

    next_button = add_picture("next_button", "next.png", {7000.430603f, 860}, 0.8f);

    add_settings_panel(state::Setting_Playarea);

    register_touch_listener();
    return true;
}

void market_playarea::add_list_panel() {
    const flavour* f = chosen_flavour();
    if (!f) return; // no list for a flavour the shop does not know
    list_panel = add_picture("list_panel", f->list_panel, {384, 512});
    list_panel->set_scale(0);
}

void market_playarea::add_close_button(engine::vec2 at) {
    close_button = add_picture("close_button", "PopUp_Close.png", at);
    close_button->set_scale(0);
}

void market_playarea::grow_anew(engine::node& n, float wait, float seconds) {
    n.stop_all_actions(); // a shrink still under way would fight the growth
    n.set_scale(0);
    n.run_action(grow(wait, seconds));
}

bool market_playarea::in_basket(const item& it) const {
    return this->*it.state == place::in_basket;
}

void market_playarea::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);

    if (hit(*close_button, at)) {
        play_effect("click.mp3");
        list_state_ = list_view::closed;
        touch_var_ = picking::open;
        // The button can be tapped while the list still grows, or while a later growth waits
        // its turn: that growing is stopped first, so the list stays closed.
        close_button->stop_all_actions();
        close_button->run_action(engine::scale_to(0.1f, 0));
        if (list_panel) {
            list_panel->stop_all_actions();
            list_panel->run_action(engine::scale_to(0.5f, 0));
        }
        for (int i = 1; i <= 6; ++i) {
            done_marks[i]->stop_all_actions();
            done_marks[i]->run_action(engine::scale_to(0.1f, 0));
        }
    }

    if (list_state_ == list_view::closed && hit(*list_button, at)) {
        play_effect("click.mp3");
        list_state_ = list_view::shown;
        touch_var_ = picking::after_list;
        // The list is drawn anew from nothing on the same panel, ticks and close button (the
        // button a little further right), so looking at the list again and again adds nothing
        // to the shop.
        if (list_panel) grow_anew(*list_panel, 0, 0.5f);
        for (const auto& it : items) {
            if (it.flavour != 0 && it.flavour != state::level_choose) continue;
            if (in_basket(it)) grow_anew(*done_marks[it.done_mark], 0.5f, 0.5f);
        }
        close_button->set_position(design(647.566711f, 679.724548f));
        grow_anew(*close_button, 0.5f, 0.5f);
    }

    if (touch_var_ == picking::open) {
        engine::log("touch_var=%d", static_cast<int>(touch_var_));
        const item* flavour = flavour_item();
        for (int i = 0; i < common_items; ++i) {
            const item& it = items[i];
            if (this->*it.state == place::on_shelf && hit(*(this->*it.area), at)) take(it);
        }
        if (flavour && this->*flavour->state == place::on_shelf && hit(*(this->*flavour->area), at))
            take(*flavour);
        if (stage_done()) schedule_once(&market_playarea::next_method, 3.0f);
    }

    if (hit(*next_button, at)) {
        play_effect("click.mp3");
        go_to(stage::mixing);
    }
}

void market_playarea::take(const item& it) {
    play_effect("touch.mp3");
    this->*it.state = place::in_basket;

    engine::node* picture = this->*it.picture;
    picture->set_position((this->*it.area)->position());
    std::vector<engine::action_ptr> flight;
    flight.push_back(engine::move_to(0.5f, design(380, 380)));
    if (it.flies == item::flight::turning) flight.push_back(engine::rotate_by(0.5f, 360));
    flight.push_back(engine::move_to(0.5f, design(it.drop.x, it.drop.y)));
    picture->run_action(engine::sequence_of(std::move(flight)));

    schedule_once(&market_playarea::chack_sound_panel, 2.0f);

    if (list_panel) list_panel->run_action(grow(1.5f, 0.5f));
    close_button->run_action(grow(2.0f, 0.5f));
    for (const auto& other : items) {
        if (other.flavour != 0 && other.flavour != state::level_choose) continue;
        if (in_basket(other)) done_marks[other.done_mark]->run_action(grow(2.0f, 0.5f));
    }
    list_state_ = list_view::shown;

    if (it.flavour == 0) {
        touch_var_ = picking::after_list;
        engine::log("touch_var=%d", static_cast<int>(touch_var_));
    }
}

bool market_playarea::stage_done() const {
    const item* flavour = flavour_item();
    bool complete = flavour && in_basket(*flavour);
    for (int i = 0; i < common_items; ++i)
        complete = complete && in_basket(items[i]);
    return complete;
}

std::vector<tappable> market_playarea::tappables() const {
    std::vector<tappable> out;
    using kind = tappable::kind;
    offer(out, video_button, kind::tap);
    offer(out, next_button, kind::tap, true);
    if (list_state_ == list_view::closed) offer(out, list_button, kind::tap);
    // The list is there to be seen: its close button is ready once it has grown to full size.
    if (tappable* close = offer(out, close_button, kind::tap, touch_var_ != picking::open))
        close->ready = close_button->scale_x() >= 0.999f;
    if (touch_var_ == picking::open) {
        for (int reading = 0; reading < static_cast<int>(std::size(items)); ++reading)
            for (const item& it : items) {
                if (it.reading_place != reading) continue;
                if (it.flavour != 0 && it.flavour != state::level_choose) continue;
                if (this->*it.state == place::on_shelf)
                    offer(out, this->*it.area, kind::tap, true, true);
            }
    }
    add_settings_tappables(out);
    return out;
}

void market_playarea::chack_sound_panel(float) {
    play_effect("chack.mp3");
}

void market_playarea::next_method(float) {
    next_button->set_position(design(700, 850));
    show_next_button(*next_button, next_arrow_show);
}

void market_playarea::on_back_key() {
    go_to(stage::flavour_choice);
}

} // namespace scoop
