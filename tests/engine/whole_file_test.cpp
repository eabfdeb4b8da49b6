// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The one writer of whole files: what it does with each thing that may stand at the name, and a
// full disk.
#include "engine/posix/whole_file.h"
#include "support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file, so the checks
// below compare with text that is not empty.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Nothing but the names a test made: no temporary file stays behind.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    // The order of a directory iterator is unspecified; sorting lets a test compare the result
    // with a written-out list.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Each row puts one thing at picture.png in a fresh folder, writes "new" there with the row's
// option, then checks both the returned result and what is left on disk. A new kind of thing needs
// a value in the enum, a case in the switch and a row.
TEST(WholeFile, WhatStandsAtTheNameDecides) {
    enum class standing { nothing, file, link_to_file, link_to_nothing, fifo, folder };
    struct row {
        const char* what;
        standing there;
        at_the_name at;
        bool written;
        const char* said; // part of the line when not written
        // True when "new" must turn up in target.txt, behind the link, and not at the path itself.
        bool target_written;
    };
    // The option decides as much as the thing found: a link to a file becomes a regular file under
    // replace, while under follow_a_link its target gets the content.
    const row rows[] = {
        {"a new file", standing::nothing, at_the_name::replace, true, "", false},
        {"a file replaced", standing::file, at_the_name::replace, true, "", false},
        {"a link replaced, not followed", standing::link_to_file, at_the_name::replace, true, "",
         false},
        {"a link followed", standing::link_to_file, at_the_name::follow_a_link, true, "", true},
        {"a link to nothing", standing::link_to_nothing, at_the_name::follow_a_link, false,
         "is a link to nothing", false},
        {"a fifo", standing::fifo, at_the_name::replace, false, "is a fifo; it is left as it is",
         false},
        {"a folder", standing::folder, at_the_name::follow_a_link, false,
         "is a folder; it is left as it is", false},
        {"a free name", standing::nothing, at_the_name::must_be_free, true, "", false},
        {"a taken name", standing::file, at_the_name::must_be_free, false, "is taken", false},
        {"a name taken by a link", standing::link_to_nothing, at_the_name::must_be_free, false,
         "is taken", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        engine_test::scratch_folder dir;
        const std::string path = dir.file("picture.png"), target = dir.file("target.txt");
        switch (r.there) {
        case standing::nothing:
            break;
        case standing::file:
            // The mode is set with chmod, which the umask does not touch, so the 0640 expected
            // after the write can only be the old file's mode carried over.
            dir.write("picture.png", "old");
            ::chmod(path.c_str(), 0640);
            break;
        case standing::link_to_file:
            dir.write("target.txt", "a parent's");
            // A relative target is resolved from the link's own folder, so this points at the
            // target.txt written just above.
            fs::create_symlink("target.txt", path);
            break;
        case standing::link_to_nothing:
            // Nothing creates gone.txt, so the name is occupied although following it finds no
            // file.
            fs::create_symlink("gone.txt", path);
            break;
        case standing::fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case standing::folder:
            fs::create_directory(path);
            break;
        }
        whole_file_options how;
        how.at = r.at;
        const whole_file_result got = write_whole_file(path, "new", how);
        EXPECT_EQ(got.written, r.written) << got.why;
        if (r.written) {
            EXPECT_EQ(got.why, "");
            const std::string written_at = r.target_written ? target : path;
            EXPECT_EQ(read_file(written_at), "new");
            struct stat st {};
            // lstat looks at the entry itself. A link still standing at the path would fail the
            // regular-file check, whereas stat would report its target and pass.
            ASSERT_EQ(::lstat(written_at.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            if (r.there == standing::file) {
                EXPECT_EQ(st.st_mode & 0777, 0640u) << "kept its mode";
            }
            if (r.there == standing::link_to_file && !r.target_written) {
                EXPECT_EQ(read_file(target), "a parent's") << "never written through";
            }
        } else {
            EXPECT_NE(got.why.find(r.said), std::string::npos) << got.why;
            // Position 0 means the line starts with the path; the reason above may stand anywhere
            // in it.
            EXPECT_EQ(got.why.find(path), 0u) << "the line names the path: " << got.why;
            // Only a refusal under must_be_free counts as taken; the fifo, the folder and the link
            // to nothing under the other options fail with it false.
            EXPECT_EQ(got.taken, r.at == at_the_name::must_be_free);
        }
        if (r.there == standing::fifo) {
            EXPECT_TRUE(fs::is_fifo(path));
        }
        if (r.there == standing::folder) {
            EXPECT_TRUE(fs::is_directory(path));
        }
        if (r.there == standing::file && !r.written) {
            EXPECT_EQ(read_file(path), "old");
        }
        // The listing includes dot names, and nothing the test creates starts with a dot, so such
        // a name is a leftover of the write.
        for (const std::string& name : names_in(dir.path()))
            EXPECT_NE(name.front(), '.') << "left behind: " << name;
    }
}

TEST(WholeFile, TheCopyBeforeIsKeptWhenAsked) {
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    whole_file_options how;
    // The same options serve all three writes: the first finds nothing to keep, the second moves
    // "one" to the previous name, the third meets a fifo there.
    how.previous = path + ".previous";
    ASSERT_TRUE(write_whole_file(path, "one", how).written);
    EXPECT_FALSE(fs::exists(how.previous)) << "nothing stood there before";
    ASSERT_TRUE(write_whole_file(path, "two", how).written);
    EXPECT_EQ(read_file(path), "two");
    EXPECT_EQ(read_file(how.previous), "one");
    // A previous copy's name held by a fifo is not replaced: the old content just goes.
    fs::remove(how.previous);
    // mkfifo fails on an existing name, so the copy holding "one" has to be removed first.
    ASSERT_EQ(::mkfifo(how.previous.c_str(), 0600), 0);
    ASSERT_TRUE(write_whole_file(path, "three", how).written);
    EXPECT_TRUE(fs::is_fifo(how.previous));
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"settings.json", "settings.json.previous"}));
}

