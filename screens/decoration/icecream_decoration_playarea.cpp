// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/decoration/icecream_decoration_playarea.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/album.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/settings_panel.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace scoop {

using M = icecream_decoration_playarea;

namespace {

// How the toppings and the sprinkles sit on each cream, by the cream's shape: drawn for two
// scoops; a soft serve's head (creams 1-3, 7, 8, 11) is smaller and lower, the one big scoop
// (10) bigger, the top scoop of three (12) a little higher.
constexpr M::cream_fit two_scoops{};
constexpr M::cream_fit soft_serve{.size = 0.75f, .top = {384, 754}};
constexpr M::cream_fit big_scoop{.size = 1.3f, .top = {384, 705}};
constexpr M::cream_fit three_scoops{.size = 0.98f, .top = {384, 748}};
constexpr std::array<M::cream_fit, 12> cream_fits{
    soft_serve, soft_serve, soft_serve, two_scoops, two_scoops, two_scoops,
    soft_serve, soft_serve, two_scoops, big_scoop,  soft_serve, three_scoops,
};

// The categories in the order of the left panel, top to bottom.
const M::catalogue_rows catalogue{{
    {
        .button_name = "cone_button",
        .button_file = "buttton_01.png",
        .button_at = {55.539097f, 732.637634f},
        .count = 12,
        .thumbnail_pattern = "cone_panel_%d.png",
        .items_name = "cone_items",
        .applied_pattern = "deco_cone_0%d.png",
        .target_name = "cone_sprite",
        .target_file = "deco_cone_04.png",
        .target_at = {384, 435.331238f},
        .selection = &state::cone_count,
        .next_arrow_x = 726.437134f,
    },
    {
        .button_name = "cream_button",
        .button_file = "buttton_02.png",
        .button_at = {55.539097f, 622},
        .count = 12,
        .thumbnail_pattern = "cream_panel_0%d.png",
        .items_name = "cream_items",
        .applied_pattern = "cream_0%d.png",
        .target_name = "cream_sprite",
        .target_file = "cream_05.png",
        .target_at = {384, 693.906555f},
        .selection = &state::cream_count,
        .next_arrow_x = 725.437134f,
        .cream_fits = cream_fits,
    },
    {
        .button_name = "caibain_button",
        .button_file = "buttton_04.png",
        .button_at = {55.539097f, 512},
        .count = 17,
        .thumbnail_pattern = "caibain_panel_%d.png",
        .items_name = "caibain_items",
        .applied_pattern = "ice_cream_caibain_%d.png",
        .target_name = "caibain_sprite",
        .target_file = "ice_cream_caibain_5.png",
        .target_at = {384, 693.906555f},
        .selection = &state::caibain_count,
        .next_arrow_x = 725.437134f,
        .fits_cream = true,
    },
    {
        .button_name = "sprinkle_button",
        .button_file = "buttton_03.png",
        .button_at = {55.539097f, 402},
        .count = 30,
        .thumbnail_pattern = "sprinkle_panel_%d.png",
        .items_name = "sprinkle_items",
        .applied_pattern = "sprinkle_%d.png",
        .target_name = "sprinkle_sprite",
        .target_file = "sprinkle_panel_13.png",
        .target_at = {390.988098f, 750.813049f},
        .selection = &state::sprinkle_count,
        .next_arrow_x = 725.437134f,
        .fits_cream = true,
    },
    {
        .button_name = "fruits_button",
        .button_file = "buttton_05.png",
        .button_at = {55.539097f, 292},
        .count = 12,
        .thumbnail_pattern = "fruits_panel_0%d.png",
        .items_name = "fruits_items",
        .applied_pattern = "fruits_0%d.png",
        .target_name = "fruit_sprite",
        .target_file = "fruits_03.png",
        .target_at = {384, 637},
        .selection = &state::fruite_count,
        .next_arrow_x = 726.437134f,
    },
    {
        .button_name = "bg_button",
        .button_file = "buttton_06.png",
        .button_at = {55.539097f, 182},
        .count = 12,
        .thumbnail_pattern = "bg_panel_0%d.png",
        .items_name = "bg_items",
        .applied_pattern = "bg_0%d.png",
        .target_name = "decoration_bg",
        .target_file = "decoration_bg.png",
        .target_at = {384, 512},
        .selection = &state::bg_count,
        .next_arrow_x = 726.437134f,
    },
}};

using cat = M::category;
constexpr cat all_categories[] = {cat::cones,     cat::creams, cat::toppings,
                                  cat::sprinkles, cat::fruits, cat::backgrounds};

// The order in which a touch tests the thumbnails: cones, creams, fruits and backgrounds side by
// side, index by index, then the toppings, then the sprinkles. Each category is tested up to its
// own count.
const std::vector<std::vector<cat>> thumbnail_test_groups = {
    {cat::cones, cat::creams, cat::fruits, cat::backgrounds}, {cat::toppings}, {cat::sprinkles}};

// The six slots of the side panel, top to bottom.
constexpr float slot_x = 715;
constexpr float slot_y[6] = {720, 620, 520, 420, 320, 220};
constexpr int per_page = 6;

// How long a thumbnail waits before it grows or shrinks, and how long it takes.
constexpr float thumbnail_wait = 0.5f;
constexpr float thumbnail_turn = 0.5f;

// What greets an applied item, one picked at random: the line it writes, the voice and the stars.
struct celebration {
    const char* line;
    const char* voice;
    const char* particles;
};
const celebration celebrations[] = {
    {.line = "case1", .voice = "pretty.mp3", .particles = "like.plist"},
    {.line = "case2", .voice = "ohwow.mp3", .particles = "ToolCompleteParticle.plist"},
    {.line = "case3", .voice = "Perfect.mp3", .particles = "dress.plist"},
};

engine::action_ptr after_delay_scale_to(float s) {
    return engine::sequence(engine::delay(thumbnail_wait), engine::scale_to(thumbnail_turn, s));
}

} // namespace

