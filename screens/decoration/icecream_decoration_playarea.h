// The decoration: six categories of 95 items in a side panel, paged six at a time; every item
// applied to the ice cream is greeted by a random celebration; the done button clears the
// panels and leaves the finished ice cream on screen.
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class icecream_decoration_playarea : public screen<icecream_decoration_playarea> {
public:
    icecream_decoration_playarea() : screen("icecream_decoration_playarea", 50) {}
    bool init();

    // The celebration of an applied item.
    void particle(float);

    int item_index = 0;
    // 1 while that category's items are shown in the side panel; at most one is 1.
    int cone_open = 0, cream_open = 0, sprinkle_open = 0, caibain_open = 0, fruits_open = 0,
        bg_open = 0;
    // The page of the open category, from 0.
    int page = 0;
    // Where the next celebration is placed.
    int particle_x = 0, particle_y = 0;
    engine::node* decoration_bg = nullptr;
    engine::node* main_panel = nullptr;
    engine::node* side_panel = nullptr;
    engine::node* next_arrow = nullptr;
    engine::node* prev_arrow = nullptr;
    engine::node* cone_button = nullptr;
    engine::node* sprinkle_button = nullptr;
    engine::node* caibain_button = nullptr;
    engine::node* cream_button = nullptr;
    engine::node* fruits_button = nullptr;
    engine::node* bg_button = nullptr;
    engine::node* done_button = nullptr;
    engine::node* done_frame = nullptr;
    engine::node* cone_sprite = nullptr;
    engine::node* sprinkle_sprite = nullptr;
    engine::node* caibain_sprite = nullptr;
    engine::node* cream_sprite = nullptr;
    engine::node* fruit_sprite = nullptr;
    // The item thumbnails of each category, slots 1..N.
    engine::node* cone_items[500] = {};
    engine::node* sprinkle_items[500] = {};
    engine::node* caibain_items[500] = {};
    engine::node* cream_items[500] = {};
    engine::node* fruits_items[500] = {};
    engine::node* bg_items[500] = {};
    engine::node* bg_particle = nullptr;
    engine::node* reward_particle = nullptr;
    engine::node* done_particle = nullptr;
    engine::node* video_button = nullptr;

    // One category of the catalogue (the table of six is in the source).
    struct category;

protected:
    void on_touch_began() override;
    void on_back_key() override;

private:
    const category* open_category() const;
    void open(const category& c);
    void show_page(const category& c, int p);
    void apply(const category& c, int i);
    void slide_arrow(engine::node& arrow, engine::vec2 to);
    void page_forward();
    void page_back();
    void finish();
    void count_for_full_screen_ad();
};

} // namespace scoop
