// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/trace.h"

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game/game_state.h"
#include "screens/album/album_screen.h"
#include "screens/panels/settings_panel.h"

#include <cmath>
#include <unordered_map>

namespace scoop::desktop {

using json = nlohmann::ordered_json;

// Turns what the engine, the log and the host bridge report into lines of JSON. The constructor
// registers the object with all three and the destructor withdraws it, so the director and the
// stream must outlive it. Callbacks and requested dumps only build their fields; write() adds the
// time and frame and puts out the line under a lock. It has to be constructed on the game thread,
// because the thread id taken here decides who may ask the director for the clock.
trace::trace(std::ostream& out, engine::director& d)
    : out_(out), director_(d), game_thread_(std::this_thread::get_id()) {
    director_.set_monitor(this);
    host::set_observer(this);
    sink_ = engine::add_log_sink([this](engine::log_level level, const std::string& text) {
        json f;
        f["text"] = text;
        if (level == engine::log_level::error) f["level"] = "error";
        write("log", std::move(f));
    });
}

trace::~trace() {
    engine::remove_log_sink(sink_);
    host::set_observer(nullptr);
    // Another monitor may have taken this one's place in the meantime; that one stays registered.
    if (director_.current_monitor() == this) director_.set_monitor(nullptr);
    out_.flush();
}

json trace::number(double v) {
    const double r = std::round(v * 1000) / 1000;
    if (r == 0) return 0; // no "-0"
    // The bound keeps the cast within the range of int64; larger values, infinities and NaN stay
    // doubles.
    if (std::fabs(r) < 1e15 && r == std::floor(r)) return static_cast<std::int64_t>(r);
    return r;
}

void trace::write(const char* ev, json fields) {
    double t = 0;
    std::uint64_t f = 0;
    // Other threads must not touch the director, so they reuse the stamp of the last line the game
    // thread wrote, or zeros if it has written none.
    if (std::this_thread::get_id() == game_thread_) {
        t = director_.time();
        f = director_.steps();
        time_ = t;
        frame_ = f;
    } else {
        t = time_;
        f = frame_;
    }
    json line;
    line["t"] = number(t);
    line["f"] = f;
    line["ev"] = ev;
    // The ordered json keeps insertion order, so the stamp stays in front. A field called "t", "f"
    // or "ev" would overwrite it.
    for (auto& [k, v] : fields.items())
        line[k] = std::move(v);
    // Text that is not valid UTF-8 would make dump() throw by default; here the bad bytes are
    // replaced. Building the string before taking the lock keeps the locked part down to the
    // output.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard<std::mutex> g(mutex_);
    out_ << text << '\n';
    out_.flush();
}

void trace::event(const char* ev, json fields) {
    write(ev, std::move(fields));
}

void trace::on_scene(const engine::scene& s) {
    // A scene is known by the name of its first child, or by an empty string when it has no
    // children.
    const std::string cls = s.children().empty() ? std::string() : s.children().front()->name();
    write("scene", json{{"class", cls}});
}

void trace::on_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    write("effect", json{{"file", file},
                         {"loop", loop},
                         {"pitch", number(pitch)},
                         {"pan", number(pan)},
                         {"gain", number(gain)}});
}

void trace::on_effects(const char* op) {
    write("effects", json{{"op", op}});
}

void trace::on_music(const char* op, const std::string& file, bool loop) {
    json f{{"op", op}};
    // Compared as a string because op is a pointer, and == on it would compare addresses. Other
    // operations carry neither file nor loop.
    if (std::string(op) == "play") {
        f["file"] = file;
        f["loop"] = loop;
    }
    write("music", std::move(f));
}

void trace::on_volume(bool music, float value) {
    // The channel is the key itself, as in {"effects":0.5}.
    write("volume", json{{music ? "music" : "effects", number(value)}});
}

void trace::on_store_int(const std::string& key, int value) {
    write("store", json{{"key", key}, {"value", value}});
}

void trace::on_store_bool(const std::string& key, bool value) {
    write("store", json{{"key", key}, {"value", value}});
}

void trace::on_store_flush() {
    write("store", json{{"op", "flush"}});
}

void trace::on_input_switch(bool enabled) {
    write("input", json{{"enabled", enabled}});
}

