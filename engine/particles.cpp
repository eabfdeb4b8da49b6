// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/particles.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace engine {

namespace {

// Reads a particle description from property-list XML, then emits, moves and draws the particles
// it describes. create loads the text through the director, parse turns it into a config brought
// within the limits, and the constructor fetches the texture and schedules update. Each update
// emits into live_, ages and moves what is there, and rebuilds vertices_, which draw hands to the
// renderer. Positions stay relative to the emitter's anchor point, so live particles follow the
// node when it moves.
constexpr float degrees_to_radians = 3.14159265358979323846f / 180.0f;

// A missing key, text that does not start with a number, and an infinite or overflowing value all
// give the fallback. Trailing text is ignored, so "12px" reads as 12.
float number(const std::map<std::string, std::string>& v, const char* key, float fallback = 0) {
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    char* end = nullptr;
    const float f = std::strtof(it->second.c_str(), &end);
    if (end == it->second.c_str() || !std::isfinite(f)) return fallback;
    return f;
}

// A whole-number key (the emitter's kind, the blend factors): a value that no int holds is as
// unreadable as text, and gives the fallback.
int whole(const std::map<std::string, std::string>& v, const char* key, int fallback = 0) {
    const float f = number(v, key, static_cast<float>(fallback));
    // The range is checked before the cast, since converting a float that no int holds is
    // undefined. The upper bound is exclusive because 2147483648 itself does not fit. A fraction
    // is cut off: 1.9 gives 1.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return fallback;
    return static_cast<int>(f);
}

} // namespace

std::optional<particle_config> particle_config::parse(const std::string& xml, std::string* error,
                                                      std::vector<std::string>* clamped) {
    auto fail = [&](const char* why) -> std::optional<particle_config> {
        if (error) *error = why;
        return std::nullopt;
    };
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return fail("not well-formed XML");
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return fail("no property-list dictionary");

    std::map<std::string, std::string> values;
    // Each value is the sibling right after its key. A true or false element carries its meaning
    // in its tag name, not in text, hence the 1 and 0. A repeated key keeps its last value.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        const std::string type = v.name();
        if (type == "true" || type == "false")
            values[k.text().get()] = type == "true" ? "1" : "0";
        else
            values[k.text().get()] = v.text().get();
    }
    // Only presence is checked: a duration that cannot be read still passes and becomes -1 below,
    // which lets the emitter run on without end.
    for (const char* required : {"maxParticles", "duration", "particleLifespan", "textureFileName"})
        if (!values.count(required)) return fail("a required key is missing");

    particle_config c;
    const float max = number(values, "maxParticles");
    if (!(max >= 0) || max > 100000) return fail("maxParticles out of range");
    c.max_particles = static_cast<int>(max);
    c.duration = number(values, "duration", -1);
    c.life = std::max(0.0f, number(values, "particleLifespan"));
    c.life_var = number(values, "particleLifespanVariance");
    c.emitter_type = whole(values, "emitterType");
    c.angle = number(values, "angle");
    c.angle_var = number(values, "angleVariance");
    c.speed = number(values, "speed");
    c.speed_var = number(values, "speedVariance");
    c.gravity = {number(values, "gravityx"), number(values, "gravityy")};
    c.radial_accel = number(values, "radialAcceleration");
    c.radial_accel_var = number(values, "radialAccelVariance");
    c.tangential_accel = number(values, "tangentialAcceleration");
    c.tangential_accel_var = number(values, "tangentialAccelVariance");
    c.position_var = {number(values, "sourcePositionVariancex"),
                      number(values, "sourcePositionVariancey")};
    c.start_size = number(values, "startParticleSize");
    c.start_size_var = number(values, "startParticleSizeVariance");
    c.end_size = number(values, "finishParticleSize", c.start_size);
    c.end_size_var = number(values, "finishParticleSizeVariance");
    c.start_spin = number(values, "rotationStart");
    c.start_spin_var = number(values, "rotationStartVariance");
    c.end_spin = number(values, "rotationEnd");
    c.end_spin_var = number(values, "rotationEndVariance");
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        const std::string ch = channels[i];
        c.start_colour[i] = number(values, ("startColor" + ch).c_str(), 1);
        c.start_colour_var[i] = number(values, ("startColorVariance" + ch).c_str());
        c.end_colour[i] = number(values, ("finishColor" + ch).c_str(), 1);
        c.end_colour_var[i] = number(values, ("finishColorVariance" + ch).c_str());
    }
    c.max_radius = number(values, "maxRadius");
    c.max_radius_var = number(values, "maxRadiusVariance");
    c.min_radius = number(values, "minRadius");
    c.min_radius_var = number(values, "minRadiusVariance");
    c.rotate_per_second = number(values, "rotatePerSecond");
    c.rotate_per_second_var = number(values, "rotatePerSecondVariance");
    c.blend_source = whole(values, "blendFuncSource", 770);
    c.blend_destination = whole(values, "blendFuncDestination", 771);
    c.texture = values["textureFileName"];
    c.emission_rate = number(values, "emissionRate");
    // Without a usable rate, the one that keeps the emitter full is derived: 100 particles living
    // 2 seconds need 50 a second. It comes from the count and life before the limits below bring
    // them down.
    if (!(c.emission_rate > 0) && c.life > 0)
        c.emission_rate = static_cast<float>(c.max_particles) / c.life;
    // A rate still negative or above a million turns to 0, and update then emits nothing.
    if (!(c.emission_rate >= 0) || c.emission_rate > 1e6f) c.emission_rate = 0;

    // Within what a tablet draws; each value brought down is said.
    auto limit = [&](const char* what, float& value, float& variance, float most) {
        // The value plus its variance is what is held to the limit. The variance is clamped first,
        // which keeps most - variance from going negative. With a limit of 100, a value of 90 and
        // a variance of 20 add up to 110, so the variance stays 20 and the value drops to 80.
        if (value + std::max(0.0f, variance) <= most) return;
        if (clamped) {
            char line[160];
            std::snprintf(line, sizeof line, "%s %g is more than %g; %g is used", what,
                          static_cast<double>(value + std::max(0.0f, variance)),
                          static_cast<double>(most), static_cast<double>(most));
            clamped->push_back(line);
        }
        variance = std::clamp(variance, 0.0f, most);
        value = std::min(value, most - variance);
    };
    float none = 0;
    auto count = static_cast<float>(c.max_particles);
    limit("maxParticles", count, none, static_cast<float>(particle_limits::count));
    c.max_particles = static_cast<int>(count);
    limit("emissionRate", c.emission_rate, none, particle_limits::rate);
    limit("particleLifespan", c.life, c.life_var, particle_limits::life);
    limit("startParticleSize", c.start_size, c.start_size_var, particle_limits::size);
    limit("finishParticleSize", c.end_size, c.end_size_var, particle_limits::size);
    return c;
}

