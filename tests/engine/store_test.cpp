// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The key-value store: values, the file format, a broken file, a failed write and a kill in the
// middle of a flush.
#include "engine/log.h"
#include "engine/monitor.h"
#include "engine/posix/file_store.h"
#include "engine/store.h"
#include "support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {
// Checks the key-value store against real files in scratch folders. Most cases put a
// key_value_store over a file_store, set values, flush, and then judge the result through a fresh
// pair of objects on the same path, so that only what reached the disk counts. Two cases go round
// that path: the parser is fed text directly, and the kill case reads the file raw. The store
// refers to its file_store, so the file is declared first in each scope. Cases that provoke errors
// turn stderr logging off and back on, and count the errors in a log_capture instead.
const monitor_slot no_monitor; // nothing observes these stores

// A file that cannot be opened reads as an empty string, because the iterator over a failed stream
// is at its end at once. The kill test relies on this to treat "not there yet" like "empty".
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(Store, ValuesSurviveARestartAndAbsentKeysReadAsZero) {
    engine_test::scratch_folder dir;
    // The scratch folder only joins the path and does not create "sub", so the flush below
    // succeeds only if saving creates the folder.
    const std::string path = dir.file("sub/settings.json");
    {
        file_store file(path);
        key_value_store store(file, no_monitor);
        EXPECT_EQ(store.get_int("temp"), 0);
        EXPECT_FALSE(store.get_bool("cone[2]"));
        store.set_int("temp", 1);
        store.set_int("set_language", -3);
        store.set_bool("cone[2]", true);
        EXPECT_TRUE(store.flush());
    }
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the settings are the player's alone";
    file_store file(path);
    key_value_store store(file, no_monitor);
    EXPECT_EQ(store.get_int("temp"), 1);
    EXPECT_EQ(store.get_int("set_language"), -3);
    EXPECT_TRUE(store.get_bool("cone[2]"));
    EXPECT_FALSE(store.get_bool("cone[3]"));
}

