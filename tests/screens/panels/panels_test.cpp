// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The two settings panels and the language chooser, played as a parent would.
#include "engine/sprite.h"
#include "game/stages.h"
#include "game_fixture.h"
#include "road/application.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/panels/LanguageSelection.h"
#include "screens/panels/settings_panel.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

// Reaches into a panel by the names its nodes carry, "items[n]" for a button and "menus[n]" for
// the menu around it, so a test speaks of slots by number, counted from 1.
class Panels : public scoop_test::game_test {
protected:
    // A stage-like screen that carries an in-game panel, as the four stages do.
    Setting_Playarea* show_in_game_panel() {
        // The panel pointer is taken before the scene moves into show(). The scene owns the panel,
        // so the pointer is good just as long as that scene lives: a test that shows another
        // screen must fetch its nodes afresh.
        auto s = std::make_unique<engine::scene>();
        auto* panel = s->add_child(Setting_Playarea::create(), 5);
        show(std::move(s));
        return panel;
    }
    // A button of the panel and the menu that holds it, by slot, found by name in the panel.
    engine::menu_item_image* item(settings_panel& p, int slot) {
        return dynamic_cast<engine::menu_item_image*>(
            engine::find_visible_named(p, "items[" + std::to_string(slot) + "]"));
    }
    engine::node* menu(settings_panel& p, int slot) {
        return engine::find_visible_named(p, "menus[" + std::to_string(slot) + "]");
    }
    engine::vec2 menu_position(settings_panel& p, int slot) { return menu(p, slot)->position(); }
    int effect_count(const std::string& file) {
        // Counts over the effects recorded since the last game.sound.clear(), so a test that wants
        // the sounds of one tap clears the record just before it.
        auto e = game.effects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }
    std::string title() { return game.find_as<engine::sprite>("title_picture")->picture_name(); }
};

} // namespace

// A stage holds its in-game panel in its global while its scene runs; once the scene has gone
// with the panel, the global holds nothing rather than the panel that is no more.
TEST_F(Panels, AStagesPanelGlobalIsClearedWhenItsSceneGoes) {
    // Holds the address of the global, not its value, because the same entry is read again after
    // the stage has gone.
    struct held_by {
        stage at;
        Setting_Playarea* const* global;
    };
    for (const held_by h : {held_by{stage::market, &state::Setting_Playarea},
                            held_by{stage::mixing, &state::Setting_Playarea_making},
                            held_by{stage::machine, &state::Setting_Playarea_machine},
                            held_by{stage::decoration, &state::Setting_Playarea_decoration}}) {
        go_to(h.at);
        game.steps(1);
        ASSERT_NE(*h.global, nullptr);
        EXPECT_EQ(*h.global, game.find("Setting_Playarea"));
        go_to(stage::flavour_choice);
        game.steps(1);
        EXPECT_EQ(*h.global, nullptr) << static_cast<int>(h.at);
    }
}

TEST_F(Panels, ASecondSettingsTapWithinASecondIsIgnored) {
    auto* panel = show_in_game_panel();
    tap("items[1]");
    EXPECT_TRUE(panel->is_open());
    game.advance(0.5f);
    // This tap falls 0.5 s into the deaf second. It must neither fold the row nor play its sound,
    // which is why two effects, not three, are counted at the end.
    tap("items[1]");
    EXPECT_TRUE(panel->is_open()) << "the panel is deaf for 1.0 s after a tap";
    // 0.5 + 0.6 = 1.1 s after the first tap but just 0.6 s after the ignored one: the third tap
    // works because an ignored tap does not start the deaf second again.
    game.advance(0.6f);
    tap("items[1]");
    EXPECT_FALSE(panel->is_open());
    EXPECT_EQ(effect_count("tap_sound.mp3"), 2);
}

