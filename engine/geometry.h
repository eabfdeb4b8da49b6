// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Plain 2D geometry of the design frame: points, sizes, axis-aligned boxes and affine transforms.
// y points up, angles are degrees, a positive rotation turns clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct vec2 {
    float x = 0;
    float y = 0;

    friend vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend vec2 operator*(vec2 a, float s) { return {a.x * s, a.y * s}; }
    vec2& operator+=(vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    friend bool operator==(vec2 a, vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct size2 {
    float width = 0;
    float height = 0;
    friend bool operator==(size2 a, size2 b) { return a.width == b.width && a.height == b.height; }
};

// The design frame: the portrait screen the game is laid out on, in points, whatever the size of
// the window or canvas that shows it.
constexpr int design_width = 768;
constexpr int design_height = 1024;
constexpr size2 design_size{design_width, design_height};

// An axis-aligned box. A box with zero width or height is empty: it contains no point and meets
// no box. A non-empty box contains the points on its edges.
struct rect {
    float min_x = 0;
    float min_y = 0;
    float max_x = 0;
    float max_y = 0;

    float width() const { return max_x - min_x; }
    float height() const { return max_y - min_y; }
    bool empty() const { return !(max_x > min_x) || !(max_y > min_y); }
    vec2 centre() const { return {(min_x + max_x) / 2, (min_y + max_y) / 2}; }

    bool contains(vec2 p) const {
        return !empty() && p.x >= min_x && p.x <= max_x && p.y >= min_y && p.y <= max_y;
    }
    bool intersects(const rect& o) const {
        if (empty() || o.empty()) return false;
        return min_x <= o.max_x && o.min_x <= max_x && min_y <= o.max_y && o.min_y <= max_y;
    }
};

// x' = a x + c y + tx ; y' = b x + d y + ty
struct affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen for a positive angle, with y up.
    static affine rotation(float degrees) {
        if (degrees == 0) return {};
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const auto cs = static_cast<float>(std::cos(r));
        const auto sn = static_cast<float>(std::sin(r));
        return {cs, -sn, sn, cs, 0, 0};
    }

    // (*this) applied after o: result(p) = this(o(p)).
    affine operator*(const affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    vec2 apply(vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The inverse; a singular transform (a node scaled to zero) maps everything far away, so
    // that nothing lands inside a zero-sized node.
    affine inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 1e30f, 1e30f};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // The axis-aligned box around the rectangle (0, 0, w, h) transformed.
    rect box_of(size2 s) const {
        const vec2 p[4] = {apply({0, 0}), apply({s.width, 0}), apply({0, s.height}),
                           apply({s.width, s.height})};
        rect r{p[0].x, p[0].y, p[0].x, p[0].y};
        for (const auto& q : p) {
            r.min_x = std::min(r.min_x, q.x);
            r.min_y = std::min(r.min_y, q.y);
            r.max_x = std::max(r.max_x, q.x);
            r.max_y = std::max(r.max_y, q.y);
        }
        return r;
    }
};

} // namespace engine
