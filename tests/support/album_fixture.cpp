// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "album_fixture.h"

#include <cstdint>

namespace scoop_test {

namespace {
// Makes PNG files without pixels and lends a test game an album whose picture taker returns them.
// The taker notes the names of the nodes it is given, and the album stays registered for the
// fixture's lifetime.
void put_u32(std::string& out, std::uint32_t v) {
    // Highest byte first, as PNG stores numbers: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}
void chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, not the type or the sum.
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    out += type;
    out += data;
    put_u32(out, 0); // the reader here checks no sums
}
} // namespace

std::string bare_png(int width, int height, const std::string& mark) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(width));
    put_u32(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end; with both
    // sizes the header has 13 bytes.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    if (!mark.empty()) chunk(png, "tEXt", std::string("Comment") + '\0' + mark);
    // The end chunk as every PNG ends: empty, with its fixed sum.
    png += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return png;
}

test_album::test_album(engine::testing::test_game& game, engine::picture_shelf* on)
    : shelf(on ? *on : memory),
      book(shelf,
           [this](int w, int h, const std::vector<const engine::node*>& nodes) {
               std::vector<std::string> names;
               for (const engine::node* n : nodes)
                   names.push_back(n->name());
               // Noted before the mark is made, so the first picture is "picture 1" and each file
               // differs.
               taken.push_back(names);
               return std::optional<std::string>(
                   bare_png(w, h, "picture " + std::to_string(taken.size())));
           }),
      game_(game) {
    game_.all_assets.add(scoop::album::prefix, book);
    scoop::set_album(&book);
}

test_album::~test_album() {
    // Withdrawn here because the body runs before book is destroyed.
    scoop::set_album(nullptr);
    game_.all_assets.remove(book);
}

} // namespace scoop_test
