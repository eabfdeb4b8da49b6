// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The mixing table, played with a finger: picking, dragging, pouring, the hops that show the
// next ingredient, the whisk and the finish.
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "screens/mixing/icecream_making_playarea.h"

#include <gtest/gtest.h>

using namespace scoop;
using M = icecream_making_playarea;

namespace {

// Drives the table through touches and then reads the screen's own state, with helpers that play
// the steps up to the one a test is about.
class Mixing : public scoop_test::game_test {
protected:
    // The level goes through state::level_choose and must be set before the scene is shown. A
    // second call builds a new table, so pointers to nodes of the earlier one have to be fetched
    // again.
    M* open(int level) {
        state::level_choose = level;
        show(M::scene());
        return screen<M>();
    }
    // Looked up at each call in world coordinates, the same space the touches use, so it fits
    // whichever table is running.
    engine::vec2 star() { return game.find_any("drop_star")->world_box().centre(); }
    engine::node* node(const std::string& name) { return game.find_any(name); }
    // Takes an ingredient and drags it onto the bowl's star; lets go afterwards.
    void pour(const std::string& name) {
        // The pour happens in the move, while the finger is down; the release only ends the touch.
        // For an ingredient whose turn has not come, the same three touches leave it untouched.
        game.touch_down(game.centre_of(name));
        game.touch_move(star());
        game.touch_up(star());
    }
    // Everything up to the flavour, for any flavour.
    void pour_basics() {
        // The order is fixed, because each pour moves the making on to the next ingredient. No
        // waiting for the hops is needed: an ingredient can be taken as soon as its turn has come.
        pour("milk_bottle");
        pour("sugar_jar");
        pour("egg1");
        pour("egg2");
    }
    void pour_flavour(int level) {
        if (level != 5) {
            // The first entry only fills index 0, so that the level serves as the index: level 3
            // gives greentea_box. Level 5 is handled below, because its flavour is three separate
            // berries.
            const char* items[] = {"", "vanilla_bottle", "chocolate_box", "greentea_box",
                                   "cookie_box"};
            pour(items[level]);
            return;
        }
        // Berry 2 can be taken only after berry 1 is in, and berry 3 comes after that, so this
        // order matters.
        for (const char* berry : {"berry1", "berry2", "berry3"})
            pour(berry);
    }
    // The pictures a node shows over the next seconds, each change once.
    std::vector<std::string> pictures_over(engine::node* n, float seconds) {
        // The node has to be a sprite. The list starts with the picture shown now and is then
        // sampled after each step, so a picture that comes back later is listed again, while one
        // that stays is listed once.
        auto* s = dynamic_cast<engine::sprite*>(n);
        std::vector<std::string> seen{s->picture_name()};
        for (int i = 0; i < static_cast<int>(seconds * engine::steps_per_second); ++i) {
            game.steps(1);
            if (s->picture_name() != seen.back()) seen.push_back(s->picture_name());
        }
        return seen;
    }
};

// Builds the expected list in the form pictures_over returns. A frame that follows itself cannot
// be seen as a change, so it is dropped here too: 3, 2, 2, 3 becomes 3, 2, 3. With "cookie", the
// number 4 gives "mix_cookie_04.png".
std::vector<std::string> mix_frames(const std::string& flavour, std::vector<int> order) {
    std::vector<std::string> out;
    for (int n : order) {
        const std::string f = "mix_" + flavour + "_0" + std::to_string(n) + ".png";
        if (out.empty() || out.back() != f) out.push_back(f);
    }
    return out;
}

} // namespace