const M::catalogue_rows& icecream_decoration_playarea::game_catalogue() {
    return catalogue;
}

int icecream_decoration_playarea::pages(const catalogue_row& r) {
    return (r.count + per_page - 1) / per_page;
}

bool icecream_decoration_playarea::init() {
    if (!init_frame()) return false;

    auto picture = [this](const std::string& name, const std::string& file, engine::vec2 at,
                          int z = 0) { return add_picture(name, file, at, 1, z); };
    auto target = [&](cat c) {
        const catalogue_row& r = row(c);
        shelf_of(c).target = picture(r.target_name, r.target_file, r.target_at);
    };

    engine::log("1_level");
    target(cat::backgrounds);
    engine::log("2_level");
    add_particles("bg_particle", "Orvelle_bg.plist", design(384, 512));
    engine::log("3_level");
    // The ice cream, bottom to top: cone, cream, topping, sprinkles, fruit.
    for (cat c : {cat::cones, cat::creams, cat::toppings, cat::sprinkles, cat::fruits})
        target(c);

    engine::log("main_btn_panel_button");
    main_panel_ = picture("main_panel", "panel_01.png", {62.527603f, 455.093475f});
    for (cat c : all_categories)
        shelf_of(c).button = picture(row(c).button_name, row(c).button_file, row(c).button_at);

    engine::log("side_btn_panel_button");
    side_panel_ = picture("side_panel", "panel_02.png", {714.456787f, 455.093475f});
    next_arrow_ = picture("next_arrow", "Next_Arrow.png", {1500, 150}, 10);
    prev_arrow_ = picture("prev_arrow", "Prew_Arrow.png", {1500, 905}, 10);

    for (cat c : all_categories) {
        const catalogue_row& r = row(c);
        auto& items = shelf_of(c).items;
        for (int i = 1; i <= r.count; ++i) {
            auto thumbnail = engine::sprite::create(numbered(r.thumbnail_pattern, i));
            thumbnail->set_scale(0);
            const int slot = (i - 1) % per_page;
            thumbnail->set_position(design(slot_x, slot_y[slot]));
            items.push_back(add_named(std::move(thumbnail),
                                      std::string(r.items_name) + "[" + std::to_string(i) + "]",
                                      10));
        }
    }

    engine::log("video_ads");
    video_button_ = add_video_button();
    picture("done_frame", "buttton_07.png", {60, 850});
    done_button_ = picture("done_button", "done.png", {60, 850});
    give_design_scale(*done_button_, 1.2f);

    add_settings_panel(state::Setting_Playarea_decoration);

    // The decoration's line for "built, about to listen", written as it stands (the log's
    // readers and the demo's traces match it).
    engine::log("lock_open2222222");
    set_keypad_enabled(true);
    register_touch_listener();
    return true;
}