TEST(Store, ParserAcceptsOnlyAnObjectOfIntegersAndBooleans) {
    struct row {
        const char* text;
        bool ok;
    };
    const row rows[] = {
        {"{}", true},
        {"{\"a\": 1, \"b\": true}", true},
        {"{\"a\": -2147483648}", true},
        {"{\"a\": 2147483648}", false},
        {"{\"a\": 18446744073709551615}", false},
        {"{\"a\": 1.5}", false},
        {"{\"a\": 4.0}", true},
        {"{\"a\": \"1\"}", false},
        {"[1, 2]", false},
        {"{\"a\": 1", false},
        {"", false},
        {"\x89PNG", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(key_value_store::parse(r.text).has_value(), r.ok) << r.text;
}

TEST(Store, ABrokenFileIsKeptAsideAndThePreviousCopyUsed) {
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    log_capture log;
    set_log_to_stderr(false);
    {
        file_store file(path);
        key_value_store store(file, no_monitor);
        store.set_int("temp", 1);
        store.flush();
        // The second flush makes the first save, with temp alone, the previous copy. That is why
        // set_language reads as 0 after the recovery below.
        store.set_int("set_language", 4);
        store.flush();
    }
    // Replaces the current file with text that stops inside its second key, as a half-finished
    // write would leave it.
    dir.write("settings.json", "{\"temp\": 1, \"set_lang");
    {
        file_store file(path);
        key_value_store store(file, no_monitor);
        EXPECT_EQ(store.get_int("temp"), 1) << "from the copy before the last save";
        EXPECT_EQ(store.get_int("set_language"), 0);
        EXPECT_EQ(log.errors().size(), 1u);
    }
    int aside = 0;
    // rfind with position 0 matches at the start of the name only, so this counts the names with
    // that prefix.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        aside += e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
    EXPECT_EQ(aside, 1) << "the broken file is not thrown away";

    // Garbage and no previous copy: an empty store, no crash.
    engine_test::scratch_folder other;
    // The length is given because the first byte is a NUL; without it the string would end up
    // empty.
    other.write("settings.json", std::string("\0\xff\xfe{{", 5));
    file_store file(other.file("settings.json"));
    key_value_store store(file, no_monitor);
    EXPECT_TRUE(store.values().empty());
    set_log_to_stderr(true);
}

TEST(Store, AFailedWriteIsLoggedAndTheValuesStay) {
    engine_test::scratch_folder dir;
    log_capture log;
    set_log_to_stderr(false);
    // None of these folders exist, so a save has to create them, and the mode 0500 set next denies
    // that to an ordinary user.
    file_store file(dir.file("no/such/place/settings.json"));
    ::chmod(dir.path().c_str(), 0500);
    key_value_store store(file, no_monitor);
    store.set_int("temp", 1);
    const bool root = ::geteuid() == 0; // root writes anywhere; the read-only case needs a user
    if (!root) {
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.errors().size(), 1u);
    }
    // The value is served from memory, so it holds whether or not the flush worked.
    EXPECT_EQ(store.get_int("temp"), 1);
    ::chmod(dir.path().c_str(), 0700);
    set_log_to_stderr(true);
}

TEST(Store, AKillInTheMiddleOfAFlushLeavesTheOldOrTheNewContent) {
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    int last_seen = -1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            file_store file(path);
            key_value_store store(file, no_monitor);
            // The loop has no exit, so the child never returns into the test runner; only the kill
            // ends it. It carries on from the number on disk, so n grows from round to round.
            for (int i = store.get_int("n") + 1;; ++i) {
                store.set_int("n", i);
                for (int k = 0; k < 20; ++k)
                    store.set_bool("cone[" + std::to_string(k) + "]", i % 2 == 0);
                store.flush();
            }
        }
        // The wait runs from 2000 to 9999 microseconds and differs by round, so the kills land at
        // different points of a flush: round 0 waits 2000, round 1 2797, round 11 2767.
        usleep(static_cast<useconds_t>(2000 + (round * 797) % 8000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure that it is gone before the file is read.
        waitpid(child, &status, 0);

        // Read without a store, since opening one could fall back to the previous copy and hide a
        // torn file.
        const std::string text = read_file(path);
        // Once a save has been seen, an empty file is no longer excused: it fails to parse and the
        // assertion below stops the test.
        if (text.empty() && last_seen < 0) continue; // killed before the first save of all
        auto values = key_value_store::parse(text);
        ASSERT_TRUE(values.has_value()) << "round " << round << ": " << text;
        const int n = std::get<int>(values->at("n"));
        // Equal is allowed, as a child may be killed before its first flush takes effect.
        EXPECT_GE(n, last_seen) << "never an older content than one already seen";
        last_seen = n;
    }
    EXPECT_GT(last_seen, 0);
}

namespace {
// What stands at a path, as far as a test can tell it apart: its kind, mode and content, and a
// link's target.
struct standing {
    mode_t mode = 0;
    std::string target, content;
    bool operator==(const standing&) const = default;
};
standing at(const std::string& path) {
    standing s;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return s;
    s.mode = st.st_mode;
    if (S_ISLNK(st.st_mode)) s.target = std::filesystem::read_symlink(path).string();
    if (S_ISREG(st.st_mode)) s.content = read_file(path);
    return s;
}
} // namespace

// Only a regular file of its own is written: what else stands at the path is left as it was,
// said so once, and the values live on in memory. A link is followed to its target, which keeps
// its permissions.
TEST(Store, WhatIsNotASettingsFileOfItsOwnIsLeftAsItIs) {
    const struct {
        const char* what;
        bool said; // an error says it is left alone
    } cases[] = {{"folder", true},
                 {"link to settings", false},
                 {"read-only file", true},
                 {"fifo", true},
                 {"link to a fifo", true}};
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine_test::scratch_folder dir;
        const std::string path = dir.file("settings.json"), real = dir.file("real.json");
        const std::string what = c.what;
        if (what == "folder") {
            std::filesystem::create_directory(path);
        } else if (what == "link to settings") {
            dir.write("real.json", "{\"set_language\": 4}");
            ::chmod(real.c_str(), 0640);
            std::filesystem::create_symlink("real.json", path);
        } else if (what == "read-only file") {
            dir.write("settings.json", "{\"set_language\": 4}");
            ::chmod(path.c_str(), 0444);
        } else if (what == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            ASSERT_EQ(::mkfifo(real.c_str(), 0666), 0); // as a device would be
            std::filesystem::create_symlink(real, path);
        }
        const standing before = at(path), target_before = at(real);
        log_capture log;
        {
            file_store file(path);
            key_value_store store(file, no_monitor);
            store.set_int("temp", 1);
            store.flush();
            store.set_int("temp2", 1);
            store.flush();
            EXPECT_EQ(store.get_int("temp2"), 1) << "the values live on in memory";
            if (what == "link to settings" || what == "read-only file") {
                EXPECT_EQ(store.get_int("set_language"), 4) << "what the file holds is read";
            }
        }
        EXPECT_EQ(at(path), before) << "left as it was";
        if (c.said) {
            ASSERT_FALSE(log.errors().empty());
            EXPECT_NE(log.errors().front().find("is left as it is"), std::string::npos)
                << log.errors().front();
            EXPECT_LE(log.errors().size(), 2u) << "said once, and the failed save once";
            if (what == "link to a fifo") {
                EXPECT_EQ(at(real), target_before);
            }
        } else {
            EXPECT_EQ(log.errors(), std::vector<std::string>{});
            const standing target = at(real);
            EXPECT_EQ(target.mode & 07777, 0640u) << "the target keeps its permissions";
            file_store again(path);
            key_value_store store(again, no_monitor);
            EXPECT_EQ(store.get_int("set_language"), 4);
            EXPECT_EQ(store.get_int("temp2"), 1) << "the target was written";
        }
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name != "settings.json" && name != "real.json" && name != "real.json.previous")
                ADD_FAILURE() << "left behind: " << name;
        }
    }
    set_log_to_stderr(true);
}

