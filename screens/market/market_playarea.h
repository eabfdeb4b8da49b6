// The market: close the shopping list, take the six ingredients of the chosen flavour off the
// shelves into the basket, look at the list again whenever wanted, and go on to mixing.
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class market_playarea : public screen<market_playarea> {
public:
    market_playarea() : screen("market_playarea", 40) {}
    bool init();

    // One ingredient of the shop (the table of ten lives in the source).
    struct item;

    // Shows the next arrow, pulsing.
    void next_method(float);
    // The tick sound of an item's done mark.
    void chack_sound_panel(float);

    int loop_index = 0;
    // 1: the shopping list is closed; 2: it shows, or is about to.
    int list_state = 2;
    // 1: on the shelf; 2: in the basket.
    int bowl_state = 1, milk_state = 1, egg_state = 1, sugar_state = 1, whisk_state = 1;
    int chocolate_state = 1, cookie_state = 1, greentea_state = 1, strawberry_state = 1,
        vanilla_state = 1;
    // 0: the first list is open, nothing can be taken; 1: picking; 2: the list shows again, picking
    // waits until it is closed.
    int touch_var = 0;

    engine::node* market_bg = nullptr;
    engine::node* basket_front = nullptr;
    engine::node* basket_back = nullptr;
    engine::node* bowl_picture = nullptr;
    engine::node* chocolate_picture = nullptr;
    engine::node* cookie_picture = nullptr;
    engine::node* egg_picture = nullptr;
    engine::node* greentea_picture = nullptr;
    engine::node* milk_picture = nullptr;
    engine::node* strawberry_picture = nullptr;
    engine::node* sugar_picture = nullptr;
    engine::node* vanilla_picture = nullptr;
    engine::node* whisk_picture = nullptr;
    engine::node* bowl_area = nullptr;
    engine::node* chocolate_area = nullptr;
    engine::node* cookie_area = nullptr;
    engine::node* egg_area = nullptr;
    engine::node* greentea_area = nullptr;
    engine::node* milk_area = nullptr;
    engine::node* strawberry_area = nullptr;
    engine::node* sugar_area = nullptr;
    engine::node* vanilla_area = nullptr;
    engine::node* whisk_area = nullptr;
    engine::node* list_button = nullptr;
    engine::node* done_marks[7] = {}; // 1-6
    engine::node* close_button = nullptr;
    // The chosen flavour's list panel; none for a flavour number outside 1-5.
    engine::node* list_panel = nullptr;
    engine::node* video_button = nullptr;
    engine::node* next_button = nullptr;

protected:
    void on_touch_began() override;
    void on_back_key() override;

private:
    void take(const item& it);
    void add_list_panel();
    void add_close_button(engine::vec2 at);
    // Shows a part of the list again from nothing: after the wait it grows to full size.
    void grow_anew(engine::node& n, float wait, float seconds);
    bool in_basket(const item& it) const;
};

} // namespace scoop
