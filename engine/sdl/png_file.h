// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// PNG pictures in and out of SDL surfaces, through libpng's simplified interface: its messages
// come back to the caller (and so into the game's log) instead of going to the terminal, and a
// picture is sized from its header before anything is decoded.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace engine {

// The largest picture decoded, in pixels a side: the game's largest is the frame, 768 x 1024.
inline constexpr unsigned most_png_side = 4096;

// An RGBA surface of the picture (the caller frees it), or null with why it could not be read:
// not a PNG, cut short or damaged, or larger than most_png_side.
SDL_Surface* decode_png(const std::string& bytes, std::string& why);

// The PNG bytes of a surface (any format SDL converts to RGBA), or nothing with why.
std::optional<std::string> encode_png(SDL_Surface* surface, std::string& why);

} // namespace engine
