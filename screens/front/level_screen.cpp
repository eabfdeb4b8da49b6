// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/front/level_screen.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "game/stages.h"

#include <iterator>

namespace scoop {

// The flavours in strip order. The strip order differs from the flavour numbers: greentea is 3,
// cookie is 4.
struct level_screen::flavour_page {
    engine::node* level_screen::*picture;
    const char* member;
    const char* file;
    float strip_x;
    int opacity;
    int level;
    const char* log_line;
    float delay;
    void (level_screen::*replace)(float);
};

// clang-format off
const level_screen::flavour_page level_screen::pages[] = {
    {&level_screen::vanilla_picture, "vanilla_picture", "iceream_level_venilla.png", 384, 255, 1,
     "level_vanilla=%d", 1.0f, &level_screen::vanilla_icecream_level_replace},
    {&level_screen::chocolate_picture, "chocolate_picture", "iceream_level_choclate.png", 1152, 200, 2,
     "level_chocolate=%d", 2.0f, &level_screen::chocolate_icecream_level_replace},
    {&level_screen::cookie_picture, "cookie_picture", "iceream_level_coockie.png", 1920, 255, 4,
     "level_cookie=%d", 1.0f, &level_screen::cookie_icecream_level_replace},
    {&level_screen::greentea_picture, "greentea_picture", "iceream_level_greentea.png", 2688, 255, 3,
     "level_greentea=%d", 1.0f, &level_screen::greentea_icecream_level_replace},
    {&level_screen::strawberry_picture, "strawberry_picture", "iceream_level_strwberry.png", 3456, 255, 5,
     "level_strawberry=%d", 1.0f, &level_screen::strawberry_icecream_level_replace},
};
// clang-format on

namespace {

// The order in which a touch tests the flavour pictures.
constexpr int hit_test_order[] = {0, 1, 3, 2,
                                  4}; // vanilla, chocolate, greentea, cookie, strawberry

} // namespace

bool level_screen::init() {
    set_keypad_enabled(true);
    if (!init_frame()) return false;
    engine::log("1_level");

    AdmobHelper::showAdFullScreen();

    flavour_strip =
        add_named(std::make_unique<engine::colour_layer>(
                      engine::rgba{0, 0, 0, 0},
                      engine::size2{4 * engine::design_size.width, engine::design_size.height}),
                  "flavour_strip", 50);
    flavour_strip->set_position(0, 0);

    level_bg = add_picture("level_bg", "level_bg.png", {384, 512});

    bg_particle = add_particles("bg_particle", "Orvelle_bg.plist", design(384, 512));

    for (const auto& page_row : pages) {
        auto picture = engine::sprite::create(page_row.file);
        picture->set_name(page_row.member);
        picture->set_position(page_row.strip_x, 512 * scale_y);
        give_design_scale(*picture);
        picture->set_opacity(page_row.opacity);
        this->*page_row.picture = flavour_strip->add_child(std::move(picture));
    }

    video_button = add_video_button();

    home_button = add_picture("home_button", "Home-Button.png", {70, 958.25061f});

    auto paging_button = [this](const char* file, const char* item_name, const char* menu_name,
                                int tag, void (level_screen::*callback)(engine::menu_item_image*),
                                engine::vec2 at, engine::menu_item_image*& item, engine::menu*& m) {
        auto button = engine::menu_item_image::create(
            file, file, [this, callback](engine::menu_item_image* b) { (this->*callback)(b); });
        button->set_name(item_name);
        button->set_tag(tag);
        button->set_scale(uniform_scale());
        auto holder = engine::menu::create();
        holder->set_position(at);
        item = holder->add_child(std::move(button));
        m = add_named(std::move(holder), menu_name, 100);
    };
    paging_button("next.png", "next_item", "next_menu", 1, &level_screen::next_clicked,
                  design(700, 220), next_item, next_menu);
    engine::log("7_level");
    paging_button("back.png", "back_item", "back_menu", 2, &level_screen::previous_clicked,
                  design(-70, 220), back_item, back_menu);

    register_touch_listener();
    set_keypad_enabled(true);
    return true;
}

void level_screen::next_clicked(engine::menu_item_image*) {
    // A press that arrives once the last page shows (two fingers on the arrow, a press aimed
    // before it went) turns no page: the strip has nothing beyond strawberry.
    if (page_ >= last_page) return;
    play_effect("click.mp3");
    page_ += 1;
    flavour_strip->run_action(
        engine::ease_back_in_out(engine::move_by(0.5f, {-engine::design_size.width, 0})));
    place_arrows();
}

void level_screen::previous_clicked(engine::menu_item_image*) {
    if (page_ <= 0) return; // nothing before vanilla
    play_effect("click.mp3");
    page_ -= 1;
    flavour_strip->run_action(
        engine::ease_back_in_out(engine::move_by(0.5f, {engine::design_size.width, 0})));
    place_arrows();
}

void level_screen::place_arrows() {
    // Each arrow shows while there is a page its way, and is out of sight on the last page.
    if (page_ >= last_page)
        next_menu->set_position(1200, 220);
    else
        next_menu->set_position(design(700, 220));
    if (page_ <= 0)
        back_menu->set_position(-200, 220);
    else
        back_menu->set_position(design(70, 220));
}

bool level_screen::strip_slides() const {
    return flavour_strip->running_actions() > 0;
}

void level_screen::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);
    if (hit(*home_button, at)) {
        play_effect("click.mp3");
        go_to(stage::main_menu);
    }
    // The burst goes where the finger is, not where the banner lowering moved the hit point.
    const engine::vec2 finger = touch_location();
    // A flavour is chosen on a card that stands still: while the strip slides, the card under
    // the finger is only passing by (a child tapping the arrow quickly must not choose it).
    if (strip_slides()) return;
    // The cards are laid out on the strip, which slides: they are tested in its space.
    for (int index : hit_test_order) {
        const flavour_page& p = pages[index];
        if (!hit(*(this->*p.picture), at, flavour_strip)) continue;
        state::level_choose = p.level;
        play_effect("click.mp3");
        engine::log(p.log_line, state::level_choose);
        burst_point_ = finger;
        schedule_once(&level_screen::particle, 0.1f);
        schedule_once(p.replace, p.delay);
    }
}

