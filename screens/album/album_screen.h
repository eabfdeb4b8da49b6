// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The child's album: the ice creams kept so far, newest first, four to a page, paged with two
// arrows; a tap on one shows it large, with a close sign at its corner, and a tap again goes back
// to the page. With none kept
// yet the page shows an empty album with a cone that leads to play. Home and the back key go
// back to the main menu. Only the page on show has its pictures decoded.
#pragma once

#include "game/screen_frame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class menu;
class menu_item_image;
class sprite;
} // namespace engine

namespace scoop {

class album_screen : public screen<album_screen> {
public:
    album_screen() : screen(stage::album, 40) {}
    bool init();

    static constexpr int per_page = 4;

    // The page on show, from 0, and how many there are (one, empty, when nothing is kept).
    int page() const { return page_; }
    int pages() const;
    // The pictures kept, newest first, by their names in the picture cache.
    const std::vector<std::string>& pictures() const { return pictures_; }
    // The picture shown large, or empty when the page shows.
    const std::string& large() const { return large_; }

    // Home, the pictures of the page, the arrows that have a page their way, or the empty
    // album's cone; while a picture shows large, only that picture (a tap takes it back).
    std::vector<tappable> tappables() const override;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    void show_page(int p);
    void open_large(int slot);
    void close_large();
    void page_forward(engine::menu_item_image*);
    void page_back(engine::menu_item_image*);
    // The factor (times the design scale) that shows a sprite's picture `width` design points wide.
    float fit(const engine::sprite& s, float width) const;
    // Lets the picture cache drop the pictures no node shows any more.
    static void let_go_of_unshown();

    std::vector<std::string> pictures_;
    int page_ = 0;
    std::string large_;

    engine::node* page_bg = nullptr;
    engine::node* home_button = nullptr;
    std::array<engine::node*, per_page> frames_{};
    std::array<engine::sprite*, per_page> photos_{};
    engine::node* empty_album = nullptr;
    engine::menu* back_menu = nullptr;
    engine::menu* next_menu = nullptr;
    engine::menu_item_image* back_item = nullptr;
    engine::menu_item_image* next_item = nullptr;
    engine::node* large_backdrop = nullptr;
    engine::sprite* large_picture = nullptr;
    engine::node* large_close = nullptr;
};

} // namespace scoop
