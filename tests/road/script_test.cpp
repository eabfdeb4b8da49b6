// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The script language: what each line means, and where and why a bad line is refused.
#include "road/script.h"

#include "engine/director.h"

#include <gtest/gtest.h>

namespace {

using namespace scoop;

// Parses a text that is expected to be good. A refusal is recorded as a failure that does not stop
// the test, and an empty list comes back, so callers assert the size before they index into it.
std::vector<script_command> parsed(const std::string& text) {
    auto r = parse_script(text);
    if (auto* e = std::get_if<script_error>(&r)) {
        ADD_FAILURE() << "line " << e->line << ": " << e->message << " in: " << text;
        return {};
    }
    return std::get<std::vector<script_command>>(r);
}

TEST(script, each_command_reads_its_arguments) {
    const auto c = parsed("# a comment line\n"
                          "\n"
                          "wait 1.5   # half a minute? no, a second and a half\n"
                          "frames 7\n"
                          "tap 100 200\n"
                          "tap @play_button\n"
                          "down 300 -4.5\n"
                          "move 2 10 20\n"
                          "up 3 @items[3]\n"
                          "drag 1 2 @cone 0.5\n"
                          "key back\n"
                          "background\r\n"
                          "foreground\n"
                          "host scale 0.9\n"
                          "host lacks displayVideoAds\n"
                          "host reward\n"
                          "dump\n"
                          "store\n"
                          "screenshot shots/the ice cream.png  \n"
                          "\tquit");
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[0].op, script_op::wait);
    EXPECT_EQ(c[0].line, 3);
    // Times are kept as frames, sixty to the second: 1.5 s gives 90, and the half second of the
    // drag further down gives 30.
    EXPECT_EQ(c[0].count, 90);
    EXPECT_EQ(c[1].count, 7);
    EXPECT_EQ(c[2].a.at, (engine::vec2{100, 200}));
    EXPECT_FALSE(c[2].a.named());
    EXPECT_EQ(c[3].a.node, "play_button");
    EXPECT_EQ(c[4].op, script_op::down);
    // With two numbers and no third, both belong to the point and the finger is 0. In "move 2 10
    // 20" the first of three numbers is the finger.
    EXPECT_EQ(c[4].id, 0);
    EXPECT_EQ(c[4].a.at, (engine::vec2{300, -4.5f}));
    EXPECT_EQ(c[5].op, script_op::move);
    EXPECT_EQ(c[5].id, 2);
    EXPECT_EQ(c[6].id, 3);
    // The name after @ is taken whole, brackets and index included, so one element of a row of
    // nodes can be named.
    EXPECT_EQ(c[6].a.node, "items[3]");
    EXPECT_EQ(c[7].op, script_op::drag);
    EXPECT_EQ(c[7].a.at, (engine::vec2{1, 2}));
    EXPECT_EQ(c[7].b.node, "cone");
    EXPECT_EQ(c[7].count, 30);
    EXPECT_EQ(c[8].op, script_op::key);
    EXPECT_EQ(c[8].id, engine::key_back);
    // This line ended in a carriage return and a newline; the return must not become part of the
    // command word.
    EXPECT_EQ(c[9].op, script_op::background);
    EXPECT_EQ(c[10].op, script_op::foreground);
    EXPECT_EQ(c[11].op, script_op::host_scale);
    EXPECT_FLOAT_EQ(c[11].value, 0.9f);
    EXPECT_EQ(c[12].text, "displayVideoAds");
    EXPECT_EQ(c[13].op, script_op::host_reward);
    EXPECT_EQ(c[14].op, script_op::dump);
    EXPECT_EQ(c[15].op, script_op::store);
    // The file name runs to the end of the line: its inner spaces stay, and the two spaces after
    // it are dropped.
    EXPECT_EQ(c[16].text, "shots/the ice cream.png");
    EXPECT_EQ(c[17].op, script_op::quit);
    // A leading tab and a missing final newline are both allowed, and the last line still gets its
    // own number.
    EXPECT_EQ(c[17].line, 20);
}