TEST_F(Mixing, OnlyTheMilkCanBeTakenAtTheStart) {
    auto* m = open(1);
    EXPECT_EQ(node("milk_bottle")->running_actions(), 1) << "the milk hops";
    // Each of the others gets a complete drag to the star, so a refusal at the touch must also
    // hold through the move and the release.
    for (const char* name : {"sugar_jar", "egg1", "egg2", "whisk", "vanilla_bottle"}) {
        game.touch_down(game.centre_of(name));
        game.touch_move(star());
        game.touch_up(star());
    }
    // state_of uses item names, which differ from the node names for some: the node "sugar_jar" is
    // the item "sugar".
    for (const char* item : {"sugar", "egg1", "egg2", "whisk", "vanilla"})
        EXPECT_EQ(m->state_of(item), M::hold::untouched) << item;
    EXPECT_EQ(m->making_step(), M::step::milk);
    EXPECT_TRUE(game.effects().empty());
    game.touch_down(game.centre_of("milk_bottle"));
    EXPECT_EQ(m->state_of("milk"), M::hold::held);
    EXPECT_EQ(node("milk_bottle")->running_actions(), 0) << "taking it ends its hop";
    // The whole list of effects is compared, so this one sound belongs to the milk and the refused
    // drags before it added none.
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"tap_sound.mp3"}));
}

TEST_F(Mixing, ThePourHappensDuringTheDragAndAReleaseAwayKeepsItHeld) {
    auto* m = open(2);
    // Kept before the first touch, since the node's position changes with the drag and has to be
    // compared with where it began.
    const engine::vec2 home = node("milk_bottle")->position();
    game.touch_down(game.centre_of("milk_bottle"));
    game.touch_move({150, 300}); // far from the bowl
    EXPECT_NEAR(node("milk_bottle")->position().x, 150, 1e-3) << "it follows the finger";
    game.touch_up({150, 300});
    EXPECT_EQ(node("milk_bottle")->position(), home) << "back home at once";
    EXPECT_EQ(m->state_of("milk"), M::hold::held) << "still held";
    game.steps(120);
    EXPECT_EQ(node("milk_bottle")->running_actions(), 0) << "the hop does not start again";

    // Another finger's move, anywhere, brings it back, and it pours from there.
    game.touch_down({700, 100}, 1);
    game.touch_move({650, 150}, 1);
    EXPECT_NEAR(node("milk_bottle")->position().x, 650, 1e-3);
    game.touch_move(star(), 1);
    EXPECT_EQ(m->state_of("milk"), M::hold::used) << "poured while the finger is still down";
    EXPECT_EQ(m->making_step(), M::step::sugar);
    EXPECT_EQ(game.effects().back(), "milk_add.mp3");
    // The finger is still down after the pour, so this move checks that a used ingredient has let
    // go of it.
    game.touch_move({100, 100}, 1);
    EXPECT_NE(node("milk_bottle")->position(), (engine::vec2{100, 100}))
        << "a poured ingredient no longer follows";
    game.touch_up({100, 100}, 1);

    // The bottle pours, returns home; the milk fills the bowl.
    game.advance(2.5f);
    EXPECT_NEAR(node("milk_bottle")->position().x, home.x, 1e-3);
    EXPECT_NEAR(node("milk_bottle")->position().y, home.y, 1e-3);
    EXPECT_EQ(static_cast<engine::sprite*>(node("milk_bottle"))->picture_name(),
              "ice_make_milk.png");
    EXPECT_FLOAT_EQ(node("milk_layer")->scale_x(), 1);
}

TEST_F(Mixing, EachPourMakesTheNextIngredientHopAfterItsDelay) {
    struct row {
        const char* pour;
        const char* next;
        // Seconds from the pour to the next ingredient's hop.
        float delay;
    };
    const row rows[] = {{"milk_bottle", "sugar_jar", 2.0f},
                        {"sugar_jar", "egg1", 2.0f},
                        {"egg1", "egg2", 1.0f},
                        {"egg2", "chocolate_box", 1.0f},
                        {"chocolate_box", "whisk", 2.0f}};
    auto* m = open(2);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pour);
        // Longer than the longest delay in the table, 2.0 s, so the previous row's hop has begun
        // before the actions are counted and cannot be taken for this row's.
        game.advance(2.5f); // earlier hops and frames settle
        pour(r.pour);
        engine::node* next = game.find(r.next);
        const int before = next->running_actions();
        // The two waits bracket the delay: for the milk, no new action at 1.9 s and exactly one
        // more at 2.05 s.
        game.advance(r.delay - 0.1f);
        EXPECT_EQ(next->running_actions(), before);
        game.advance(0.15f);
        EXPECT_EQ(next->running_actions(), before + 1);
    }
    EXPECT_EQ(m->making_step(), M::step::whisk);
}

