// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/log.h"

namespace engine {

// Gives each file name one shared picture, and builds sprites and touchable buttons on those
// pictures. Both fetch theirs through the director's cache when constructed or given a new file,
// take their content size from it and draw stretched to that size. The menu keeps presses by touch
// id: a begin records one, moves update whether the finger is still over its item, and an end, a
// cancel or switching off removes it before a callback can run.
std::shared_ptr<const picture> picture_cache::get(const std::string& file) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second;
    auto pic = std::make_shared<picture>();
    pic->name = file;
    if (auto size = assets_.picture_size(file); size && size->width > 0 && size->height > 0) {
        pic->width = static_cast<int>(size->width);
        pic->height = static_cast<int>(size->height);
        pic->ok = true;
    } else {
        // A picture that fails can still have a listed size, so its node keeps its extent although
        // draw skips it.
        if (auto listed = assets_.listed_size(file)) {
            pic->width = static_cast<int>(listed->width);
            pic->height = static_cast<int>(listed->height);
        }
        if (first_failure(file)) log_error("cannot load picture \"%s\"", file.c_str());
    }
    // Failures are kept too, so the same name is not tried again until purge_unused drops it. The
    // set of failed names outlives that purge, so the log line is not repeated.
    pictures_.emplace(file, pic);
    return pic;
}

size_t picture_cache::decoded_bytes() const {
    size_t bytes = 0;
    // Failed pictures count nothing, even with a listed size; a loaded one of 100 by 50 counts
    // 20000 bytes.
    for (const auto& [name, pic] : pictures_)
        if (pic->ok)
            bytes += static_cast<size_t>(pic->width) * static_cast<size_t>(pic->height) * 4;
    return bytes;
}

void picture_cache::purge_unused() {
    // A count of 1 means the map is the sole holder.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

namespace {
std::shared_ptr<const picture> load(const std::string& file) {
    return director::instance()->pictures().get(file);
}
size2 size_of(const picture& p) {
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}
} // namespace

sprite::sprite(const std::string& file) : picture_(load(file)) {
    set_anchor({0.5f, 0.5f});
    set_content_size(size_of(*picture_));
}

void sprite::set_picture(const std::string& file) {
    // The same name changes nothing: the content size stays as it is and a failed picture is not
    // tried again.
    if (file == picture_->name) return;
    picture_ = load(file);
    set_content_size(size_of(*picture_));
}

void sprite::draw(renderer& r, const affine& world) const {
    if (picture_->ok)
        r.draw_picture(*picture_, world, content_size(), static_cast<float>(opacity()) / 255.0f);
}

menu_item_image::menu_item_image(const std::string& normal, const std::string& selected,
                                 callback cb)
    : normal_(load(normal)), selected_picture_(load(selected)), callback_(std::move(cb)) {
    set_anchor({0.5f, 0.5f});
    set_content_size(size_of(*normal_));
}

void menu_item_image::set_normal_picture(const std::string& file) {
    normal_ = load(file);
    set_content_size(size_of(*normal_));
}

void menu_item_image::set_selected_picture(const std::string& file) {
    // The content size stays that of the normal picture, so the button neither grows nor changes
    // its touch area while pressed.
    selected_picture_ = load(file);
}

bool menu_item_image::hit(vec2 world_point) const {
    const size2 s = content_size();
    // Without this an item of size 0 could still be hit at its origin, since the edges below are
    // inclusive.
    if (!(s.width > 0) || !(s.height > 0)) return false;
    const vec2 p = convert_to_node_space(world_point);
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void menu_item_image::draw(renderer& r, const affine& world) const {
    const picture& shown = selected_ && selected_picture_->ok ? *selected_picture_ : *normal_;
    if (shown.ok)
        r.draw_picture(shown, world, content_size(), static_cast<float>(opacity()) / 255.0f);
}

menu::menu() {
    touch_listener l;
    l.swallow = true;
    l.on_begin = [this](const touch& t) {
        // A new touch of an id means that id's last touch is over, even if its end was lost.
        release(t.id);
        if (!enabled_ || !visible_in_tree()) return false;
        menu_item_image* item = item_at(t.location);
        if (!item) return false;
        presses_[t.id] = press{item, true};
        item->set_selected(true);
        return true;
    };
    l.on_move = [this](const touch& t) {
        auto it = presses_.find(t.id);
        if (it == presses_.end()) return;
        // Hiding the menu ends the press for good: showing it again before the finger lifts does
        // not bring it back.
        if (!visible_in_tree()) {
            release(t.id);
            return;
        }
        // The press stays with the item it began on. Sliding off clears the highlight, sliding
        // back restores it, and sliding onto a neighbour selects nothing.
        it->second.over = item_at(t.location) == it->second.item;
        show_selected(it->second.item);
    };
    l.on_end = [this](const touch& t) {
        auto it = presses_.find(t.id);
        if (it == presses_.end()) return;
        menu_item_image* item = it->second.item;
        // The press is gone before the callback runs, so a callback that switches the menu off
        // finds no trace of this one.
        release(t.id);
        if (enabled_ && visible_in_tree() && item_at(t.location) == item) item->activate();
    };
    // A press whose finger went away without a lift is released and fires nothing.
    l.on_cancel = [this](const touch& t) { release(t.id); };
    add_touch_listener(std::move(l));
}

void menu::set_enabled(bool e) {
    enabled_ = e;
    if (e) return;
    ++times_off_;
    // Each release erases its entry, so the first one is looked up anew every time round.
    while (!presses_.empty())
        release(presses_.begin()->first);
}

void menu::release(int touch_id) {
    auto it = presses_.find(touch_id);
    if (it == presses_.end()) return;
    menu_item_image* item = it->second.item;
    // Erased before the highlight is worked out, or this finger would still count as holding the
    // item.
    presses_.erase(it);
    show_selected(item);
}

// With two fingers on one item, lifting one leaves it highlighted through the other.
void menu::show_selected(menu_item_image* item) {
    bool held = false;
    for (const auto& [id, p] : presses_)
        held = held || (p.item == item && p.over);
    item->set_selected(held);
}

menu_item_image* menu::item_at(vec2 world_point) const {
    // Topmost item first.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<menu_item_image*>(it->get());
        if (item && item->visible() && item->enabled() && item->hit(world_point)) return item;
    }
    return nullptr;
}

} // namespace engine
