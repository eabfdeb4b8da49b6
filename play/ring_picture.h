// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The keys' ring as a child sees it: a thick yellow frame with round corners, edged in dark blue
// so that it shows on light and dark pictures alike, breathing slowly so that a child's eye finds
// it. Its box is the box of the thing it rings (a dump shows what is ringed); the frame is drawn
// just outside that box so that the thing itself stays in view, and wholly inside the screen. It
// follows its thing every frame, after the actions have moved it.
#pragma once

#include "engine/node.h"

namespace scoop {

class ring_picture : public engine::node {
public:
    ring_picture();

    // Rings the thing (null: out of sight).
    void ring(engine::node* target);
    // Stays where it is, no longer following its thing (which has gone, or is on its way).
    void hold_still() { still_ = true; }

    void draw(engine::renderer& r, const engine::affine& world) const override;

    // Above everything a screen puts in its scene.
    static constexpr int z_order = 1 << 20;

private:
    void follow(float dt);
    void fit();

    // How far each edge of the ring is moved in: left, bottom, right, top.
    struct inset {
        float left, bottom, right, top;
    };
    // A frame `thick` wide whose inner edge lies `gap` outside the box (less the inset), its
    // outer corners rounded with `radius`; the corners are drawn as thin strips of a ring's
    // quarter.
    void frame(engine::renderer& r, const engine::affine& world, inset edge, float gap, float thick,
               float radius, engine::rgba colour) const;

    engine::node* target_ = nullptr;
    bool still_ = false;
    float breath_ = 0;
};

} // namespace scoop
