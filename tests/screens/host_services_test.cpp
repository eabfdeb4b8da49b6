// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A host without videos, a store page or other games (the desktop window, the page): every
// screen leaves those buttons out, the settings rows close up over them, and a tap where they
// would stand does nothing. The phone's host and scripted runs keep every button.
#include "engine/sprite.h"
#include "game_fixture.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"
#include "screens/panels/settings_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace scoop;
using op = host::operation;

namespace {

// Checks which buttons each screen offers when the host lacks some services. A test names the
// lacking ones in host.without before it shows a scene, then reads the offered names and the
// nodes' positions, and taps the empty places to see that no call reaches the host. The table of
// stages carries the video check through every screen, while the settings rows are measured on the
// market and the main menu.
struct screen_case {
    const char* name;
    // A function and not a finished scene, because every stage is shown twice, each time built
    // afresh under the host's current set of services.
    std::function<std::unique_ptr<engine::scene>()> scene;
    engine::vec2 video_at; // where the video button stands in the design frame
};

const engine::vec2 corner{700.430603f, 958.25061f};
const screen_case stages[] = {
    {"main menu", [] { return HelloWorld::scene(); }, {100, 220}},
    {"flavour choice", [] { return level_screen::scene(); }, corner},
    {"market", [] { return market_playarea::scene(); }, corner},
    {"mixing", [] { return icecream_making_playarea::scene(); }, corner},
    {"machine choice", [] { return machine_level_screen::scene(); }, corner},
    {"machine", [] { return icecream_machine_playarea::scene(); }, corner},
    {"decoration choice", [] { return decoration_level_screen::scene(); }, corner},
    {"decoration", [] { return icecream_decoration_playarea::scene(); }, corner},
};

class HostServices : public scoop_test::game_test {
protected:
    // The flavour is set before the scene is built, so every stage starts from the same one
    // whatever ran before it.
    void show_stage(const screen_case& s) {
        state::level_choose = 1;
        show(s.scene());
        game.advance(3.0f); // past every screen's opening moves and input locks
    }
    // The name may be listed with a leading '>', as the play button is on the main menu, so both
    // spellings count as offered.
    bool offers(const std::string& name) const {
        const auto list = offered();
        return std::find(list.begin(), list.end(), name) != list.end() ||
               std::find(list.begin(), list.end(), ">" + name) != list.end();
    }
    // The wait lets the row finish opening; positions read or buttons tapped sooner could catch it
    // on the move.
    void unfold_panel() {
        tap("items[1]");
        game.advance(1.5f);
    }
    // Uses find_any because the tests also ask for slots whose button is hidden, which find does
    // not return.
    engine::vec2 menu_at(int slot) {
        return game.find_any("menus[" + std::to_string(slot) + "]")->position();
    }
};

} // namespace

// Each stage is first shown with everything on offer, so the later absence can't be explained by a
// stage that has no video button at all.
TEST_F(HostServices, EveryScreenHidesItsVideoButtonOnAHostWithoutVideos) {
    for (const screen_case& s : stages) {
        SCOPED_TRACE(s.name);
        host.without.clear();
        show_stage(s);
        EXPECT_TRUE(offers("video_button")) << "a host with videos keeps the button";

        host.without = {op::video};
        show_stage(s);
        const engine::node* button = game.find_any("video_button");
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->visible_in_tree());
        EXPECT_FALSE(offers("video_button"));
        // Cleared after the stage is up, so that only the tap below can put a call or a line
        // there.
        host.calls.clear();
        game.log.clear();
        // Tapped by its place in the frame, since a hidden button can't be reached by name as a
        // child would reach it.
        game.tap({s.video_at.x, s.video_at.y});
        EXPECT_EQ(host.count("displayVideoAds"), 0);
        EXPECT_FALSE(game.logged("showVideo"));
    }
}

TEST_F(HostServices, TheInGameRowClosesUpWithoutMoreGames) {
    using names = std::vector<std::string>;
    host.without = {op::video, op::rate, op::more_games};
    state::level_choose = 1;
    show(market_playarea::scene());
    game.advance(3.0f);
    // Read while the row is still folded; all distances below are measured from here.
    const engine::vec2 start = menu_at(1);
    unfold_panel();
    auto list = offered();
    // Keeps the names that begin with "items[": rfind searching from position 0 can match only at
    // the very start.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::string& n) { return n.rfind("items[", 0) != 0; }),
               list.end());
    EXPECT_EQ(list, (names{"items[1]", "items[2]", "items[3]", "items[4]"}));
    EXPECT_FALSE(game.find_any("menus[5]")->visible());
    // Three steps of 120 from the first slot. Rate is still in this row although the host lacks
    // it, so only the last button goes and nothing has to move up.
    EXPECT_NEAR(menu_at(4).x - start.x, 360, 0.5) << "share keeps its place, the last one";
    EXPECT_NEAR(menu_at(5).x - start.x, 0, 1e-3) << "the hidden button does not move";
    // A tap where more games would have stood reaches nothing.
    host.calls.clear();
    // One step beyond share, 360 + 120.
    game.tap({start.x + 480, start.y});
    EXPECT_EQ(host.count("moreGames"), 0);
}

// On the main menu the row opens upwards and both rate and more games drop out. Slots 3 and 4
// therefore stand one and two steps of 120 from the start, not two and three, while the hidden
// slots 2 and 5 stay folded where they were.
TEST_F(HostServices, TheHomeRowClosesUpOverRateAndMoreGames) {
    using names = std::vector<std::string>;
    host.without = {op::video, op::rate, op::more_games};
    show(HelloWorld::scene());
    game.advance(3.0f);
    const engine::vec2 start = menu_at(1);
    unfold_panel();
    EXPECT_EQ(offered(),
              (names{"language_button", ">play_button", "items[4]", "items[3]", "items[1]"}));
    EXPECT_NEAR(menu_at(3).y - start.y, 120, 0.5) << "sound takes the place of rate";
    EXPECT_NEAR(menu_at(4).y - start.y, 240, 0.5) << "share follows it";
    for (int slot : {2, 5}) {
        EXPECT_FALSE(game.find_any("menus[" + std::to_string(slot) + "]")->visible());
        EXPECT_NEAR(menu_at(slot).y, start.y, 1e-3);
    }
    // The panel's deafness after a tap ends with the shown buttons only switched back on.
    tap("items[3]");
    game.advance(1.5f);
    host.calls.clear();
    // The third and fourth steps, which only a full row would reach; the shown one ends at 240.
    for (float up : {360.0f, 480.0f})
        game.tap({start.x, start.y + up});
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(game.find("items[2]"), nullptr);
}

// With no host set at all, offers still answers yes, so hiding a button takes a host that says it
// lacks the service.
TEST_F(HostServices, WithNoHostEveryButtonStays) {
    host::set_host(nullptr);
    EXPECT_TRUE(host::offers(op::video))
        << "the calls then find no method, as on a host lacking one";
}
