// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The splash: one full-screen picture for five seconds, then the main menu. Touches change
// nothing; the back key asks the host for its exit dialog.
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class Loading_Screen : public screen<Loading_Screen> {
public:
    Loading_Screen() : screen(stage::splash, 0) {}
    bool init();

    // Replaces the running scene with a new main menu.
    void Replace_scene(float);

protected:
    void on_back_key() override;

private:
    engine::node* splash_picture = nullptr;
};

} // namespace scoop