TEST(script, a_cancel_names_its_finger_or_finger_zero) {
    const auto c = parsed("cancel\ncancel 4\n");
    // A cancel needs no point, unlike down, move and up, so a lone number after it can only be the
    // finger.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].op, script_op::cancel);
    EXPECT_EQ(c[0].id, 0);
    EXPECT_EQ(c[1].id, 4);
    EXPECT_EQ(script_name(c[0]), "cancel");
}

TEST(script, times_round_to_whole_frames) {
    const struct {
        const char* line;
        // The nearest whole frame is expected: 0.008 s is 0.48 of a frame and gives 0, 0.0084 s is
        // 0.504 and gives 1. A wait may come to 0 frames, but a drag of 0 s still takes 1.
        int frames;
    } cases[] = {{"wait 0", 0},     {"wait 0.008", 0},     {"wait 0.0084", 1},     {"wait 1", 60},
                 {"wait 2.5", 150}, {"drag 0 0 1 1 0", 1}, {"drag 0 0 1 1 0.1", 6}};
    for (const auto& c : cases) {
        const auto cmds = parsed(c.line);
        // Asserted because the next line indexes the list, which is empty when the text was
        // refused.
        ASSERT_EQ(cmds.size(), 1u) << c.line;
        EXPECT_EQ(cmds[0].count, c.frames) << c.line;
    }
}

TEST(script, the_keys_that_move_the_focus_ring_carry_their_codes) {
    const std::pair<const char*, int> keys[] = {
        {"tab", engine::key_tab},   {"space", engine::key_space}, {"enter", engine::key_enter},
        {"left", engine::key_left}, {"right", engine::key_right}, {"up", engine::key_up},
        {"down", engine::key_down}};
    // The key's code travels in id, the same field that holds the finger for touch commands, so op
    // has to be read first to know which of the two it is.
    for (const auto& [name, code] : keys) {
        const auto c = parsed(std::string("key ") + name);
        ASSERT_EQ(c.size(), 1u) << name;
        EXPECT_EQ(c[0].op, script_op::key) << name;
        EXPECT_EQ(c[0].id, code) << name;
    }
}

// What a recording writes: a key's halves on their own, and commands in one frame.
TEST(script, a_key_may_be_only_pressed_or_released_and_and_joins_a_frame) {
    using half = script_command::key_half;
    // In "key down press" the word down is the arrow key, not the finger command. The last line is
    // joined although background stands between it and the touch, since background takes no frame
    // of its own.
    const auto c = parsed("key down press\nkey back release\nand down 1001 1 2\nbackground\n"
                          "and key enter\n");
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].id, engine::key_down);
    EXPECT_EQ(c[0].half, half::press);
    EXPECT_EQ(c[1].id, engine::key_back);
    EXPECT_EQ(c[1].half, half::release);
    EXPECT_TRUE(c[2].joined);
    EXPECT_EQ(c[2].id, 1001);
    // Background is not joined itself; it merely does not break the link between the input before
    // it and the one after it.
    EXPECT_FALSE(c[3].joined);
    EXPECT_TRUE(c[4].joined) << "past a command that lets no frame pass";
    EXPECT_EQ(c[4].half, half::both);
}

