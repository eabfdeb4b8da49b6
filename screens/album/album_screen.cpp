// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/album/album_screen.h"

#include "engine/action.h"
#include "engine/sprite.h"
#include "game/album.h"
#include "game/stages.h"

namespace scoop {

namespace {

// The layout, in design points.
constexpr engine::vec2 home_at{70, 958.25061f};
// The four places of a page, in reading order: two above, two below.
constexpr engine::vec2 slot_at[album_screen::per_page] = {
    {214, 680}, {554, 680}, {214, 350}, {554, 350}};
// How wide a kept picture is on the page, and shown large (design points): large is the size the
// album keeps its pictures at, one pixel a point; one kept at the earlier, smaller size is fitted.
constexpr float photo_width = 192;
constexpr float large_width = album::picture_width;
// The close sign at the large picture's top right corner.
constexpr engine::vec2 close_at{384 + 336 - 14, 512 + 448 - 14};
constexpr engine::vec2 back_at{90, 100};
constexpr engine::vec2 next_at{678, 100};
constexpr engine::vec2 empty_at{384, 540};
// The picture an empty place of the page shows: its frame alone.
constexpr const char* frame_file = "album_frame.png";

} // namespace

bool album_screen::init() {
    if (!init_frame()) return false;
    if (album* a = the_album()) pictures_ = a->pictures();

    page_bg = add_picture("page_bg", "level_bg.png", {384, 512});
    home_button = add_picture("home_button", "Home-Button.png", home_at, 1, 3);

    for (int i = 0; i < per_page; ++i) {
        frames_[static_cast<size_t>(i)] =
            add_picture(numbered("album_frame[%d]", i + 1), frame_file, slot_at[i], 1, 1);
        photos_[static_cast<size_t>(i)] =
            add_picture(numbered("album_picture[%d]", i + 1), frame_file, slot_at[i], 1, 2);
    }

    empty_album = add_picture("empty_album", "album_empty.png", empty_at, 1, 2);
    empty_album->run_action(engine::repeat_forever(engine::sequence(
        engine::scale_to(0.8f, 1.05f * uniform_scale()), engine::scale_to(0.8f, uniform_scale()))));

    auto arrow = [this](const char* file, const char* item_name, const char* menu_name,
                        void (album_screen::*callback)(engine::menu_item_image*),
                        engine::menu_item_image*& item, engine::menu*& m) {
        auto button = engine::menu_item_image::create(
            file, file, [this, callback](engine::menu_item_image* b) { (this->*callback)(b); });
        button->set_name(item_name);
        button->set_scale(uniform_scale());
        auto holder = engine::menu::create();
        item = holder->add_child(std::move(button));
        m = add_named(std::move(holder), menu_name, 100);
    };
    arrow("album_back.png", "album_back", "album_back_menu", &album_screen::page_back, back_item,
          back_menu);
    arrow("album_next.png", "album_next", "album_next_menu", &album_screen::page_forward, next_item,
          next_menu);

    large_backdrop = add_named(
        std::make_unique<engine::colour_layer>(engine::rgba{40, 20, 50, 190}, engine::design_size),
        "large_backdrop", 200);
    large_backdrop->set_position(0, 0);
    large_backdrop->set_visible(false);
    large_picture = add_picture("large_picture", frame_file, {384, 512}, 1, 201);
    large_picture->set_visible(false);
    large_close = add_picture("large_close", "PopUp_Close.png", close_at, 1, 202);
    large_close->set_visible(false);

    show_page(0);
    register_touch_listener();
    set_keypad_enabled(true);
    return true;
}

int album_screen::pages() const {
    const int n = static_cast<int>(pictures_.size());
    return n == 0 ? 1 : (n + per_page - 1) / per_page;
}

void album_screen::show_page(int p) {
    page_ = p;
    const size_t first = static_cast<size_t>(p) * per_page;
    for (size_t i = 0; i < per_page; ++i) {
        const bool filled = first + i < pictures_.size();
        // An empty place shows its frame alone; the picture it showed before is let go of.
        photos_[i]->set_picture(filled ? pictures_[first + i] : frame_file);
        const float k = fit(*photos_[i], photo_width);
        photos_[i]->set_scale(k * scale_x, k * scale_y);
        photos_[i]->set_visible(filled);
        frames_[i]->set_visible(filled);
    }
    empty_album->set_visible(pictures_.empty());
    // An arrow waits away while there is no page its way.
    back_menu->set_position(page_ > 0 ? design(back_at.x, back_at.y) : away());
    next_menu->set_position(page_ + 1 < pages() ? design(next_at.x, next_at.y) : away());
    let_go_of_unshown();
}

float album_screen::fit(const engine::sprite& s, float width) const {
    const float w = s.content_size().width;
    return w > 0 ? width / w : 1;
}

void album_screen::let_go_of_unshown() {
    director().pictures().purge_unused();
}

void album_screen::page_forward(engine::menu_item_image*) {
    // A second finger's press after the last page came has no page to go to.
    if (!large_.empty() || page_ + 1 >= pages()) return;
    play_effect("click.mp3");
    show_page(page_ + 1);
}

void album_screen::page_back(engine::menu_item_image*) {
    if (!large_.empty() || page_ <= 0) return;
    play_effect("click.mp3");
    show_page(page_ - 1);
}

void album_screen::open_large(int slot) {
    large_ = pictures_[static_cast<size_t>(page_ * per_page + slot)];
    play_effect("click.mp3");
    // The same picture as on the page: nothing more is decoded for it.
    large_picture->set_picture(large_);
    large_picture->set_scale(0.2f * uniform_scale());
    const float k = fit(*large_picture, large_width);
    large_picture->run_action(
        engine::ease_back_out(engine::scale_to(0.3f, k * scale_x, k * scale_y)));
    large_picture->set_visible(true);
    large_backdrop->set_visible(true);
    large_close->set_scale(0);
    large_close->run_action(engine::sequence(
        engine::delay(0.2f), engine::ease_back_out(engine::scale_to(0.2f, uniform_scale()))));
    large_close->set_visible(true);
    // The arrows stay under the picture, deaf to the taps on it.
    back_menu->set_visible(false);
    next_menu->set_visible(false);
}

void album_screen::close_large() {
    large_.clear();
    play_effect("tap_sound.mp3");
    large_picture->stop_all_actions();
    large_picture->set_picture(frame_file);
    large_picture->set_visible(false);
    large_backdrop->set_visible(false);
    large_close->stop_all_actions();
    large_close->set_visible(false);
    back_menu->set_visible(true);
    next_menu->set_visible(true);
}

void album_screen::on_touch_began(engine::vec2 at) {
    if (!large_.empty()) {
        // Anywhere: the picture fills most of the screen, and a small hand taps around it.
        close_large();
        return;
    }
    if (hit(*home_button, at)) {
        play_effect("click.mp3");
        go_to(stage::main_menu);
        return;
    }
    for (int i = 0; i < per_page; ++i) {
        const engine::sprite* photo = photos_[static_cast<size_t>(i)];
        if (photo->visible() && hit(*photo, at)) {
            open_large(i);
            return;
        }
    }
    if (empty_album->visible() && hit(*empty_album, at)) {
        play_effect("play_btn.mp3");
        go_to(stage::flavour_choice);
    }
}

void album_screen::on_back_key() {
    if (!large_.empty())
        close_large();
    else
        go_to(stage::main_menu);
}

std::vector<tappable> album_screen::tappables() const {
    if (!large_.empty()) return {{large_picture, tappable::kind::tap}};
    std::vector<tappable> out;
    offer(out, home_button, tappable::kind::tap);
    for (engine::sprite* photo : photos_)
        offer(out, photo, tappable::kind::tap);
    offer(out, empty_album, tappable::kind::tap, true);
    for (engine::menu_item_image* arrow : {back_item, next_item})
        offer(out, arrow, tappable::kind::button);
    return out;
}

} // namespace scoop
