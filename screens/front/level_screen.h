// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The flavour choice: five flavour pictures side by side on a strip that the player pages
// through; tapping the picture on show chooses the flavour, bursts stars under the finger and
// leads to the market a moment later.
#pragma once

#include "game/screen_frame.h"

namespace engine {
class menu;
class menu_item_image;
} // namespace engine

namespace scoop {

class level_screen : public screen<level_screen> {
public:
    level_screen() : screen(stage::flavour_choice, 40) {}
    bool init();

    void next_clicked(engine::menu_item_image*);
    void previous_clicked(engine::menu_item_image*);
    // The star burst of a flavour tap.
    void particle(float);
    void vanilla_icecream_level_replace(float);
    void chocolate_icecream_level_replace(float);
    void cookie_icecream_level_replace(float);
    void greentea_icecream_level_replace(float);
    void strawberry_icecream_level_replace(float);

    // The flavour on show, 0-4 in strip order.
    int page() const { return page_; }
    static constexpr int last_page = 4;
    // The strip is sliding to another page: no card stands still to be chosen.
    bool strip_slides() const;

    // Home, video, the flavour on show (which leads on) and the paging buttons that show.
    std::vector<tappable> tappables() const override;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    // Puts each paging arrow where the page wants it: in sight while there is a page its way.
    void place_arrows();

    // One flavour of the strip (the table of five is in the source).
    struct flavour_page;
    static const flavour_page pages[5];
    // The row of the flavour whose card stands on a page of the strip, and that card.
    static const flavour_page& page_row(int strip_page);
    engine::node* card_on_page(int strip_page) const;

    engine::node* level_bg = nullptr;
    engine::node* chocolate_picture = nullptr;
    engine::node* cookie_picture = nullptr;
    engine::node* greentea_picture = nullptr;
    engine::node* strawberry_picture = nullptr;
    engine::node* vanilla_picture = nullptr;
    engine::node* bg_particle = nullptr;
    engine::node* burst = nullptr;
    engine::node* home_button = nullptr;
    engine::node* video_button = nullptr;
    engine::node* flavour_strip = nullptr;
    engine::menu_item_image* next_item = nullptr;
    engine::menu* next_menu = nullptr;
    engine::menu_item_image* back_item = nullptr;
    engine::menu* back_menu = nullptr;
    int page_ = 0;
    // Where the finger was, in the screen's own space, when it chose a flavour.
    engine::vec2 burst_point_;
};

} // namespace scoop
