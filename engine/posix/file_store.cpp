// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/file_store.h"

#include "engine/log.h"
#include "engine/posix/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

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

// A short name for a content, so that the same unreadable file is set aside once.
std::string fingerprint(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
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
                  path_.c_str(), kind_of_file(st.st_mode));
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
    if (text) last_read_ = *text;
    return text;
}

std::optional<std::string> file_store::load_previous() {
    look();
    if (!readable_) return std::nullopt;
    return read_bounded(file_ + ".previous", max_size);
}

bool file_store::save(const std::string& content) {
    look();
    if (!writable_) {
        why_ = "the settings file " + path_ + " is left as it is";
        return false;
    }
    if (content.size() > max_size) {
        // What the next start would not read is not written.
        why_ = "the settings would be longer than " + std::to_string(max_size) + " bytes";
        return false;
    }
    std::error_code ec;
    const auto folder = std::filesystem::path(file_).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec))
        std::filesystem::create_directories(folder, ec);
    // The current content becomes the copy before, so that a file that cannot be read at the
    // next start still leaves the settings of the save before it.
    whole_file_options how;
    how.at = at_the_name::follow_a_link;
    how.mode = 0600;
    how.previous = file_ + ".previous";
    const whole_file_result r = write_whole_file(file_, content, how);
    why_ = r.why;
    return r.written;
}

std::optional<std::string> file_store::keep_aside() {
    // A file that will not be replaced (one that may not be written) stays as it is: no copy is
    // needed. Otherwise one copy a content, named by it, so that a file found unreadable at
    // every start is set aside once: by a hard link where the folder allows one (the file whole,
    // at no cost), else a copy of what was read of it.
    look();
    if (!readable_ || !writable_ || !last_read_) return std::nullopt;
    const std::string aside = file_ + ".unreadable-" + fingerprint(*last_read_);
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? std::optional(aside) : std::nullopt;
    if (::link(file_.c_str(), aside.c_str()) == 0) return aside;
    const std::string copy = last_read_->substr(0, max_size);
    whole_file_options how;
    how.at = at_the_name::must_be_free;
    how.mode = 0600;
    if (write_whole_file(aside, copy, how).written) return aside;
    return std::nullopt;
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