// A recording writes its lines from the same rows the parser reads: every command, written, reads
// back as itself, and a key of no name is not written at all.
TEST(script, every_command_written_reads_back_as_itself) {
    // The long decimals have nine significant digits, enough to carry a float through text and
    // back unchanged, which is why the values below are compared exactly. The joined up comes
    // after background and two host commands, so the link has to survive those as well.
    const auto c = parsed("wait 1.25\nframes 7\ntap 100.5 -2\ntap @play_button\n"
                          "down 1001 0.333333343 1023.99902\nand move 3 @items[3]\n"
                          "background\nhost scale 0.899999976\nhost reward\nand up 0 5 6\n"
                          "cancel 4\ndrag 1 2 @cone 0.5\nkey back press\nkey tab release\n"
                          "key backtab\nkey space\nand key enter\nkey left\nkey right\nkey up\n"
                          "key down\nforeground\nhost lacks displayVideoAds\ndump\nstore\nalbum\n"
                          "screenshot shots/the ice cream.png\nquit\n");
    ASSERT_EQ(c.size(), 28u);
    std::string written;
    // One newline after each command puts it on a line of its own again, so the joined commands
    // still follow the same input when the text is read back.
    for (const script_command& command : c)
        written += script_line(command) + "\n";
    const auto again = parsed(written);
    // The sizes must agree before the loop walks both lists with one index. On failure the whole
    // written text is printed.
    ASSERT_EQ(again.size(), c.size()) << written;
    for (size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(script_line(c[i]));
        EXPECT_EQ(again[i].op, c[i].op);
        EXPECT_EQ(again[i].id, c[i].id);
        EXPECT_EQ(again[i].count, c[i].count);
        // Seconds are compared beside the frame count because rounding to frames loses detail: two
        // different times can share a count, and the written line has to give back the time
        // itself.
        EXPECT_EQ(again[i].seconds, c[i].seconds);
        EXPECT_EQ(again[i].value, c[i].value);
        EXPECT_EQ(again[i].a.at, c[i].a.at);
        EXPECT_EQ(again[i].a.node, c[i].a.node);
        EXPECT_EQ(again[i].b.node, c[i].b.node);
        EXPECT_EQ(again[i].text, c[i].text);
        EXPECT_EQ(again[i].half, c[i].half);
        EXPECT_EQ(again[i].joined, c[i].joined);
    }
    // A wait is written in seconds, as it was read, and not as its 75 frames.
    EXPECT_EQ(written.substr(0, written.find('\n')), "wait 1.25");
    EXPECT_NE(written.find("and move 3 @items[3]\n"), std::string::npos) << written;
    EXPECT_TRUE(script_names_key(engine::key_back));
    EXPECT_FALSE(script_names_key('x'));
    // Built by hand, since the parser refuses a key without a name and could not produce this
    // command. The empty text tells a writer that there is nothing to put in the script.
    script_command unnamed;
    unnamed.op = script_op::key;
    unnamed.id = 'x';
    EXPECT_EQ(script_line(unnamed), "");
}

TEST(script, a_bad_line_is_refused_with_its_number_and_why) {
    // Some rows mark a limit: 100000 s is more than the 86400 of a day, and 1e39 is more than a
    // float can hold. Finger 2000 is refused, while 1001 is accepted in the tests above.
    const struct {
        const char* text;
        int line;
        // A part of the message is enough, so the words around it can change without touching this
        // table.
        const char* says;
    } cases[] = {
        {"jump 1 2", 1, "unknown command 'jump'"},
        {"wait 1\n\nwait", 3, "missing time"},
        {"wait -1", 1, "bad time"},
        {"wait soon", 1, "bad time"},
        {"wait nan", 1, "bad time"},
        {"wait 100000", 1, "longer than a day"},
        {"wait 1 2", 1, "unexpected '2'"},
        {"frames 1.5", 1, "bad number of frames"},
        {"frames -3", 1, "bad number of frames"},
        {"tap 100", 1, "missing point"},
        {"tap 100 abc", 1, "bad point"},
        {"tap @", 1, "@ needs a node name"},
        {"tap 1 2 3", 1, "unexpected '3'"},
        {"tap 1e9 2", 1, "too far outside"},
        {"down x 1 2", 1, "bad finger id"},
        {"down 2000 1 2", 1, "bad finger id"},
        {"and", 1, "and needs an input command"},
        {"and wait 1", 1, "and goes with down, move, up, cancel or key"},
        {"and down 1 2", 1, "and follows no input command"},
        {"tap 1 2\nand up 1 2", 2, "and follows no input command"},
        {"key back hold", 1, "unexpected 'hold'"},
        {"up", 1, "missing point"},
        {"cancel x", 1, "bad finger id"},
        {"cancel 1 2", 1, "unexpected '2'"},
        {"drag 1 2 3 4", 1, "missing drag time"},
        {"drag @a 1", 1, "missing end point"},
        {"key", 1, "missing the key"},
        {"key home", 1, "unknown key 'home'"},
        {"key Tab", 1, "unknown key 'Tab'"},
        {"key space now", 1, "unexpected 'now'"},
        {"dump now", 1, "unexpected 'now'"},
        {"host", 1, "missing what the host does"},
        {"host scale", 1, "host scale needs a number"},
        {"host scale big", 1, "host scale needs a number"},
        {"host scale 1e39", 1, "beyond a host's numbers"},
        {"host lacks", 1, "needs a method name"},
        {"host lacks a b", 1, "unexpected 'b'"},
        {"host wave", 1, "unknown host command 'wave'"},
        {"screenshot", 1, "needs a file name"},
        {"screenshot   # no name", 1, "needs a file name"},
        {"tap 1 2\x01", 1, "control character"},
        {"dump\nquit\nWAIT 1", 3, "unknown command 'WAIT'"},
    };
    for (const auto& c : cases) {
        const auto r = parse_script(c.text);
        const auto* e = std::get_if<script_error>(&r);
        // An accepted text leaves no error to look at, so the test stops here instead of following
        // a null pointer.
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->line, c.line) << c.text;
        EXPECT_NE(e->message.find(c.says), std::string::npos) << c.text << " said: " << e->message;
    }
}

