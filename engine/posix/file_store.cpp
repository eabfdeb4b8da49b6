// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/file_store.h"

#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// What a path names that is not a regular file, for the log.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// At most limit + 1 bytes of a regular file (one more tells a file that is too long), or
// nothing when there is no regular file there. Opened without blocking, in case something else
// has taken the file's place since it was looked at.
std::optional<std::string> read_bounded(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buffer[1 << 16];
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (out.size() > limit) out.resize(limit + 1);
    return out;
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

// A name of the store's own beside the file (the temporary and the previous copy's link) is
// cleared for a new one when it holds a regular file or a link; anything else stays, and the
// name is not used.
bool clear_own_name(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    return ::unlink(name.c_str()) == 0;
}

} // namespace

file_store::file_store(std::string path) : path_(std::move(path)), file_(path_) {}

void file_store::look() {
    if (looked_) return;
    looked_ = true;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0) return; // nothing yet: a file of our own is made
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const auto target = std::filesystem::canonical(path_, ec);
        if (ec) {
            log_error("the settings file %s is a link to nothing; it is left as it is and the "
                      "settings are kept for this run",
                      path_.c_str());
            readable_ = writable_ = false;
            return;
        }
        file_ = target.string();
        if (::stat(file_.c_str(), &st) != 0) {
            readable_ = writable_ = false;
            return;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        log_error("the settings file %s is %s; it is left as it is and the settings are kept for "
                  "this run",
                  path_.c_str(), kind_of(st.st_mode));
        readable_ = writable_ = false;
        return;
    }
    // Nobody may write it (the superuser could, but it was made read-only), or not this user.
    if ((st.st_mode & 0222) == 0 || ::access(file_.c_str(), W_OK) != 0) {
        log_error("the settings file %s may not be written; it is left as it is and the settings "
                  "are kept for this run",
                  path_.c_str());
        writable_ = false;
    }
}

std::optional<std::string> file_store::load() {
    look();
    if (!readable_) return std::nullopt;
    auto text = read_bounded(file_, max_size);
    if (text && text->size() > max_size)
        log_error("the settings file %s is longer than %zu bytes; only that much is read",
                  path_.c_str(), max_size);
    return text;
}

std::optional<std::string> file_store::load_previous() {
    look();
    if (!readable_) return std::nullopt;
    return read_bounded(file_ + ".previous", max_size);
}

bool file_store::save(const std::string& content) {
    look();
    if (!writable_) return false;
    // Something may have taken the file's place meanwhile: only a regular file is replaced.
    struct stat st {};
    const bool exists = ::stat(file_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return false;
    std::error_code ec;
    const auto folder = std::filesystem::path(file_).parent_path();
    if (!exists && !folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::string temporary = file_ + ".new";
    if (!clear_own_name(temporary)) return false;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = true;
    if (exists) {
        // The new content keeps the file's permissions and, where it may, its owner.
        written = ::fchmod(fd, st.st_mode & 07777) == 0;
        if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0) written = false;
    }
    written = written && write_all(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The current content becomes the previous copy by a hard link, so that the file itself is
    // never missing; then the new content takes its place in one rename.
    if (exists) {
        const std::string previous = file_ + ".previous";
        const std::string link_name = previous + ".new";
        if (clear_own_name(link_name) && ::link(file_.c_str(), link_name.c_str()) == 0 &&
            ::rename(link_name.c_str(), previous.c_str()) != 0)
            ::unlink(link_name.c_str());
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(file_);
    return true;
}

void file_store::keep_aside() {
    // A copy of the file as it was, by a hard link where the folder allows one: the file itself
    // stays until the next save replaces it.
    look();
    if (!readable_) return;
    const std::string aside = file_ + ".unreadable-" + std::to_string(std::time(nullptr));
    if (::link(file_.c_str(), aside.c_str()) == 0) return;
    std::error_code ec;
    std::filesystem::copy_file(file_, aside, ec);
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
