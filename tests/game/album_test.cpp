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
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace scoop;
namespace fs = std::filesystem;

namespace {

// Gives a test a folder of its own on the real disk, for the cases that keep through
// engine::picture_folder; those that keep in a memory_shelf leave it empty. The destructor deletes
// it with all it holds, also after a failed ASSERT, which only returns from the test body.
class Album : public scoop_test::game_test {
protected:
    Album() {
        // The process number keeps two test runs at the same moment apart, and the test's name
        // keeps the cases of one run apart. Process numbers come round again, so leftovers under
        // the same name are cleared before the folder is made.
        scratch = fs::temp_directory_path() /
                  ("album_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    ~Album() override { fs::remove_all(scratch); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the caller goes on. A file already at p is cut to nothing first, not added to.
    static void write_file(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path scratch;
};

// One call of the album's observer. The defaulted comparison lets a test match a whole list of
// calls at once, their order included.
struct seen {
    std::string op, file, where;
    bool operator==(const seen&) const = default;
};

TEST_F(Album, KeepsTheNewestSixtyOfItsOwnAndLeavesEveryOtherFileAlone) {
    // Files named as the album names its own, without its mark: someone else's.
    engine::memory_shelf shelf;
    const std::map<std::string, std::string> foreign = {
        {"holiday.png", scoop_test::bare_png(10, 10)},
        {"icecream-12.png", scoop_test::bare_png(10, 10)},
        {"icecream-000001.png", scoop_test::bare_png(384, 512, "a parent's")},
        {"icecream-000003.png", "not a picture at all"},
        {"icecream-999999.png", scoop_test::bare_png(384, 512)},
    };
    // The shelf gets a copy, so that foreign stays untouched for the comparison at the end.
    shelf.files = foreign;
    {
        scoop_test::test_album a(game, &shelf);
        EXPECT_EQ(a.book.pictures(), std::vector<std::string>{}) << "none of them is the album's";
        std::vector<seen> told;
        a.book.observer = [&](const char* op, const std::string& file, const std::string& where) {
            told.push_back({op, file, where});
        };
        // Numbers in use are skipped whoever owns them: the sixty become 2 and then 4 to 62. The
        // foreign 999999 does not push the numbering up, since only marked files count as the
        // newest.
        for (int i = 0; i < album::most_kept; ++i)
            ASSERT_TRUE(a.book.keep({}));
        EXPECT_EQ(told.size(), 60u) << "sixty kept, none dropped yet";
        EXPECT_EQ(told[0], (seen{"kept", "icecream-000002.png", "memory"})) << "1 is taken";
        EXPECT_EQ(told[1], (seen{"kept", "icecream-000004.png", "memory"})) << "so is 3";
        told.clear();
        const auto kept = a.book.keep({});
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->name, "album/icecream-000063.png");
        EXPECT_FALSE(kept->for_this_run);
        // The new picture is told of before the old one is dropped. With 63 added the album has
        // sixty-one, so its lowest number, 2, goes and 4 to 63 stay.
        EXPECT_EQ(told, (std::vector<seen>{{"kept", "icecream-000063.png", "memory"},
                                           {"dropped", "icecream-000002.png", "memory"}}));
        const auto pictures = a.book.pictures();
        ASSERT_EQ(pictures.size(), 60u);
        EXPECT_EQ(pictures.front(), "album/icecream-000063.png") << "newest first";
        EXPECT_EQ(pictures.back(), "album/icecream-000004.png");
        EXPECT_FALSE(a.book.read("album/icecream-000001.png")) << "another's is never read";
    }
    for (const auto& [name, bytes] : foreign)
        EXPECT_EQ(shelf.files.at(name), bytes) << name << " as it was";
    // The five foreign files and the album's sixty: the limit counts only its own.
    EXPECT_EQ(shelf.files.size(), 65u);

    // The next run goes on from the newest of its own.
    scoop_test::test_album again(game, &shelf);
    // A second album on the same shelf stands for the next run: it has only the files to go by,
    // finds 63 as its newest and takes 64. That makes sixty-one again, so 4 is dropped.
    EXPECT_EQ(again.book.keep({})->name, "album/icecream-000064.png");
    EXPECT_FALSE(shelf.files.count("icecream-000004.png"));
}

TEST_F(Album, NumbersGoOnPastSixDigitsAndOnlyItsOwnCount) {
    engine::memory_shelf shelf;
    scoop_test::test_album a(game, &shelf);
    const std::string own = *album::marked(scoop_test::bare_png(384, 512));
    shelf.files["icecream-999999.png"] = own;
    shelf.files["icecream-1000000.png"] = scoop_test::bare_png(384, 512); // not its own
    // The newest of its own is 999999, so 1000000 would be next; another's file has that name, and
    // the album steps over it to 1000001.
    EXPECT_EQ(a.book.keep({})->name, "album/icecream-1000001.png");
    // The order is by number, not by text: compared as text, 1000001 would come before 999999 in a
    // rising order and so be taken for the older.
    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{"album/icecream-1000001.png",
                                                           "album/icecream-999999.png"}));
    // Zeros fill a number up to six digits and no further, so a seven-digit name that starts with
    // a zero is not one the album would write.
    EXPECT_EQ(album::number_of("icecream-0001000.png"), std::nullopt);
    EXPECT_EQ(album::number_of("icecream-1234567890.png"), std::nullopt) << "past an int";
}

// Two games keeping into one folder at the same moment each keep every picture.
TEST_F(Album, TwoGamesKeepingAtOnceBothKeep) {
    const std::string where = (scratch / "album").string();
    fs::create_directories(where);
    std::vector<pid_t> children;
    for (int game_number = 0; game_number < 2; ++game_number) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::picture_folder folder(where);
            // The child draws nothing: a bare picture of the size asked for is enough, as this
            // case is about names and files.
            album book(folder, [](int w, int h, const std::vector<const engine::node*>&) {
                return std::optional<std::string>(scoop_test::bare_png(w, h));
            });
            std::ofstream names(scratch / ("kept" + std::to_string(game_number)));
            int kept = 0;
            for (int i = 0; i < 50; ++i) {
                const auto k = book.keep({});
                // Only pictures that reached the folder count. One kept for the run would hide a
                // failed write, since keep still returns a name for it.
                kept += k && !k->for_this_run;
                if (k) names << k->name << '\n';
            }
            // _exit runs no destructors and flushes no streams, so without this close the last
            // names could be lost. It also keeps the child from running the fixture's destructor,
            // which would delete the folder the other game is still using.
            names.close();
            ::_exit(kept == 50 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        // Both children must have ended before their lists are read. A child killed by a signal
        // fails WIFEXITED, so a crash is not taken for success.
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "each kept all fifty";
    }
    // No name was kept twice: neither wrote over the other's picture.
    std::set<std::string> kept;
    for (const char* file : {"kept0", "kept1"}) {
        std::ifstream in(scratch / file);
        for (std::string name; std::getline(in, name);)
            EXPECT_TRUE(kept.insert(name).second) << name << " kept twice";
    }
    // The names come from the children's own lists, not from the folder, where trimming has
    // already removed the older pictures. Fifty from each, all different, make a hundred.
    EXPECT_EQ(kept.size(), 100u);
    // Both trimming at once may leave one or two over the sixty; the next keep trims again.
    engine::picture_folder folder(where);
    scoop_test::test_album a(game, &folder);
    // The folder gives bare file names while keep returned them with the album's prefix, so the
    // prefix is put in front before looking them up.
    for (const std::string& name : folder.names())
        EXPECT_TRUE(kept.count(album::prefix + name)) << name << " is one of theirs";
    ASSERT_TRUE(a.book.keep({}));
    EXPECT_EQ(a.book.pictures().size(), 60u) << "the newest sixty stay";
    EXPECT_EQ(folder.names().size(), 60u) << "and nothing else is left in the folder";
}

// What stands in the folder that the album did not write: a link at the next name, a fifo, a
// folder, a sparse file of gigabytes and a header of a huge picture, all named as its own. It
// writes through none, reads none further than their start, and lists none.
TEST_F(Album, OddFilesInTheFolderAreLeftAsTheyAre) {
    const fs::path where = scratch / "album", outside = scratch / "parent.txt";
    fs::create_directories(where);
    write_file(outside, "a parent's notes");
    // A plain open for writing would follow this link and overwrite the parent's notes, which are
    // read again at the end to show that it did not happen.
    fs::create_symlink(outside, where / "icecream-000001.png");
    // Opening a fifo to read normally waits until someone writes to it. Nobody does here, so an
    // album that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((where / "icecream-000002.png").c_str(), 0600), 0);
    fs::create_directory(where / "icecream-000003.png");
    {
        // The block closes the stream, so the marked picture is in the file before resize_file
        // stretches it with zeros to 2 GiB. The start of the file then looks like a true picture
        // of the album's.
        std::ofstream sparse(where / "icecream-000004.png", std::ios::binary);
        sparse << *album::marked(scoop_test::bare_png(384, 512));
    }
    fs::resize_file(where / "icecream-000004.png", 2ull << 30);
    write_file(where / "icecream-000005.png", *album::marked(scoop_test::bare_png(384, 512)));
    std::string huge = scoop_test::bare_png(16384, 16384);
    write_file(where / "icecream-000006.png", huge);
    const auto before = fs::file_size(where / "icecream-000004.png");

    engine::picture_folder folder(where.string());
    scoop_test::test_album a(game, &folder);
    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{"album/icecream-000005.png"}))
        << "the sparse file is marked but far too long";
    EXPECT_FALSE(a.book.picture_size("album/icecream-000004.png"));
    EXPECT_FALSE(a.book.picture_size("album/icecream-000006.png"));
    const auto kept = a.book.keep({});
    ASSERT_TRUE(kept);
    // The newest of its own is 5. The name with 6 is taken by the huge picture, which has no mark,
    // so the new one becomes 7.
    EXPECT_EQ(kept->name, "album/icecream-000007.png");
    EXPECT_FALSE(kept->for_this_run);

    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a parent's notes");
    EXPECT_TRUE(fs::is_symlink(where / "icecream-000001.png"));
    EXPECT_TRUE(fs::is_fifo(where / "icecream-000002.png"));
    EXPECT_TRUE(fs::is_directory(where / "icecream-000003.png"));
    EXPECT_EQ(fs::file_size(where / "icecream-000004.png"), before);
    for (const auto& e : fs::directory_iterator(where))
        EXPECT_NE(e.path().filename().string().front(), '.') << "a temporary file left behind";
}

