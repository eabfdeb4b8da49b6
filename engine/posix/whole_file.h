// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The one way the desktop program writes a file whole (the settings, an album picture, a shared
// picture, a recording): the bytes go into a temporary file of its own beside the name (made
// exclusively, so never through a link or into someone else's file), are synced, and the
// temporary file then takes the name in one rename. A kill or a full disk at any moment leaves
// the name holding the old content or the new, never a part; the temporary file is removed when
// a write fails.
//
// What stands at the name is looked at first. A folder, a fifo, a device or a socket is never
// written, replaced or opened: it is left as it is and the result says so in one line. A link is
// followed only where the caller asks for it (the settings file, as documented); otherwise a
// link at the name is replaced by the file, never written through. The swap at the end is made
// so that what stood at the name is looked at again once it has been moved away: if something
// other than a file took the name meanwhile, it is put back and the write is refused.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

enum class at_the_name {
    replace,       // a file there (or a link, which is replaced, not followed) gives way
    follow_a_link, // as replace, but a link there is followed and its target replaced
    must_be_free,  // the name is taken only if nothing stands there at all
};

struct whole_file_options {
    at_the_name at = at_the_name::replace;
    // The permissions of a new file; a file replaced keeps its own (and its owner, where the
    // program may give it).
    mode_t mode = 0644;
    // When not empty: the content replaced is kept under this name (the copy before the last
    // save), if what stands there is a file of its own or nothing.
    std::string previous;
};

struct whole_file_result {
    bool written = false;
    // must_be_free: the name was taken (by anything: a file, a link, a folder).
    bool taken = false;
    // What went wrong, in words for the log ("... is a fifo; it is left as it is", "No space
    // left on device"); empty when written.
    std::string why;
    // The file written, which is the link's target when a link was followed.
    std::string path;
};

whole_file_result write_whole_file(const std::string& path, std::string_view bytes,
                                   const whole_file_options& options = {});

// Writes a new file at the path, or, when that name is taken, at the first free one of
// NAME-2.EXT, NAME-3.EXT, ... (up to NAME-99.EXT): nothing that stands there is written over.
// The result's path is the name written.
whole_file_result write_at_a_free_name(const std::string& path, std::string_view bytes,
                                       mode_t mode = 0644);

// Why nothing may be written at the path, in one line ("PATH is a fifo", "PATH is a folder",
// "PATH is a link to nothing"), or empty when the path is free or holds a regular file (or a
// link to one, when links are followed). Looked at without opening what stands there.
std::string why_not_writable(const std::string& path, bool follow_a_link);

// What a file's mode says it is, for such lines: "a folder", "a fifo", "a device", ...
const char* kind_of_file(mode_t mode);

} // namespace engine
