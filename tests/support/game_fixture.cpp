// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game_fixture.h"

#include "game/screen_frame.h"
#include "host/handover.h"
#include "road/stages.h"

#include <algorithm>

namespace scoop_test {

// A method listed as missing answers false and leaves no entry in calls, so count() sees only the
// calls that were accepted.
bool recording_host::record(scoop::host::operation op) {
    const char* method = scoop::host::method_of(op).name;
    if (missing.count(method)) return false;
    calls.push_back(method);
    return true;
}

// The answer is computed at each call, so a test can change scale_answer midway.
std::optional<float> recording_host::banner_scale() {
    if (!record(scoop::host::operation::banner_scale)) return std::nullopt;
    return scale_answer();
}

int recording_host::count(const std::string& method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

game_test::game_test() {
    scoop::state::reset();
    scoop::fill_stages();
    scoop::host::set_host(&host);
    // Nothing a host thread handed over in an earlier test reaches this one.
    scoop::host::run_handed_over();
    // Each step as the programs take it: with what the host's threads handed over.
    game.step_once = [](engine::director& d) { scoop::run_step(d, {}); };
    game.log.clear();
}

game_test::~game_test() {
    // The bridge holds a pointer to a member of this fixture, so it is cleared here, before the
    // members are destroyed.
    scoop::host::set_host(nullptr);
    scoop::state::reset();
}

std::string game_test::running_class() const {
    auto* s = game.running();
    if (!s || s->children().empty()) return "";
    return s->children().front()->name();
}

// An empty list can also mean that no scene runs, or that the front child is not a screen_frame.
std::vector<std::string> game_test::offered() const {
    std::vector<std::string> out;
    auto* s = game.running();
    if (!s || s->children().empty()) return out;
    auto* frame = dynamic_cast<const scoop::screen_frame*>(s->children().front().get());
    if (!frame) return out;
    for (const auto& t : frame->tappables()) {
        std::string entry = (t.way_on ? ">" : "") + t.node->name();
        // A drag with no place to go keeps its bare name, since front() needs an element.
        if (t.how == scoop::tappable::kind::drag && !t.onto.empty())
            entry += "->" + t.onto.front()->name();
        out.push_back(entry);
    }
    return out;
}

} // namespace scoop_test
