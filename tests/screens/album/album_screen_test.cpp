// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The album as a child meets it: a picture kept at the first finish of a visit, the menu's
// button to the album, its pages newest first, the arrows, the large view, home and the back
// key, the empty album, and only one page of pictures held at a time.
#include "album_fixture.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "screens/album/album_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

class AlbumScreen : public scoop_test::game_test {
protected:
    // Keeps n pictures, as n finished ice creams would, and opens the album from the menu.
    album_screen* open_with(int n) {
        for (int i = 0; i < n; ++i)
            kept.book.keep({});
        show(HelloWorld::scene());
        tap("album_button");
        game.steps(1);
        return screen<album_screen>();
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (int i = 1; i <= album_screen::per_page; ++i) {
            auto* photo = game.find_as<engine::sprite>("album_picture[" + std::to_string(i) + "]");
            if (photo) out.push_back(photo->picture_name());
        }
        return out;
    }
    // How many of the album's pictures the picture cache holds (each one decoded once drawn).
    size_t album_pictures_held() {
        game.dir.pictures().purge_unused();
        size_t n = 0;
        for (const auto& name : kept.book.pictures())
            if (game.dir.pictures().get(name).use_count() > 2) ++n;
        return n;
    }
    scoop_test::test_album kept{game};
};

TEST_F(AlbumScreen, TheFirstFinishOfAVisitKeepsTheIceCreamAndNothingElse) {
    show(icecream_decoration_playarea::scene());
    const std::string settings_before = game.store.content_.value_or("");
    const int saves_before = game.store.saves;
    tap("done_button");
    ASSERT_EQ(kept.taken.size(), 1u);
    EXPECT_EQ(kept.taken.front(),
              (std::vector<std::string>{"decoration_bg", "cone_sprite", "cream_sprite",
                                        "caibain_sprite", "sprinkle_sprite", "fruit_sprite"}))
        << "the background and the ice cream, no panel, button, ring or particle";
    EXPECT_EQ(kept.book.pictures(), (std::vector<std::string>{"album/icecream-000001.png"}));
    EXPECT_TRUE(game.find("album_sign")) << "the sign that it was kept";
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"click.mp3", "well_done.mp3"}))
        << "the finish sounds as it did";
    // Taken as a photo: a flash, and the picture in a white border wider than itself.
    const engine::node* photo = game.find("kept_picture");
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(game.find("kept_flash"));
    bool framed = false;
    for (const auto& c : photo->children())
        if (const auto* l = dynamic_cast<const engine::colour_layer*>(c.get()))
            framed |= l->colour().r == 255 && l->colour().g == 255 && l->colour().b == 255 &&
                      l->content_size().width > photo->content_size().width;
    EXPECT_TRUE(framed);

    game.advance(1.05f);
    EXPECT_FALSE(game.find("kept_flash"));
    EXPECT_FALSE(game.find("kept_picture")) << "in the album by now";
    tap("done_button");
    EXPECT_EQ(kept.taken.size(), 1u) << "a second tap on done keeps nothing more";
    EXPECT_EQ(game.store.content_.value_or(""), settings_before);
    EXPECT_EQ(game.store.saves, saves_before) << "the settings are not touched";

    // A new visit keeps its own.
    show(icecream_decoration_playarea::scene());
    game.advance(1.05f);
    tap("done_button");
    EXPECT_EQ(kept.book.pictures().size(), 2u);
}

// A shelf that stores what it is given in the background, and answers when the test says.
class shelf_that_answers_later : public engine::memory_shelf {
public:
    std::optional<bool> stored(const std::string& /*name*/) override { return answer; }
    std::optional<bool> answer;
};

// The sign at the corner says how the picture was kept: the album's own sign only once the
// shelf has stored it; a picture the shelf refused, at once or after a while (the folder cannot
// be written, the browser's storage is full), or that the shelf keeps for the run only, gets the
// sign of a picture kept for this visit; a shelf that never answers is not taken at its word.
TEST_F(AlbumScreen, TheSignSaysWhetherThePictureIsStoredOrKeptForThisVisit) {
    struct how {
        const char* what;
        bool refused_at_once;
        std::optional<bool> answer_later; // nothing: the shelf never answers
        float answer_after;               // seconds
        const char* sign;
    };
    const how table[] = {
        {"stored at once", false, true, 0, "album_sign.png"},
        {"stored after a moment", false, true, 0.5f, "album_sign.png"},
        {"refused at once", true, std::nullopt, 0, "album_sign_visit.png"},
        {"refused after a moment", false, false, 0.5f, "album_sign_visit.png"},
        {"never answered within 3 s", false, std::nullopt, 3, "album_sign_visit.png"},
    };
    for (const how& h : table) {
        SCOPED_TRACE(h.what);
        shelf_that_answers_later shelf;
        shelf.fail_writes = h.refused_at_once;
        if (h.answer_after == 0) shelf.answer = h.answer_later;
        scoop_test::test_album on_shelf{game, &shelf};
        show(icecream_decoration_playarea::scene());
        game.advance(1.05f);
        tap("done_button");
        if (h.answer_after > 0) {
            game.advance(h.answer_after - 0.1f);
            EXPECT_FALSE(game.find("album_sign")) << "no sign before the shelf has answered";
            shelf.answer = h.answer_later;
            game.advance(0.2f);
        }
        auto* sign = game.find_as<engine::sprite>("album_sign");
        ASSERT_TRUE(sign);
        EXPECT_EQ(sign->picture_name(), h.sign);
    }
}