TEST_F(Panels, TheRowUnfoldsToTheRightAndAFoldDuringTheUnfoldEndsWhereItStarted) {
    auto* panel = show_in_game_panel();
    engine::vec2 start[6];
    for (int i = 1; i <= 5; ++i)
        start[i] = menu_position(*panel, i);
    tap("items[1]");
    game.advance(1.5f);
    for (int i = 1; i <= 5; ++i) {
        // Each slot slides 120 points further than the one before: slot 1 stays where it is, slot
        // 2 moves 120, slot 5 moves 480.
        EXPECT_NEAR(menu_position(*panel, i).x, start[i].x + 120 * (i - 1), 1e-2) << "slot " << i;
        EXPECT_NEAR(menu_position(*panel, i).y, start[i].y, 1e-2);
    }
    EXPECT_NEAR(item(*panel, 1)->rotation(), 180, 1e-2) << "the settings button turns";

    tap("items[1]"); // fold
    game.advance(1.5f);
    tap("items[1]"); // unfold again, then fold 1.05 s later while slot 5 still slides out
    // The wait has to be longer than the deaf second, or the fold would be ignored, and shorter
    // than the slide of slot 5, or nothing would be left to interrupt.
    game.advance(1.05f);
    tap(item(*panel, 1)->name());
    game.advance(2.0f);
    for (int i = 1; i <= 5; ++i) {
        // The fold has to bring the slots back to their resting places even from half way. A fold
        // that moved each slot by a fixed -120 * (i - 1) would leave slot 5, caught short of 480,
        // to the left of its start.
        EXPECT_NEAR(menu_position(*panel, i).x, start[i].x, 1e-2) << "slot " << i;
        EXPECT_EQ(menu(*panel, i)->running_actions(), 0);
    }
    EXPECT_FALSE(panel->is_open());
}

TEST_F(Panels, TheSoundSwitchIsSharedByEveryPanelBuiltAfterIt) {
    auto* panel = show_in_game_panel();
    tap("items[1]");
    game.advance(1.5f);
    tap("items[3]");
    EXPECT_FALSE(state::is_music_on);
    EXPECT_EQ(item(*panel, 3)->picture_name(), "Sound-Off.png");
    EXPECT_FLOAT_EQ(game.sound.music_volume(), 0);
    EXPECT_FLOAT_EQ(game.sound.effects_volume(), 0);

    game.sound.set_music_volume(0.5f); // anything; the next panel sets it again
    game.sound.set_effects_volume(1.0f);
    // is_music_on outlives the panel, so the new one goes by it when it is built: it starts with
    // the "off" picture and puts both volumes back to 0.
    auto* next = show_in_game_panel();
    EXPECT_EQ(item(*next, 3)->picture_name(), "Sound-Off.png");
    EXPECT_FLOAT_EQ(game.dir.sound().music_volume(), 0);
    EXPECT_FLOAT_EQ(game.dir.sound().effects_volume(), 0);

    // Away and back with the sound off: the music resumes at volume 0.
    native_start();
    application::instance()->applicationDidEnterBackground();
    application::instance()->applicationWillEnterForeground();
    EXPECT_FLOAT_EQ(game.sound.music_volume(), 0);

    // On again: the tap sound plays twice (the tap, then the switch's own).
    tap("items[1]");
    game.advance(1.5f);
    game.sound.clear();
    tap("items[3]");
    EXPECT_TRUE(state::is_music_on);
    EXPECT_EQ(item(*next, 3)->picture_name(), "Sound-On.png");
    // The second panel had overwritten the values set by hand with 0, so the 0.5 for music and 1.0
    // for effects come from the switch itself.
    EXPECT_FLOAT_EQ(game.sound.music_volume(), 0.5f);
    EXPECT_FLOAT_EQ(game.sound.effects_volume(), 1.0f);
    EXPECT_EQ(effect_count("tap_sound.mp3"), 2);
}

