// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/script_runner.h"

#include "game/album.h"

#include "engine/log.h"
#include "host/handover.h"
#include "road/frame.h"

namespace scoop::desktop {

void script_runner::frames(int n) {
    for (int i = 0; i < n; ++i)
        run_frame(director_, players, frame_time, scripted_frames, clock_);
}

bool script_runner::resolve(const script_point& p, engine::vec2& out, std::string& error) const {
    if (!p.named()) {
        out = p.at;
        return true;
    }
    engine::scene* s = director_.running_scene();
    engine::node* n = s ? engine::find_visible_named(*s, p.node) : nullptr;
    if (!n) {
        error = "no visible node named '" + p.node + "' in the running scene";
        return false;
    }
    out = n->world_box().centre();
    return true;
}

namespace {

// Whether the next input command goes in the same frame as the one at i: then i lets no frame
// pass. Commands that let no frame pass may stand between them.
bool next_is_joined(const std::vector<script_command>& commands, size_t i) {
    for (size_t j = i + 1; j < commands.size(); ++j) {
        switch (commands[j].op) {
        case script_op::background:
        case script_op::foreground:
        case script_op::host_scale:
        case script_op::host_lacks:
        case script_op::host_reward:
            continue;
        default:
            return commands[j].joined;
        }
    }
    return false;
}

} // namespace

int script_runner::run(const std::vector<script_command>& commands, std::ostream& err) {
    using engine::touch_phase;
    using half = script_command::key_half;
    for (size_t i = 0; i < commands.size(); ++i) {
        const script_command& c = commands[i];
        engine::vec2 a, b;
        std::string error;
        if (!resolve(c.a, a, error) || (c.op == script_op::drag && !resolve(c.b, b, error))) {
            err << "script:" << c.line << ": " << error << '\n';
            return 2;
        }
        // The frame after an input command, unless the next one goes in the same frame.
        const int after = single_frame_input(c.op) && next_is_joined(commands, i) ? 0 : 1;
        switch (c.op) {
        case script_op::wait:
        case script_op::frames:
            frames(c.count);
            break;
        case script_op::tap:
            director_.queue_touch(touch_phase::begin, 0, a);
            frames(1);
            director_.queue_touch(touch_phase::end, 0, a);
            frames(1);
            break;
        case script_op::down:
        case script_op::move:
        case script_op::up:
            director_.queue_touch(c.op == script_op::down   ? touch_phase::begin
                                  : c.op == script_op::move ? touch_phase::move
                                                            : touch_phase::end,
                                  c.id, a);
            frames(after);
            break;
        case script_op::cancel:
            director_.queue_touch(touch_phase::cancel, c.id, {});
            frames(after);
            break;
        case script_op::drag:
            director_.queue_touch(touch_phase::begin, 0, a);
            frames(1);
            for (int k = 1; k <= c.count; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(c.count);
                director_.queue_touch(touch_phase::move, 0, a + (b - a) * t);
                frames(1);
            }
            director_.queue_touch(touch_phase::end, 0, b);
            frames(1);
            break;
        case script_op::key_back:
        case script_op::key: {
            const int code = c.op == script_op::key_back ? engine::key_back : c.id;
            if (c.half != half::release) director_.queue_key(code, true);
            if (c.half != half::press) director_.queue_key(code, false);
            frames(after);
            break;
        }
        case script_op::background:
            if (background) background();
            break;
        case script_op::foreground:
            if (foreground) foreground();
            break;
        case script_op::host_scale:
            host_.set_banner_scale(c.value);
            break;
        case script_op::host_lacks:
            host_.lack(c.text);
            break;
        case script_op::host_reward:
            // The host's callback, then at once what the game thread does with it: the script
            // stands between two frames.
            host::reward_callback();
            host::run_handed_over();
            break;
        case script_op::dump:
            trace_.dump();
            break;
        case script_op::store:
            trace_.store_values();
            break;
        case script_op::album: {
            album* kept = the_album();
            trace_.album_pages(kept ? kept->pictures() : std::vector<std::string>{});
            break;
        }
        case script_op::screenshot: {
            const bool ok = screenshot && screenshot(c.text);
            trace_.event("screenshot", {{"file", c.text}, {"written", ok}});
            break;
        }
        case script_op::quit:
            return 0;
        }
    }
    return 0;
}

} // namespace scoop::desktop
