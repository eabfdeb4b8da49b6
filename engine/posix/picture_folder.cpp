// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/picture_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {
constexpr const char* partial_suffix = ".partial";
} // namespace

std::optional<std::string> picture_folder::path_of(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return std::nullopt;
    return folder_ + "/" + name;
}

std::vector<std::string> picture_folder::names() {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        std::error_code type_ec;
        if (!entry.is_regular_file(type_ec)) continue;
        std::string name = entry.path().filename().string();
        if (name.ends_with(partial_suffix)) continue;
        out.push_back(std::move(name));
    }
    return out;
}

std::optional<std::string> picture_folder::read(const std::string& name) {
    const auto path = path_of(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

std::string picture_folder::write(const std::string& name, const std::string& bytes) {
    const auto path = path_of(name);
    if (!path) return "not a file name of the folder";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "cannot make the folder: " + ec.message();
    const std::string partial = *path + partial_suffix;
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    std::string why;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && std::rename(partial.c_str(), path->c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) ::unlink(partial.c_str());
    return why;
}

bool picture_folder::remove(const std::string& name) {
    const auto path = path_of(name);
    return path && ::unlink(path->c_str()) == 0;
}

} // namespace engine
