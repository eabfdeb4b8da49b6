// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The decoration: six categories of 95 items in a side panel, paged six at a time; every item
// applied to the ice cream is greeted by a random celebration; the done button clears the
// panels and leaves the finished ice cream on screen, and the first time in a visit keeps a
// picture of it in the child's album.
#pragma once

#include "screens/playarea.h"

#include <array>
#include <span>
#include <vector>

namespace scoop {

class icecream_decoration_playarea : public screen<icecream_decoration_playarea, playarea> {
public:
    // The six categories, in the order of the left panel (top to bottom), which is also the
    // order of the catalogue's rows.
    enum class category { none = -1, cones, creams, toppings, sprinkles, fruits, backgrounds };
    static constexpr int category_count = 6;

    // One category of the catalogue: its button in the left panel, its thumbnails, the pictures
    // it puts on the ice cream, the part of the ice cream it changes and the global that
    // remembers the choice. Node names are the ones scripts and tests find them by.
    // How the toppings and the sprinkles sit on a cream. Their pictures are drawn for the top
    // scoop of two scoops, centred at design (384, 738); a soft serve's head is narrower and
    // lower, one big scoop's wider, so on each cream that point is moved to `top` and the
    // picture is scaled by `size` about it (an anchor and a scale: its place stays).
    struct cream_fit {
        float size = 1;
        engine::vec2 top{384, 738};
    };
    struct catalogue_row {
        const char* button_name;
        const char* button_file;
        engine::vec2 button_at;
        int count;                     // items 1..count, six to a page
        const char* thumbnail_pattern; // with the item's number
        const char* items_name;        // thumbnail i is named items_name[i]
        const char* applied_pattern;   // the picture item i puts on the target
        const char* target_name;
        const char* target_file; // the target's starting picture
        engine::vec2 target_at;
        int* selection;
        float next_arrow_x; // where the next arrow comes when the category opens
        // Creams: how the fitting rows sit on item i, at cream_fits[i - 1] (none: as drawn).
        std::span<const cream_fit> cream_fits = {};
        // Whether this row's target is fitted to the cream shown (toppings, sprinkles).
        bool fits_cream = false;
    };
    using catalogue_rows = std::array<catalogue_row, category_count>;
    // The game's catalogue.
    static const catalogue_rows& game_catalogue();

    icecream_decoration_playarea() : icecream_decoration_playarea(game_catalogue()) {}
    // A decoration on another catalogue (more or fewer items in a category).
    explicit icecream_decoration_playarea(const catalogue_rows& rows)
        : screen(stage::decoration, 50), rows_(rows) {}
    bool init();

    std::vector<tappable> tappables() const override;

    // The category whose items the side panel shows, if any.
    category open_category() const { return open_; }
    // The page count of the arrows' taps, from 0; it may run past the open category's pages.
    int page() const { return page_; }
    // The left panel, which the finish sends out of sight, and the done button.
    const engine::node* main_panel() const { return main_panel_; }
    const engine::node* done_button() const { return done_button_; }

    // A celebration at a point of the screen, as after an applied item.
    void celebrate_at(engine::vec2 at);

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    // What the screen built for a row of the catalogue.
    struct shelf {
        engine::node* button = nullptr;
        engine::node* target = nullptr;
        std::vector<engine::node*> items; // thumbnail i at items[i - 1]
    };

    // The celebration of an applied item, at (particle_x_, particle_y_).
    void particle(float);

    const catalogue_row& row(category c) const { return rows_[static_cast<size_t>(c)]; }
    const shelf& shelf_of(category c) const { return shelves_[static_cast<size_t>(c)]; }
    shelf& shelf_of(category c) { return shelves_[static_cast<size_t>(c)]; }
    // Thumbnail i (from 1) of c.
    engine::node* thumbnail(category c, int i) const {
        return shelf_of(c).items[static_cast<size_t>(i - 1)];
    }
    static int pages(const catalogue_row& r);
    // Whether thumbnail i of c stays on screen once the side panel has settled.
    bool on_shown_page(category c, int i) const;

    void open(category c);
    void show_page(category c, int p);
    void apply(category c, int i);
    // Sizes and anchors the target of c to the cream shown, if its row fits the cream.
    void fit_to_cream(category c);
    void slide_arrow(engine::node& arrow, engine::vec2 to);
    void page_forward();
    void page_back();
    void finish();
    // Keeps a picture of the ice cream as the child made it (its background and its parts,
    // nothing of the panels or the buttons) and shows it going into the album.
    void keep_in_album();
    void count_for_full_screen_ad();

    catalogue_rows rows_;
    std::array<shelf, category_count> shelves_;

    category open_ = category::none;
    int page_ = 0;
    // The cream item on the ice cream; 0 while it is still the starting picture.
    int cream_shown_ = 0;
    // The page the side panel shows or is turning to; the tap count page_ may have run past it.
    int shown_page_ = 0;
    // Where the next celebration is placed.
    int particle_x_ = 0, particle_y_ = 0;
    // A picture of this visit's ice cream has gone into the album.
    bool kept_ = false;

    engine::node* main_panel_ = nullptr;
    engine::node* side_panel_ = nullptr;
    engine::node* next_arrow_ = nullptr;
    engine::node* prev_arrow_ = nullptr;
    engine::node* done_button_ = nullptr;
    engine::node* video_button_ = nullptr;
};

} // namespace scoop