std::unique_ptr<particle_system> particle_system::create(const std::string& file) {
    director* d = director::instance();
    auto text = d ? d->assets().read(file) : std::nullopt;
    if (!text) {
        if (!d || d->pictures().first_failure(file))
            log_error("cannot load particle description \"%s\"", file.c_str());
        return nullptr;
    }
    std::string why;
    std::vector<std::string> clamped;
    auto config = particle_config::parse(*text, &why, &clamped);
    if (!config) {
        // d cannot be null here: without a director, text would have been empty and the function
        // would have returned above.
        if (d->pictures().first_failure(file))
            log_error("particle description \"%s\" is malformed: %s", file.c_str(), why.c_str());
        return nullptr;
    }
    if (!clamped.empty() && d->pictures().first_failure(file + " (limits)"))
        for (const std::string& line : clamped)
            log("particle description \"%s\": %s", file.c_str(), line.c_str());
    auto ps = std::make_unique<particle_system>(std::move(*config));
    ps->file_ = file;
    return ps;
}

particle_system::particle_system(particle_config config) : config_(std::move(config)) {
    set_anchor({0.5f, 0.5f});
    if (director* d = director::instance(); d && !config_.texture.empty())
        texture_ = d->pictures().get(config_.texture);
    // Makes room for the full count up front, so that emitting does not reallocate. max_particles
    // must not be negative, as the cast would ask for a huge size; parse refuses such a count.
    live_.reserve(static_cast<size_t>(config_.max_particles));
    schedule(&particle_system::update);
}

