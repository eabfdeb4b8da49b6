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

// One ingredient on the table: the step in which a touch may take it and how that sounds, where
// a release sends it, the pictures it shows, and what meeting the bowl's star does to it.
struct icecream_making_playarea::ingredient_row {
    const char* name; // its node's name
    const char* word; // its word for state_of: "milk", "egg1", a flavour's word, "berry1", "whisk"
    engine::node* M::*node;
    hold M::*state;
    int flavour = 0; // 0 on every table, else only on that flavour's
    step taken_in;   // the step of the making in which a touch may take it
    // A berry's own turn, and the next berry's, which its landing opens (none for the last).
    turn M::*ready = nullptr;
    turn M::*next_ready = nullptr;
    // The sound of a touch that takes it: when it is hit; for the first berry, every touch while
    // it may be picked; the later berries none.
    enum class sound { when_hit, every_touch, none } sounds = sound::when_hit;
    const char* picture = nullptr; // none: the chosen flavour's table item (the flavour table's)
    engine::vec2 home;             // its place on the table, where a release sends it
    engine::vec2 landing = {};     // a berry's place in the bowl, from the drop star
    // The vanilla bottle's pouring picture, shown from the touch that takes it, and the one it
    // shows at rest: after a release away from the bowl, and once the next ingredient is taken.
    const char* held_picture = nullptr;
    const char* rest_picture = nullptr;
    void (M::*lands)(const ingredient_row&); // what it does when it meets the star
};

// What the chosen flavour brings to the bowl: its layer and the order of its mix frames (its
// ingredients are rows of the ingredient table). The flavour table gives the layer's picture and
// the word of the mix frames.
struct icecream_making_playarea::flavour_row {
    int flavour; // its number
    engine::node* M::*layer;
    // File numbers in playing order, not positions. The 17 entries at 0.3 s each last 5.1 s, as
    // long as the whisk's 17 moves in drop_whisk; a change of length here needs the same change
    // there to keep the two together.
    std::array<int, 17> mix_order;
};

// How milk, sugar and the eggs pour: where they tip over the star, their frames, where they go
// after, which bowl layer fills, and which hop comes next.
struct icecream_making_playarea::pour_row {
    step pours_at; // the step of the making in which it is poured
    const char* sound;
    // What its own actions (the hop that calls the child) do when it pours: the eggs stop theirs.
    enum class actions { run_on, stop } its_actions;
    step next_step;
    engine::vec2 over_star;
    const char* frame_pattern;
    int frame_count;
    const char* rest_frame; // shown after the frames, or none
    // Seconds over the star before it moves off. For milk, 8 frames and the rest picture at 0.2 s
    // make 1.8 s, so the bottle leaves as the animation ends; sugar has 8 pictures and 1.6 s. The
    // eggs leave after 0.5 s, while their 0.8 s of frames still run.
    float wait;
    // Where it goes once poured: back to its place on the table, or into the bowl beside the
    // sugar layer (the egg shells).
    enum class then { home, into_bowl } goes;
    engine::vec2 into_bowl; // from the sugar layer's position
    // Null for the eggs, whose shells themselves go into the bowl; the two layer times below are
    // then not read.
    engine::node* M::*bowl_layer;
    float layer_wait, layer_seconds;
    // The timed step to schedule after this pour. The sugar row and the first egg's row share
    // egg_jump_method, which tells from the hold states which egg is to hop.
    void (M::*hop)(float);
    float hop_delay;
};

namespace {
// Opens with picture 1, swings between 2 and 3, and settles on 4. Green tea and strawberry have
// orders of their own.
constexpr std::array<int, 17> usual_mix{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 4};
} // namespace

