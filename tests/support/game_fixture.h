// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A whole game in a test: the engine's test kit on the real assets, the game made by the
// programs' own builder, a host that records what it is asked (and can lack methods or answer a
// banner scale), and the process-wide state fresh.
#pragma once

#include "built_game.h"
#include "engine/testing/test_kit.h"
#include "game/game_state.h"
#include "host/host_bridge.h"
#include "road/frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace scoop_test {

class recording_host : public scoop::host::host_activity {
public:
    bool show_video() override { return record(scoop::host::operation::video); }
    bool show_full_screen_ad() override { return record(scoop::host::operation::full_screen_ad); }
    bool show_other_full_screen_ad() override {
        return record(scoop::host::operation::other_full_screen_ad);
    }
    bool ask_exit() override { return record(scoop::host::operation::exit_question); }
    bool share() override { return record(scoop::host::operation::share); }
    bool rate() override { return record(scoop::host::operation::rate); }
    bool more_games() override { return record(scoop::host::operation::more_games); }
    std::optional<float> banner_scale() override;
    bool offers(scoop::host::operation op) const override { return !without.count(op); }
    int count(const std::string& method) const;

    // By the host methods' names.
    std::vector<std::string> calls;           // the methods called, in order
    std::set<std::string> missing;            // methods the host does not have
    std::set<scoop::host::operation> without; // services it has not (their buttons are hidden)
    std::function<float()> scale_answer = [] { return 1.0f; };

private:
    bool record(scoop::host::operation op);
};

class game_test : public ::testing::Test {
protected:
    game_test();
    ~game_test() override;

    // Runs a screen's scene as the running one (replacing what runs, one frame).
    void show(std::unique_ptr<engine::scene> s) { game.run(std::move(s)); }
    // The running screen's root layer, by its class.
    template <class T> T* screen() const {
        auto* s = game.running();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<T*>(s->children().front().get());
    }
    std::string running_class() const;
    // What the running screen offers now, by node name in its order; an entry that leads the
    // stage on starts with '>', a drag ends with '->' and the name of its first place.
    std::vector<std::string> offered() const;
    void tap(const std::string& node_name) { game.tap_node(node_name); }

    recording_host host;
    // The game as the programs make it (the kit's game comes from the same builder).
    engine::testing::test_game game{SCOOP_ASSETS_DIR, built_game(&host)};
};

} // namespace scoop_test
