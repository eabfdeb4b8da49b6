// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The four stages of making an ice cream (the market, the mixing, the machine and the
// decoration) share what lies over and around their own things: the in-game settings panel on
// top, whose buttons come after the stage's own in what the stage offers; the celebration that
// ends the mixing and the machine; and the next button that comes in and pulses, calling the
// child on, once a stage is done. Each is built here once; a stage derives from
// screen<itself, playarea> and says only where and when.
#pragma once

#include "game/screen_frame.h"

#include <optional>
#include <vector>

namespace engine {
class particle_system;
} // namespace engine

namespace scoop {

class Setting_Playarea;

class playarea : public screen_frame {
public:
    // A change of scale: to `scale` in `seconds`.
    struct scale_step {
        float seconds;
        float scale;
    };
    // How a stage's next button comes in once the stage is done: it grows (after a wait), or
    // shows at the size it stands at; then it beats without end, a rest and two scale steps.
    struct next_button_show {
        std::optional<float> grows_after; // seconds before the growth; none: no growth
        scale_step growth;
        float rest; // held at the start of every beat; 0 for none
        scale_step there, back;
    };

protected:
    using screen_frame::screen_frame;

    // Lays the in-game settings panel over the stage (z 5) and keeps it in the stage's global
    // (the panel clears that global when it goes with its scene).
    void add_settings_panel(Setting_Playarea*& global);
    // Adds what the settings panel offers now after the stage's own things.
    void add_settings_tappables(std::vector<tappable>& out) const;

    // The celebration: stars of "dress.plist" over everything (z 5000), named "particle_node",
    // at the last touch point taken by the design scale; null when the effect cannot be loaded.
    engine::particle_system* celebrate();

    // The next button of the mixing and the machine: it grows to 0.9 in half a second after
    // `wait` seconds (at once for none), then beats to 0.8 and back to 0.9, resting half a second
    // at the start of every beat.
    static constexpr next_button_show growing_next_button(float wait) {
        return {.grows_after = wait,
                .growth = {0.5f, 0.9f},
                .rest = 0.5f,
                .there = {0.5f, 0.8f},
                .back = {0.5f, 0.9f}};
    }
    // Starts the next button's show (its place is the stage's to set).
    static void show_next_button(engine::node& button, const next_button_show& show);

private:
    const screen_frame* settings_ = nullptr; // the in-game settings panel
};

} // namespace scoop
