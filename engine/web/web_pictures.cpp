// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_pictures.h"

#include "engine/web/canvas_view.h"

#include <cstdlib>
#include <utility>

#include <emscripten.h>

// The calls into the browser side (web_pictures.js). Strings go in as UTF-8 pointers; bytes that
// come back are malloc'ed by the browser side, their length written to *size, and freed here.

// clang-format off
EM_JS(char*, scoop_js_shelf_names, (), { return scoopWeb.shelfNames(); });
EM_JS(char*, scoop_js_shelf_read, (const char* name, int* size), {
    return scoopWeb.shelfRead(UTF8ToString(name), size);
});
EM_JS(char*, scoop_js_shelf_write, (const char* name, const char* bytes, int size, const char* prefix), {
    return scoopWeb.shelfWrite(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(prefix));
});
EM_JS(int, scoop_js_shelf_remove, (const char* name, const char* prefix), {
    return scoopWeb.shelfRemove(UTF8ToString(name), UTF8ToString(prefix));
});
EM_JS(void, scoop_js_shelf_offer, (const char* prefix), { scoopWeb.shelfOffer(UTF8ToString(prefix)); });
EM_JS(char*, scoop_js_shelf_where, (const char* database), { return scoopWeb.shelfWhere(UTF8ToString(database)); });
EM_JS(void, scoop_js_picture_begin, (int width, int height), { scoopWeb.pictureBegin(width, height); });
EM_JS(char*, scoop_js_picture_end, (int* size), { return scoopWeb.pictureEnd(size); });
// clang-format on

namespace engine {

namespace {
// A string the browser side malloc'ed, taken over; nothing for a null pointer.
std::optional<std::string> taken(char* p, int size) {
    if (!p) return std::nullopt;
    std::string out(p, static_cast<size_t>(size < 0 ? 0 : size));
    std::free(p);
    return out;
}

std::optional<std::string> taken(char* p) {
    if (!p) return std::nullopt;
    std::string out(p);
    std::free(p);
    return out;
}
} // namespace

browser_picture_shelf::browser_picture_shelf(std::string database, std::string draw_prefix)
    : prefix_(std::move(draw_prefix)),
      where_(taken(scoop_js_shelf_where(database.c_str())).value_or("memory")) {
    scoop_js_shelf_offer(prefix_.c_str());
}

std::vector<std::string> browser_picture_shelf::names() {
    // One name a line (the page's names never hold a line break: it keeps none that do).
    std::vector<std::string> out;
    const std::string all = taken(scoop_js_shelf_names()).value_or("");
    size_t from = 0;
    while (from < all.size()) {
        size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        if (end > from) out.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

std::optional<std::string> browser_picture_shelf::read(const std::string& name, std::size_t limit) {
    int size = 0;
    char* p = scoop_js_shelf_read(name.c_str(), &size);
    auto bytes = taken(p, size);
    if (bytes && bytes->size() > limit) bytes->resize(limit + 1);
    return bytes;
}

picture_shelf::written browser_picture_shelf::write(const std::string& name,
                                                    const std::string& bytes) {
    // A name the page holds already is taken: nothing is written over it.
    for (const std::string& there : names())
        if (there == name) return written::name_taken(name);
    std::string why = taken(scoop_js_shelf_write(name.c_str(), bytes.data(),
                                                 static_cast<int>(bytes.size()), prefix_.c_str()))
                          .value_or("");
    if (!why.empty()) return written::failed(std::move(why));
    return written::done();
}

bool browser_picture_shelf::remove(const std::string& name) {
    return scoop_js_shelf_remove(name.c_str(), prefix_.c_str()) != 0;
}

std::optional<std::string> take_canvas_picture(size2 design, int width, int height,
                                               const std::function<void(renderer&)>& draw) {
    if (width <= 0 || height <= 0) return std::nullopt;
    scoop_js_picture_begin(width, height);
    {
        canvas_renderer painter;
        painter.set_design_size(design);
        draw(painter);
    }
    int size = 0;
    char* p = scoop_js_picture_end(&size);
    return taken(p, size);
}

} // namespace engine
