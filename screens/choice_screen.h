// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The stops between stages share one design: a big picture drops in from above and wobbles,
// and a tap on it opens the next stage; a video button and a home button sit at the top, and
// every visit asks the host for a full-screen ad. The machine choice and the decoration choice
// are this design with their own picture and stage.
#pragma once

#include "game/screen_frame.h"
#include "game/stages.h"

namespace scoop {

class choice_screen : public screen_frame {
public:
    struct design_values {
        stage at;                // the stage of the choice, whose row names the screen
        const char* button_name; // the member's name of the falling picture
        const char* button_file;
        stage next; // the stage the picture opens
    };

    bool init();

    // Home, video and the picture once it has fallen into view (it leads on).
    std::vector<tappable> tappables() const override;

protected:
    choice_screen(const design_values& values, engine::node*& button);
    void on_touch_began(engine::vec2 at) override;
    void on_back_key() override;

private:
    const design_values& values_;
    engine::node*& button_;
    engine::node* level_bg = nullptr;
    engine::node* bg_particle = nullptr;
    engine::node* home_button = nullptr;
    engine::node* video_button = nullptr;
};

} // namespace scoop
