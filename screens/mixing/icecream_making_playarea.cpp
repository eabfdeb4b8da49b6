// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/mixing/icecream_making_playarea.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/flavours.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/settings_panel.h"

#include <array>
#include <string>
#include <vector>

namespace scoop {

using M = icecream_making_playarea;

namespace {
// The table's layout, in design points (the ingredients' own places are in their rows below).
constexpr engine::vec2 whisk_home{657.550293f, 490.036072f};
constexpr engine::vec2 flavour_item_home{535, 300};
// The whisk's circle round the bowl, four times, back to where it began.
constexpr engine::vec2 whisk_circle[] = {{410, 600}, {450, 510}, {384, 444}, {312, 530}};
// Where the scoop on the recipe card's cone shows the flavour being made.
constexpr engine::vec2 recipe_scoop_place{316, 122};
} // namespace

// What the chosen flavour brings to the table: its layer in the bowl, its item (none for the
// flavour whose three berries have a table of their own) and the order of its mix frames. The
// flavour table gives the layer's and the item's pictures and the word of the mix frames.
struct icecream_making_playarea::flavour_row {
    int flavour; // its number
    engine::node* M::*layer;
    engine::node* M::*item;
    const char* item_name;
    hold M::*state;
    std::array<int, 17> mix_order;
};

// How milk, sugar and the eggs pour: where they tip over the star, their frames, where they go
// after, which bowl layer fills, and which hop comes next.
struct icecream_making_playarea::pour_row {
    step pours_at; // the step of the making in which it is poured
    engine::node* M::*ingredient;
    hold M::*state;
    const char* sound;
    // What its own actions (the hop that calls the child) do when it pours: the eggs stop theirs.
    enum class actions { run_on, stop } its_actions;
    step next_step;
    engine::vec2 over_star;
    const char* frame_pattern;
    int frame_count;
    const char* rest_frame; // shown after the frames, or none
    engine::vec2 home;      // its place on the table
    float wait;
    // Where it goes once poured: back to its place on the table, or into the bowl beside the
    // sugar layer (the egg shells).
    enum class then { home, into_bowl } goes;
    engine::vec2 into_bowl; // from the sugar layer's position
    engine::node* M::*bowl_layer;
    float layer_wait, layer_seconds;
    void (M::*hop)(float);
    float hop_delay;
};

struct icecream_making_playarea::berry_row {
    engine::node* M::*berry;
    const char* name;
    hold M::*state;
    turn M::*ready;
    turn M::*next_ready; // the berry that may be picked once this one is in; none for the last
    engine::vec2 home;
    engine::vec2 landing; // from the drop star
};

namespace {
constexpr std::array<int, 17> usual_mix{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 4};
} // namespace

// clang-format off
const M::flavour_row M::flavour_rows[] = {
    {.flavour = 1, .layer = &M::vanilla_layer, .item = &M::vanilla_bottle,
     .item_name = "vanilla_bottle", .state = &M::vanilla_state, .mix_order = usual_mix},
    {.flavour = 2, .layer = &M::chocolate_layer, .item = &M::chocolate_box,
     .item_name = "chocolate_box", .state = &M::chocolate_state, .mix_order = usual_mix},
    {.flavour = 3, .layer = &M::greentea_layer, .item = &M::greentea_box,
     .item_name = "greentea_box", .state = &M::greentea_state,
     .mix_order = {1, 2, 3, 1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 4}},
    {.flavour = 4, .layer = &M::cookie_layer, .item = &M::cookie_box,
     .item_name = "cookie_box", .state = &M::cookie_state, .mix_order = usual_mix},
    {.flavour = 5, .layer = &M::strawberry_layer, .item = nullptr,
     .item_name = nullptr, .state = nullptr,
     .mix_order = {1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 4}},
};

const M::pour_row M::pour_rows[] = {
    {.pours_at = step::milk, .ingredient = &M::milk_bottle, .state = &M::milk_state,
     .sound = "milk_add.mp3",
     .its_actions = pour_row::actions::run_on, .next_step = step::sugar, .over_star = {60, -20},
     .frame_pattern = "milk_anim_%02d.png", .frame_count = 8, .rest_frame = "ice_make_milk.png",
     .home = {209.286545f, 729.642578f}, .wait = 1.8f, .goes = pour_row::then::home,
     .into_bowl = {}, .bowl_layer = &M::milk_layer, .layer_wait = 0.8f, .layer_seconds = 1.0f,
     .hop = &M::suger_jump_method, .hop_delay = 2.0f},
    {.pours_at = step::sugar, .ingredient = &M::sugar_jar, .state = &M::sugar_state,
     .sound = "suger_add.mp3",
     .its_actions = pour_row::actions::run_on, .next_step = step::first_egg, .over_star = {60, -20},
     .frame_pattern = "suger_anim_%02d.png", .frame_count = 7, .rest_frame = "ice_make_suger.png",
     .home = {108.452164f, 529.97052f}, .wait = 1.6f, .goes = pour_row::then::home,
     .into_bowl = {}, .bowl_layer = &M::sugar_layer, .layer_wait = 0.6f, .layer_seconds = 0.8f,
     .hop = &M::egg_jump_method, .hop_delay = 2.0f},
    {.pours_at = step::first_egg, .ingredient = &M::egg1, .state = &M::egg1_state,
     .sound = "egg.mp3",
     .its_actions = pour_row::actions::stop, .next_step = step::second_egg, .over_star = {0, -20},
     .frame_pattern = "ice_make_egg_%02d.png", .frame_count = 4, .rest_frame = nullptr,
     .home = {541.740479f, 727.645813f}, .wait = 0.5f, .goes = pour_row::then::into_bowl,
     .into_bowl = {0, 20}, .bowl_layer = nullptr, .layer_wait = 0, .layer_seconds = 0,
     .hop = &M::egg_jump_method, .hop_delay = 1.0f},
    {.pours_at = step::second_egg, .ingredient = &M::egg2, .state = &M::egg2_state,
     .sound = "egg.mp3",
     .its_actions = pour_row::actions::stop, .next_step = step::flavour, .over_star = {0, -20},
     .frame_pattern = "ice_make_egg_%02d.png", .frame_count = 4, .rest_frame = nullptr,
     .home = {635.586304f, 724.650757f}, .wait = 0.5f, .goes = pour_row::then::into_bowl,
     .into_bowl = {0, -10}, .bowl_layer = nullptr, .layer_wait = 0, .layer_seconds = 0,
     .hop = &M::flevore_jump_method, .hop_delay = 1.0f},
};

const M::pour_row& icecream_making_playarea::pour_row_of(step s) {
    for (const pour_row& row : pour_rows)
        if (row.pours_at == s) return row;
    return pour_rows[0];
}

const M::berry_row M::berry_rows[] = {
    {.berry = &M::berry1, .name = "berry1", .state = &M::berry1_state, .ready = &M::berry1_ready,
     .next_ready = &M::berry2_ready, .home = {495.815887f, 292.360779f}, .landing = {0, -100}},
    {.berry = &M::berry2, .name = "berry2", .state = &M::berry2_state, .ready = &M::berry2_ready,
     .next_ready = &M::berry3_ready, .home = {547.730652f, 302.34436f}, .landing = {-60, -60}},
    {.berry = &M::berry3, .name = "berry3", .state = &M::berry3_state, .ready = &M::berry3_ready,
     .next_ready = nullptr, .home = {579.678162f, 327.303375f}, .landing = {50, -50}},
};
// clang-format on

namespace {

// The hop that tells the child which ingredient to take next.
engine::action_ptr hop() {
    return engine::repeat_forever(engine::jump_by(1.0f, {0, 0}, 5, 3));
}

} // namespace

const M::flavour_row* icecream_making_playarea::flavour() const {
    for (const auto& row : flavour_rows)
        if (row.flavour == state::level_choose) return &row;
    return nullptr;
}

engine::node* icecream_making_playarea::add_table_picture(engine::node* M::*member,
                                                          const char* name, const char* file,
                                                          engine::vec2 at, bool starts_at_zero) {
    engine::node* n = add_picture(name, file, at);
    if (starts_at_zero) n->set_scale(0); // unseen until an action grows it
    if (member) this->*member = n;
    return n;
}

engine::vec2 icecream_making_playarea::star_plus(float dx, float dy) const {
    return drop_star->position() + design(dx, dy);
}

bool icecream_making_playarea::init() {
    set_keypad_enabled(true);
    if (!init_frame()) return false;
    engine::log("1_level");

    const flavour_row* f = flavour();
    add_table_picture(&M::mix_bg, "mix_bg", "ice_make_bg.png", {384, 512});
    const scoop::flavour* chosen = chosen_flavour();
    if (chosen) add_picture("recipe_scoop", chosen->recipe_scoop, recipe_scoop_place);
    add_table_picture(&M::bowl, "bowl", "ice_make_bowl.png", {384, 512});
    add_table_picture(&M::milk_layer, "milk_layer", "bowl-milk.png", {384, 512}, true);
    add_table_picture(&M::sugar_layer, "sugar_layer", "bowl-suger.png", {384, 512}, true);
    add_table_picture(&M::egg_bowl_back, "egg_bowl_back", "ice_make_egg_Bowl_02.png",
                      {590.660156f, 688.709717f});
    add_table_picture(&M::egg1, "egg1", "ice_make_egg_01.png", pour_row_of(step::first_egg).home);
    add_table_picture(&M::egg2, "egg2", "ice_make_egg_01.png", pour_row_of(step::second_egg).home);
    add_table_picture(&M::egg3, "egg3", "ice_make_egg_01.png",
                      {587.665039f, 697.695007f}); // only lies there
    add_table_picture(&M::egg_bowl_front, "egg_bowl_front", "ice_make_egg_Bowl_01.png",
                      {590.660156f, 688.709717f});
    if (f)
        add_table_picture(f->layer, (std::string(chosen->word) + "_layer").c_str(),
                          chosen->bowl_layer, {384, 512}, true);
    add_table_picture(&M::milk_bottle, "milk_bottle", "ice_make_milk.png",
                      pour_row_of(step::milk).home);
    add_table_picture(&M::sugar_jar, "sugar_jar", "ice_make_suger.png",
                      pour_row_of(step::sugar).home);
    add_table_picture(&M::whisk, "whisk", "ice_make_whisk_01.png", whisk_home);
    if (f && f->item) {
        add_table_picture(f->item, f->item_name, chosen->table_item, flavour_item_home);
    } else if (f) {
        add_table_picture(&M::berry_bowl_back, "berry_bowl_back", "strawberry_bowl_02.png",
                          {535, 300});
        for (const auto& b : berry_rows)
            add_table_picture(b.berry, b.name, "strawberry_bowl_03.png", b.home);
        add_table_picture(&M::berry_bowl_front, "berry_bowl_front", "strawberry_bowl_01.png",
                          {535, 300});
    }
    // The bowl's front wall, over what is dipped into the bowl: the flavour's container as it tips
    // out, the whisk's head, the eggs.
    add_picture("bowl_front", "ice_make_bowl_front.png", {384, 512});
    // Invisible: its box is the drop target over the bowl.
    add_table_picture(&M::drop_star, "drop_star", "1471709227_Star Red.png",
                      {383.999573f, 620.821289f})
        ->set_visible(false);
    video_button = add_video_button();
    add_table_picture(&M::next_button, "next_button", "next.png", {700, 800}, true);

    // Only the milk hops at the start.
    milk_bottle->run_action(hop());

    add_settings_panel(state::Setting_Playarea_making);

    register_touch_listener();
    set_keypad_enabled(true);
    return true;
}

// --- touches ---------------------------------------------------------------------------------

bool icecream_making_playarea::pick(engine::node& ingredient, hold& item_state, engine::vec2 at) {
    if (!hit(ingredient, at)) return false;
    ingredient.stop_all_actions(); // ends its hop
    play_effect("tap_sound.mp3");
    item_state = hold::held;
    return true;
}

void icecream_making_playarea::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);
    if (hit(*next_button, at)) {
        play_effect("click.mp3");
        go_to(stage::machine_choice);
    }

    const flavour_row* f = flavour();
    switch (making_step_) {
    case step::milk: // milk, sugar, first egg, second egg: the pour table's rows in turn
    case step::sugar:
    case step::first_egg:
    case step::second_egg: {
        const pour_row& row = pour_row_of(making_step_);
        pick(*(this->*row.ingredient), this->*row.state, at);
        break;
    }
    case step::flavour:
        if (f && f->item) {
            engine::node& item = *(this->*f->item);
            // The bottle shows its pouring picture whenever a finger takes it, also when it is
            // touched again after a release away from the bowl (it was still held then).
            if (pick(item, this->*f->state, at) && vanilla_bottle == &item)
                static_cast<engine::sprite&>(item).set_picture("vanilla_bottle_02.png");
        } else if (f) {
            // The berries: while the first waits, every touch sounds.
            if (berry1_ready == turn::may_pick) {
                play_effect("tap_sound.mp3");
                if (hit(*berry1, at)) {
                    berry1->stop_all_actions();
                    berry1_state = hold::held;
                }
            }
            if (berry2_ready == turn::may_pick && hit(*berry2, at)) {
                berry2->stop_all_actions();
                berry2_state = hold::held;
            }
            if (berry3_ready == turn::may_pick && hit(*berry3, at)) {
                berry3->stop_all_actions();
                berry3_state = hold::held;
            }
        }
        break;
    case step::whisk:
        pick(*whisk, whisk_state, at);
        if (whisk_state == hold::held && vanilla_bottle)
            static_cast<engine::sprite*>(vanilla_bottle)->set_picture("vanilla_bottle_01.png");
        break;
    case step::mixed:
        break; // nothing more to take
    }
}