// A disk that takes no more than a few bytes (a file size limit, which would kill the program if
// it did not ignore the signal): the write fails, says why, and the old content stays whole.
TEST(WholeFile, AFullDiskIsReportedAndLeavesTheOldContent) {
    engine_test::scratch_folder dir;
    const std::string path = dir.file("recording.txt");
    dir.write("recording.txt", "old");
    // The size limit and the ignored signal apply to a whole process, so a child takes them and
    // the other tests keep running without them. It leaves through _exit, which runs no
    // destructors, so the scratch folder is removed by the parent alone.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // With a limit of 16 bytes, 4096 cannot fit: at most the first 16 are accepted and the
        // next write fails with "File too large". The child reports through its exit status, 0
        // only if the write failed for that reason.
        const whole_file_result got = write_whole_file(path, std::string(4096, 'x'));
        ::_exit(!got.written && got.why.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only after a normal exit; a child killed by a signal fails
    // the first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read_file(path), "old");
    // The exact list also shows that no partly written file remains.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"recording.txt"});
}

// A shared picture takes a free name: what stands at the time's name (a file, a link, a fifo)
// stays, and the picture goes to the next free one.
TEST(WholeFile, AFreeNameIsTakenBesideWhatStandsThere) {
    engine_test::scratch_folder dir;
    dir.write("shot.png", "a parent's picture");
    // The link dangles, so a test for existence that follows links would take shot-2.png for free.
    fs::create_symlink("elsewhere.txt", dir.file("shot-2.png"));
    ASSERT_EQ(::mkfifo(dir.file("shot-3.png").c_str(), 0600), 0);
    const whole_file_result got = write_at_a_free_name(dir.file("shot.png"), "new");
    ASSERT_TRUE(got.written) << got.why;
    // With shot.png, shot-2.png and shot-3.png occupied, the fourth candidate is the first free
    // one, and the result carries the name really used.
    EXPECT_EQ(got.path, dir.file("shot-4.png"));
    EXPECT_EQ(read_file(got.path), "new");
    EXPECT_EQ(read_file(dir.file("shot.png")), "a parent's picture");
    EXPECT_TRUE(fs::is_symlink(dir.file("shot-2.png")));
    EXPECT_FALSE(fs::exists(dir.file("elsewhere.txt"))) << "not written through the link";
    EXPECT_TRUE(fs::is_fifo(dir.file("shot-3.png")));
}
