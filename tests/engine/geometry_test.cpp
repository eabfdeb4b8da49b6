// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Boxes, transforms and drawing order: what every hit test of the screens stands on.
#include "engine/node.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::unique_ptr<node> box_node(size2 size, vec2 pos, vec2 anchor = {0.5f, 0.5f}) {
    auto n = std::make_unique<node>();
    n->set_content_size(size);
    n->set_position(pos);
    n->set_anchor(anchor);
    return n;
}

void expect_rect(const rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.min_x, x0, 1e-3);
    EXPECT_NEAR(r.min_y, y0, 1e-3);
    EXPECT_NEAR(r.max_x, x1, 1e-3);
    EXPECT_NEAR(r.max_y, y1, 1e-3);
}

} // namespace

TEST(Boxes, FollowScaleRotationAndAnchor) {
    struct row {
        const char* what;
        float sx, sy, rotation;
        vec2 anchor;
        rect expected;
    };
    // A 100 x 50 node at (200, 300).
    const row rows[] = {
        {"plain, centred", 1, 1, 0, {0.5f, 0.5f}, {150, 275, 250, 325}},
        {"scaled 2 x 0.5", 2, 0.5f, 0, {0.5f, 0.5f}, {100, 287.5f, 300, 312.5f}},
        {"bottom-left anchor", 1, 1, 0, {0, 0}, {200, 300, 300, 350}},
        {"rotated 90 degrees", 1, 1, 90, {0.5f, 0.5f}, {175, 250, 225, 350}},
        {"rotated 45 degrees",
         1,
         1,
         45,
         {0.5f, 0.5f},
         {200 - 53.033f, 300 - 53.033f, 200 + 53.033f, 300 + 53.033f}},
        {"mirrored", -1, 1, 0, {0.5f, 0.5f}, {150, 275, 250, 325}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto n = box_node({100, 50}, {200, 300}, r.anchor);
        n->set_scale(r.sx, r.sy);
        n->set_rotation(r.rotation);
        const rect b = n->bounding_box();
        expect_rect(b, r.expected.min_x, r.expected.min_y, r.expected.max_x, r.expected.max_y);
    }
}

TEST(Boxes, EmptyBoxesHitNothingAndEdgesCount) {
    auto n = box_node({100, 50}, {200, 300});
    const rect b = n->bounding_box();
    EXPECT_TRUE(b.contains({150, 275})) << "a corner is inside";
    EXPECT_TRUE(b.contains({250, 300})) << "an edge is inside";
    EXPECT_FALSE(b.contains({250.01f, 300}));
    EXPECT_TRUE(b.intersects(rect{250, 325, 260, 330})) << "boxes sharing a corner overlap";

    n->set_scale(0);
    const rect zero = n->bounding_box();
    EXPECT_TRUE(zero.empty());
    EXPECT_FALSE(zero.contains({200, 300}))
        << "a node at scale 0 cannot be hit, not even at its centre";
    EXPECT_FALSE(zero.intersects(rect{0, 0, 768, 1024}));

    n->set_scale(1, 0);
    EXPECT_FALSE(n->bounding_box().contains({200, 300})) << "zero height is empty too";
    EXPECT_FALSE(box_node({0, 0}, {10, 10})->bounding_box().contains({10, 10}));
}

TEST(Transforms, NodeSpaceThroughAMovedScaledStrip) {
    // A strip of pages moved left by two pages and scaled, holding a picture on its third page.
    node root;
    auto* strip = root.add_child(box_node({3072, 1024}, {-1536, 0}, {0, 0}));
    strip->set_scale(0.5f);
    auto* picture = strip->add_child(box_node({200, 100}, {1920, 512}));

    const vec2 finger{200, 256};
    const vec2 in_strip = strip->convert_to_node_space(finger);
    EXPECT_NEAR(in_strip.x, (200 + 1536) / 0.5f, 1e-2);
    EXPECT_NEAR(in_strip.y, 512, 1e-2);
    const vec2 back = strip->convert_to_world_space(in_strip);
    EXPECT_NEAR(back.x, finger.x, 1e-2);
    EXPECT_NEAR(back.y, finger.y, 1e-2);

    const rect world = picture->world_box();
    expect_rect(world, -1536 + 0.5f * 1820, 0.5f * 462, -1536 + 0.5f * 2020, 0.5f * 562);
}

TEST(Transforms, LayerAnchorIsOnlyAPivot) {
    // A full-frame layer at (0, 0) with its anchor at the middle of its top edge, scaled to 0.9
    // vertically, keeps its top edge where it was and shrinks towards it.
    layer l;
    l.set_anchor({0.5f, 1.0f});
    expect_rect(l.bounding_box(), 0, 0, 768, 1024);
    l.set_scale(1, 0.9f);
    expect_rect(l.bounding_box(), 0, 1024 - 0.9f * 1024, 768, 1024);

    // The same node as a plain node would be placed by its anchor instead.
    node plain;
    plain.set_content_size({768, 1024});
    plain.set_anchor({0.5f, 1.0f});
    expect_rect(plain.bounding_box(), -384, -1024, 384, 0);
}

TEST(Transforms, ChildOfRotatedParentIsRotatedAroundTheParent) {
    node root;
    auto* parent = root.add_child(box_node({0, 0}, {400, 400}));
    parent->set_rotation(90); // clockwise
    auto* child = parent->add_child(box_node({10, 10}, {100, 0}));
    // (100, 0) to the right of the parent's origin turns clockwise to below it.
    const vec2 c = child->world_box().centre();
    EXPECT_NEAR(c.x, 400, 1e-3);
    EXPECT_NEAR(c.y, 300, 1e-3);
}

TEST(DrawingOrder, ZOrderThenOrderAdded) {
    node root;
    auto make = [&](const char* name, int z) {
        auto n = std::make_unique<node>();
        n->set_name(name);
        root.add_child(std::move(n), z);
    };
    make("a", 0);
    make("under", -1);
    make("top", 5);
    make("b", 0);
    make("lowest", -10);
    std::vector<node*> order;
    root.collect_in_drawing_order(order);
    std::vector<std::string> names;
    for (node* n : order)
        names.push_back(n == &root ? "root" : n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"lowest", "under", "root", "a", "b", "top"}));
}
