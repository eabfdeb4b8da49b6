// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Pictures and particle descriptions: sizes from the files, and what a missing or broken file
// gives (never a crash, one error line per file).
#include "engine/headless/headless.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

// Checks what becomes of pictures, particle descriptions and sounds read from files, both good and
// broken. Apart from one test that only parses text, the tests write small files into a scratch
// folder, open a test_game on it and ask for the files by name. They then look at sizes, parsed
// values, the picture cache and the log. A failure has to show as an empty picture, a null
// particle system or a sound number of 0, and to be logged once for each file however often it is
// asked for.
const char* plist(const std::string& body) {
    // Static, so that the returned pointer stays good after the call. The next call overwrites the
    // text, so a result must be used up before plist is called again.
    static std::string s;
    s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
        "</dict></plist>";
    return s.c_str();
}

// No emission rate is given here. The tests expect the engine to derive it as particles over
// lifespan, 50 / 0.4 = 125 a second.
const std::string burst_keys =
    "<key>maxParticles</key><real>50</real><key>duration</key><real>0.5</real>"
    "<key>particleLifespan</key><real>0.4</real><key>particleLifespanVariance</key><real>0.1</real>"
    "<key>speed</key><real>100</real><key>angleVariance</key><real>360</real>"
    "<key>startParticleSize</key><real>20</real><key>blendFuncDestination</key><integer>1</integer>"
    "<key>textureFileName</key><string>dot.png</string>";

} // namespace

TEST(Pictures, SizesComeFromTheFilesAndFollowSetPicture) {
    engine_test::scratch_folder dir;
    dir.write_png("wide.png", 120, 40);
    dir.write_png("tall.png", 30, 90);
    test_game game(dir.path());
    auto s = sprite::create("wide.png");
    EXPECT_EQ(s->content_size(), (size2{120, 40}));
    s->set_position(100, 100);
    s->set_picture("tall.png");
    EXPECT_EQ(s->content_size(), (size2{30, 90}));
    // The point lies 40 above the position. Centred there, the tall picture reaches 45 up and the
    // wide one only 20, so the box has to follow the new picture.
    EXPECT_TRUE(s->bounding_box().contains({100, 140}));
    // Changing the picture does not drop the old one from the cache; that waits until the scene is
    // replaced.
    EXPECT_EQ(game.dir.pictures().size(), 2u);
}

TEST(Pictures, MissingOrBrokenGivesAnEmptyPictureLoggedOnce) {
    engine_test::scratch_folder dir;
    dir.write("broken.png", "not a picture at all, but long enough to have a header");
    std::string bad_crc = engine_test::png_bytes(8, 8);
    // In a PNG this byte belongs to the height in the header chunk, so the chunk no longer matches
    // its stored checksum, though the rest of the file is whole.
    bad_crc[20] ^= 1;
    dir.write("bad_crc.png", bad_crc);
    test_game game(dir.path());
    // The last two names lead out of the game's folder and have to end like a missing file.
    for (const char* name :
         {"missing.png", "broken.png", "bad_crc.png", "../outside.png", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        auto a = sprite::create(name);
        // Asked for a second time, so that the count below shows the failure is remembered and not
        // logged again.
        auto b = sprite::create(name);
        EXPECT_EQ(a->content_size(), (size2{0, 0}));
        EXPECT_TRUE(a->bounding_box().empty());
        EXPECT_EQ(game.log.count(std::string("cannot load picture \"") + name + "\""), 1);
    }
    EXPECT_EQ(game.log.errors().size(), 5u);
}

TEST(Pictures, CacheLetsGoOfUnusedPicturesWhenTheSceneIsReplaced) {
    engine_test::scratch_folder dir;
    dir.write_png("a.png", 4, 4);
    dir.write_png("b.png", 4, 4);
    test_game game(dir.path());
    auto first = std::make_unique<scene>();
    first->add_child(sprite::create("a.png"));
    game.run(std::move(first));
    auto second = std::make_unique<scene>();
    second->add_child(sprite::create("b.png"));
    // Both pictures are loaded by now, since the second sprite was made while the first scene
    // still ran. Replacing that scene leaves a.png without a user, and only b.png stays.
    game.run(std::move(second));
    EXPECT_EQ(game.dir.pictures().size(), 1u);
}

TEST(Particles, ADescriptionLoadsAndEmitsForItsDuration) {
    engine_test::scratch_folder dir;
    dir.write_png("dot.png", 16, 16);
    dir.write("burst.plist", plist(burst_keys));
    test_game game(dir.path());
    auto s = std::make_unique<scene>();
    auto ps = particle_system::create("burst.plist");
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->config().max_particles, 50);
    EXPECT_EQ(ps->config().blend_destination, 1);
    EXPECT_NEAR(ps->config().emission_rate, 125, 1e-3);
    auto* p = s->add_child(std::move(ps));
    game.run(std::move(s));
    game.advance(0.3f);
    // About 125 * 0.3 = 37 particles have been emitted, and none lives less than 0.3 s, so 10 is a
    // wide margin.
    EXPECT_GT(p->live_count(), 10);
    EXPECT_TRUE(p->emitting());
    // Now at 0.6 s, past the duration of 0.5 s.
    game.advance(0.3f);
    EXPECT_FALSE(p->emitting());
    // A particle lives at most 0.4 + 0.1 = 0.5 s, so one second outlasts the last of them.
    game.advance(1);
    EXPECT_EQ(p->live_count(), 0) << "the live particles finish";
    EXPECT_EQ(game.running()->children().size(), 1u) << "the node stays";
}