TEST_F(Album, AFileItCannotReadIsLeftOutOfThePagesWithALogLine) {
    // This folder does not exist yet: the first keep has to make it.
    engine::picture_folder folder((scratch / "album").string());
    scoop_test::test_album a(game, &folder);
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(a.book.keep({}));
    ASSERT_TRUE(fs::exists(scratch / "album" / "icecream-000002.png"));
    // Cut short (a copy that stopped half way), and one that is no picture at all.
    const std::string whole = *album::marked(scoop_test::bare_png(384, 512, "kept"));
    // Losing the last six bytes spoils the picture but leaves its mark, so the album still knows
    // it as its own and logs it. The next file has no mark and is passed over without a word.
    write_file(scratch / "album" / "icecream-000002.png", whole.substr(0, whole.size() - 6));
    write_file(scratch / "album" / "icecream-000003.png", "not a picture");
    write_file(scratch / "album" / "notes.txt", "the parent's own file");

    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{"album/icecream-000001.png"}));
    EXPECT_TRUE(game.logged("album: cannot read icecream-000002.png in " +
                            (scratch / "album").string() + "; it is left out of the pages"));
    // Listed a second time only to see that the broken file is not logged again.
    a.book.pictures();
    EXPECT_EQ(game.log.errors().size(), 1u)
        << "each file is told once; one without the mark is not the album's to tell of";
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
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "album/icecream-000001.png");
    EXPECT_TRUE(kept->for_this_run);
    // The observer hears kept_for_run instead of kept, and the place it is given is memory, not
    // the folder's path.
    EXPECT_EQ(told, (std::vector<seen>{{"kept_for_run", "icecream-000001.png", "memory"}}));
    ASSERT_EQ(game.log.errors().size(), 1u);
    EXPECT_NE(game.log.errors().front().find("it is kept for this run"), std::string::npos);
    EXPECT_EQ(a.book.pictures(), (std::vector<std::string>{kept->name}));
    // The size is answered from the picture in memory, so a page can lay it out just like one read
    // from a file.
    EXPECT_EQ(a.book.picture_size(kept->name),
              (engine::size2{album::picture_width, album::picture_height}));
    // The next one is numbered on from it, though it lies only in memory; said once.
    const auto next = a.book.keep({});
    EXPECT_EQ(next->name, "album/icecream-000002.png");
    EXPECT_TRUE(next->for_this_run);
    EXPECT_EQ(game.log.errors().size(), 1u) << "the same failure is said once";
    EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

} // namespace
