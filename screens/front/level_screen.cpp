// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/front/level_screen.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/flavours.h"
#include "game/game_state.h"
#include "game/stages.h"

#include <string>

namespace scoop {

// What the flavour choice keeps of each flavour, by flavour number (the order a touch tests the
// cards in); the flavour table gives its card, its word and its page of the strip.
struct level_screen::flavour_page {
    int flavour;
    engine::node* level_screen::*picture;
    int opacity;
    float delay; // before the road goes on to the market
    void (level_screen::*replace)(float);
};

const level_screen::flavour_page level_screen::pages[] = {
    {.flavour = 1,
     .picture = &level_screen::vanilla_picture,
     .opacity = 255,
     .delay = 1.0f,
     .replace = &level_screen::vanilla_icecream_level_replace},
    {.flavour = 2,
     .picture = &level_screen::chocolate_picture,
     .opacity = 200,
     .delay = 2.0f,
     .replace = &level_screen::chocolate_icecream_level_replace},
    {.flavour = 3,
     .picture = &level_screen::greentea_picture,
     .opacity = 255,
     .delay = 1.0f,
     .replace = &level_screen::greentea_icecream_level_replace},
    {.flavour = 4,
     .picture = &level_screen::cookie_picture,
     .opacity = 255,
     .delay = 1.0f,
     .replace = &level_screen::cookie_icecream_level_replace},
    {.flavour = 5,
     .picture = &level_screen::strawberry_picture,
     .opacity = 255,
     .delay = 1.0f,
     .replace = &level_screen::strawberry_icecream_level_replace},
};

const level_screen::flavour_page& level_screen::page_row(int strip_page) {
    for (const flavour_page& p : pages)
        if (flavour_numbered(p.flavour)->strip_page == strip_page) return p;
    return pages[0];
}

engine::node* level_screen::card_on_page(int strip_page) const {
    return this->*page_row(strip_page).picture;
}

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

    // The cards side by side on the strip, a page of the design width each.
    for (int k = 0; k <= last_page; ++k) {
        const flavour_page& row = page_row(k);
        const flavour& f = *flavour_numbered(row.flavour);
        auto picture = engine::sprite::create(f.card);
        picture->set_name(std::string(f.word) + "_picture");
        picture->set_position(384 + engine::design_size.width * static_cast<float>(k),
                              512 * scale_y);
        give_design_scale(*picture);
        picture->set_opacity(row.opacity);
        this->*row.picture = flavour_strip->add_child(std::move(picture));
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
    // before it went) turns no page: the strip has nothing beyond its last card.
    if (page_ >= last_page) return;
    play_effect("click.mp3");
    page_ += 1;
    flavour_strip->run_action(
        engine::ease_back_in_out(engine::move_by(0.5f, {-engine::design_size.width, 0})));
    place_arrows();
}

void level_screen::previous_clicked(engine::menu_item_image*) {
    if (page_ <= 0) return; // nothing before the first card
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
    for (const flavour_page& p : pages) {
        if (!hit(*(this->*p.picture), at)) continue;
        state::level_choose = p.flavour;
        play_effect("click.mp3");
        engine::log("level_%s=%d", flavour_numbered(p.flavour)->word, state::level_choose);
        burst_point_ = finger;
        schedule_once(&level_screen::particle, 0.1f);
        schedule_once(p.replace, p.delay);
    }
}

std::vector<tappable> level_screen::tappables() const {
    std::vector<tappable> out;
    for (engine::node* n : {home_button, video_button})
        offer(out, n, tappable::kind::tap);
    if (page_ >= 0 && page_ <= last_page && !strip_slides())
        offer(out, card_on_page(page_), tappable::kind::tap, true);
    // An arrow only while there is a page its way (at the start the back arrow still peeps in
    // at the edge, but turns no page).
    // Each says which flavours lie its way, nearest first.
    auto pages_from = [this](int first, int step) {
        std::vector<engine::node*> flavours;
        for (int k = first; k >= 0 && k <= last_page; k += step)
            flavours.push_back(card_on_page(k));
        return flavours;
    };
    if (page_ > 0)
        if (tappable* back = offer(out, back_item, tappable::kind::button))
            back->towards = pages_from(page_ - 1, -1);
    if (page_ < last_page)
        if (tappable* next = offer(out, next_item, tappable::kind::button))
            next->towards = pages_from(page_ + 1, 1);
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