bool icecream_making_playarea::drag_to_finger(engine::node& ingredient, engine::vec2 at) {
    ingredient.set_position(at);
    return ingredient.bounding_box().intersects(drop_star->bounding_box());
}

void icecream_making_playarea::on_touch_moved(engine::vec2 at) {
    // Each held ingredient follows the finger and pours the moment it meets the bowl's star.
    for (const auto& row : pour_rows)
        if (this->*row.state == hold::held && drag_to_finger(*(this->*row.ingredient), at))
            pour(row);
    if (whisk_state == hold::held && drag_to_finger(*whisk, at)) drop_whisk();
    const flavour_row* f = flavour();
    if (f && f->item && this->*f->state == hold::held && drag_to_finger(*(this->*f->item), at))
        pour_flavour_item();
    if (f && !f->item) {
        for (const auto& b : berry_rows)
            if (this->*b.state == hold::held && drag_to_finger(*(this->*b.berry), at))
                land_berry(b);
    }
}

void icecream_making_playarea::on_touch_ended(engine::vec2 /*at*/) {
    // A released ingredient jumps home and stays held: the next move of any finger brings it back.
    for (const auto& row : pour_rows)
        if (this->*row.state == hold::held)
            (this->*row.ingredient)->set_position(design(row.home.x, row.home.y));
    if (whisk_state == hold::held) whisk->set_position(design(whisk_home.x, whisk_home.y));
    const flavour_row* f = flavour();
    if (f && f->item && this->*f->state == hold::held) {
        engine::node* item = this->*f->item;
        item->set_position(design(flavour_item_home.x, flavour_item_home.y));
        if (item == vanilla_bottle)
            static_cast<engine::sprite*>(item)->set_picture("vanilla_bottle_01.png");
    }
    if (f && !f->item) {
        for (const auto& b : berry_rows)
            if (this->*b.state == hold::held)
                (this->*b.berry)->set_position(design(b.home.x, b.home.y));
    }
}