void icecream_decoration_playarea::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button_, at);
    if (hit(*done_button_, at)) finish();
    if (hit(*next_arrow_, at)) page_forward();
    if (hit(*prev_arrow_, at)) page_back();

    for (cat c : all_categories)
        if (open_ != c && hit(*shelf_of(c).button, at)) open(c);

    // A thumbnail at scale 0 has an empty box: only the shown page of the open category answers.
    for (const auto& group : thumbnail_test_groups) {
        int longest = 0;
        for (cat c : group)
            longest = std::max(longest, row(c).count);
        for (int i = 1; i <= longest; ++i)
            for (cat c : group)
                if (i <= row(c).count && hit(*thumbnail(c, i), at)) apply(c, i);
    }
}

void icecream_decoration_playarea::open(cat c) {
    // One line for all six categories, as the log has always written it: which category opened
    // shows in the trace's next lines (its button's growth, its thumbnails).
    engine::log("Main cone_btn");
    open_ = c;
    lock_input(1.0f);
    play_effect("tap_sound.mp3");
    shelf_of(c).button->run_action(
        engine::sequence(engine::scale_to(0.5f, 0.8f), engine::scale_to(0.5f, 1.0f)));
    page_ = 0;
    shown_page_ = 0;
    side_panel_->run_action(engine::move_to(0.5f, design(714.456787f, 455.093475f)));
    slide_arrow(*next_arrow_, design(row(c).next_arrow_x, 130.559189f));
    slide_arrow(*prev_arrow_, design(1500, 820));
    const auto& items = shelf_of(c).items;
    for (size_t i = 0; i < std::min<size_t>(per_page, items.size()); ++i)
        items[i]->run_action(after_delay_scale_to(1));
    for (cat other : all_categories) {
        if (other == c) continue;
        for (engine::node* thumbnail : shelf_of(other).items)
            thumbnail->run_action(after_delay_scale_to(0));
    }
}

void icecream_decoration_playarea::show_page(cat c, int p) {
    shown_page_ = p;
    const auto& items = shelf_of(c).items;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool on_page = static_cast<int>(i) / per_page == p;
        items[i]->run_action(after_delay_scale_to(on_page ? 1.0f : 0.0f));
    }
}

bool icecream_decoration_playarea::on_shown_page(cat c, int i) const {
    return c == open_ && (i - 1) / per_page == shown_page_;
}

void icecream_decoration_playarea::slide_arrow(engine::node& arrow, engine::vec2 to) {
    // Small fingers tap again while an arrow still slides. Slides add up, so the one still
    // running is stopped first: the arrow then ends where this slide takes it, whatever the
    // rhythm of the taps, and the player is never left without a way to the other page.
    arrow.stop_all_actions();
    arrow.run_action(engine::move_to(0.5f, to));
}