// clang-format off
// Every ingredient of every table, in the order of the making.
const M::ingredient_row M::ingredient_rows[] = {
    {.name = "milk_bottle", .word = "milk", .node = &M::milk_bottle, .state = &M::milk_state,
     .taken_in = step::milk, .picture = "ice_make_milk.png", .home = {209.286545f, 729.642578f},
     .lands = &M::pour},
    {.name = "sugar_jar", .word = "sugar", .node = &M::sugar_jar, .state = &M::sugar_state,
     .taken_in = step::sugar, .picture = "ice_make_suger.png", .home = {108.452164f, 529.97052f},
     .lands = &M::pour},
    {.name = "egg1", .word = "egg1", .node = &M::egg1, .state = &M::egg1_state,
     .taken_in = step::first_egg, .picture = "ice_make_egg_01.png",
     .home = {541.740479f, 727.645813f}, .lands = &M::pour},
    {.name = "egg2", .word = "egg2", .node = &M::egg2, .state = &M::egg2_state,
     .taken_in = step::second_egg, .picture = "ice_make_egg_01.png",
     .home = {635.586304f, 724.650757f}, .lands = &M::pour},
    {.name = "vanilla_bottle", .word = "vanilla", .node = &M::vanilla_bottle,
     .state = &M::vanilla_state, .flavour = 1, .taken_in = step::flavour, .home = flavour_item_home,
     .held_picture = "vanilla_bottle_02.png", .rest_picture = "vanilla_bottle_01.png",
     .lands = &M::pour_flavour_item},
    {.name = "chocolate_box", .word = "chocolate", .node = &M::chocolate_box,
     .state = &M::chocolate_state, .flavour = 2, .taken_in = step::flavour,
     .home = flavour_item_home, .lands = &M::pour_flavour_item},
    {.name = "greentea_box", .word = "greentea", .node = &M::greentea_box,
     .state = &M::greentea_state, .flavour = 3, .taken_in = step::flavour,
     .home = flavour_item_home, .lands = &M::pour_flavour_item},
    {.name = "cookie_box", .word = "cookie", .node = &M::cookie_box, .state = &M::cookie_state,
     .flavour = 4, .taken_in = step::flavour, .home = flavour_item_home,
     .lands = &M::pour_flavour_item},
    {.name = "berry1", .word = "berry1", .node = &M::berry1, .state = &M::berry1_state,
     .flavour = 5, .taken_in = step::flavour, .ready = &M::berry1_ready,
     .next_ready = &M::berry2_ready, .sounds = ingredient_row::sound::every_touch,
     .picture = "strawberry_bowl_03.png", .home = {495.815887f, 292.360779f},
     .landing = {0, -100}, .lands = &M::land_berry},
    {.name = "berry2", .word = "berry2", .node = &M::berry2, .state = &M::berry2_state,
     .flavour = 5, .taken_in = step::flavour, .ready = &M::berry2_ready,
     .next_ready = &M::berry3_ready, .sounds = ingredient_row::sound::none,
     .picture = "strawberry_bowl_03.png", .home = {547.730652f, 302.34436f},
     .landing = {-60, -60}, .lands = &M::land_berry},
    {.name = "berry3", .word = "berry3", .node = &M::berry3, .state = &M::berry3_state,
     .flavour = 5, .taken_in = step::flavour, .ready = &M::berry3_ready, .next_ready = nullptr,
     .sounds = ingredient_row::sound::none, .picture = "strawberry_bowl_03.png",
     .home = {579.678162f, 327.303375f}, .landing = {50, -50}, .lands = &M::land_berry},
    {.name = "whisk", .word = "whisk", .node = &M::whisk, .state = &M::whisk_state,
     .taken_in = step::whisk, .picture = "ice_make_whisk_01.png", .home = whisk_home,
     .lands = &M::drop_whisk},
};

const M::flavour_row M::flavour_rows[] = {
    {.flavour = 1, .layer = &M::vanilla_layer, .mix_order = usual_mix},
    {.flavour = 2, .layer = &M::chocolate_layer, .mix_order = usual_mix},
    {.flavour = 3, .layer = &M::greentea_layer,
     .mix_order = {1, 2, 3, 1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 4}},
    {.flavour = 4, .layer = &M::cookie_layer, .mix_order = usual_mix},
    {.flavour = 5, .layer = &M::strawberry_layer,
     .mix_order = {1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 4}},
};