void trace::on_lookup(host::operation op, bool found) {
    const host::host_method& m = host::method_of(op);
    write("host", json{{"method", m.name}, {"signature", m.signature}, {"found", found}});
}

void trace::on_answer(host::operation op, float value) {
    write("host_answer", json{{"method", host::method_of(op).name}, {"value", number(value)}});
}

namespace {
// A copy whose floats print as the rest of the trace does.
json rounded(const nlohmann::json& j) {
    if (j.is_number_float()) return trace::number(j.get<double>());
    if (j.is_object()) {
        json o = json::object();
        // Plain json iterates its keys sorted, so the ordered copy keeps them in name order.
        for (const auto& [k, v] : j.items())
            o[k] = rounded(v);
        return o;
    }
    if (j.is_array()) {
        json a = json::array();
        for (const auto& v : j)
            a.push_back(rounded(v));
        return a;
    }
    // Strings, integers, booleans and null pass through text to get from the plain json type to
    // the ordered one.
    return json::parse(j.dump());
}
} // namespace

json trace::nodes_of(engine::node& root) {
    std::vector<engine::node*> order;
    root.collect_in_drawing_order(order);
    // Filled completely before any node is written, so a parent is found even if it is drawn after
    // its child.
    std::unordered_map<const engine::node*, size_t> index;
    for (size_t i = 0; i < order.size(); ++i)
        index[order[i]] = i;
    json nodes = json::array();
    for (engine::node* n : order) {
        json j;
        j["name"] = n->name();
        j["kind"] = n->kind();
        if (const auto* s = dynamic_cast<const engine::sprite*>(n))
            j["picture"] = s->picture_name();
        else if (const auto* m = dynamic_cast<const engine::menu_item_image*>(n))
            j["picture"] = m->picture_name();
        else if (const auto* p = dynamic_cast<const engine::particle_system*>(n))
            j["file"] = p->file();
        // The parent is given as its position in this same list: 0 means the first node listed. It
        // is null for a node without a parent or with one outside the list, such as a root that
        // sits in a larger tree.
        const auto parent = n->parent() ? index.find(n->parent()) : index.end();
        j["parent"] = parent == index.end() ? json(nullptr) : json(parent->second);
        j["z"] = n->z_order();
        j["tag"] = n->tag();
        j["pos"] = json::array({number(n->position().x), number(n->position().y)});
        j["scale"] = json::array({number(n->scale_x()), number(n->scale_y())});
        j["rotation"] = number(n->rotation());
        j["visible"] = n->visible();
        j["opacity"] = n->opacity();
        const engine::rect b = n->world_box();
        j["box"] =
            json::array({number(b.min_x), number(b.min_y), number(b.max_x), number(b.max_y)});
        j["actions"] = n->running_actions();
        nodes.push_back(std::move(j));
    }
    return nodes;
}

void trace::dump() {
    engine::scene* s = director_.running_scene();
    json f;
    // With no running scene the dump is still written, with an empty name and no nodes.
    f["scene"] = s && !s->children().empty() ? s->children().front()->name() : std::string();
    // The globals by name (the game core's and the in-game settings panels'), in name order.
    nlohmann::json globals = state::as_json();
    // On a name found in both sets, the panels' value replaces the game core's.
    globals.update(state::panels_as_json());
    f["globals"] = rounded(globals);
    f["nodes"] = s ? nodes_of(*s) : json::array();
    write("dump", std::move(f));
}

void trace::store_values() {
    json values = json::object();
    for (const auto& [key, v] : director_.store().values()) {
        // Whatever is not an int is read as a bool, so a third type of stored value would make
        // std::get throw here.
        if (std::holds_alternative<int>(v))
            values[key] = std::get<int>(v);
        else
            values[key] = std::get<bool>(v);
    }
    write("store_values", json{{"values", std::move(values)}});
}

void trace::album_pages(const std::vector<std::string>& pictures) {
    json pages = json::array();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A new page opens at each multiple of per_page: at four a page, five pictures make one
        // page of four and one of a single picture.
        if (i % album_screen::per_page == 0) pages.push_back(json::array());
        const std::string& name = pictures[i];
        // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
        pages.back().push_back(name.substr(name.rfind('/') + 1));
    }
    write("album", json{{"op", "pages"}, {"pages", std::move(pages)}});
}

} // namespace scoop::desktop
