// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes how the album reads its files: any bytes under one of its names, marked or not, are
// listed or left out, never a crash; what it lists has the album's size (or the size of before);
// what it marks it knows as its own; and what the PNG reader decodes is never larger than it reads.
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/sdl/png_file.h"
#include "game/album.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::set_log_to_stderr(false);
        return true;
    }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::memory_shelf shelf;
    shelf.files["icecream-000001.png"] = bytes;
    const auto marked = scoop::album::marked(bytes);
    if (marked) {
        if (!scoop::album::is_marked(marked->substr(0, scoop::album::head_bytes))) std::abort();
        shelf.files["icecream-000002.png"] = *marked;
    }
    scoop::album book(shelf, nullptr);
    for (const std::string& name : book.pictures()) {
        // The album's size, or the size it kept its pictures at before (shown still).
        const auto picture = book.picture_size(name);
        const bool album_sized = picture && picture->width == scoop::album::picture_width &&
                                 picture->height == scoop::album::picture_height;
        const bool earlier_sized = picture && picture->width == scoop::album::earlier_width &&
                                   picture->height == scoop::album::earlier_height;
        if (!album_sized && !earlier_sized) std::abort();
    }
    if (!marked && !book.pictures().empty()) std::abort(); // nothing unmarked is the album's

    std::string why;
    if (SDL_Surface* s = engine::decode_png(bytes, why)) {
        if (s->w <= 0 || s->h <= 0 || s->w > static_cast<int>(engine::most_png_side) ||
            s->h > static_cast<int>(engine::most_png_side))
            std::abort();
        SDL_FreeSurface(s);
    } else if (why.empty()) {
        std::abort(); // a picture that cannot be read always says why
    }
    return 0;
}