TEST_F(Mixing, AFirstEggPouredBeforeItsHopKeepsOnePendingCallThatMakesTheSecondHop) {
    auto* m = open(3);
    pour("milk_bottle");
    // Just past the 2 s delay of the sugar's hop, so that call is over before the sugar asks for
    // the egg's.
    game.advance(2.1f);
    pour("sugar_jar"); // asks for the egg hop in 2 s
    game.advance(0.5f);
    pour("egg1"); // asks again in 1 s: the pending call stays as it was
    // Of the 2 s asked for by the sugar, 0.5 s and a few frames of touches have passed, which
    // leaves a little under 1.5 s. Had the egg's request replaced it, no more than about 1 s would
    // be left.
    EXPECT_NEAR(m->time_until(&M::egg_jump_method), 2.0f - 0.5f - 3 * engine::frame_interval,
                0.02f);
    // Together with the 0.5 s and the touches this comes just short of 2 s after the sugar. The
    // 0.1 s below takes it past, and since the first egg is already used, the call makes the
    // second one hop.
    game.advance(1.4f);
    EXPECT_EQ(node("egg2")->running_actions(), 0);
    game.advance(0.1f);
    EXPECT_EQ(node("egg2")->running_actions(), 1) << "the second egg hops";
    EXPECT_EQ(node("egg1")->running_actions(), 0) << "the first egg stopped where it was";
    // Well past the 1 s that the first egg asked for, so a separate second call would have shown
    // by now.
    game.advance(2);
    EXPECT_EQ(node("egg2")->running_actions(), 1) << "one call, one hop";
}

TEST_F(Mixing, TheVanillaBottleShowsItsPouringPictureWhileHeldAndAfter) {
    auto* m = open(1);
    auto* bottle = static_cast<engine::sprite*>(node("vanilla_bottle"));
    pour_basics();
    game.advance(1.5f);
    game.touch_down(game.centre_of("vanilla_bottle"));
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_02.png");
    game.touch_up({100, 100});
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_01.png");
    // The bottle is back home and this point is away from it, but it is still held, so the next
    // move carries it to the star without the bottle itself having been touched. That is why its
    // pouring picture does not return.
    game.touch_down({100, 100});
    game.touch_move(star());
    EXPECT_EQ(m->state_of("vanilla"), M::hold::used);
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_01.png")
        << "released away, then poured unheld";
    game.touch_up(star());

    // Once more from a fresh table: taken and poured, it keeps the pouring picture until the whisk.
    m = open(1);
    bottle = static_cast<engine::sprite*>(node("vanilla_bottle"));
    pour_basics();
    game.advance(1.5f);
    pour("vanilla_bottle");
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_02.png");
    game.advance(2.5f);
    EXPECT_NEAR(node("vanilla_bottle")->position().x, 535, 1e-2) << "home again after the tip";
    // Taking the whisk is what puts the bottle's standing picture back; the way home alone did
    // not.
    game.touch_down(game.centre_of("whisk"));
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_01.png");
}

TEST_F(Mixing, TheVanillaBottleTouchedAgainAfterAReleaseShowsItsPouringPictureAgain) {
    auto* m = open(1);
    auto* bottle = static_cast<engine::sprite*>(node("vanilla_bottle"));
    pour_basics();
    game.advance(1.5f);
    const engine::vec2 away{150, 300};
    // The second round is the one that matters: the bottle is already held from the first, and
    // touching it must still bring the pouring picture back.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        game.touch_down(game.centre_of("vanilla_bottle"));
        EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_02.png") << "held";
        game.touch_move(away);
        EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_02.png") << "held and dragged";
        game.touch_up(away);
        EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_01.png") << "released away";
        EXPECT_EQ(m->state_of("vanilla"), M::hold::held);
    }
    pour("vanilla_bottle");
    EXPECT_EQ(m->state_of("vanilla"), M::hold::used);
    EXPECT_EQ(bottle->picture_name(), "vanilla_bottle_02.png") << "poured";
}

