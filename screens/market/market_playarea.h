// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The market: close the shopping list, take the six ingredients of the chosen flavour off the
// shelves into the basket, look at the list again whenever wanted, and go on to mixing.
#pragma once

#include "screens/playarea.h"

#include <string_view>

namespace scoop {

class market_playarea : public screen<market_playarea, playarea> {
public:
    market_playarea() : screen(stage::market, 40) {}
    bool init();

    // One ingredient of the shop (the table of ten lives in the source).
    struct item;

    // Shows the next arrow, pulsing.
    void next_method(float);
    // The tick sound of an item's done mark.
    void chack_sound_panel(float);

    // The shopping list: closed, or showing (or about to).
    enum class list_view { closed = 1, shown = 2 };
    // Taking from the shelves: not yet, while the first list is open; open; or waiting until the
    // list shown again is closed.
    enum class picking { not_yet = 0, open = 1, after_list = 2 };
    // Where an ingredient is.
    enum class place { on_shelf = 1, in_basket = 2 };

    list_view list_state() const { return list_state_; }
    picking touch_var() const { return touch_var_; }
    // By the item's own word ("bowl", "milk", ..., a flavour's word); on the shelf for a word the
    // shop does not know.
    place state_of(std::string_view word) const;

    // The video, the next arrow once it shows, the list button while the list is closed, the
    // list's close button while it shows (it leads on while it keeps the shelves shut), and the
    // hidden shelf areas of the items still to take while taking is open (they lead on); then the
    // settings panel's.
    std::vector<tappable> tappables() const override;
    // The whole shopping of the chosen flavour is in the basket.
    bool stage_done() const override;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    static const item items[10];
    static const item* flavour_item();

    void take(const item& it);
    void add_list_panel();
    void add_close_button(engine::vec2 at);
    // Shows a part of the list again from nothing: after the wait it grows to full size.
    void grow_anew(engine::node& n, float wait, float seconds);
    bool in_basket(const item& it) const;

    int loop_index = 0;
    list_view list_state_ = list_view::shown;
    place bowl_state = place::on_shelf, milk_state = place::on_shelf, egg_state = place::on_shelf,
          sugar_state = place::on_shelf, whisk_state = place::on_shelf;
    place chocolate_state = place::on_shelf, cookie_state = place::on_shelf,
          greentea_state = place::on_shelf, strawberry_state = place::on_shelf,
          vanilla_state = place::on_shelf;
    picking touch_var_ = picking::not_yet;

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
};

} // namespace scoop
