// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/host_in_window.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"

#include <cmath>

namespace scoop::desktop {

namespace {

// Fades a node's opacity to a value over the time.
class fade_to : public engine::interval_action {
public:
    fade_to(float duration, int opacity) : interval_action(duration), to_(opacity) {}
    // The opacity to fade from is read when the action starts, not when it is made, so a fade that
    // waits in a sequence begins from what the node shows by then. The flash, set to 230, fades
    // from 230.
    void start(engine::node& target) override {
        interval_action::start(target);
        from_ = target.opacity();
    }
    void update(float t) override {
        // Rounded to the nearest step: from 230 to 0, t = 0.5 gives 115, and t = 1 lands on the
        // asked value itself.
        target()->set_opacity(static_cast<int>(std::lround(from_ + (to_ - from_) * t)));
    }

private:
    int from_ = 255;
    int to_;
};

} // namespace

// --- the sign of a kept picture ------------------------------------------------------------

void share_sign::show() {
    // At most one sign is up at a time. shown_ holds a single overlay, so an older one must be
    // removed before its pointer is overwritten below.
    clear();
    auto root = std::make_unique<engine::layer>();
    root->set_name("share_sign");

    auto flash = std::make_unique<engine::colour_layer>(engine::rgba{255, 255, 255, 255},
                                                        engine::size2{768, 1024});
    flash->set_name("share_flash");
    flash->set_opacity(230);
    flash->run_action(
        engine::sequence(std::make_unique<fade_to>(flash_seconds, 0), engine::hide()));
    root->add_child(std::move(flash));

    auto note = engine::sprite::create("share_saved_note.png");
    note->set_name("share_note");
    note->set_anchor({0.5f, 0.5f});
    note->set_position(384, 80); // at the foot of the frame, clear of titles and buttons
    note->run_action(engine::sequence(engine::delay(note_seconds),
                                      std::make_unique<fade_to>(0.4f, 0), engine::hide()));
    root->add_child(std::move(note));

    // The whole sign goes once the note has faded.
    engine::node* raw = root.get();
    // The 3.5 seconds outlast the note's 3.0 of waiting and 0.4 of fading. The comparison lets
    // this call clear only its own sign, not one shown since.
    root->run_action(engine::sequence(engine::delay(note_seconds + 0.5f), engine::call([this, raw] {
                                          if (shown_ == raw) clear();
                                      })));
    shown_ = director_.add_overlay(std::move(root));
    director_.sound().play_effect("camera_click.mp3");
}

void share_sign::clear() {
    if (!shown_) return;
    director_.remove_overlay(shown_);
    shown_ = nullptr;
}

// --- the host's hooks ------------------------------------------------------------------------

host_in_window::host_in_window(engine::director& d, host::desktop_host& h) : question(d), share(d) {
    h.ask = [this](const std::string&, std::function<void(bool)> answer) {
        question.ask(std::move(answer));
    };
    // The picture is not written here: the path waits for after_drawing, once a frame without the
    // sign is drawn. A second request before then replaces the first path.
    h.save_picture = [this](const std::string& path) {
        share.clear();
        if (before_picture) before_picture();
        pending_picture_ = path;
    };
}

void host_in_window::after_drawing(const std::function<bool(const std::string& path)>& save) {
    if (pending_picture_.empty()) return;
    // The request is emptied before saving, so a failed save is not tried again on the next frame.
    // A moved-from string has no certain content, hence the clear().
    const std::string path = std::move(pending_picture_);
    pending_picture_.clear();
    if (save && save(path))
        share.show();
    else
        engine::log_error("the shared picture %s was not kept, so no sign is shown", path.c_str());
}

} // namespace scoop::desktop