TEST_F(Mixing, StrawberriesOneAfterAnotherThenAllIntoTheLayer) {
    auto* m = open(5);
    pour_basics();
    game.advance(1.5f);
    // Drops the sounds of the basic ingredients, so that the lists below hold just what follows.
    game.sound.clear();
    // While berry 1 waits, every touch sounds; berries 2 and 3 cannot be taken yet.
    game.tap({100, 900});
    game.touch_down(game.centre_of("berry2"));
    game.touch_up(game.centre_of("berry2"));
    EXPECT_EQ(m->state_of("berry2"), M::hold::untouched);
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"tap_sound.mp3", "tap_sound.mp3"}));

    // The star's position in its parent, not its centre in the world, because the berries are laid
    // down relative to it: berry 1 goes 100 below, berry 2 goes 60 to the left and 60 below.
    const engine::vec2 s = node("drop_star")->position();
    pour("berry1");
    EXPECT_EQ(node("berry1")->position(), (s + engine::vec2{0, -100}));
    EXPECT_EQ(m->ready_of("berry2"), M::turn::may_pick);
    game.sound.clear();
    pour("berry2");
    EXPECT_EQ(node("berry2")->position(), (s + engine::vec2{-60, -60}));
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"flavoreadd.mp3"}))
        << "berry 2 is taken silently";
    game.touch_down(game.centre_of("berry3"));
    game.touch_move(star());
    EXPECT_EQ(m->state_of("berry3"), M::hold::used);
    // Checked before the finger is lifted: the third berry's pour takes all three berries off the
    // table at once, and the strawberry layer grows in their place.
    for (auto* b : {node("berry1"), node("berry2"), node("berry3")})
        EXPECT_TRUE(m->is_away(*b));
    EXPECT_EQ(m->making_step(), M::step::whisk);
    game.touch_up(star());
    game.advance(0.6f);
    EXPECT_FLOAT_EQ(node("strawberry_layer")->scale_x(), 1);
    EXPECT_EQ(node("whisk")->running_actions(), 1) << "the whisk hops 0.5 s after the third berry";
}

TEST_F(Mixing, TheWhiskCirclesTheBowlAndThenNothingCanBeTaken) {
    auto* m = open(4);
    pour_basics();
    pour_flavour(4);
    // The whisk hops 2 s after the container's pour, so this starts the whisk just after its hop
    // has begun.
    game.advance(2.1f);
    pour("whisk");
    EXPECT_EQ(m->making_step(), M::step::mixed);
    // The other layers leave with the whisk's arrival, before any time is given to the animation.
    // From then on the milk layer alone shows the mixture, which is why its picture is checked at
    // the end.
    EXPECT_TRUE(m->is_away(*node("sugar_layer")));
    EXPECT_TRUE(m->is_away(*node("cookie_layer")));
    game.advance(5.2f);
    EXPECT_NEAR(node("whisk")->position().x, 410, 1e-2);
    EXPECT_NEAR(node("whisk")->position().y, 600, 1e-2);
    EXPECT_EQ(static_cast<engine::sprite*>(node("whisk"))->picture_name(), "ice_make_whisk_02.png");
    EXPECT_EQ(static_cast<engine::sprite*>(node("milk_layer"))->picture_name(),
              "mix_cookie_04.png");
    game.sound.clear();
    // These touches must be silent too, unlike those made while the first berry waits, where even
    // a touch on an empty spot sounds.
    for (const char* name : {"milk_bottle", "sugar_jar", "whisk"})
        game.tap_node(name);
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(Mixing, EachFlavourMixesInItsOwnFrameOrder) {
    struct row {
        int level;
        const char* flavour;
        std::vector<int> order;
    };
    // The order that vanilla, chocolate and cookie share. Green tea goes back to frame 1 once, and
    // strawberry stays on frame 2 twice, which mix_frames folds into a single entry each time.
    const std::vector<int> usual{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 4};
    const row rows[] = {
        {1, "vanilla", usual},
        {2, "chocolate", usual},
        {3, "greentea", {1, 2, 3, 1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 4}},
        {4, "cookie", usual},
        {5, "strawberry", {1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 4}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.flavour);
        open(r.level);
        pour_basics();
        pour_flavour(r.level);
        // The finger stays down while the pictures are sampled, because mixing starts in the move.
        // Lifting it first would let time pass before the first sample and could miss the opening
        // frame.
        game.touch_down(game.centre_of("whisk"));
        game.touch_move(star());
        // From the step the whisk lands in, with the other layers gone: no frame of plain milk.
        EXPECT_EQ(pictures_over(node("milk_layer"), 5.5f), mix_frames(r.flavour, r.order));
        game.touch_up(star());
    }
}

TEST_F(Mixing, TheFinishBurstsOnceAtTheLastTouchAndTheNextButtonLeadsOn) {
    auto* m = open(2);
    pour_basics();
    pour_flavour(2);
    game.advance(2.1f);
    game.touch_down(game.centre_of("whisk"));
    game.touch_move(star());
    // Kept because the burst is expected at the place of the last touch, and it is compared
    // seconds later.
    const engine::vec2 dropped_at = star();
    game.touch_up(dropped_at);
    // Before it grows, the button may be absent or present with no size; both mean that it cannot
    // be tapped yet.
    EXPECT_TRUE(game.find("next_button") == nullptr ||
                game.find("next_button")->world_box().empty());
    game.advance(0.6f);
    EXPECT_FALSE(game.find("next_button")->world_box().empty())
        << "grown about 0.5 s after the whisk";
    // Brings the time since the release to 4 s, by when the burst must be there. The 5 s further
    // on show that no second one follows.
    game.advance(3.4f);
    auto bursts = game.find_all("particle_node");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->z_order(), 5000) << "over the settings panel";
    EXPECT_NEAR(bursts[0]->position().x, dropped_at.x, 1e-3);
    EXPECT_NEAR(bursts[0]->position().y, dropped_at.y, 1e-3);
    EXPECT_EQ(m->particle_kind(), 2);
    game.advance(5);
    EXPECT_EQ(game.find_all("particle_node").size(), 1u) << "once";
    tap("next_button");
    EXPECT_EQ(game.effects().back(), "click.mp3");
}