TEST(Particles, MissingOrMalformedDescriptionsGiveNull) {
    engine_test::scratch_folder dir;
    // The files fail at different points: XML that breaks off, a list where the dictionary
    // belongs, no texture named, and a count below zero.
    dir.write("bad_xml.plist", "<plist><dict><key>maxParticles</key>");
    dir.write("no_dict.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
    dir.write("no_texture.plist",
              plist("<key>maxParticles</key><real>5</real><key>duration</key><real>1</real>"
                    "<key>particleLifespan</key><real>1</real>"));
    dir.write("negative.plist",
              plist("<key>maxParticles</key><real>-5</real><key>duration</key><real>1</real>"
                    "<key>particleLifespan</key><real>1</real>"
                    "<key>textureFileName</key><string>dot.png</string>"));
    test_game game(dir.path());
    for (const char* name :
         {"absent.plist", "bad_xml.plist", "no_dict.plist", "no_texture.plist", "negative.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(particle_system::create(name), nullptr);
    }
    // One line for each of the five names, the absent file included.
    EXPECT_EQ(game.log.errors().size(), 5u);
}

TEST(Particles, WholeNumbersNoIntHoldsGiveTheDefaults) {
    // The emitter's kind and the blend factors are ints; a description can say anything.
    const std::string required =
        "<key>maxParticles</key><real>5</real><key>duration</key><real>1</real>"
        "<key>particleLifespan</key><real>1</real><key>textureFileName</key><string>dot.png</"
        "string>";
    // An int ends at 2147483647, so the last value is too big by just one. Converting such a
    // number to int is undefined in C++, so it has to be refused before the conversion.
    const auto config = particle_config::parse(
        plist(required + "<key>emitterType</key><real>1e38</real>"
                         "<key>blendFuncSource</key><real>-3e9</real>"
                         "<key>blendFuncDestination</key><real>2147483648</real>"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->emitter_type, 0);
    EXPECT_EQ(config->blend_source, 770);
    EXPECT_EQ(config->blend_destination, 771);
    // Values that fit are taken as written, which shows that the defaults above come from the
    // range and not from the keys being ignored.
    const auto radial = particle_config::parse(plist(
        required +
        "<key>emitterType</key><real>1</real><key>blendFuncDestination</key><integer>1</integer>"));
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->emitter_type, 1);
    EXPECT_EQ(radial->blend_destination, 1);
}

// A description at the edge of what it may say (a hundred thousand particles a million a second,
// each living for ever, as big as a house) is brought down to what a tablet draws, and said.
TEST(Particles, ADescriptionBeyondWhatATabletDrawsIsBroughtDownAndSaid) {
    engine_test::scratch_folder dir;
    dir.write_png("dot.png", 16, 16);
    dir.write("huge.plist",
              plist("<key>maxParticles</key><real>100000</real><key>duration</key><real>-1</real>"
                    "<key>emissionRate</key><real>1e6</real>"
                    "<key>particleLifespan</key><real>1e30</real>"
                    "<key>particleLifespanVariance</key><real>5</real>"
                    "<key>startParticleSize</key><real>1e20</real>"
                    "<key>finishParticleSize</key><real>100</real>"
                    "<key>finishParticleSizeVariance</key><real>1e9</real>"
                    "<key>textureFileName</key><string>dot.png</string>"));
    dir.write("burst.plist", plist(burst_keys));
    test_game game(dir.path());
    auto huge = particle_system::create("huge.plist");
    ASSERT_TRUE(huge);
    const particle_config& c = huge->config();
    EXPECT_EQ(c.max_particles, particle_limits::count);
    EXPECT_FLOAT_EQ(c.emission_rate, particle_limits::rate);
    // The limit holds for value and variance together, since their sum is the longest life a
    // particle can draw. The sizes below follow the same rule.
    EXPECT_LE(c.life + c.life_var, particle_limits::life);
    EXPECT_LE(c.start_size + c.start_size_var, particle_limits::size);
    EXPECT_LE(c.end_size + c.end_size_var, particle_limits::size);
    int said = 0;
    for (const auto& line : game.log.lines())
        said += line.rfind("particle description \"huge.plist\": ", 0) == 0;
    // The five are the count, the rate, the life, the start size and the end size.
    EXPECT_EQ(said, 5) << "one line a value brought down";
    particle_system::create("huge.plist");
    // This counts the whole log, so the second load has added nothing and no other line has
    // slipped in.
    EXPECT_EQ(game.log.lines().size(), 5u) << "once for the file";

    // The game's own descriptions are well inside: nothing of them changes.
    const size_t before = game.log.lines().size();
    const auto burst = particle_system::create("burst.plist");
    EXPECT_EQ(burst->config().max_particles, 50);
    EXPECT_NEAR(burst->config().emission_rate, 125, 1e-3);
    EXPECT_EQ(game.log.lines().size(), before);
}

TEST(Sounds, AMissingFileIsLoggedOnceAndPlaysNothing) {
    engine_test::scratch_folder dir;
    // Filler bytes, not a recording. The test still expects a positive number for them, unlike for
    // the absent file.
    dir.write("click.mp3", std::string(64, '\xff'));
    test_game game(dir.path());
    EXPECT_GT(game.dir.sound().play_effect("click.mp3"), 0);
    EXPECT_EQ(game.dir.sound().play_effect("gone.mp3"), 0);
    EXPECT_EQ(game.dir.sound().play_effect("gone.mp3"), 0);
    // Music and effects share one memory of failures, so this third request for the file adds no
    // line.
    game.dir.sound().play_music("gone.mp3", true);
    EXPECT_EQ(game.log.errors(), (std::vector<std::string>{"cannot play sound \"gone.mp3\""}));
    // Requests for effects are recorded even when nothing plays, and the music request is not
    // among them.
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"click.mp3", "gone.mp3", "gone.mp3"}));
}