std::vector<tappable> level_screen::tappables() const {
    std::vector<tappable> out;
    for (engine::node* n : {home_button, video_button})
        if (n->visible()) out.push_back({n, tappable::kind::tap, {}, false});
    if (page_ >= 0 && page_ < static_cast<int>(std::size(pages)) && !strip_slides())
        out.push_back({this->*pages[page_].picture, tappable::kind::tap, {}, true});
    // An arrow only while there is a page its way (at the start the back arrow still peeps in
    // at the edge, but turns no page).
    // Each says which flavours lie its way, nearest first.
    auto pages_from = [this](int first, int step) {
        std::vector<engine::node*> flavours;
        for (int k = first; k >= 0 && k <= last_page; k += step)
            flavours.push_back(this->*pages[k].picture);
        return flavours;
    };
    if (page_ > 0 && within_reach(*back_item))
        out.push_back({.node = back_item,
                       .how = tappable::kind::button,
                       .towards = pages_from(page_ - 1, -1)});
    if (page_ < last_page && within_reach(*next_item))
        out.push_back({.node = next_item,
                       .how = tappable::kind::button,
                       .towards = pages_from(page_ + 1, 1)});
    return out;
}

void level_screen::particle(float) {
    // Under the finger on every page: the point where the flavour was tapped, in this screen's
    // space (the strip's own coordinates would put it pages away once the strip has moved).
    const engine::vec2 at{scale_x * burst_point_.x, scale_y * burst_point_.y};
    if (auto* p = add_particles("burst", "Complete_Star_Blue_Particle.plist", at, 5000)) burst = p;
}

void level_screen::vanilla_icecream_level_replace(float) {
    go_to(stage::market);
}
void level_screen::chocolate_icecream_level_replace(float) {
    go_to(stage::market);
}
void level_screen::cookie_icecream_level_replace(float) {
    go_to(stage::market);
}
void level_screen::greentea_icecream_level_replace(float) {
    go_to(stage::market);
}
void level_screen::strawberry_icecream_level_replace(float) {
    go_to(stage::market);
}

void level_screen::on_back_key() {
    go_to(stage::main_menu);
}

} // namespace scoop
