// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/exit_question.h"

#include "engine/action.h"
#include "engine/sprite.h"

#include <algorithm>

namespace scoop::host {

namespace {

constexpr engine::vec2 panel_centre{384, 540};
// Staying is the big answer, right of the middle; leaving the small one, to its left and a little
// lower, clear of it.
constexpr engine::vec2 stay_at{66, 0}; // from the buttons' row, at the panel's middle
constexpr engine::vec2 leave_at{-150, -12};
constexpr float buttons_y = 345;

// Every question there is, for the keys' ring to find the one showing on its director.
std::vector<exit_question*>& all_questions() {
    static std::vector<exit_question*> all;
    return all;
}

} // namespace

exit_question::exit_question(engine::director& d) : director_(d) {
    all_questions().push_back(this);
}

exit_question::~exit_question() {
    auto& all = all_questions();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (shown_) director_.remove_overlay(shown_);
}

exit_question* exit_question::showing_on(const engine::director& d) {
    for (exit_question* q : all_questions())
        if (&q->director_ == &d && q->showing()) return q;
    return nullptr;
}

std::vector<engine::node*> exit_question::answers() const {
    if (!shown_) return {};
    return {stay_, leave_};
}

void exit_question::ask(std::function<void(bool yes)> reply) {
    if (reply) waiting_.push_back(std::move(reply));
    if (shown_) return;

    auto root = std::make_unique<engine::layer>();
    root->set_name("exit_question");
    // The game stays in sight, dimmed, so that "no" plainly goes back to it.
    auto dim = std::make_unique<engine::colour_layer>(engine::rgba{26, 15, 36, 150},
                                                      engine::size2{768, 1024});
    dim->set_name("exit_backdrop");
    // The bars beside the frame in a window of another shape are dimmed with it.
    dim->set_covers_output(true);
    root->add_child(std::move(dim));

    // The panel and its buttons pop up together from the middle of the frame.
    auto box = std::make_unique<engine::layer>();
    box->set_name("exit_box");
    box->set_scale(0.6f);
    box->run_action(engine::ease_back_out(engine::scale_to(0.25f, 1.0f)));
    auto panel = engine::sprite::create("exit_question_panel.png");
    panel->set_name("exit_panel");
    panel->set_anchor({0.5f, 0.5f});
    panel->set_position(panel_centre);
    box->add_child(std::move(panel));

    auto buttons = engine::menu::create();
    buttons->set_name("exit_buttons");
    buttons->set_position(panel_centre.x, buttons_y);
    const auto button = [this](const char* picture, const char* name, bool yes, engine::vec2 at) {
        auto item = engine::menu_item_image::create(picture, picture, [this, yes](auto*) {
            director_.sound().play_effect("click.mp3");
            answer(yes);
        });
        item->set_name(name);
        item->set_position(at.x, at.y);
        return item;
    };
    leave_ = buttons->add_child(button("exit_yes.png", "exit_yes", true, leave_at));
    stay_ = buttons->add_child(button("exit_no.png", "exit_no", false, stay_at));
    box->add_child(std::move(buttons));
    root->add_child(std::move(box));

    // The keys answer as the game's own back key does, when they are let go: a press that
    // began before the question came cannot answer it.
    engine::key_listener keys;
    keys.on_released = [this](int code) {
        if (code == engine::key_back) answer(false);
        if (code == engine::key_enter && !ringed_) answer(true);
    };
    root->add_key_listener(std::move(keys));
    shown_ = director_.add_overlay(std::move(root), true);
}

void exit_question::answer(bool yes) {
    if (!shown_) return;
    director_.remove_overlay(shown_);
    shown_ = stay_ = leave_ = nullptr;
    ringed_ = false;
    // Taken first: an answer may ask again.
    std::vector<std::function<void(bool)>> replies;
    replies.swap(waiting_);
    for (auto& reply : replies)
        reply(yes);
}

} // namespace scoop::host