TEST_F(Mixing, TheRecipeCardShowsAScoopOfTheChosenFlavourOnly) {
    const char* const scoops[] = {"recipe_scoop_vanilla.png", "recipe_scoop_chocolate.png",
                                  "recipe_scoop_greentea.png", "recipe_scoop_cookie.png",
                                  "recipe_scoop_strawberry.png"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        open(level);
        ASSERT_EQ(game.find_all("recipe_scoop").size(), 1u);
        auto* scoop = dynamic_cast<engine::sprite*>(game.find("recipe_scoop"));
        ASSERT_NE(scoop, nullptr);
        EXPECT_EQ(scoop->picture_name(), scoops[level - 1]);
        // Heights grow upward, so a centre lower than the bowl's bottom edge lies under the bowl
        // on the screen.
        EXPECT_LT(scoop->world_box().centre().y, node("bowl")->world_box().min_y)
            << "on the card at the near end of the table, under the bowl";
    }
    for (int level : {0, 6}) {
        open(level);
        EXPECT_EQ(game.find_all("recipe_scoop").size(), 0u) << level;
    }
}

TEST_F(Mixing, TheBowlsFrontIsDrawnOverWhatIsDippedIntoIt) {
    // The flavour's container tipping out, the whisk's head and the eggs go behind the bowl's
    // front wall, for every flavour; the wall lies exactly on the bowl.
    const char* const items[] = {"vanilla_bottle", "chocolate_box", "greentea_box", "cookie_box",
                                 "berry_bowl_front"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        open(level);
        engine::node* front = node("bowl_front");
        ASSERT_NE(front, nullptr);
        // The place among the parent's children stands for the drawing order, a later child being
        // drawn over an earlier one. This works only while the compared nodes share one parent,
        // which place() checks.
        const auto& order = front->parent()->children();
        auto place = [&](const std::string& name) {
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i]->name() == name) return static_cast<int>(i);
            ADD_FAILURE() << name << " is not beside the bowl's front";
            // -1 would pass the "less than" checks below as the rearmost place, so the failure is
            // recorded first and a missing node cannot go unnoticed.
            return -1;
        };
        for (const char* name :
             {"whisk", "egg1", "egg2", "milk_bottle", "sugar_jar", items[level - 1]})
            EXPECT_LT(place(name), place("bowl_front")) << name;
        EXPECT_LT(place("bowl_front"), place("next_button")) << "the next arrow stays on top";
        // The left, bottom and right edges must agree exactly, since the wall is drawn over the
        // bowl and a shift would show as a double edge. The top edge is not compared.
        EXPECT_EQ(front->world_box().min_x, node("bowl")->world_box().min_x);
        EXPECT_EQ(front->world_box().min_y, node("bowl")->world_box().min_y);
        EXPECT_EQ(front->world_box().max_x, node("bowl")->world_box().max_x);
    }
}