void icecream_decoration_playarea::page_forward() {
    page_ += 1;
    play_effect("click.mp3");
    if (open_ == cat::none) return;
    const int last = pages(row(open_)) - 1;
    if (page_ < 1 || page_ > last) return;
    show_page(open_, page_);
    if (page_ == last) {
        slide_arrow(*prev_arrow_, design(716, 839.46051f));
        slide_arrow(*next_arrow_, design(7250, 130));
    }
}

void icecream_decoration_playarea::page_back() {
    page_ -= 1;
    play_effect("tap_sound.mp3");
    if (open_ == cat::none) return;
    if (page_ < 0 || page_ > pages(row(open_)) - 2) return;
    show_page(open_, page_);
    if (page_ == 0) {
        slide_arrow(*prev_arrow_, design(1500, 820));
        slide_arrow(*next_arrow_, design(725.437134f, 130.559189f));
    }
}

void icecream_decoration_playarea::apply(cat c, int i) {
    const catalogue_row& r = row(c);
    *r.selection = i;
    engine::node* target = shelf_of(c).target;
    particle_x_ = static_cast<int>(target->position().x);
    particle_y_ = static_cast<int>(target->position().y);
    count_for_full_screen_ad();
    play_effect("texture_change.mp3");
    const float u = uniform_scale();
    // The bounce takes over from the page's growing or shrinking of this thumbnail, so the two
    // never pull at its scale together. A thumbnail of a page that is going away (the old page
    // still answers while the panel turns) then goes away after its bounce, the way the page's
    // other thumbnails went: it never stays on top of the new page's item in the same slot.
    engine::node* tapped = thumbnail(c, i);
    tapped->stop_all_actions();
    auto bounce = engine::sequence(engine::scale_to(0.2f, 0.9f * u), engine::scale_to(0.2f, u));
    if (on_shown_page(c, i))
        tapped->run_action(std::move(bounce));
    else
        tapped->run_action(
            engine::sequence(std::move(bounce), engine::scale_to(thumbnail_turn, 0)));
    static_cast<engine::sprite*>(target)->set_picture(numbered(r.applied_pattern, i));
    // A new cream refits what lies on it; a new topping or sprinkles picture is fitted itself.
    if (c == cat::creams) {
        cream_shown_ = i;
        fit_to_cream(cat::toppings);
        fit_to_cream(cat::sprinkles);
    }
    fit_to_cream(c);
    particle(0.1f);
}

void icecream_decoration_playarea::fit_to_cream(cat c) {
    const catalogue_row& r = row(c);
    engine::node* target = shelf_of(c).target;
    const auto fits = row(cat::creams).cream_fits;
    if (!r.fits_cream || !target) return;
    cream_fit fit;
    if (cream_shown_ >= 1 && static_cast<size_t>(cream_shown_) <= fits.size())
        fit = fits[static_cast<size_t>(cream_shown_ - 1)];
    // The anchor that puts the drawn top scoop's centre at fit.top once the picture, placed at
    // its own point, is scaled by fit.size; all in design points, one a pixel of the picture.
    const cream_fit drawn;
    const engine::size2 size = target->content_size();
    if (size.width <= 0 || size.height <= 0) return;
    const engine::vec2 from = r.target_at;
    target->set_anchor(
        {0.5f + ((drawn.top.x - from.x) - (fit.top.x - from.x) / fit.size) / size.width,
         0.5f + ((drawn.top.y - from.y) - (fit.top.y - from.y) / fit.size) / size.height});
    give_design_scale(*target, fit.size);
}

void icecream_decoration_playarea::count_for_full_screen_ad() {
    if (state::FullScreen_ad == 10) {
        state::FullScreen_ad = 0;
        AdmobHelper::AppLovin_FullAd();
    }
    state::FullScreen_ad += 1;
}

void icecream_decoration_playarea::celebrate_at(engine::vec2 at) {
    particle_x_ = static_cast<int>(at.x);
    particle_y_ = static_cast<int>(at.y);
    particle(0.1f);
}