TEST_F(AlbumScreen, KeepingOffKeepsNothing) {
    kept.book.set_keeping([] { return false; });
    show(icecream_decoration_playarea::scene());
    tap("done_button");
    EXPECT_TRUE(kept.taken.empty());
    EXPECT_FALSE(game.find("album_sign"));
}

TEST_F(AlbumScreen, TheMenuOffersTheAlbumOnlyWhereTheProgramKeepsOne) {
    show(HelloWorld::scene());
    EXPECT_EQ(offered().front(), "album_button");
    set_album(nullptr);
    show(HelloWorld::scene());
    EXPECT_EQ(offered().front(), "video_button");
}

TEST_F(AlbumScreen, TheEmptyAlbumShowsAConeThatLeadsToPlay) {
    open_with(0);
    ASSERT_EQ(running_class(), "album_screen");
    EXPECT_EQ(offered(), (std::vector<std::string>{"home_button", ">empty_album"}));
    tap("empty_album");
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
}

TEST_F(AlbumScreen, PagesShowTheNewestFirstFourAPageAndTheArrowsTurnThem) {
    album_screen* s = open_with(6);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pages(), 2);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"album/icecream-000006.png", "album/icecream-000005.png",
                                        "album/icecream-000004.png", "album/icecream-000003.png"}));
    EXPECT_EQ(offered(),
              (std::vector<std::string>{"home_button", "album_picture[1]", "album_picture[2]",
                                        "album_picture[3]", "album_picture[4]", "album_next"}));
    tap("album_next");
    EXPECT_EQ(s->page(), 1);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"album/icecream-000002.png", "album/icecream-000001.png"}));
    EXPECT_EQ(offered(), (std::vector<std::string>{"home_button", "album_picture[1]",
                                                   "album_picture[2]", "album_back"}));
    tap("album_back");
    EXPECT_EQ(s->page(), 0);
    EXPECT_EQ(shown().front(), "album/icecream-000006.png");
}

TEST_F(AlbumScreen, APictureKeptAtTheEarlierSmallerSizeIsShownAsLargeAsTheOthers) {
    // Kept before the album kept its pictures at the size it shows them large.
    kept.memory.files["icecream-000001.png"] =
        *album::marked(scoop_test::bare_png(album::earlier_width, album::earlier_height));
    album_screen* s = open_with(1);
    ASSERT_EQ(s->pictures().size(), 2u);
    auto width = [&](const char* name) {
        const auto box = game.find(name)->world_box();
        return box.max_x - box.min_x;
    };
    EXPECT_NEAR(width("album_picture[1]"), width("album_picture[2]"), 0.5f);
    for (const char* photo : {"album_picture[1]", "album_picture[2]"}) {
        SCOPED_TRACE(photo);
        tap(photo);
        game.advance(0.5f);
        EXPECT_NEAR(width("large_picture"), album::picture_width, 0.5f);
        tap("large_picture");
    }
}

TEST_F(AlbumScreen, ATapShowsAPictureLargeAndATapOrTheBackKeyTakesItBack) {
    album_screen* s = open_with(3);
    tap("album_picture[2]");
    EXPECT_EQ(s->large(), "album/icecream-000002.png");
    EXPECT_EQ(game.find_as<engine::sprite>("large_picture")->picture_name(), s->large());
    EXPECT_EQ(offered(), (std::vector<std::string>{"large_picture"}));
    game.advance(0.5f);
    // Shown at its own size, one pixel a point, so nothing is stretched soft; a close sign at
    // its top right corner says that a tap takes it back.
    const auto* large = game.find("large_picture");
    const auto box = large->world_box();
    EXPECT_NEAR(box.max_x - box.min_x, large->content_size().width, 0.5f);
    const auto* close = game.find("large_close");
    ASSERT_NE(close, nullptr);
    EXPECT_GT(close->world_box().centre().x, box.centre().x);
    EXPECT_GT(close->world_box().centre().y, box.centre().y);
    EXPECT_LT(close->world_box().min_x, box.max_x);
    tap("large_picture");
    EXPECT_EQ(s->large(), "");
    EXPECT_FALSE(game.find("large_picture"));
    EXPECT_FALSE(game.find("large_close"));

    tap("album_picture[1]");
    ASSERT_EQ(s->large(), "album/icecream-000003.png");
    game.press_back();
    EXPECT_EQ(s->large(), "") << "the back key closes the large view first";
    EXPECT_EQ(running_class(), "album_screen");
    game.press_back();
    game.steps(1);
    EXPECT_EQ(running_class(), "HelloWorld");
}

TEST_F(AlbumScreen, HomeLeadsBackToTheMenu) {
    open_with(1);
    tap("home_button");
    game.steps(1);
    EXPECT_EQ(running_class(), "HelloWorld");
}

TEST_F(AlbumScreen, OnlyThePageOnShowHoldsItsPictures) {
    album_screen* s = open_with(album::most_kept);
    ASSERT_EQ(s->pages(), 15);
    EXPECT_EQ(album_pictures_held(), 4u);
    for (int p = 1; p < s->pages(); ++p) {
        tap("album_next");
        ASSERT_EQ(s->page(), p);
        EXPECT_EQ(album_pictures_held(), 4u) << "page " << p;
    }
    tap("album_picture[1]");
    EXPECT_EQ(album_pictures_held(), 4u) << "the large view shows the page's own picture";
}

} // namespace