// A value of another kind costs only itself: the rest are kept, and a copy of the file as it was
// is kept aside. A file beyond the size the store reads is not read whole.
TEST(Store, AFileKeepsEveryValueThatCanBeRead) {
    set_log_to_stderr(false);
    log_capture log;
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    const std::string text =
        "{\"set_language\": 4, \"temp\": 1, \"a\": \"4\", \"b\": 4.0, \"c\": 2147483648}";
    dir.write("settings.json", text);
    {
        file_store file(path);
        key_value_store store(file, no_monitor);
        EXPECT_EQ(store.get_int("set_language"), 4);
        EXPECT_EQ(store.get_int("temp"), 1);
        EXPECT_EQ(store.get_int("b"), 4) << "a whole number with a fraction is a number";
        EXPECT_FALSE(store.values().count("a"));
        EXPECT_FALSE(store.values().count("c"));
        EXPECT_EQ(log.errors().size(), 1u);
        store.set_int("temp2", 1);
        EXPECT_TRUE(store.flush());
    }
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0) {
            ++aside;
            EXPECT_EQ(read_file(e.path().string()), text) << "the file as it was";
        }
    EXPECT_EQ(aside, 1);

    // Longer than the store reads: the start is read, found broken and kept aside.
    engine_test::scratch_folder big;
    std::string huge = "{\"set_language\": 4";
    while (huge.size() <= file_store::max_size)
        huge += ", \"k" + std::to_string(huge.size()) + "\": 1";
    huge += "}";
    big.write("settings.json", huge);
    file_store file(big.file("settings.json"));
    const auto loaded = file.load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_LE(loaded->size(), file_store::max_size + 1);
    set_log_to_stderr(true);
}

TEST(Store, TheFileIsWrittenAsAJsonObjectWithOneValueALine) {
    EXPECT_EQ(key_value_store::serialise({}), "{}\n");
    EXPECT_EQ(key_value_store::serialise({{"b", true}, {"a\"", -3}, {"c", false}}),
              "{\n \"a\\\"\": -3,\n \"b\": true,\n \"c\": false\n}\n");
}

