// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The main menu: the title in the player's language over an animated background, the play
// button to the flavour choice, the language button, the video button and the album button (to
// the ice creams kept so far).
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class HelloWorld : public screen<HelloWorld> {
public:
    HelloWorld() : screen(stage::main_menu, 40) {}
    bool init();

    // Picks the title picture from the stored language.
    void lockopen(float);
    // Switches the back key on, a second after the menu appears.
    void set_keypad_enable(float);

    // The title picture's number for a device language: ar 1, zh 2, en 3, fr 4, de 5, ja 8,
    // ko 9, ru 10, es 11, anything else 3.
    static int title_for_device_language(const std::string& code);

    // Play leads on; an open language chooser covers the menu and offers only its own buttons.
    std::vector<tappable> tappables() const override;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    void add_title_picture(int number);

    engine::node* main_bg = nullptr;
    engine::node* title_picture = nullptr;
    engine::node* play_button = nullptr;
    engine::node* language_button = nullptr;
    engine::node* video_button = nullptr;
    engine::node* album_button = nullptr;
    engine::node* part_picture = nullptr;
    engine::node* part_picture_1 = nullptr;
    engine::node* part_picture_2 = nullptr;
    engine::node* bg_particle = nullptr;
    const screen_frame* settings_ = nullptr; // the home settings panel
};

} // namespace scoop