const M::pour_row M::pour_rows[] = {
    {.pours_at = step::milk, .sound = "milk_add.mp3",
     .its_actions = pour_row::actions::run_on, .next_step = step::sugar, .over_star = {60, -20},
     .frame_pattern = "milk_anim_%02d.png", .frame_count = 8, .rest_frame = "ice_make_milk.png",
     .wait = 1.8f, .goes = pour_row::then::home,
     .into_bowl = {}, .bowl_layer = &M::milk_layer, .layer_wait = 0.8f, .layer_seconds = 1.0f,
     .hop = &M::suger_jump_method, .hop_delay = 2.0f},
    {.pours_at = step::sugar, .sound = "suger_add.mp3",
     .its_actions = pour_row::actions::run_on, .next_step = step::first_egg, .over_star = {60, -20},
     .frame_pattern = "suger_anim_%02d.png", .frame_count = 7, .rest_frame = "ice_make_suger.png",
     .wait = 1.6f, .goes = pour_row::then::home,
     .into_bowl = {}, .bowl_layer = &M::sugar_layer, .layer_wait = 0.6f, .layer_seconds = 0.8f,
     .hop = &M::egg_jump_method, .hop_delay = 2.0f},
    {.pours_at = step::first_egg, .sound = "egg.mp3",
     .its_actions = pour_row::actions::stop, .next_step = step::second_egg, .over_star = {0, -20},
     .frame_pattern = "ice_make_egg_%02d.png", .frame_count = 4, .rest_frame = nullptr,
     .wait = 0.5f, .goes = pour_row::then::into_bowl,
     .into_bowl = {0, 20}, .bowl_layer = nullptr, .layer_wait = 0, .layer_seconds = 0,
     .hop = &M::egg_jump_method, .hop_delay = 1.0f},
    {.pours_at = step::second_egg, .sound = "egg.mp3",
     .its_actions = pour_row::actions::stop, .next_step = step::flavour, .over_star = {0, -20},
     .frame_pattern = "ice_make_egg_%02d.png", .frame_count = 4, .rest_frame = nullptr,
     .wait = 0.5f, .goes = pour_row::then::into_bowl,
     .into_bowl = {0, -10}, .bowl_layer = nullptr, .layer_wait = 0, .layer_seconds = 0,
     .hop = &M::flevore_jump_method, .hop_delay = 1.0f},
};

const M::pour_row& icecream_making_playarea::pour_row_of(step s) {
    for (const pour_row& row : pour_rows)
        if (row.pours_at == s) return row;
    return pour_rows[0];
}

const M::ingredient_row& icecream_making_playarea::row_named(const char* name) {
    for (const ingredient_row& row : ingredient_rows)
        if (std::string_view(row.name) == name) return row;
    return ingredient_rows[0];
}
// clang-format on

namespace {

// The hop that tells the child which ingredient to take next.
engine::action_ptr hop() {
    // The zero offset ends every jump where it began, so the endless repeat does not let the
    // ingredient drift from its place. It goes on until stop_all_actions is called on the node.
    return engine::repeat_forever(engine::jump_by(1.0f, {0, 0}, 5, 3));
}

} // namespace

const M::flavour_row* icecream_making_playarea::flavour() const {
    for (const auto& row : flavour_rows)
        if (row.flavour == state::level_choose) return &row;
    return nullptr;
}

// Adds a picture and stores its node in the given member, so that the rows can name the node
// through the same pointer to member. The returned node serves for further settings, as with the
// hidden drop star.
engine::node* icecream_making_playarea::add_table_picture(engine::node* M::*member,
                                                          const char* name, const char* file,
                                                          engine::vec2 at, bool starts_at_zero) {
    engine::node* n = add_picture(name, file, at);
    if (starts_at_zero) n->set_scale(0); // unseen until an action grows it
    if (member) this->*member = n;
    return n;
}

