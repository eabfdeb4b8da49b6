// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace engine_test {

// Gives each test a folder of its own under the system's temporary directory and fills it with
// files, PNG pictures among them. mkdtemp replaces the X's of the pattern in place, so the path is
// kept only after it succeeds. Pictures are built in memory by png_bytes, which strings together
// chunks written by chunk and put32, and are then saved like other bytes.
scratch_folder::scratch_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scoop-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

scratch_folder::~scratch_folder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void scratch_folder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
}

void scratch_folder::write_png(const std::string& name, int width, int height) const {
    write(name, png_bytes(width, height));
}

namespace {
void put32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((v >> shift) & 0xff));
}
// The length counts the data alone, while the checksum covers the type and the data.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}
} // namespace

std::string png_bytes(int width, int height) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    chunk(out, "IHDR", ihdr);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with a filter byte, 0 for none, so a 2 by 2 picture has 2 * (1 + 2 * 4)
        // = 18 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw += std::string("\xff\x80\x40\xff", 4);
    }
    // Starts as the worst-case size; compress overwrites it with the real one, which cuts the
    // buffer below.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> z(size);
    compress(z.data(), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    chunk(out, "IDAT", std::string(reinterpret_cast<char*>(z.data()), size));
    chunk(out, "IEND", "");
    return out;
}

} // namespace engine_test