// --- pouring ---------------------------------------------------------------------------------

void icecream_making_playarea::pour(const pour_row& row) {
    engine::node& ingredient = *(this->*row.ingredient);
    if (row.its_actions == pour_row::actions::stop) ingredient.stop_all_actions();
    play_effect(row.sound);
    this->*row.state = hold::used;
    making_step_ = row.next_step;
    ingredient.set_position(star_plus(row.over_star.x, row.over_star.y));

    std::vector<std::string> frames;
    for (int i = 1; i <= row.frame_count; ++i)
        frames.push_back(numbered(row.frame_pattern, i));
    if (row.rest_frame) frames.emplace_back(row.rest_frame);
    ingredient.run_action(engine::animate(std::move(frames), 0.2f));
    const engine::vec2 then =
        row.goes == pour_row::then::home
            ? design(row.home.x, row.home.y)
            : sugar_layer->position() + design(row.into_bowl.x, row.into_bowl.y);
    ingredient.run_action(engine::sequence(engine::delay(row.wait), engine::move_to(0.5f, then)));

    if (row.bowl_layer)
        (this->*row.bowl_layer)
            ->run_action(engine::sequence(engine::delay(row.layer_wait),
                                          engine::scale_to(row.layer_seconds, 1)));
    schedule_once(row.hop, row.hop_delay);
}