// The star's position is already in screen units, so just the offset goes through design().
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
    add_ingredient(row_named("egg1"));
    add_ingredient(row_named("egg2"));
    add_table_picture(&M::egg3, "egg3", "ice_make_egg_01.png",
                      {587.665039f, 697.695007f}); // only lies there
    add_table_picture(&M::egg_bowl_front, "egg_bowl_front", "ice_make_egg_Bowl_01.png",
                      {590.660156f, 688.709717f});
    if (f)
        add_table_picture(f->layer, (std::string(chosen->word) + "_layer").c_str(),
                          chosen->bowl_layer, {384, 512}, true);
    add_ingredient(row_named("milk_bottle"));
    add_ingredient(row_named("sugar_jar"));
    add_ingredient(row_named("whisk"));
    // The chosen flavour's own: its item, or its berries in their bowl.
    std::vector<const ingredient_row*> own;
    for (const ingredient_row& row : ingredient_rows)
        if (f && row.flavour == f->flavour) own.push_back(&row);
    const bool berries = !own.empty() && own.front()->ready;
    if (berries)
        add_table_picture(&M::berry_bowl_back, "berry_bowl_back", "strawberry_bowl_02.png",
                          {535, 300});
    for (const ingredient_row* row : own)
        add_ingredient(*row);
    if (berries)
        add_table_picture(&M::berry_bowl_front, "berry_bowl_front", "strawberry_bowl_01.png",
                          {535, 300});
    // The bowl's front wall, over what is dipped into the bowl: the flavour's container as it tips
    // out, the whisk's head, the eggs.
    bowl_front_ = add_picture("bowl_front", "ice_make_bowl_front.png", {384, 512});
    bowl_front_->set_visible(false); // nothing is in the bowl yet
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

std::vector<const M::ingredient_row*> icecream_making_playarea::on_table() const {
    const flavour_row* f = flavour();
    std::vector<const ingredient_row*> rows;
    for (const ingredient_row& row : ingredient_rows)
        if (row.flavour == 0 || (f && row.flavour == f->flavour)) rows.push_back(&row);
    return rows;
}

void icecream_making_playarea::add_ingredient(const ingredient_row& row) {
    const scoop::flavour* chosen = chosen_flavour();
    const char* picture = row.picture ? row.picture : chosen ? chosen->table_item : nullptr;
    if (picture) add_table_picture(row.node, row.name, picture, row.home);
}

bool icecream_making_playarea::may_take(const ingredient_row& row) const {
    return row.taken_in == making_step_ && (!row.ready || this->*row.ready == turn::may_pick);
}

void icecream_making_playarea::pick(const ingredient_row& row, engine::vec2 at) {
    if (!may_take(row)) return;
    // While the first berry waits, every touch sounds.
    if (row.sounds == ingredient_row::sound::every_touch) play_effect("tap_sound.mp3");
    engine::node& ingredient = *(this->*row.node);
    if (!hit(ingredient, at)) return;
    ingredient.stop_all_actions(); // ends its hop
    if (row.sounds == ingredient_row::sound::when_hit) play_effect("tap_sound.mp3");
    // Held, also when it is touched again after a release away from the bowl (it was still
    // held then): the vanilla bottle shows its pouring picture whenever a finger takes it.
    this->*row.state = hold::held;
    if (row.held_picture) static_cast<engine::sprite&>(ingredient).set_picture(row.held_picture);
}

void icecream_making_playarea::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);
    if (hit(*next_button, at)) {
        play_effect("click.mp3");
        go_to(stage::machine_choice);
    }

    // The pick of the step: its ingredient, or the berry whose turn it is (nothing once mixed).
    const std::vector<const ingredient_row*> table = on_table();
    bool taken = false;
    for (const ingredient_row* row : table)
        if (row->taken_in == making_step_) {
            pick(*row, at);
            taken = taken || this->*row->state == hold::held;
        }
    // A poured ingredient with a picture of its own at rest shows it again once the next one is
    // held (the vanilla bottle, once the whisk is taken).
    if (taken)
        for (const ingredient_row* row : table)
            if (row->rest_picture && this->*row->state == hold::used)
                static_cast<engine::sprite*>(this->*row->node)->set_picture(row->rest_picture);
}

// Moves first and tests afterwards, so the test sees the new place. It compares whole boxes: the
// ingredient pours as soon as its edge overlaps the star's box, even if the finger is still
// outside.
bool icecream_making_playarea::drag_to_finger(engine::node& ingredient, engine::vec2 at) {
    ingredient.set_position(at);
    return ingredient.bounding_box().intersects(drop_star->bounding_box());
}

void icecream_making_playarea::on_touch_moved(engine::vec2 at) {
    // The held ingredient (one at most: a step opens only when the one before is poured) follows
    // the finger and lands the moment it meets the bowl's star.
    for (const ingredient_row* row : on_table())
        if (this->*row->state == hold::held && drag_to_finger(*(this->*row->node), at))
            (this->*row->lands)(*row);
}

