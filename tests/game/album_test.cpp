// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The album's keeping: the newest sixty, only its own files, and what it does with a file it
// cannot read and a folder it cannot write.
#include "album_fixture.h"
#include "engine/posix/picture_folder.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace scoop;
namespace fs = std::filesystem;

namespace {

class Album : public scoop_test::game_test {
protected:
    Album() {
        scratch = fs::temp_directory_path() /
                  ("album_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    ~Album() override { fs::remove_all(scratch); }
    static void write_file(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path scratch;
};

struct seen {
    std::string op, file, where;
    bool operator==(const seen&) const = default;
};

TEST_F(Album, KeepsTheNewestSixtyOfItsOwnAndLeavesEveryOtherFileAlone) {
    engine::memory_shelf shelf;
    shelf.files["holiday.png"] = scoop_test::bare_png(10, 10);
    shelf.files["icecream-12.png"] = scoop_test::bare_png(10, 10); // not a name it writes
    {
        scoop_test::test_album a(game, &shelf);
        std::vector<seen> told;
        a.book.observer = [&](const char* op, const std::string& file, const std::string& where) {
            told.push_back({op, file, where});
        };
        for (int i = 0; i < album::most_kept; ++i)
            ASSERT_TRUE(a.book.keep({}));
        EXPECT_EQ(told.size(), 60u) << "sixty kept, none dropped yet";
        told.clear();
        EXPECT_EQ(a.book.keep({}), "album/icecream-000061.png");
        EXPECT_EQ(told, (std::vector<seen>{{"kept", "icecream-000061.png", "memory"},
                                           {"dropped", "icecream-000001.png", "memory"}}));
        const auto pictures = a.book.pictures();
        ASSERT_EQ(pictures.size(), 60u);
        EXPECT_EQ(pictures.front(), "album/icecream-000061.png") << "newest first";
        EXPECT_EQ(pictures.back(), "album/icecream-000002.png");
    }
    EXPECT_TRUE(shelf.files.count("holiday.png"));
    EXPECT_TRUE(shelf.files.count("icecream-12.png"));
    EXPECT_EQ(shelf.files.size(), 62u);

    // The next run goes on from the newest there is.
    scoop_test::test_album again(game, &shelf);
    EXPECT_EQ(again.book.keep({}), "album/icecream-000062.png");
    EXPECT_FALSE(shelf.files.count("icecream-000002.png"));
}

TEST_F(Album, AFileItCannotReadIsLeftOutOfThePagesWithALogLine) {
    engine::picture_folder folder((scratch / "album").string());
    scoop_test::test_album a(game, &folder);
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(fs::exists(scratch / "album" / "icecream-000002.png"));
    // Cut short (a copy that stopped half way), and one that is no picture at all.
    const std::string whole = scoop_test::bare_png(384, 512, "kept");
    write_file(scratch / "album" / "icecream-000002.png", whole.substr(0, whole.size() - 6));
    write_file(scratch / "album" / "icecream-000003.png", "not a picture");
    write_file(scratch / "album" / "notes.txt", "the parent's own file");

    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{"album/icecream-000001.png"}));
    EXPECT_TRUE(game.logged("album: cannot read icecream-000002.png in " +
                            (scratch / "album").string() + "; it is left out of the pages"));
    a.book.pictures();
    EXPECT_EQ(game.log.errors().size(), 2u) << "each file is told once";
    EXPECT_FALSE(a.book.read("album/notes.txt")) << "what is not the album's is never read";
    EXPECT_TRUE(fs::exists(scratch / "album" / "notes.txt"));
}

TEST_F(Album, AFolderItCannotWriteKeepsThePictureForTheRun) {
    // The folder would lie inside a plain file: it can never be made, whoever runs the game.
    write_file(scratch / "plain", "a file");
    engine::picture_folder folder((scratch / "plain" / "album").string());
    scoop_test::test_album a(game, &folder);
    std::vector<seen> told;
    a.book.observer = [&](const char* op, const std::string& file, const std::string& where) {
        told.push_back({op, file, where});
    };
    const auto kept = a.book.keep({});
    ASSERT_EQ(kept, "album/icecream-000001.png");
    EXPECT_EQ(told, (std::vector<seen>{{"kept_for_run", "icecream-000001.png", "memory"}}));
    ASSERT_EQ(game.log.errors().size(), 1u);
    EXPECT_NE(game.log.errors().front().find("it is kept for this run"), std::string::npos);
    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{*kept}));
    EXPECT_EQ(a.book.picture_size(*kept),
              (engine::size2{album::picture_width, album::picture_height}));
    // The next one is numbered on from it, though it lies only in memory.
    EXPECT_EQ(a.book.keep({}), "album/icecream-000002.png");
    EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

} // namespace