// The file holds no more than the store reads back: a large store is written without spaces
// and survives a restart whole; a value past the bound is refused, said once, and kept for the
// run.
TEST(Store, TheFileNeverHoldsMoreThanTheStoreReads) {
    set_log_to_stderr(false);
    log_capture log;
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    // 100,000 values, written as compactly as the store writes them: just under the bound.
    const auto key = [](int i) {
        std::string k;
        for (; i > 0 || k.empty(); i /= 36)
            k += "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
        return k;
    };
    std::string text = "{";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"" : "\"") + key(i) + "\":" + std::to_string(i % 7);
    text += "}";
    ASSERT_LT(text.size(), file_store::max_size);
    dir.write("settings.json", text);
    {
        file_store file(path);
        key_value_store store(file, no_monitor);
        ASSERT_EQ(store.values().size(), 100000u);
        store.set_int("temp", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_LE(read_file(path).size(), file_store::max_size);
        // More than the file has room for: the file's own values stay, the new are refused.
        for (int i = 0; i < 20000; ++i)
            store.set_int("more" + std::to_string(i), 1);
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.get_int("more19999"), 1) << "kept for the run";
        EXPECT_FALSE(store.kept_for_run().empty());
        EXPECT_FALSE(store.kept_for_run().count("temp"));
        EXPECT_LE(read_file(path).size(), file_store::max_size);
    }
    ASSERT_EQ(log.errors().size(), 1u) << "said once";
    EXPECT_NE(log.errors()[0].find("kept for this run"), std::string::npos) << log.errors()[0];
    file_store file(path);
    key_value_store store(file, no_monitor);
    EXPECT_EQ(log.errors().size(), 1u) << "the next start reads the file whole";
    EXPECT_EQ(store.get_int(key(99999)), 99999 % 7);
    EXPECT_EQ(store.get_int("temp"), 1);
    EXPECT_GE(store.values().size(), 100001u) << "every value the store accepted";
    set_log_to_stderr(true);
}

// An unreadable file is set aside once, however many starts find it; one that may not be written
// is never replaced, so nothing is set aside; and the log says what was done.
TEST(Store, AnUnreadableFileIsSetAsideOnceAndTheLogSaysWhatWasDone) {
    set_log_to_stderr(false);
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    const auto asides = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            n += e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
        return n;
    };
    dir.write("settings.json", "{\"temp\": 1, \"cut");
    ::chmod(path.c_str(), 0444);
    for (int start = 0; start < 3; ++start) {
        log_capture log;
        file_store file(path);
        key_value_store store(file, no_monitor);
        store.flush();
        ASSERT_FALSE(log.errors().empty());
        EXPECT_EQ(log.errors()[1], "the settings file cannot be read; it is left as it is; "
                                   "there is no copy before it; the settings start afresh");
    }
    EXPECT_EQ(asides(), 0) << "a file that stays needs no copy";

    ::chmod(path.c_str(), 0644);
    for (int start = 0; start < 3; ++start) {
        dir.write("settings.json", "{\"temp\": 1, \"cut");
        log_capture log;
        file_store file(path);
        key_value_store store(file, no_monitor);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_EQ(log.errors()[0].find("the settings file cannot be read; it is kept aside as " +
                                       path + ".unreadable-"),
                  0u)
            << log.errors()[0];
    }
    EXPECT_EQ(asides(), 1) << "the same content is set aside once";
    set_log_to_stderr(true);
}

// Something put in the file's place while the game plays (a fifo) is not replaced by the next
// save: the save fails, once in the log, and the fifo stays.
TEST(Store, AFifoPutInTheFilesPlaceMeanwhileStays) {
    set_log_to_stderr(false);
    log_capture log;
    engine_test::scratch_folder dir;
    const std::string path = dir.file("settings.json");
    file_store file(path);
    key_value_store store(file, no_monitor);
    store.set_int("temp", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    store.set_int("temp2", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("is a fifo; it is left as it is"), std::string::npos)
        << log.errors()[0];
    set_log_to_stderr(true);
}