void icecream_making_playarea::on_touch_ended(engine::vec2 /*at*/) {
    // A released ingredient jumps home and stays held: the next move of any finger brings it back.
    for (const ingredient_row* row : on_table()) {
        if (this->*row->state != hold::held) continue;
        engine::node* ingredient = this->*row->node;
        ingredient->set_position(design(row->home.x, row->home.y));
        if (row->rest_picture)
            static_cast<engine::sprite*>(ingredient)->set_picture(row->rest_picture);
    }
}

// --- pouring ---------------------------------------------------------------------------------

void icecream_making_playarea::pour(const ingredient_row& poured) {
    const pour_row& row = pour_row_of(poured.taken_in);
    engine::node& ingredient = *(this->*poured.node);
    if (row.its_actions == pour_row::actions::stop) ingredient.stop_all_actions();
    play_effect(row.sound);
    this->*poured.state = hold::used;
    making_step_ = row.next_step;
    ingredient.set_position(star_plus(row.over_star.x, row.over_star.y));

    std::vector<std::string> frames;
    for (int i = 1; i <= row.frame_count; ++i)
        frames.push_back(numbered(row.frame_pattern, i));
    if (row.rest_frame) frames.emplace_back(row.rest_frame);
    constexpr float frame_seconds = 0.2f;
    ingredient.run_action(engine::animate(std::move(frames), frame_seconds));
    const engine::vec2 then =
        row.goes == pour_row::then::home
            ? design(poured.home.x, poured.home.y)
            : sugar_layer->position() + design(row.into_bowl.x, row.into_bowl.y);
    ingredient.run_action(engine::sequence(engine::delay(row.wait), engine::move_to(0.5f, then)));
    // Milk and sugar tip out into the bowl and stand up again over it; an egg cracks into it
    // and lies there once it has moved in.
    dip_into_bowl(row.goes == pour_row::then::home ? row.frame_count * frame_seconds
                                                   : row.wait + 0.5f);

    if (row.bowl_layer)
        (this->*row.bowl_layer)
            ->run_action(engine::sequence(engine::delay(row.layer_wait),
                                          engine::scale_to(row.layer_seconds, 1)));
    schedule_once(row.hop, row.hop_delay);
}

void icecream_making_playarea::pour_flavour_item(const ingredient_row& row) {
    const flavour_row& f = *flavour();
    engine::node& item = *(this->*row.node);
    play_effect("flavoreadd.mp3");
    this->*row.state = hold::used;
    making_step_ = step::whisk;
    item.run_action(engine::sequence(engine::rotate_to(0.5f, -90), engine::delay(0.5f),
                                     engine::rotate_to(0.5f, 0),
                                     engine::move_to(0.5f, design(row.home.x, row.home.y))));
    dip_into_bowl(1.5f); // tipped out, until it stands up again
    // A whisk dropped in while the container is still on its way home (0.5 s) gets its wall
    // once the container is there: it goes home in front of the bowl.
    bowl_front_->run_action(engine::sequence(engine::delay(2.0f), engine::call([this] {
                                                 if (making_step_ == step::mixed) dip_into_bowl();
                                             })));
    (this->*f.layer)->run_action(engine::sequence(engine::delay(0), engine::scale_to(0.5f, 1)));
    schedule_once(&M::whisk_jump_method, 2.0f);
}

void icecream_making_playarea::dip_into_bowl(float seconds) {
    // The last dip rules: a pour that starts while the one before still shows the wall.
    bowl_front_->stop_all_actions();
    bowl_front_->set_visible(true);
    if (seconds > 0)
        bowl_front_->run_action(engine::sequence(engine::delay(seconds), engine::hide()));
}

void icecream_making_playarea::lift_bowl_front() {
    bowl_front_->stop_all_actions();
    bowl_front_->set_visible(false);
}

