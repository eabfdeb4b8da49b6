// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Small helpers for the engine's own tests: pictures of known sizes in a scratch folder.
#pragma once

#include <string>

namespace engine_test {

// A scratch folder that is removed with the object.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    // A real, decodable PNG of the given size.
    void write_png(const std::string& name, int width, int height) const;

private:
    std::string path_;
};

std::string png_bytes(int width, int height);

} // namespace engine_test
