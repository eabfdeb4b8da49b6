// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The trace of a run: one JSON object a line, each with the game time "t" (seconds, 3 decimals),
// the frame "f" and the event "ev". It sees the engine (scenes, sounds, the store, the input
// switch), the log and the host bridge, and writes dumps of the running scene on request.
#pragma once

#include "engine/director.h"
#include "engine/monitor.h"
#include "host/host_bridge.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace scoop::desktop {

class trace : public engine::monitor, public host::observer {
public:
    // Attaches itself to the director, the log and the host bridge until destroyed.
    trace(std::ostream& out, engine::director& d);
    ~trace() override;
    trace(const trace&) = delete;
    trace& operator=(const trace&) = delete;

    // --- engine::monitor
    void on_scene(const engine::scene& s) override;
    void on_effect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void on_effects(const char* op) override;
    void on_music(const char* op, const std::string& file, bool loop) override;
    void on_volume(bool music, float value) override;
    void on_store_int(const std::string& key, int value) override;
    void on_store_bool(const std::string& key, bool value) override;
    void on_store_flush() override;
    void on_input_switch(bool enabled) override;
    // --- host::observer
    // Written with the host method's name and signature, as the host's table gives them.
    void on_lookup(host::operation op, bool found) override;
    void on_answer(host::operation op, float value) override;

    // The running scene's nodes in drawing order and the game's globals.
    void dump();
    // Every key and value of the store.
    void store_values();
    // The album's pages, four pictures a page, newest first, by file name.
    void album_pages(const std::vector<std::string>& pictures);
    // Any other event of the run (a screenshot written, ...).
    void event(const char* ev, nlohmann::ordered_json fields);

    // A float as the trace prints it: at most 3 decimals, whole numbers without a fraction.
    static nlohmann::ordered_json number(double v);
    // The node tree of a scene as the dump lists it.
    static nlohmann::ordered_json nodes_of(engine::node& root);

private:
    void write(const char* ev, nlohmann::ordered_json fields);

    std::ostream& out_;
    engine::director& director_;
    int sink_ = 0;
    std::mutex mutex_;
    std::thread::id game_thread_;
    // The clock as the game thread last saw it, for lines written from other threads.
    std::atomic<double> time_{0};
    std::atomic<std::uint64_t> frame_{0};
};

} // namespace scoop::desktop