TEST_F(Panels, AButtonHeldWhileAnotherTapMakesThePanelDeafDoesNothingWhenLifted) {
    auto* panel = show_in_game_panel();
    tap("items[1]");
    game.advance(1.5f);
    // Taken once the row has come to rest. The row stays unfolded for the rest of the test, so the
    // same point serves all three presses.
    const engine::vec2 sound = game.centre_of("items[3]");
    game.touch_down(sound, 0);
    // Finger 1 lands while finger 0 still holds the sound button. Share is carried out and starts
    // the deaf second, which takes the press from finger 0.
    game.tap(game.centre_of("items[4]"), 1); // share, with a second finger
    EXPECT_EQ(host.count("shareApp"), 1);
    game.touch_up(sound, 0);
    EXPECT_TRUE(state::is_music_on) << "the held sound button was silenced with the panel";
    EXPECT_EQ(item(*panel, 3)->picture_name(), "Sound-On.png");
    game.advance(1.1f);

    // Held past the deaf second: the press was dropped for good when the panel went deaf.
    game.touch_down(sound, 0);
    game.tap(game.centre_of("items[5]"), 1);
    // After 1.2 s the panel listens again when the finger lifts. The lift still does nothing, so
    // going deaf has to cancel the press rather than merely block taps for a second.
    game.advance(1.2f);
    game.touch_up(sound, 0);
    EXPECT_TRUE(state::is_music_on);

    // A finger held on a button while another lands beside the panel keeps its press.
    game.touch_down(sound, 0);
    game.tap({400, 400}, 1);
    game.touch_up(sound, 0);
    EXPECT_FALSE(state::is_music_on);
}

TEST_F(Panels, TheMenuButtonLeadsToTheFlavourChoiceHalfASecondLater) {
    show_in_game_panel();
    tap("items[1]");
    game.advance(1.5f);
    tap("items[2]");
    game.advance(0.4f);
    EXPECT_EQ(running_class(), "Setting_Playarea");
    game.advance(0.15f);
    EXPECT_EQ(running_class(), "level_screen");
}

TEST_F(Panels, ShareAndMoreGamesGoToTheHost) {
    show_in_game_panel();
    tap("items[1]");
    game.advance(1.5f);
    game.sound.clear();
    tap("items[4]");
    EXPECT_EQ(effect_count("tap_sound.mp3"), 1) << "in a stage, share taps once";
    game.advance(1.1f);
    tap("items[5]");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"shareApp", "moreGames"}));
    EXPECT_TRUE(game.logged("More_games"));
}

TEST_F(Panels, TheHomeRowUnfoldsUpwardsWithRateAndADoubleTapSoundOnShare) {
    show(HelloWorld::scene());
    auto* panel = game.find("menus[5]");
    const engine::vec2 start = panel->position();
    EXPECT_NEAR(start.x, 700, 1e-3);
    EXPECT_NEAR(start.y, 200, 1e-3);
    tap("items[1]");
    game.advance(1.5f);
    // 200 + 480 = 680: the same four steps of 120 that slot 5 makes sideways in a stage.
    EXPECT_NEAR(panel->position().y, 680, 1e-2) << "slot 5 ends 480 points higher";
    EXPECT_NEAR(panel->position().x, 700, 1e-2);
    EXPECT_NEAR(game.find("items[1]")->rotation(), 0, 1e-3)
        << "the home settings button does not turn";

    tap("items[2]");
    EXPECT_EQ(host.calls.back(), "rateUs");
    EXPECT_TRUE(game.logged("RATE US"));
    EXPECT_EQ(running_class(), "HelloWorld");
    game.advance(1.1f);
    game.sound.clear();
    tap("items[4]");
    EXPECT_EQ(effect_count("tap_sound.mp3"), 2);
    EXPECT_EQ(host.calls.back(), "shareApp");
}