void icecream_decoration_playarea::particle(float) {
    lock_input(1.0f);
    const celebration& c = celebrations[engine::random_u32() % std::size(celebrations)];
    engine::log("%s", c.line);
    play_effect(c.voice);
    const engine::vec2 at{static_cast<float>(particle_x_), static_cast<float>(particle_y_)};
    add_particles("reward_particle", c.particles, at, 25);
}

void icecream_decoration_playarea::finish() {
    play_effect("click.mp3");
    play_effect("well_done.mp3");
    add_particles("done_particle", "Complete_Star_Blue_Particle.plist", design(384, 512), 5000);
    // The first finish of a visit keeps the ice cream; a second tap only celebrates again.
    if (!kept_) {
        kept_ = true;
        keep_in_album();
    }
    // Everything of the dressing-up goes out of sight; the ice cream stays.
    send_away(*main_panel_);
    send_away(*side_panel_);
    // An arrow caught mid-slide would otherwise carry on from there.
    next_arrow_->stop_all_actions();
    prev_arrow_->stop_all_actions();
    send_away(*next_arrow_);
    send_away(*prev_arrow_);
    for (const shelf& s : shelves_) {
        send_away(*s.button);
        for (engine::node* thumbnail : s.items)
            send_away(*thumbnail);
    }
    lock_input(1.0f);
}

void icecream_decoration_playarea::keep_in_album() {
    album* a = the_album();
    if (!a) return;
    // The background first, then the ice cream from the cone up, as the screen draws them.
    std::vector<const engine::node*> parts{shelf_of(cat::backgrounds).target};
    for (cat c : {cat::cones, cat::creams, cat::toppings, cat::sprinkles, cat::fruits})
        parts.push_back(shelf_of(c).target);
    const auto kept = a->keep(parts);
    if (!kept) return;

    // The sign, without words: the picture lies over the ice cream at its full size, then
    // shrinks into the album, which grows at the corner, nods, and goes.
    const float u = uniform_scale();
    const engine::vec2 sign_at = design(660, 130);
    const float full = engine::design_size.width / static_cast<float>(album::picture_width);
    // Under the finish's confetti (drawn at 5000), which rains over the photo from its first
    // moment instead of waiting behind it; the flash is over everything.
    auto* picture = add_picture("kept_picture", kept->name, {384, 512}, full, 4990);
    // A photo: a white border with a soft shadow round the picture (children behind it, in the
    // picture's own pixels, so they move and shrink with it) ...
    const float border = 18;
    const engine::size2 size = picture->content_size();
    const engine::size2 framed{size.width + 2 * border, size.height + 2 * border};
    picture
        ->add_child(std::make_unique<engine::colour_layer>(engine::rgba{60, 30, 60, 70}, framed),
                    -2)
        ->set_position(-border + 8, -border - 10);
    picture
        ->add_child(
            std::make_unique<engine::colour_layer>(engine::rgba{255, 255, 255, 255}, framed), -1)
        ->set_position(-border, -border);
    // ... taken with a flash: it steps back from the screen it covered, tilts, and flies into
    // the album as the sign nods.
    picture->run_action(engine::sequence(
        engine::delay(0.08f), engine::ease_back_out(engine::scale_to(0.25f, 0.78f * full * u)),
        engine::delay(0.17f), engine::scale_to(0.5f, 0.05f * u), engine::hide()));
    picture->run_action(engine::sequence(engine::delay(0.08f), engine::rotate_to(0.25f, -4),
                                         engine::delay(0.17f), engine::rotate_to(0.5f, -18)));
    picture->run_action(engine::sequence(engine::delay(0.5f),
                                         engine::ease_back_in(engine::move_to(0.5f, sign_at))));
    auto* flash = add_named(std::make_unique<engine::colour_layer>(engine::rgba{255, 255, 255, 255},
                                                                   engine::design_size),
                            "kept_flash", 6002);
    flash->set_position(0, 0);
    std::vector<engine::action_ptr> fading;
    for (std::uint8_t alpha : {200, 140, 80, 30}) {
        fading.push_back(engine::delay(0.05f));
        fading.push_back(engine::call([flash, alpha] {
            flash->set_colour({255, 255, 255, alpha});
        }));
    }
    fading.push_back(engine::delay(0.05f));
    fading.push_back(engine::hide());
    flash->run_action(engine::sequence_of(std::move(fading)));
    kept_picture_ = *kept;
    keeping_waited_ = 0;
    show_album_sign(0);
}

