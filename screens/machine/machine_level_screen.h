// The machine choice: the freezing machine drops into view and wobbles; a tap on it opens the
// machine itself.
#pragma once

#include "app/screen_frame.h"

namespace scoop {

class machine_level_screen : public screen<machine_level_screen> {
public:
    machine_level_screen() : screen("machine_level_screen", 40) {}
    bool init();

    engine::node* level_bg = nullptr;
    engine::node* machine_button = nullptr;
    engine::node* bg_particle = nullptr;
    engine::node* home_button = nullptr;
    engine::node* video_button = nullptr;

protected:
    void on_touch_began() override;
    void on_back_key() override;
};

} // namespace scoop