TEST_F(Panels, ALanguageButtonStoresItsNumberAndTheNewMenuShowsItsTitle) {
    for (int k : {0, 10}) {
        SCOPED_TRACE(k);
        show(HelloWorld::scene());
        tap("language_button");
        game.advance(1.1f);
        tap("language_items[" + std::to_string(k) + "]");
        game.steps(1);
        // The store counts from 1 and state::LanguageID from 0: k = 10 is stored as 11 and shows
        // Language_title_11.png. A stored 0 is thereby left to mean that no language was chosen.
        EXPECT_EQ(game.dir.store().get_int("set_language"), k + 1);
        EXPECT_EQ(state::LanguageID, k);
        EXPECT_TRUE(game.logged("lang_id" + std::to_string(k)));
        EXPECT_EQ(running_class(), "HelloWorld");
        EXPECT_EQ(title(), "Language_title_" + std::to_string(k + 1) + ".png");
        EXPECT_TRUE(game.logged("ID" + std::to_string(k)));
    }
}

TEST_F(Panels, ClosingAndReopeningLeavesTwoChoosersTheFirstFarAway) {
    show(HelloWorld::scene());
    tap("language_button");
    game.advance(2.1f);
    tap("close_item");
    game.advance(0.2f);
    tap("language_button");
    std::vector<LanguageSelection*> choosers;
    for (auto& c : game.running()->children().front()->children())
        if (auto* l = dynamic_cast<LanguageSelection*>(c.get())) choosers.push_back(l);
    // Closing does not remove the chooser from its parent; it is moved more than 1e8 to the right,
    // and opening builds a new one. Code that looks for the chooser among the children has to
    // expect the old ones.
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_GT(choosers[0]->position().x, 1e8f);
    EXPECT_EQ(choosers[1]->position().x, 0);
    EXPECT_EQ(choosers[1]->z_order(), 5000);
}

TEST_F(Panels, TheBackKeyWithTheChooserOpenReachesTheMenu) {
    show(HelloWorld::scene());
    game.advance(1.1f);
    tap("language_button");
    game.press_back();
    EXPECT_EQ(host.count("extiDialog"), 1);
}

TEST_F(Panels, TapsDuringTheChoosersFirstSecondReachNothing) {
    show(HelloWorld::scene());
    const engine::vec2 play = game.centre_of("play_button");
    tap("language_button");
    game.advance(0.5f);
    // The first language button lies hidden; beneath it, and under the play button, the backdrop.
    game.tap({180, 740});
    game.tap(play);
    game.steps(2);
    EXPECT_EQ(running_class(), "HelloWorld");
    // 0 is what the store gives when no language was saved; the first button would have stored 1.
    EXPECT_EQ(game.dir.store().get_int("set_language"), 0);
}

TEST_F(Panels, TheChooserAsksForTheBannerAndItsAnswerLowersLaterTouches) {
    int asked = 0;
    // Answers 1.0, 1.0, then 0.9 on the third ask. Ten frames run but asked stays at 3, so the
    // chooser goes on asking while it hears 1 and stops at the first other answer.
    host.scale_answer = [&] { return ++asked == 3 ? 0.9f : 1.0f; };
    show(HelloWorld::scene());
    tap("language_button");
    game.steps(10);
    EXPECT_EQ(asked, 3);
    auto* chooser = game.find_as<LanguageSelection>("LanguageSelection");
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(chooser->engine::node::scale_y(), 0.9f);
    EXPECT_NEAR(chooser->world_box().max_y, 1024, 1e-3) << "scaled towards its top edge";
    EXPECT_TRUE(game.logged("tobiro_VIEW_SCALE= 0.900000"));

    // A screen other than the chooser, so the lowering must come from the scale kept in shared
    // state: a touch at 600 is read as 560.
    show(level_screen::scene());
    auto* flavours = screen<level_screen>();
    game.touch_down({384, 600});
    // The touch point is 40 points lower.
    EXPECT_NEAR(flavours->touch_point.y, 560, 1e-3);
}

