// The mixing table: the child drags milk, sugar, two eggs and the flavour (three strawberries
// for strawberry) into the bowl, each ingredient hopping when its turn comes, then drops the
// whisk in and watches the mix swirl. A celebration and a growing next button finish it.
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class icecream_making_playarea : public screen<icecream_making_playarea> {
public:
    icecream_making_playarea() : screen("icecream_making_playarea", 50) {}
    bool init();

    // The timed steps: the hop of the next ingredient, and the celebration.
    void suger_jump_method(float);
    void egg_jump_method(float);
    void flevore_jump_method(float);
    void whisk_jump_method(float);
    void particle(float);

    int particle_kind = 0;
    // Item states: 0 untouched, 1 held, 2 used.
    int milk_state = 0, sugar_state = 0, egg1_state = 0, egg2_state = 0, whisk_state = 0;
    int vanilla_state = 0, chocolate_state = 0, cookie_state = 0, greentea_state = 0;
    int berry1_state = 0, berry2_state = 0, berry3_state = 0;
    // 1: this berry may be picked, 2: it is in the bowl, 0: not yet.
    int berry1_ready = 1, berry2_ready = 0, berry3_ready = 0;
    // 1 milk, 2 sugar, 3 first egg, 4 second egg, 5 flavour, 6 whisk, 7 mixed.
    int making_step = 1;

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

    // The tables the scene is built from and plays by (in the source).
    struct flavour_row;
    struct pour_row;
    struct berry_row;

protected:
    void on_touch_began() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void on_back_key() override;

private:
    engine::node* add_table_picture(engine::node* icecream_making_playarea::*member,
                                    const char* name, const char* file, engine::vec2 at,
                                    bool starts_at_zero = false);
    // Takes the ingredient when the touch lies on it (again, if it is already held); true then.
    bool pick(engine::node& ingredient, int& state);
    // Drags a held ingredient to the finger; true when it now meets the drop star.
    bool drag_to_finger(engine::node& ingredient);
    void pour(const pour_row& row);
    void pour_flavour_item();
    void land_berry(const berry_row& row);
    void drop_whisk();
    engine::vec2 star_plus(float dx, float dy) const;
    const flavour_row* flavour() const;
};

} // namespace scoop