TEST_F(Mixing, TheBowlsFrontIsThereOnlyWhileSomethingIsInTheBowl) {
    // What stands beside the bowl, hops there or goes home across its rim is not cut by the
    // bowl's front wall: the wall shows while an ingredient tips out into the bowl (milk, sugar,
    // the flavour's container: until it stands up again), while an egg cracks into it and moves
    // in, and from the whisk on.
    struct row {
        const char* name;
        float in_bowl; // seconds after the pour
    };
    open(2);
    EXPECT_FALSE(node("bowl_front")->visible()) << "nothing in the bowl yet";
    // Each time is the moment the wall goes, checked 0.1 s to either side: for the milk it must
    // show at 1.5 s and be gone at 1.7 s.
    const row rows[] = {{"milk_bottle", 1.6f},
                        {"sugar_jar", 1.4f},
                        {"egg1", 1.0f},
                        {"egg2", 1.0f},
                        {"chocolate_box", 1.5f}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        pour(r.name);
        game.advance(r.in_bowl - 0.1f);
        EXPECT_TRUE(node("bowl_front")->visible()) << "in the bowl";
        game.advance(0.2f);
        EXPECT_FALSE(node("bowl_front")->visible()) << "out of it, or lying in it";
        // Lets the ingredient get home before the next pour, so that one row's wall is not mixed
        // up with the next one's.
        game.advance(1.0f);
    }
    pour("whisk");
    game.advance(5.0f);
    EXPECT_TRUE(node("bowl_front")->visible()) << "the whisk stays in the bowl";

    // A whisk dropped in as the container leaves: the wall once the container is home.
    open(2);
    pour_basics();
    pour("chocolate_box");
    // The chocolate box leaves the bowl at about 1.5 s, so at 1.6 s it is on its way home across
    // the rim. The whisk now asks for the wall while the box still needs it hidden, and the box
    // comes first.
    game.advance(1.6f);
    pour("whisk");
    game.advance(0.1f);
    EXPECT_FALSE(node("bowl_front")->visible()) << "the container on its way home";
    game.advance(0.4f);
    EXPECT_TRUE(node("bowl_front")->visible()) << "home: the wall over the whisk";
}

TEST_F(Mixing, TheBackKeyLeadsToTheFlavourChoice) {
    open(1);
    pour("milk_bottle");
    game.press_back();
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
}

TEST_F(Mixing, TheTableOffersTheIngredientWhoseTurnItIsThenTheNextButton) {
    using names = std::vector<std::string>;
    // Builds the expected offer for one turn: a single drag from the ingredient to the star,
    // between the two entries that stay. For "egg1" the middle entry is ">egg1->drop_star".
    auto turn = [](const char* ingredient) {
        return names{"video_button", std::string(">") + ingredient + "->drop_star", "items[1]"};
    };
    // The berries make this the longest course, with eight turns where the other flavours have
    // six.
    open(5);
    for (const char* ingredient :
         {"milk_bottle", "sugar_jar", "egg1", "egg2", "berry1", "berry2", "berry3", "whisk"}) {
        SCOPED_TRACE(ingredient);
        // Asked straight after the previous pour, with no wait for the hop, so the offer must
        // follow the making step and not the animation.
        EXPECT_EQ(offered(), turn(ingredient));
        pour(ingredient);
    }
    // After the whisk no turn is left and the next button has not grown yet, so for about half a
    // second there is nothing on the table to offer.
    EXPECT_EQ(offered(), (names{"video_button", "items[1]"}));
    game.advance(0.6f);
    EXPECT_EQ(offered(), (names{"video_button", ">next_button", "items[1]"}));
}