void particle_system::emit_one() {
    const particle_config& c = config_;
    particle p;
    // A lifetime of 0 is allowed: the changes per second below then become 0 instead of a division
    // by zero, and the ageing in update drops the particle before it is drawn.
    p.time_to_live = std::max(0.0f, c.life + c.life_var * random_minus1_1());
    p.pos = {c.position_var.x * random_minus1_1(), c.position_var.y * random_minus1_1()};
    for (int i = 0; i < 4; ++i) {
        const float start =
            std::clamp(c.start_colour[i] + c.start_colour_var[i] * random_minus1_1(), 0.0f, 1.0f);
        const float end =
            std::clamp(c.end_colour[i] + c.end_colour_var[i] * random_minus1_1(), 0.0f, 1.0f);
        p.colour[i] = start;
        // The change per second that reaches the end value as the life runs out: from 1 to 0 over
        // 2 seconds is -0.5.
        p.delta_colour[i] = p.time_to_live > 0 ? (end - start) / p.time_to_live : 0;
    }
    p.size = std::max(0.0f, c.start_size + c.start_size_var * random_minus1_1());
    const float end_size = std::max(0.0f, c.end_size + c.end_size_var * random_minus1_1());
    p.delta_size = p.time_to_live > 0 ? (end_size - p.size) / p.time_to_live : 0;
    p.rotation = c.start_spin + c.start_spin_var * random_minus1_1();
    const float end_spin = c.end_spin + c.end_spin_var * random_minus1_1();
    p.delta_rotation = p.time_to_live > 0 ? (end_spin - p.rotation) / p.time_to_live : 0;
    const float a = (c.angle + c.angle_var * random_minus1_1()) * degrees_to_radians;
    // Type 0 moves by velocity and acceleration. Any other type circles the emitter while its
    // radius goes from the max to the min figure over its life; update then works out pos from
    // angle and radius, replacing the one drawn above.
    if (c.emitter_type == 0) {
        const float speed = c.speed + c.speed_var * random_minus1_1();
        p.dir = {std::cos(a) * speed, std::sin(a) * speed};
        p.radial_accel = c.radial_accel + c.radial_accel_var * random_minus1_1();
        p.tangential_accel = c.tangential_accel + c.tangential_accel_var * random_minus1_1();
    } else {
        const float start_radius = c.max_radius + c.max_radius_var * random_minus1_1();
        const float end_radius = c.min_radius + c.min_radius_var * random_minus1_1();
        p.radius = start_radius;
        p.delta_radius = p.time_to_live > 0 ? (end_radius - start_radius) / p.time_to_live : 0;
        p.angle = a;
        p.degrees_per_second = (c.rotate_per_second + c.rotate_per_second_var * random_minus1_1()) *
                               degrees_to_radians;
    }
    live_.push_back(p);
}

void particle_system::update(float dt) {
    if (emitting_ && config_.emission_rate > 0) {
        // Here rate is the seconds between two particles. At 50 a second it is 0.02, so a counter
        // of 0.05 emits two and carries 0.01 over.
        const float rate = 1.0f / config_.emission_rate;
        // The counter stands still while the emitter is full, so the wait does not build up into a
        // burst once places come free.
        if (static_cast<int>(live_.size()) < config_.max_particles) emit_counter_ += dt;
        while (static_cast<int>(live_.size()) < config_.max_particles && emit_counter_ > rate) {
            emit_one();
            emit_counter_ -= rate;
        }
    }
    if (emitting_) {
        elapsed_ += dt;
        // Checked after emitting, so a duration of 0 still gets one step of it. A negative
        // duration never ends the emission. Particles already alive play on.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) emitting_ = false;
    }
    // Survivors are packed towards the front in their old order. kept never passes i, so no
    // particle is overwritten before it has been read.
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        particle& p = live_[i];
        p.time_to_live -= dt;
        if (p.time_to_live <= 0) continue;
        if (config_.emitter_type == 0) {
            vec2 radial{};
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // At the emitter's very centre there is no outward direction, so only gravity acts;
            // the test also avoids a division by zero.
            if (len > 0) radial = {p.pos.x / len, p.pos.y / len};
            const vec2 tangential{-radial.y, radial.x};
            const vec2 accel =
                config_.gravity + radial * p.radial_accel + tangential * p.tangential_accel;
            // Velocity comes first: the position then moves with the new velocity, and swapping
            // the two lines would change the paths.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degrees_per_second * dt;
            p.radius += p.delta_radius * dt;
            // The minus signs put an angle of 0 on the left: a radius of 10 gives -10, 0.
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        for (int c = 0; c < 4; ++c)
            p.colour[c] = std::clamp(p.colour[c] + p.delta_colour[c] * dt, 0.0f, 1.0f);
        p.size = std::max(0.0f, p.size + p.delta_size * dt);
        p.rotation += p.delta_rotation * dt;
        live_[kept++] = p;
    }
    live_.resize(kept);
    vertices_.resize(live_.size());
    for (size_t i = 0; i < live_.size(); ++i) {
        vertices_[i].position = live_[i].pos;
        vertices_[i].size = live_[i].size;
        vertices_[i].rotation = live_[i].rotation;
        for (int c = 0; c < 4; ++c)
            vertices_[i].colour[c] = live_[i].colour[c];
    }
}

void particle_system::draw(renderer& r, const affine& world) const {
    // Without a usable texture nothing is drawn, though update goes on simulating.
    if (vertices_.empty() || !texture_ || !texture_->ok) return;
    // Only a destination factor of exactly 1 selects additive drawing; every other value, the
    // default 771 too, draws normally.
    const blend_mode blend =
        config_.blend_destination == 1 ? blend_mode::additive : blend_mode::normal;
    // Particles live around the emitter's anchor point.
    const vec2 a{anchor().x * content_size().width, anchor().y * content_size().height};
    r.draw_particles(*texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     world * affine::translation(a.x, a.y), blend);
}

} // namespace engine
