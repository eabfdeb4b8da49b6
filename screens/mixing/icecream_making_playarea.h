// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The mixing table: the child drags milk, sugar, two eggs and the flavour (three berries for the
// flavour that comes as berries) into the bowl, each ingredient hopping when its turn comes, then
// drops the whisk in and watches the mix swirl. A celebration and a growing next button finish it.
#pragma once

#include "screens/playarea.h"

#include <string_view>

namespace scoop {

class icecream_making_playarea : public screen<icecream_making_playarea, playarea> {
public:
    icecream_making_playarea() : screen(stage::mixing, 50) {}
    bool init();

    // The timed steps: the hop of the next ingredient, and the celebration.
    void suger_jump_method(float);
    void egg_jump_method(float);
    void flevore_jump_method(float);
    void whisk_jump_method(float);
    void particle(float);

    // How far the mixing has come: the ingredient whose turn it is, then mixed.
    enum class step { milk = 1, sugar, first_egg, second_egg, flavour, whisk, mixed };
    // An ingredient: not yet taken, held by a finger (also after a release away from the bowl),
    // or in the bowl.
    enum class hold { untouched = 0, held = 1, used = 2 };
    // A berry's turn: not yet, it may be taken, it is in the bowl.
    enum class turn { not_yet = 0, may_pick = 1, in_bowl = 2 };

    step making_step() const { return making_step_; }
    // By the ingredient's word: "milk", "sugar", "egg1", "egg2", "whisk", a flavour's word (the
    // flavours with an item on the table), "berry1", "berry2", "berry3" (untouched for others).
    hold state_of(std::string_view word) const;
    // By the berry's word, "berry1" to "berry3" (not yet for others).
    turn ready_of(std::string_view word) const;
    // 2 once the celebration has been shown.
    int particle_kind() const { return particle_kind_; }

    // The video, the next button once it grows, and the ingredient whose turn it is, dragged
    // onto the bowl's star (it leads on); then the settings panel's.
    std::vector<tappable> tappables() const override;

    // The tables the scene is built from and plays by (in the source): every ingredient on the
    // table one row, how milk, sugar and the eggs pour, and what each flavour brings.
    struct ingredient_row;
    struct flavour_row;
    struct pour_row;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_touch_moved(engine::vec2 at) override;
    void on_touch_ended(engine::vec2 at) override;
    // A release sends what is carried home wherever the finger is, so a touch that ends without
    // a lift lets go of it the same way.
    void on_touch_cancelled(engine::vec2 at) override { on_touch_ended(at); }
    void on_back_key() override;

private:
    static const ingredient_row ingredient_rows[];
    static const flavour_row flavour_rows[5];
    static const pour_row pour_rows[4];
    // The row of what pours in a step of the making (milk to the second egg).
    static const pour_row& pour_row_of(step s);
    // The ingredients on this table: those of every flavour, and the chosen flavour's own.
    std::vector<const ingredient_row*> on_table() const;
    // The row of the ingredient of that name on the table.
    static const ingredient_row& row_named(const char* name);

    engine::node* add_table_picture(engine::node* icecream_making_playarea::*member,
                                    const char* name, const char* file, engine::vec2 at,
                                    bool starts_at_zero = false);
    void add_ingredient(const ingredient_row& row);
    // Whether its turn has come: its step, and for a berry its own turn.
    bool may_take(const ingredient_row& row) const;
    // Takes the ingredient when a touch at `at` lies on it (again, if it is already held).
    void pick(const ingredient_row& row, engine::vec2 at);
    // Drags a held ingredient to the finger at `at`; true when it now meets the drop star.
    bool drag_to_finger(engine::node& ingredient, engine::vec2 at);
    // What an ingredient does when it meets the star, by its row's `lands`.
    void pour(const ingredient_row& row);
    void pour_flavour_item(const ingredient_row& row);
    void land_berry(const ingredient_row& row);
    void drop_whisk(const ingredient_row& row);
    engine::vec2 star_plus(float dx, float dy) const;
    const flavour_row* flavour() const;

    int particle_kind_ = 0;
    hold milk_state = hold::untouched, sugar_state = hold::untouched, egg1_state = hold::untouched,
         egg2_state = hold::untouched, whisk_state = hold::untouched;
    hold vanilla_state = hold::untouched, chocolate_state = hold::untouched,
         cookie_state = hold::untouched, greentea_state = hold::untouched;
    hold berry1_state = hold::untouched, berry2_state = hold::untouched,
         berry3_state = hold::untouched;
    turn berry1_ready = turn::may_pick, berry2_ready = turn::not_yet, berry3_ready = turn::not_yet;
    step making_step_ = step::milk;

    engine::node* mix_bg = nullptr;
    engine::node* bowl = nullptr;
    engine::node* milk_bottle = nullptr;
    engine::node* sugar_jar = nullptr;
    engine::node* egg_bowl_front = nullptr;
    engine::node* egg_bowl_back = nullptr;
    engine::node* egg1 = nullptr;
    engine::node* egg2 = nullptr;
    engine::node* egg3 = nullptr;
    engine::node* whisk = nullptr;
    engine::node* drop_star = nullptr;
    engine::node* milk_layer = nullptr;
    engine::node* sugar_layer = nullptr;
    engine::node* vanilla_layer = nullptr;
    engine::node* chocolate_layer = nullptr;
    engine::node* greentea_layer = nullptr;
    engine::node* cookie_layer = nullptr;
    engine::node* strawberry_layer = nullptr;
    engine::node* video_button = nullptr;
    engine::node* vanilla_bottle = nullptr;
    engine::node* chocolate_box = nullptr;
    engine::node* greentea_box = nullptr;
    engine::node* cookie_box = nullptr;
    engine::node* berry_bowl_front = nullptr;
    engine::node* berry_bowl_back = nullptr;
    engine::node* berry1 = nullptr;
    engine::node* berry2 = nullptr;
    engine::node* berry3 = nullptr;
    engine::node* particle_node = nullptr;
    engine::node* next_button = nullptr;
    // The bowl's front wall, a picture of our own, shown over what is dipped into the bowl and
    // only then: what stands beside the bowl, hops there or goes home across its rim is in front.
    engine::node* bowl_front_ = nullptr;
    // The wall over what goes into the bowl now, for so many seconds (from now on when none).
    void dip_into_bowl(float seconds = 0);
    void lift_bowl_front();
};

} // namespace scoop