TEST_F(Panels, ClosedChoosersStopAskingForTheBannerSoTheHostIsAskedOnceAFrame) {
    show(HelloWorld::scene());
    for (int opened = 1; opened <= 3; ++opened) {
        SCOPED_TRACE(opened);
        tap("language_button");
        game.advance(2.1f); // until the close button shows
        // Measured as a difference over 30 frames, because closed choosers stay in the scene and
        // the count grows from round to round. If the first went on asking, the second round would
        // show 60 instead of 30.
        const int before = host.count("getScaleLevel");
        game.steps(30);
        EXPECT_EQ(host.count("getScaleLevel") - before, 30) << "one chooser open, one ask a frame";
        tap("close_item");
        const int closed = host.count("getScaleLevel");
        game.steps(30);
        EXPECT_EQ(host.count("getScaleLevel"), closed) << "a closed chooser asks nothing";
    }
}

TEST_F(Panels, APanelOffersItsButtonFoldedItsRowUnfoldedAndNothingWhileDeaf) {
    using names = std::vector<std::string>;
    show_in_game_panel();
    EXPECT_EQ(offered(), (names{"items[1]"}));
    tap("items[1]");
    EXPECT_EQ(offered(), names{}) << "deaf for a second";
    game.advance(1.5f);
    EXPECT_EQ(offered(), (names{"items[1]", "items[2]", "items[3]", "items[4]", "items[5]"}));

    // The home row unfolds upwards: it reads from the top down to the settings button.
    show(HelloWorld::scene());
    tap("items[1]");
    game.advance(1.5f);
    EXPECT_EQ(offered(), (names{"video_button", "language_button", ">play_button", "items[5]",
                                "items[4]", "items[3]", "items[2]", "items[1]"}));
}

TEST_F(Panels, AnOpenChooserIsAllTheMenuOffersUntilItIsClosed) {
    using names = std::vector<std::string>;
    show(HelloWorld::scene());
    const names menu{"video_button", "language_button", ">play_button", "items[1]"};
    EXPECT_EQ(offered(), menu);
    tap("language_button");
    EXPECT_EQ(offered(), names{}) << "the backdrop takes every tap; nothing shows yet";
    game.advance(1.1f);
    names languages;
    for (int k = 0; k < LanguageSelection::language_count; ++k)
        languages.push_back("language_items[" + std::to_string(k) + "]");
    EXPECT_EQ(offered(), languages);
    // 1.1 + 1.0 = 2.1 s after opening, the close button has joined, and it is offered before the
    // languages.
    game.advance(1.0f);
    names with_close{">close_item"};
    with_close.insert(with_close.end(), languages.begin(), languages.end());
    EXPECT_EQ(offered(), with_close);
    tap("close_item");
    EXPECT_EQ(offered(), menu);
}

// Whatever banner scale the host answers, the chooser's close button comes into the frame and
// takes the child back to the menu.
TEST_F(Panels, TheChooserClosesWhateverBannerScaleTheHostAnswers) {
    using names = std::vector<std::string>;
    // Far too large, zero, almost zero and an ordinary answer: used as they come, the first would
    // blow the button up past the frame and the next two would shrink it to nothing.
    for (const float answer : {10.0f, 0.0f, 1e-7f, 0.9f}) {
        SCOPED_TRACE(answer);
        // The scale outlives a menu, so an answer from the round before would otherwise carry over
        // into this one.
        state::scale_view = 1.0f;
        host.scale_answer = [answer] { return answer; };
        show(HelloWorld::scene());
        tap("language_button");
        game.advance(2.5f);
        const names offers = offered();
        ASSERT_FALSE(offers.empty());
        EXPECT_EQ(offers.front(), ">close_item");
        const engine::rect box = game.find("close_item")->world_box();
        EXPECT_TRUE(box.min_x >= 0 && box.max_x <= 768 && box.min_y >= 0 && box.max_y <= 1024)
            << "in the frame";
        EXPECT_GT(box.max_y - box.min_y, 20) << "not shrunk to nothing";
        tap("close_item");
        EXPECT_EQ(offered(),
                  (names{"video_button", "language_button", ">play_button", "items[1]"}));
    }
}
