// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::optional<std::string> read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool write_all(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void sync_folder(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

file_store::file_store(std::string path) : path_(std::move(path)) {}

std::optional<std::string> file_store::load() {
    return read_whole(path_);
}

std::optional<std::string> file_store::load_previous() {
    return read_whole(path_ + ".previous");
}

bool file_store::save(const std::string& content) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::string temporary = path_ + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = write_all(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The current content becomes the previous copy by a hard link, so that the file itself is
    // never missing; then the new content takes its place in one rename.
    const std::string previous = path_ + ".previous";
    if (::access(path_.c_str(), F_OK) == 0) {
        const std::string link_name = previous + ".new";
        ::unlink(link_name.c_str());
        if (::link(path_.c_str(), link_name.c_str()) == 0)
            ::rename(link_name.c_str(), previous.c_str());
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(path_);
    return true;
}

void file_store::keep_aside() {
    const std::string aside = path_ + ".unreadable-" + std::to_string(std::time(nullptr));
    ::rename(path_.c_str(), aside.c_str());
}

std::string file_store::default_path() {
    return data_folder() + "/settings.json";
}

std::string file_store::data_folder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return base + "/scoop-kitchen";
}

} // namespace engine
