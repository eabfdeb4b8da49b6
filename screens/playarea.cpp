// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/playarea.h"

#include "engine/action.h"
#include "engine/particles.h"
#include "screens/panels/settings_panel.h"

namespace scoop {

// Hangs the shared settings panel over a stage, passes on what it offers, and starts the
// celebration and the next button's pulse. The raw pointers in the global and in settings_ are
// taken while the child tree becomes the owner.
void playarea::add_settings_panel(Setting_Playarea*& global) {
    auto panel = Setting_Playarea::create();
    global = panel.get();
    settings_ = add_child(std::move(panel), 5);
}

void playarea::add_settings_tappables(std::vector<tappable>& out) const {
    // A stage that has not added its panel yet offers only its own things.
    if (!settings_) return;
    auto panel = settings_->tappables();
    out.insert(out.end(), panel.begin(), panel.end());
}

engine::particle_system* playarea::celebrate() {
    return add_particles("particle_node", "dress.plist",
                         {touch_point.x * scale_x, touch_point.y * scale_y}, 5000);
}

void playarea::show_next_button(engine::node& button, const next_button_show& show) {
    if (show.grows_after) {
        auto grow = engine::scale_to(show.growth.seconds, show.growth.scale);
        // A growth without a wait starts at once, not after an empty delay.
        if (*show.grows_after > 0)
            button.run_action(engine::sequence(engine::delay(*show.grows_after), std::move(grow)));
        else
            button.run_action(std::move(grow));
    }
    // The beat is started beside any growth, not after it. Its scales are absolute, so each round
    // ends at the scale of the last step, whatever size the button had before.
    std::vector<engine::action_ptr> beat;
    if (show.rest > 0) beat.push_back(engine::delay(show.rest));
    beat.push_back(engine::scale_to(show.there.seconds, show.there.scale));
    beat.push_back(engine::scale_to(show.back.seconds, show.back.scale));
    button.run_action(engine::repeat_forever(engine::sequence_of(std::move(beat))));
}

} // namespace scoop
