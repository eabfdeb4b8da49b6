// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/posix/whole_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string base_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string error_text(int error) {
    return std::strerror(error);
}

bool write_all(int fd, std::string_view bytes, int& error) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether renameat2's flags are known to this file system: a network file system may not have
// them, and then the plain calls stand in.
bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Gives the temporary file the name, only if the name is free.
int place_new(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!unsupported(errno)) return errno;
    // A hard link is made only at a free name, too.
    if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
    ::unlink(temporary.c_str());
    return 0;
}

} // namespace

const char* kind_of_file(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

std::string why_not_writable(const std::string& path, bool follow_a_link) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return path + ": " + error_text(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        if (!follow_a_link) return {}; // the link is replaced, not followed
        if (::stat(path.c_str(), &st) != 0) return path + " is a link to nothing";
    }
    if (S_ISREG(st.st_mode)) return {};
    return path + " is " + kind_of_file(st.st_mode);
}

whole_file_result write_whole_file(const std::string& path, std::string_view bytes,
                                   const whole_file_options& options) {
    whole_file_result out;
    out.path = path;
    struct stat st {};
    bool exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        out.why = path + ": " + error_text(errno);
        return out;
    }
    if (exists && options.at == at_the_name::must_be_free) {
        out.taken = true;
        out.why = path + " is taken";
        return out;
    }
    if (exists && S_ISLNK(st.st_mode) && options.at == at_the_name::follow_a_link) {
        char real[PATH_MAX];
        if (!::realpath(path.c_str(), real)) {
            out.why = path + " is a link to nothing; it is left as it is";
            return out;
        }
        out.path = real;
        exists = ::lstat(out.path.c_str(), &st) == 0;
        if (!exists) {
            out.why = path + " is a link to nothing; it is left as it is";
            return out;
        }
    }
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        out.why = path + " is " + kind_of_file(st.st_mode) + "; it is left as it is";
        return out;
    }
    const bool replacing_a_file = exists && S_ISREG(st.st_mode);

    const std::string folder = folder_of(out.path);
    std::string temporary = folder + "/." + base_of(out.path) + ".XXXXXX";
    // Made with O_EXCL under a name nobody else has: no link is followed, nothing is shared.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        out.why = "cannot write in " + folder + ": " + error_text(errno);
        return out;
    }
    int error = 0;
    // A file replaced keeps its permissions and, where the program may give it, its owner.
    const mode_t mode = replacing_a_file ? (st.st_mode & 07777) : options.mode;
    if (::fchmod(fd, mode) != 0) error = errno;
    if (!error && replacing_a_file && ::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        error = errno;
    if (!error) write_all(fd, bytes, error);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        out.why = "cannot write " + out.path + ": " + error_text(error);
        return out;
    }

    const auto give_up = [&](std::string why) {
        ::unlink(temporary.c_str());
        out.why = std::move(why);
        return out;
    };
    if (!exists || options.at == at_the_name::must_be_free) {
        const int placed = place_new(temporary, out.path);
        if (placed == EEXIST && options.at == at_the_name::must_be_free) {
            out.taken = true;
            return give_up(path + " is taken");
        }
        if (placed == EEXIST) return give_up(path + " was taken while it was written");
        if (placed != 0) return give_up("cannot write " + out.path + ": " + error_text(placed));
        sync_folder(folder);
        out.written = true;
        return out;
    }

    // The new content and what stood at the name trade places in one step; then what came
    // out is looked at. Something other than a file or a link (a fifo put there meanwhile) goes
    // back, and nothing is written.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, out.path.c_str(), RENAME_EXCHANGE) ==
        0) {
        struct stat old {};
        if (::lstat(temporary.c_str(), &old) == 0 && !S_ISREG(old.st_mode) &&
            !S_ISLNK(old.st_mode)) {
            ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, out.path.c_str(), RENAME_EXCHANGE);
            return give_up(path + " is " + std::string(kind_of_file(old.st_mode)) +
                           "; it is left as it is");
        }
        // The old content: the copy before, when one is kept and its name is free for it.
        bool kept = false;
        if (!options.previous.empty() && S_ISREG(old.st_mode) &&
            why_not_writable(options.previous, false).empty())
            kept = ::rename(temporary.c_str(), options.previous.c_str()) == 0;
        if (!kept) ::unlink(temporary.c_str());
        sync_folder(folder);
        out.written = true;
        return out;
    }
    if (errno == ENOENT) {
        // It went meanwhile: the name is free now.
        const int placed = place_new(temporary, out.path);
        if (placed != 0) return give_up("cannot write " + out.path + ": " + error_text(placed));
        sync_folder(folder);
        out.written = true;
        return out;
    }
    if (!unsupported(errno)) return give_up("cannot write " + out.path + ": " + error_text(errno));
    // Without the swap: looked at once more, the old content linked as the copy before (so
    // that the name is never empty), then replaced.
    if (const std::string why = why_not_writable(out.path, false); !why.empty())
        return give_up(why + "; it is left as it is");
    if (!options.previous.empty() && replacing_a_file &&
        why_not_writable(options.previous, false).empty()) {
        const std::string link_name = options.previous + ".new";
        ::unlink(link_name.c_str());
        if (::link(out.path.c_str(), link_name.c_str()) == 0 &&
            ::rename(link_name.c_str(), options.previous.c_str()) != 0)
            ::unlink(link_name.c_str());
    }
    if (::rename(temporary.c_str(), out.path.c_str()) != 0)
        return give_up("cannot write " + out.path + ": " + error_text(errno));
    sync_folder(folder);
    out.written = true;
    return out;
}

whole_file_result write_at_a_free_name(const std::string& path, std::string_view bytes,
                                       mode_t mode) {
    whole_file_options how;
    how.at = at_the_name::must_be_free;
    how.mode = mode;
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    const bool has_end =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = has_end ? path.substr(0, dot) : path;
    const std::string end = has_end ? path.substr(dot) : std::string();
    whole_file_result r = write_whole_file(path, bytes, how);
    for (int n = 2; r.taken && n < 100; ++n)
        r = write_whole_file(stem + "-" + std::to_string(n) + end, bytes, how);
    return r;
}

} // namespace engine