void icecream_making_playarea::pour_flavour_item() {
    const flavour_row& f = *flavour();
    engine::node& item = *(this->*f.item);
    play_effect("flavoreadd.mp3");
    this->*f.state = hold::used;
    making_step_ = step::whisk;
    item.run_action(engine::sequence(
        engine::rotate_to(0.5f, -90), engine::delay(0.5f), engine::rotate_to(0.5f, 0),
        engine::move_to(0.5f, design(flavour_item_home.x, flavour_item_home.y))));
    (this->*f.layer)->run_action(engine::sequence(engine::delay(0), engine::scale_to(0.5f, 1)));
    schedule_once(&M::whisk_jump_method, 2.0f);
}

void icecream_making_playarea::land_berry(const berry_row& row) {
    if (row.next_ready) this->*row.next_ready = turn::may_pick;
    this->*row.ready = turn::in_bowl;
    this->*row.state = hold::used;
    play_effect("flavoreadd.mp3");
    (this->*row.berry)->set_position(star_plus(row.landing.x, row.landing.y));
    if (row.next_ready) {
        schedule_once(&M::flevore_jump_method, 0.5f);
        return;
    }
    schedule_once(&M::whisk_jump_method, 0.5f);
    // The third is in: all three melt into the berries' layer in the bowl.
    for (const auto& b : berry_rows) {
        (this->*b.berry)->stop_all_actions();
        send_away(*(this->*b.berry));
    }
    strawberry_layer->run_action(engine::sequence(engine::delay(0), engine::scale_to(0.5f, 1)));
    making_step_ = step::whisk;
}

