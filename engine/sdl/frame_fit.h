// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Where the design frame lies in a window or screen of another shape: as large as fits with its
// shape kept, centred, the rest bars on two sides. The renderer draws into this area and the
// input maps pixels from it, so what is drawn and what is touched always agree.
#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <algorithm>

namespace engine {

struct frame_area {
    float x = 0, y = 0;          // top-left corner, pixels from the output's top-left
    float width = 0, height = 0; // in pixels
    float scale = 1;             // pixels per design point, the same on both axes

    bool contains(float px, float py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
};

inline frame_area fit_frame(float out_width, float out_height, size2 design = design_size) {
    if (out_width <= 0 || out_height <= 0) return {0, 0, design.width, design.height, 1};
    const float s = std::min(out_width / design.width, out_height / design.height);
    const float w = design.width * s, h = design.height * s;
    return {(out_width - w) / 2, (out_height - h) / 2, w, h, s};
}

} // namespace engine
