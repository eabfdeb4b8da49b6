// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Particle systems loaded from property-list descriptions of the kind particle editors export.
//
// A description asks for no more than a tablet draws at its frame rate; beyond these limits a
// value is brought down to the limit, and the loading says so in the log:
//   maxParticles                                   at most particle_limits::count
//   emissionRate (or maxParticles / lifespan)      at most particle_limits::rate a second
//   particleLifespan + particleLifespanVariance    at most particle_limits::life seconds
//   start and finish size, each with its variance  at most particle_limits::size points
// A maxParticles above 100000 or below 0 is no description at all.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct particle_limits {
    static constexpr int count = 1000;
    static constexpr float rate = 1000;
    static constexpr float life = 30;
    static constexpr float size = 512;
};

struct particle_config {
    int max_particles = 0;
    float duration = -1; // -1: forever
    float life = 1, life_var = 0;
    int emitter_type = 0; // 0 gravity, 1 radial
    float angle = 0, angle_var = 0;
    float speed = 0, speed_var = 0;
    vec2 gravity;
    float radial_accel = 0, radial_accel_var = 0;
    float tangential_accel = 0, tangential_accel_var = 0;
    vec2 position_var;
    float start_size = 0, start_size_var = 0, end_size = 0, end_size_var = 0;
    float start_spin = 0, start_spin_var = 0, end_spin = 0, end_spin_var = 0;
    float start_colour[4] = {1, 1, 1, 1}, start_colour_var[4] = {0, 0, 0, 0};
    float end_colour[4] = {1, 1, 1, 1}, end_colour_var[4] = {0, 0, 0, 0};
    float max_radius = 0, max_radius_var = 0, min_radius = 0, min_radius_var = 0;
    float rotate_per_second = 0, rotate_per_second_var = 0;
    int blend_source = 770, blend_destination = 771;
    float emission_rate = 0;
    std::string texture;

    // Parses a description; nothing when it is not a property list with the required keys.
    // What was brought down to the limits above is said in `clamped`, one line a value.
    static std::optional<particle_config> parse(const std::string& xml,
                                                std::string* error = nullptr,
                                                std::vector<std::string>* clamped = nullptr);
};

// One live particle as the renderer draws it: centre in the emitter's space, size, spin, colour.
struct particle_vertex {
    vec2 position;
    float size = 0;
    float rotation = 0;
    float colour[4] = {1, 1, 1, 1};
};

class particle_system : public node {
public:
    // Null when the description is missing or malformed (an error logged, once per file).
    static std::unique_ptr<particle_system> create(const std::string& file);
    explicit particle_system(particle_config config);
    const char* kind() const override { return "particles"; }

    const particle_config& config() const { return config_; }
    bool emitting() const { return emitting_; }
    int live_count() const { return static_cast<int>(live_.size()); }
    const std::string& file() const { return file_; }
    void update(float dt);
    void draw(renderer& r, const affine& world) const override;
    bool drawn_in_box() const override { return false; }

private:
    struct particle {
        vec2 pos, dir;
        float radial_accel = 0, tangential_accel = 0;
        float angle = 0, degrees_per_second = 0, radius = 0, delta_radius = 0;
        float size = 0, delta_size = 0, rotation = 0, delta_rotation = 0;
        float colour[4], delta_colour[4];
        float time_to_live = 0;
    };
    void emit_one();

    particle_config config_;
    std::string file_;
    std::shared_ptr<const picture> texture_;
    std::vector<particle> live_;
    std::vector<particle_vertex> vertices_;
    float elapsed_ = 0;
    float emit_counter_ = 0;
    bool emitting_ = true;
};

} // namespace engine
