// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The pictures the game makes itself, in the page: kept in the browser's storage, and taken off
// a canvas of their own. The browser side is web_pictures.js.
#pragma once

#include "engine/platform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The pictures kept in the browser's storage (IndexedDB, one database of that name), which the
// page has offline as it has everything else. The page reads them all before the game starts
// (the game asks for them as it would ask a folder, at once); a write is kept in the page at
// once and stored in the background: one the storage refuses (full, switched off) stays for the
// visit, and the console says so. Each picture is also among the page's pictures under
// `draw_prefix` + its name, so that the renderer draws it as any other, decoded only while it is
// drawn.
class browser_picture_shelf : public picture_shelf {
public:
    browser_picture_shelf(std::string database, std::string draw_prefix);
    std::vector<std::string> names() override;
    std::optional<std::string> read(const std::string& name, std::size_t limit) override;
    written write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    std::string where() const override { return where_; }

private:
    std::string prefix_;
    std::string where_;
};

// A picture of what `draw` draws, on a canvas of its own of width x height pixels with the
// design frame stretched over it, as a PNG file's bytes; nothing when none can be made. It is
// drawn as the page's canvas draws a frame, with the pictures the page has decoded; the page's
// own canvas is left as it is.
std::optional<std::string> take_canvas_picture(size2 design, int width, int height,
                                               const std::function<void(renderer&)>& draw);

} // namespace engine