void icecream_making_playarea::drop_whisk() {
    whisk_state = hold::used;
    making_step_ = step::mixed;
    play_effect("egg.mp3");

    whisk->run_action(engine::animate({"ice_make_whisk_02.png"}, 0.2f));
    std::vector<engine::action_ptr> circle;
    for (int lap = 0; lap < 4; ++lap)
        for (const auto& p : whisk_circle)
            circle.push_back(engine::move_to(0.3f, design(p.x, p.y)));
    circle.push_back(engine::move_to(0.3f, design(whisk_circle[0].x, whisk_circle[0].y)));
    whisk->run_action(engine::sequence_of(std::move(circle)));

    send_away(*sugar_layer);
    send_away(*egg1);
    send_away(*egg2);
    const flavour_row* f = flavour();
    if (f) {
        send_away(*(this->*f->layer));
        std::vector<std::string> mix;
        for (int n : f->mix_order)
            mix.push_back(std::string("mix_") + flavour_numbered(f->flavour)->word + "_" +
                          numbered("%02d", n) + ".png");
        milk_layer->run_action(engine::animate(std::move(mix), 0.3f));
    }

    // The finish: the celebration in 4 s, and the next button grows and pulses.
    schedule_once(&M::particle, 4.0f);
    // The next button, once the mix swirls: it grows after 5 s, then beats without end.
    show_next_button(*next_button, growing_next_button(5.0f));
}

