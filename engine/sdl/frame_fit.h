// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Where the design frame lies in a window or screen of another shape: as large as fits with its
// shape kept, centred, the rest bars on two sides. The renderer draws into this area and the
// input maps pixels from it, so what is drawn and what is touched always agree.
#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The area is whole pixels: a window of any size shows the frame edge to edge against its bars,
// with no column or row between them that neither covers (an area from x 512.5 to 887.5 left
// the column at 887 to the frame's clear colour alone, a black seam). The bars on the two sides
// differ by a pixel at most, and the two axes' scales by the rounding of one pixel.
struct frame_area {
    float x = 0, y = 0;             // top-left corner, whole pixels from the output's top-left
    float width = 0, height = 0;    // whole pixels
    float scale_x = 1, scale_y = 1; // pixels per design point across and down

    bool contains(float px, float py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
};

inline frame_area fit_frame(float out_width, float out_height, size2 design = design_size) {
    if (out_width <= 0 || out_height <= 0) return {0, 0, design.width, design.height, 1, 1};
    const float s = std::min(out_width / design.width, out_height / design.height);
    const float w = std::clamp(std::round(design.width * s), 1.0f, std::max(1.0f, out_width));
    const float h = std::clamp(std::round(design.height * s), 1.0f, std::max(1.0f, out_height));
    return {std::floor((out_width - w) / 2),
            std::floor((out_height - h) / 2),
            w,
            h,
            w / design.width,
            h / design.height};
}

} // namespace engine