TEST(script, empty_and_comment_only_scripts_have_no_commands) {
    // The helper also returns an empty list for a refused text, but it records a failure then, so
    // a refusal cannot pass for an empty script.
    for (const char* text : {"", "\n\n", "# nothing\n   # at all", "   \t  \r\n"})
        EXPECT_TRUE(parsed(text).empty()) << text;
}

} // namespace

namespace {

// Lines made of the language's own words, numbers and junk: the parser answers every one with
// commands or an error on a line that exists, and never fails otherwise.
TEST(script, any_text_gives_commands_or_an_error_on_one_of_its_lines) {
    // The newline is listed twice so that it is drawn twice as often as another word, which gives
    // more texts of several lines.
    const char* words[] = {
        "wait",  "frames", "tap",    "down", "move",  "up",         "drag",   "key", "back", "host",
        "scale", "lacks",  "reward", "dump", "store", "screenshot", "quit",   "@",   "@a",   "1",
        "-2.5",  "1e40",   "nan",    "0x10", "#",     "\t",         "\r",     "\n",  "\n",   "99",
        "100",   "+",      "x",      "\x01", "and",   "press",      "release"};
    // A fixed seed gives the same 3000 texts on each run, so a failure can be repeated. The
    // unsigned product wraps round at 32 bits, which the language defines.
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 23 words; 0 tries the empty text.
        const int n = static_cast<int>(next() % 24);
        for (int i = 0; i < n; ++i) {
            text += words[next() % (sizeof words / sizeof *words)];
            // About one word in three gets no space after it, so words also run together, as in
            // "tap100" or "@a-2.5".
            text += next() % 3 ? " " : "";
        }
        // One more than the number of newlines. For a text that ends in a newline this counts the
        // empty rest as a line too, so it is an upper limit, not an exact count.
        int lines = 1;
        for (char ch : text)
            lines += ch == '\n';
        const auto r = parse_script(text);
        if (const auto* e = std::get_if<script_error>(&r)) {
            EXPECT_GE(e->line, 1) << text;
            EXPECT_LE(e->line, lines) << text;
            EXPECT_FALSE(e->message.empty()) << text;
        } else {
            for (const auto& c : std::get<std::vector<script_command>>(r)) {
                EXPECT_GE(c.line, 1);
                EXPECT_LE(c.line, lines);
                // Huge or negative numbers such as 1e40 and -2.5 are among the words; an accepted
                // command must not have turned one into a negative number of frames.
                EXPECT_GE(c.count, 0);
            }
        }
    }
}

} // namespace
