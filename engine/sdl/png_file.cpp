// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/png_file.h"

#include <png.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Whether each chunk the file declares fits in what is left of it, up to the end chunk: libpng
// would otherwise take a chunk's length at its word and ask for that much memory first.
bool chunks_fit(const std::string& bytes) {
    // The walk starts after the eight signature bytes, which libpng checks later. Each chunk is a
    // four-byte big-endian length, a four-byte type, the data and a four-byte checksum, so 12
    // bytes go with even an empty chunk.
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
        // The loop condition has left at least 12 bytes after at, so the subtraction cannot wrap.
        // A first chunk with length 13 puts the next at 8 + 12 + 13 = 33.
        if (length > bytes.size() - at - 12) return false;
        if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + length;
    }
    // Fewer than 12 bytes are left and no end chunk was met, so the file is cut short even if
    // every chunk so far fitted.
    return false;
}

} // namespace

SDL_Surface* decode_png(const std::string& bytes, std::string& why) {
    if (bytes.size() < 8 || !chunks_fit(bytes)) {
        why = "not a whole PNG file (cut short, or a chunk longer than the file)";
        return nullptr;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        png_image_free(&image);
        return nullptr;
    }
    // Checked before the surface is made, so a small file cannot ask for a huge one: at 4096 a
    // side and four bytes a pixel, the pixels take 64 MiB at most. The casts to int below rely on
    // this bound too.
    if (image.width == 0 || image.height == 0 || image.width > most_png_side ||
        image.height > most_png_side) {
        why = "a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
              " is larger than the game reads";
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                       static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        why = SDL_GetError();
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        why = image.message;
        png_image_free(&image);
        SDL_FreeSurface(s);
        return nullptr;
    }
    // No png_image_free is needed here, since a finished read has already released libpng's state.
    return s;
}

std::optional<std::string> encode_png(SDL_Surface* surface, std::string& why) {
    if (!surface) {
        why = "no picture";
        return std::nullopt;
    }
    // This is a copy, freed below, so the caller's surface stays as it was and remains the
    // caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        why = SDL_GetError();
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::optional<std::string> out;
    // With no buffer, this call only works out the size. The second call fills a buffer of that
    // size and sets size to the bytes used.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba->pixels, rgba->pitch, nullptr)) {
        std::string bytes(size, '\0');
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba->pixels, rgba->pitch,
                                      nullptr)) {
            bytes.resize(size);
            out = std::move(bytes);
        }
    }
    if (!out) why = image.message;
    png_image_free(&image);
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace engine