void icecream_making_playarea::land_berry(const ingredient_row& row) {
    if (row.next_ready) this->*row.next_ready = turn::may_pick;
    this->*row.ready = turn::in_bowl;
    this->*row.state = hold::used;
    play_effect("flavoreadd.mp3");
    (this->*row.node)->set_position(star_plus(row.landing.x, row.landing.y));
    dip_into_bowl(); // the berries lie in the bowl until the third is in
    if (row.next_ready) {
        schedule_once(&M::flevore_jump_method, 0.5f);
        return;
    }
    schedule_once(&M::whisk_jump_method, 0.5f);
    // The third is in: all three melt into the berries' layer in the bowl.
    for (const ingredient_row* berry : on_table()) {
        if (!berry->ready) continue;
        (this->*berry->node)->stop_all_actions();
        send_away(*(this->*berry->node));
    }
    strawberry_layer->run_action(engine::sequence(engine::delay(0), engine::scale_to(0.5f, 1)));
    lift_bowl_front();
    making_step_ = step::whisk;
}

void icecream_making_playarea::drop_whisk(const ingredient_row& row) {
    this->*row.state = hold::used;
    making_step_ = step::mixed;
    play_effect("egg.mp3");

    whisk->run_action(engine::animate({"ice_make_whisk_02.png"}, 0.2f));
    std::vector<engine::action_ptr> circle;
    for (int lap = 0; lap < 4; ++lap)
        for (const auto& p : whisk_circle)
            circle.push_back(engine::move_to(0.3f, design(p.x, p.y)));
    circle.push_back(engine::move_to(0.3f, design(whisk_circle[0].x, whisk_circle[0].y)));
    whisk->run_action(engine::sequence_of(std::move(circle)));
    // The whisk stays in the bowl; the wall comes now, or once the flavour's container is home.
    if (bowl_front_->running_actions() == 0) dip_into_bowl();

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
        // The mix shows from this very step: the sugar, the eggs and the flavour went away in
        // it, and an action takes its first step on the next one, so the bowl would show plain
        // milk for a frame.
        static_cast<engine::sprite*>(milk_layer)->set_picture(mix.front());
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
    // Both tests can hold in one call. After the first egg's pour the sugar is used as well, so
    // egg1 is given a hop here and the block below stops it again before egg2 starts; the order of
    // the two blocks matters.
    if (sugar_state == hold::used) egg1->run_action(hop());
    if (egg1_state == hold::used) {
        egg1->stop_all_actions();
        egg2->run_action(hop());
    }
}

void icecream_making_playarea::flevore_jump_method(float) {
    // The flavour's item, or the berry whose turn it is.
    for (const ingredient_row* row : on_table())
        if (row->taken_in == step::flavour && (!row->ready || this->*row->ready == turn::may_pick))
            (this->*row->node)->run_action(hop());
}

void icecream_making_playarea::whisk_jump_method(float) {
    whisk->run_action(hop());
}

void icecream_making_playarea::particle(float) {
    // Set whether or not celebrate() gives a node; on null, particle_node keeps its former value.
    particle_kind_ = 2;
    if (auto* p = celebrate()) particle_node = p;
}

icecream_making_playarea::hold icecream_making_playarea::state_of(std::string_view word) const {
    for (const ingredient_row& row : ingredient_rows)
        if (word == row.word) return this->*row.state;
    return hold::untouched;
}

icecream_making_playarea::turn icecream_making_playarea::ready_of(std::string_view word) const {
    for (const ingredient_row& row : ingredient_rows)
        if (row.ready && word == row.word) return this->*row.ready;
    return turn::not_yet;
}

std::vector<tappable> icecream_making_playarea::tappables() const {
    std::vector<tappable> out;
    offer(out, video_button, tappable::kind::tap);
    // The next button is ready once the mix has finished swirling and the button has grown.
    if (tappable* next = offer(out, next_button, tappable::kind::tap, true))
        next->ready = milk_layer->running_actions() == 0 && next_button->scale_x() >= 0.75f;
    // The one ingredient the table takes now, carried onto the bowl.
    for (const ingredient_row* row : on_table())
        if (may_take(*row)) {
            if (tappable* t = offer(out, this->*row->node, tappable::kind::drag, true))
                t->onto = {drop_star};
            break;
        }
    add_settings_tappables(out);
    return out;
}

void icecream_making_playarea::on_back_key() {
    go_to(stage::flavour_choice);
}

} // namespace scoop
