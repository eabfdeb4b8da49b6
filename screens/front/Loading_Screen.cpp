// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/front/Loading_Screen.h"

#include "game/AdmobHelper.h"
#include "game/stages.h"

namespace scoop {

bool Loading_Screen::init() {
    // Input may have been left off by a lock of the game before a restart of the scenes.
    director().dispatcher().set_enabled(true);
    set_keypad_enabled(true);
    if (!init_frame()) return false;

    splash_picture = add_picture("splash_picture", "Splash-Screen.png", {384, 512});

    schedule_once(&Loading_Screen::Replace_scene, 5.0f);
    register_touch_listener();
    set_keypad_enabled(true);
    return true;
}

void Loading_Screen::Replace_scene(float) {
    go_to(stage::main_menu);
}

void Loading_Screen::on_back_key() {
    AdmobHelper::exitDialog();
}

} // namespace scoop
