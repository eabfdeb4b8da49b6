// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/ring_picture.h"

#include "engine/platform.h"

#include <algorithm>
#include <cmath>

namespace scoop {

ring_picture::ring_picture() {
    set_name("focus_ring");
    schedule(&ring_picture::follow);
}

// Clears a former hold_still, so the ring follows again, and fits at once instead of waiting for
// the next frame. With null it only hides; the box keeps its last place.
void ring_picture::ring(engine::node* target) {
    target_ = target;
    still_ = false;
    set_visible(target != nullptr);
    fit();
}

void ring_picture::follow(float dt) {
    breath_ += dt;
    fit();
}

// Once held still, the target is no longer read, so it may already be gone. The world box becomes
// the ring's own position, which suits a parent that is neither moved nor scaled.
void ring_picture::fit() {
    if (!target_ || still_) return;
    const engine::rect b = target_->world_box();
    set_position(b.min_x, b.min_y);
    set_content_size({b.width(), b.height()});
}

void ring_picture::draw(engine::renderer& r, const engine::affine& world) const {
    const float grow = 3 * (1 + std::sin(breath_ * 4.0f)); // 0 to 6 points, about 1.5 s
    // The whole ring stays inside the frame: by an edge of the screen (a corner button) it
    // is drawn that much further in, over the thing's own edge.
    const float reach = 30 + grow;
    const engine::size2 s = content_size();
    const engine::vec2 at = position();
    // A box at x 10 with grow 0 has reach 30, so the left edge moves in by 20 and the blue ends
    // exactly at x 0.
    const inset in{std::max(0.0f, reach - at.x), std::max(0.0f, reach - at.y),
                   std::max(0.0f, at.x + s.width + reach - engine::design_size.width),
                   std::max(0.0f, at.y + s.height + reach - engine::design_size.height)};
    // Blue goes first: it covers 6 to 30 points outside the box and yellow 10 to 26, leaving 4
    // points of blue on both sides.
    frame(r, world, in, 6 + grow, 24, 30, {20, 40, 110, 255});
    frame(r, world, in, 10 + grow, 16, 26, {255, 214, 0, 255});
}

void ring_picture::frame(engine::renderer& r, const engine::affine& world, inset edge, float gap,
                         float thick, float radius, engine::rgba colour) const {
    const engine::size2 s = content_size();
    const float x0 = -gap - thick + edge.left, y0 = -gap - thick + edge.bottom;
    const float x1 = s.width + gap + thick - edge.right, y1 = s.height + gap + thick - edge.top;
    const float inner = radius - thick;
    // Large insets on a small box can make a length negative; such bars are skipped.
    auto bar = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0)
            r.draw_rect(world * engine::affine::translation(x, y), {w, h}, colour, 1);
    };
    bar(x0 + radius, y1 - thick, x1 - x0 - 2 * radius, thick); // top
    bar(x0 + radius, y0, x1 - x0 - 2 * radius, thick);         // bottom
    bar(x0, y0 + radius, thick, y1 - y0 - 2 * radius);         // left
    bar(x1 - thick, y0 + radius, thick, y1 - y0 - 2 * radius); // right
    constexpr float strip = 1.5f;
    for (float up = 0; up < radius; up += strip) {
        const float mid = up + strip / 2;
        // For radius 26 the last strip's middle is 26.25, beyond the circle; the clamp makes its
        // width 0.
        const float out = std::sqrt(std::max(0.0f, radius * radius - mid * mid));
        // Past the inner radius the strip has no hole and reaches the corner centre's line.
        const float in = mid < inner ? std::sqrt(inner * inner - mid * mid) : 0;
        const float w = out - in;
        // Above the upper corners' centres, and below the lower ones'.
        bar(x0 + radius - out, y1 - radius + up, w, strip);
        bar(x1 - radius + in, y1 - radius + up, w, strip);
        // Rectangles grow upward from their origin, hence the extra strip subtracted here.
        bar(x0 + radius - out, y0 + radius - up - strip, w, strip);
        bar(x1 - radius + in, y0 + radius - up - strip, w, strip);
    }
}

} // namespace scoop
