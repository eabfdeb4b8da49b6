// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Picture nodes, the picture cache, and menus of picture buttons.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Loads each picture once by file name. A file that is missing or cannot be decoded gives a
// picture of size 0 (never null), logged once per name.
class picture_cache {
public:
    explicit picture_cache(asset_source& assets) : assets_(assets) {}
    std::shared_ptr<const picture> get(const std::string& file);
    // Lets go of the pictures that no node uses any more.
    void purge_unused();
    size_t size() const { return pictures_.size(); }
    // What the pictures held take decoded, at four bytes a pixel.
    size_t decoded_bytes() const;
    // The files that could not be loaded whole: the pictures, and the particle descriptions that
    // report here (missing, malformed, or brought down to limits). True the first time a report
    // is made, so that each is logged once.
    bool first_failure(const std::string& file) { return failed_.insert(file).second; }
    const std::set<std::string>& failed() const { return failed_; }

private:
    asset_source& assets_;
    std::map<std::string, std::shared_ptr<const picture>> pictures_;
    std::set<std::string> failed_;
};

class sprite : public node {
public:
    explicit sprite(const std::string& file);
    static std::unique_ptr<sprite> create(const std::string& file) {
        return std::make_unique<sprite>(file);
    }
    const char* kind() const override { return "sprite"; }
    // Replaces the picture and with it the content size.
    void set_picture(const std::string& file);
    const std::string& picture_name() const { return picture_->name; }
    const picture& current_picture() const { return *picture_; }
    void draw(renderer& r, const affine& world) const override;

private:
    std::shared_ptr<const picture> picture_;
};

// A picture button: shows its selected picture while a finger is down on it.
class menu_item_image : public node {
public:
    using callback = std::function<void(menu_item_image*)>;
    menu_item_image(const std::string& normal, const std::string& selected, callback cb);
    static std::unique_ptr<menu_item_image> create(const std::string& normal,
                                                   const std::string& selected, callback cb) {
        return std::make_unique<menu_item_image>(normal, selected, std::move(cb));
    }
    const char* kind() const override { return "menu_item"; }
    void set_normal_picture(const std::string& file);
    void set_selected_picture(const std::string& file);
    const std::string& picture_name() const { return normal_->name; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }
    bool selected() const { return selected_; }
    void set_selected(bool s) { selected_ = s; }
    void activate() {
        if (callback_) callback_(this);
    }
    // Whether a point in the scene lies on the item's picture.
    bool hit(vec2 world_point) const;
    void draw(renderer& r, const affine& world) const override;

private:
    std::shared_ptr<const picture> normal_;
    std::shared_ptr<const picture> selected_picture_;
    callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu of picture buttons: an item at local (0, 0) is centred on the menu's position. It claims
// and swallows a touch that begins on a visible, enabled item of a visible, enabled menu, and
// runs the item's callback when the touch ends still over that item. Each finger's press is its
// own: another finger going down, on this menu or anywhere else, leaves it alone. Switching the
// menu off drops the presses under way, and a menu hidden or off when a finger lifts runs nothing.
class menu : public node {
public:
    menu();
    static std::unique_ptr<menu> create() { return std::make_unique<menu>(); }
    const char* kind() const override { return "menu"; }
    bool ignores_anchor_for_position() const override { return true; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool e);
    // How many times the menu has been switched off. Switching off drops the presses under way,
    // so one who looks only between steps can still tell that it was off, even if it is on
    // again by the end of the step.
    unsigned times_switched_off() const { return times_off_; }

private:
    struct press {
        menu_item_image* item = nullptr;
        bool over = true; // the finger is still over the item it went down on
    };
    menu_item_image* item_at(vec2 world_point) const;
    // Drops a finger's press, if any, and shows its item as pressed only while a finger is on it.
    void release(int touch_id);
    void show_selected(menu_item_image* item);
    bool enabled_ = true;
    unsigned times_off_ = 0;
    std::map<int, press> presses_; // by touch id
};

} // namespace engine