// --- timed steps -----------------------------------------------------------------------------

void icecream_making_playarea::suger_jump_method(float) {
    sugar_jar->run_action(hop());
}

void icecream_making_playarea::egg_jump_method(float) {
    if (sugar_state == hold::used) egg1->run_action(hop());
    if (egg1_state == hold::used) {
        egg1->stop_all_actions();
        egg2->run_action(hop());
    }
}

void icecream_making_playarea::flevore_jump_method(float) {
    const flavour_row* f = flavour();
    if (!f) return;
    if (f->item) {
        (this->*f->item)->run_action(hop());
        return;
    }
    for (const auto& b : berry_rows)
        if (this->*b.ready == turn::may_pick) (this->*b.berry)->run_action(hop());
}

void icecream_making_playarea::whisk_jump_method(float) {
    whisk->run_action(hop());
}

void icecream_making_playarea::particle(float) {
    particle_kind_ = 2;
    if (auto* p = celebrate()) particle_node = p;
}

icecream_making_playarea::hold icecream_making_playarea::state_of(std::string_view word) const {
    struct named {
        const char* word;
        hold M::*state;
    };
    static constexpr named states[] = {
        {"milk", &M::milk_state},           {"sugar", &M::sugar_state},
        {"egg1", &M::egg1_state},           {"egg2", &M::egg2_state},
        {"whisk", &M::whisk_state},         {"vanilla", &M::vanilla_state},
        {"chocolate", &M::chocolate_state}, {"cookie", &M::cookie_state},
        {"greentea", &M::greentea_state},   {"berry1", &M::berry1_state},
        {"berry2", &M::berry2_state},       {"berry3", &M::berry3_state},
    };
    for (const auto& n : states)
        if (word == n.word) return this->*n.state;
    return hold::untouched;
}

icecream_making_playarea::turn icecream_making_playarea::ready_of(std::string_view word) const {
    for (const auto& b : berry_rows)
        if (word == b.name) return this->*b.ready;
    return turn::not_yet;
}

std::vector<tappable> icecream_making_playarea::tappables() const {
    std::vector<tappable> out;
    offer(out, video_button, tappable::kind::tap);
    // The next button is ready once the mix has finished swirling and the button has grown.
    if (tappable* next = offer(out, next_button, tappable::kind::tap, true))
        next->ready = milk_layer->running_actions() == 0 && next_button->scale_x() >= 0.75f;
    // The one ingredient the table takes now.
    engine::node* turn_now = nullptr;
    const flavour_row* f = flavour();
    switch (making_step_) {
    case step::milk:
    case step::sugar:
    case step::first_egg:
    case step::second_egg:
        turn_now = this->*pour_row_of(making_step_).ingredient;
        break;
    case step::flavour:
        if (f && f->item) {
            turn_now = this->*f->item;
        } else if (f) {
            for (const auto& b : berry_rows)
                if (!turn_now && this->*b.ready == turn::may_pick) turn_now = this->*b.berry;
        }
        break;
    case step::whisk:
        turn_now = whisk;
        break;
    case step::mixed:
        break;
    }
    // It is carried onto the bowl.
    if (tappable* t = offer(out, turn_now, tappable::kind::drag, true)) t->onto = {drop_star};
    add_settings_tappables(out);
    return out;
}

void icecream_making_playarea::on_back_key() {
    go_to(stage::flavour_choice);
}

} // namespace scoop
