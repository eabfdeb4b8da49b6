#include "screens/decoration/icecream_decoration_playarea.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/settings_panel.h"

#include <cstdio>
#include <string>

namespace scoop {

using M = icecream_decoration_playarea;

// One category: its button in the left panel, its thumbnails, the pictures it puts on the ice
// cream, the part of the ice cream it changes and the global that remembers the choice.
struct icecream_decoration_playarea::category {
    const char* name;
    int M::*open_flag;
    engine::node* M::*button;
    const char* button_member;
    const char* button_file;
    engine::vec2 button_at;
    int count;
    const char* thumbnail_pattern;
    const char* applied_pattern;
    engine::node* M::*target;
    const char* target_member;
    const char* target_file;
    engine::vec2 target_at;
    int* selection;
    int pages;
    float next_arrow_x; // where the next arrow comes when the category opens
    engine::node* (M::*items)[500];
    const char* items_member;
};

namespace {

// The catalogue, in the order of the left panel (top to bottom), which is also the order in
// which the buttons are built and tested.
// clang-format off
const M::category catalogue[] = {
    {"cones", &M::cone_open, &M::cone_button, "cone_button", "buttton_01.png", {55.539097f, 732.637634f}, 12,
     "cone_panel_%d.png", "deco_cone_0%d.png", &M::cone_sprite, "cone_sprite", "deco_cone_04.png",
     {384, 435.331238f}, &state::cone_count, 2, 726.437134f, &M::cone_items, "cone_items"},
    {"creams", &M::cream_open, &M::cream_button, "cream_button", "buttton_02.png", {55.539097f, 622}, 12,
     "cream_panel_0%d.png", "cream_0%d.png", &M::cream_sprite, "cream_sprite", "cream_05.png", {384, 693.906555f},
     &state::cream_count, 2, 725.437134f, &M::cream_items, "cream_items"},
    {"toppings", &M::caibain_open, &M::caibain_button, "caibain_button", "buttton_04.png", {55.539097f, 512}, 17,
     "caibain_panel_%d.png", "ice_cream_caibain_%d.png", &M::caibain_sprite, "caibain_sprite",
     "ice_cream_caibain_5.png", {384, 693.906555f}, &state::caibain_count, 3, 725.437134f, &M::caibain_items,
     "caibain_items"},
    {"sprinkles", &M::sprinkle_open, &M::sprinkle_button, "sprinkle_button", "buttton_03.png", {55.539097f, 402}, 30,
     "sprinkle_panel_%d.png", "sprinkle_%d.png", &M::sprinkle_sprite, "sprinkle_sprite", "sprinkle_panel_13.png",
     {390.988098f, 750.813049f}, &state::sprinkle_count, 5, 725.437134f, &M::sprinkle_items, "sprinkle_items"},
    {"fruits", &M::fruits_open, &M::fruits_button, "fruits_button", "buttton_05.png", {55.539097f, 292}, 12,
     "fruits_panel_0%d.png", "fruits_0%d.png", &M::fruit_sprite, "fruit_sprite", "fruits_03.png", {384, 637},
     &state::fruite_count, 2, 726.437134f, &M::fruits_items, "fruits_items"},
    {"backgrounds", &M::bg_open, &M::bg_button, "bg_button", "buttton_06.png", {55.539097f, 182}, 12,
     "bg_panel_0%d.png", "bg_0%d.png", &M::decoration_bg, "decoration_bg", "decoration_bg.png", {384, 512},
     &state::bg_count, 2, 726.437134f, &M::bg_items, "bg_items"},
};
// clang-format on
enum { cones, creams, toppings, sprinkles, fruits, backgrounds };

// The order in which a touch tests the thumbnails: the four twelve-item categories side by side,
// index by index, then the toppings, then the sprinkles.
const std::vector<std::vector<int>> thumbnail_test_groups = {
    {cones, creams, fruits, backgrounds}, {toppings}, {sprinkles}};

// The six slots of the side panel, top to bottom.
constexpr float slot_x = 715;
constexpr float slot_y[6] = {720, 620, 520, 420, 320, 220};
constexpr int per_page = 6;

struct celebration {
    const char* line;
    const char* voice;
    const char* particles;
};
const celebration celebrations[3] = {
    {"case1", "pretty.mp3", "like.plist"},
    {"case2", "ohwow.mp3", "ToolCompleteParticle.plist"},
    {"case3", "Perfect.mp3", "dress.plist"},
};

std::string numbered(const char* pattern, int n) {
    char file[64];
    std::snprintf(file, sizeof file, pattern, n);
    return file;
}

engine::action_ptr after_delay_scale_to(float s) {
    return engine::sequence(engine::delay(0.5f), engine::scale_to(0.5f, s));
}

} // namespace

bool icecream_decoration_playarea::init() {
    if (!init_frame()) return false;

    auto picture = [this](engine::node* M::*member, const std::string& name,
                          const std::string& file, engine::vec2 at,
                          int z = 0) { return this->*member = add_picture(name, file, at, 1, z); };

    engine::log("1_level");
    const M::category& bg = catalogue[backgrounds];
    picture(bg.target, bg.target_member, bg.target_file, bg.target_at);
    engine::log("2_level");
    bg_particle = add_particles("bg_particle", "Orvelle_bg.plist", design(384, 512));
    engine::log("3_level");
    // The ice cream, bottom to top: cone, cream, topping, sprinkles, fruit.
    for (int c : {cones, creams, toppings, sprinkles, fruits})
        picture(catalogue[c].target, catalogue[c].target_member, catalogue[c].target_file,
                catalogue[c].target_at);

    engine::log("main_btn_panel_button");
    picture(&M::main_panel, "main_panel", "panel_01.png", {62.527603f, 455.093475f});
    for (const auto& c : catalogue)
        picture(c.button, c.button_member, c.button_file, c.button_at);

    engine::log("side_btn_panel_button");
    picture(&M::side_panel, "side_panel", "panel_02.png", {714.456787f, 455.093475f});
    picture(&M::next_arrow, "next_arrow", "Next_Arrow.png", {1500, 150}, 10);
    picture(&M::prev_arrow, "prev_arrow", "Prew_Arrow.png", {1500, 905}, 10);

    for (const auto& c : catalogue) {
        for (int i = 1; i <= c.count; ++i) {
            auto thumbnail = engine::sprite::create(numbered(c.thumbnail_pattern, i));
            thumbnail->set_position(2000, 2000);
            thumbnail->set_scale(0);
            const int slot = (i - 1) % per_page;
            thumbnail->set_position(design(slot_x, slot_y[slot]));
            (this->*c.items)[i] =
                add_named(std::move(thumbnail),
                          std::string(c.items_member) + "[" + std::to_string(i) + "]", 10);
        }
    }

    engine::log("video_ads");
    picture(&M::video_button, "video_button", "video_ads_button.png", {700.430603f, 958.25061f});
    picture(&M::done_frame, "done_frame", "buttton_07.png", {60, 850});
    picture(&M::done_button, "done_button", "done.png", {60, 850});
    give_design_scale(*done_button, 1.2f);

    auto panel = Setting_Playarea::create();
    state::Setting_Playarea_decoration = panel.get();
    add_child(std::move(panel), 5);

    engine::log("lock_open2222222");
    set_keypad_enabled(true);
    register_touch_listener();
    return true;
}

const M::category* icecream_decoration_playarea::open_category() const {
    for (const auto& c : catalogue)
        if (this->*c.open_flag == 1) return &c;
    return nullptr;
}

void icecream_decoration_playarea::on_touch_began() {
    test_video_button(*video_button);
    if (done_button->bounding_box().contains(touch_point)) finish();
    if (next_arrow->bounding_box().contains(touch_point)) page_forward();
    if (prev_arrow->bounding_box().contains(touch_point)) page_back();

    for (const auto& c : catalogue)
        if (this->*c.open_flag == 0 && (this->*c.button)->bounding_box().contains(touch_point))
            open(c);

    // A thumbnail at scale 0 has an empty box: only the shown page of the open category answers.
    for (const auto& group : thumbnail_test_groups) {
        const int count = catalogue[group.front()].count;
        for (item_index = 1; item_index <= count; ++item_index) {
            for (int c : group) {
                if ((this->*catalogue[c].items)[item_index]->bounding_box().contains(touch_point))
                    apply(catalogue[c], item_index);
            }
        }
    }
}

void icecream_decoration_playarea::open(const category& c) {
    engine::log("Main cone_btn");
    for (const auto& other : catalogue)
        this->*other.open_flag = &other == &c ? 1 : 0;
    lock_input(1.0f);
    play_effect("tap_sound.mp3");
    (this->*c.button)
        ->run_action(engine::sequence(engine::scale_to(0.5f, 0.8f), engine::scale_to(0.5f, 1.0f)));
    page = 0;
    side_panel->run_action(engine::move_to(0.5f, design(714.456787f, 455.093475f)));
    slide_arrow(*next_arrow, design(c.next_arrow_x, 130.559189f));
    slide_arrow(*prev_arrow, design(1500, 820));
    for (int i = 1; i <= std::min(per_page, c.count); ++i)
        (this->*c.items)[i]->run_action(after_delay_scale_to(1));
    for (const auto& other : catalogue) {
        if (&other == &c) continue;
        for (int i = 1; i <= other.count; ++i)
            (this->*other.items)[i]->run_action(after_delay_scale_to(0));
    }
}

void icecream_decoration_playarea::show_page(const category& c, int p) {
    for (int i = 1; i <= c.count; ++i) {
        const bool on_page = (i - 1) / per_page == p;
        (this->*c.items)[i]->run_action(after_delay_scale_to(on_page ? 1.0f : 0.0f));
    }
}

void icecream_decoration_playarea::slide_arrow(engine::node& arrow, engine::vec2 to) {
    // Small fingers tap again while an arrow still slides. Slides add up, so the one still
    // running is stopped first: the arrow then ends where this slide takes it, whatever the
    // rhythm of the taps, and the player is never left without a way to the other page.
    arrow.stop_all_actions();
    arrow.run_action(engine::move_to(0.5f, to));
}

void icecream_decoration_playarea::page_forward() {
    page += 1;
    play_effect("click.mp3");
    const category* c = open_category();
    if (!c || page < 1 || page > c->pages - 1) return;
    show_page(*c, page);
    if (page == c->pages - 1) {
        slide_arrow(*prev_arrow, design(716, 839.46051f));
        slide_arrow(*next_arrow, design(7250, 130));
    }
}

void icecream_decoration_playarea::page_back() {
    page -= 1;
    play_effect("tap_sound.mp3");
    const category* c = open_category();
    if (!c || page < 0 || page > c->pages - 2) return;
    show_page(*c, page);
    if (page == 0) {
        slide_arrow(*prev_arrow, design(1500, 820));
        slide_arrow(*next_arrow, design(725.437134f, 130.559189f));
    }
}

void icecream_decoration_playarea::apply(const category& c, int i) {
    *c.selection = i;
    engine::node* target = this->*c.target;
    particle_x = static_cast<int>(target->position().x);
    particle_y = static_cast<int>(target->position().y);
    count_for_full_screen_ad();
    play_effect("texture_change.mp3");
    const float u = uniform_scale();
    (this->*c.items)[i]->run_action(
        engine::sequence(engine::scale_to(0.2f, 0.9f * u), engine::scale_to(0.2f, u)));
    static_cast<engine::sprite*>(target)->set_picture(numbered(c.applied_pattern, i));
    particle(0.1f);
}

void icecream_decoration_playarea::count_for_full_screen_ad() {
    if (state::FullScreen_ad == 10) {
        state::FullScreen_ad = 0;
        AdmobHelper::AppLovin_FullAd();
    }
    state::FullScreen_ad += 1;
}

void icecream_decoration_playarea::particle(float) {
    lock_input(1.0f);
    const celebration& c = celebrations[engine::random_u32() % 3];
    engine::log("%s", c.line);
    play_effect(c.voice);
    const engine::vec2 at{static_cast<float>(particle_x), static_cast<float>(particle_y)};
    if (auto* p = add_particles("reward_particle", c.particles, at, 25)) reward_particle = p;
}

void icecream_decoration_playarea::finish() {
    play_effect("click.mp3");
    play_effect("well_done.mp3");
    if (auto* p = add_particles("done_particle", "Complete_Star_Blue_Particle.plist",
                                design(384, 512), 5000))
        done_particle = p;
    // Everything of the dressing-up goes out of sight; the ice cream stays.
    const engine::vec2 away{2000, 2000};
    main_panel->set_position(away);
    side_panel->set_position(away);
    // An arrow caught mid-slide would otherwise carry on from there.
    next_arrow->stop_all_actions();
    prev_arrow->stop_all_actions();
    next_arrow->set_position(away);
    prev_arrow->set_position(away);
    for (const auto& c : catalogue) {
        (this->*c.button)->set_position(away);
        for (int i = 1; i <= c.count; ++i)
            (this->*c.items)[i]->set_position(away);
    }
    lock_input(1.0f);
}

void icecream_decoration_playarea::on_back_key() {
    open_decoration_choice();
}

} // namespace scoop
