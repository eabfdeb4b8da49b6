// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/picture_folder.h"

#include "engine/posix/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> picture_folder::path_of(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
        name.front() == '.')
        return std::nullopt;
    return folder_ + "/" + name;
}

std::vector<std::string> picture_folder::names() {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        // Only a file itself: a link, whatever it points at, is none of the folder's files.
        std::error_code type_ec;
        if (!entry.is_regular_file(type_ec) || entry.is_symlink(type_ec)) continue;
        std::string name = entry.path().filename().string();
        if (name.front() == '.') continue; // a write under way, or a hidden file
        out.push_back(std::move(name));
    }
    return out;
}

std::optional<std::string> picture_folder::read(const std::string& name, std::size_t limit) {
    const auto path = path_of(name);
    if (!path) return std::nullopt;
    // Never through a link, never waiting on a fifo, and no further than the limit whatever
    // the file's length (a sparse file of gigabytes costs one look at its size).
    const int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const std::size_t want =
        std::min<std::size_t>(limit + 1, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)));
    std::string out(want, '\0');
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, out.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return out;
}

picture_shelf::written picture_folder::write(const std::string& name, const std::string& bytes) {
    const auto path = path_of(name);
    if (!path) return written::failed("not a file name of the folder");
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return written::failed("cannot make the folder: " + ec.message());
    whole_file_options how;
    how.at = at_the_name::must_be_free;
    const whole_file_result r = write_whole_file(*path, bytes, how);
    return {r.written, r.taken, r.why};
}

bool picture_folder::remove(const std::string& name) {
    const auto path = path_of(name);
    if (!path) return false;
    // Only a file of the folder itself, never what a link there points at.
    struct stat st {};
    if (::lstat(path->c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    return ::unlink(path->c_str()) == 0 || errno == ENOENT;
}

} // namespace engine