void icecream_decoration_playarea::show_album_sign(float dt) {
    album* a = the_album();
    if (!a) return;
    // The album's sign only for a picture the shelf has stored; one kept for this visit only
    // (the browser's storage or the folder refused it) has a sign of its own, and a shelf that
    // has not answered within a few seconds is not taken at its word.
    keeping_waited_ += dt;
    const album::kept_as how = a->how_kept(kept_picture_);
    if (how == album::kept_as::storing && keeping_waited_ < 3.0f) {
        if (!is_scheduled(&icecream_decoration_playarea::show_album_sign))
            schedule(&icecream_decoration_playarea::show_album_sign);
        return;
    }
    unschedule(&icecream_decoration_playarea::show_album_sign);
    const float u = uniform_scale();
    const bool stored = how == album::kept_as::stored;
    auto* sign = add_picture("album_sign", stored ? "album_sign.png" : "album_sign_visit.png",
                             {660, 130}, 1, 6000);
    sign->set_scale(0);
    sign->run_action(engine::sequence(engine::ease_back_out(engine::scale_to(0.3f, u)),
                                      engine::delay(0.7f), engine::scale_to(0.15f, 1.15f * u),
                                      engine::scale_to(0.15f, u), engine::delay(1.2f),
                                      engine::scale_to(0.25f, 0), engine::hide()));
}

std::vector<tappable> icecream_decoration_playarea::tappables() const {
    // Only what a finger can reach: the finish sends the panels away, the arrows come and go by
    // sliding (on their way in they are offered but not ready), and a thumbnail at scale 0 has
    // no box.
    std::vector<tappable> out;
    using kind = tappable::kind;
    // The video button in the top corner, then the left panel, top to bottom; the open
    // category's own button does nothing.
    offer(out, video_button_, kind::tap);
    // The keys' ring starts on the first category and, once one opens, on its first item: done
    // is one press away all the same, but a child does not end the dressing-up by pressing once.
    const size_t before_categories = out.size();
    for (cat c : all_categories)
        if (c != open_) offer(out, shelf_of(c).button, kind::tap);
    if (open_ == cat::none && out.size() > before_categories)
        out[before_categories].first_stop = true;
    // The side panel: the page it shows or turns to, top to bottom.
    if (open_ != cat::none) {
        const auto& items = shelf_of(open_).items;
        const size_t first = static_cast<size_t>(shown_page_) * per_page;
        const size_t before_items = out.size();
        for (size_t i = first; i < std::min(items.size(), first + per_page); ++i)
            offer(out, items[i], kind::tap);
        if (shown_page_ == 0 && out.size() > before_items) out[before_items].first_stop = true;
    }
    for (engine::node* arrow : {prev_arrow_, next_arrow_})
        if (tappable* t = offer(out, arrow, kind::tap)) t->ready = arrow->running_actions() == 0;
    // Done once: after the finish has sent the panels away, done only celebrates again.
    if (tappable* done = offer(out, done_button_, kind::tap, true))
        done->ready = !is_away(*main_panel_);
    // The settings panel over the screen: its button and, unfolded, its row.
    add_settings_tappables(out);
    return out;
}

void icecream_decoration_playarea::on_back_key() {
    go_to(stage::decoration_choice);
}

} // namespace scoop
