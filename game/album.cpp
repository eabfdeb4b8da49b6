// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/album.h"

#include "engine/log.h"

#include <cstdint>
#include <cstdio>

namespace scoop {

namespace {

album* current = nullptr;

constexpr const char* file_start = "icecream-";
constexpr const char* file_end = ".png";
constexpr size_t least_digits = 6, most_digits = 9;

constexpr char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
// The album's mark: a text chunk of its own, right after the header chunk.
constexpr char mark_keyword[] = "scoop-kitchen";
constexpr char mark_text[] = "album";
constexpr size_t header_end = 8 + 25; // the signature, then IHDR's length, type, 13 bytes, CRC

std::uint32_t u32(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
}

// The CRC of PNG chunks (ISO 3309), over the chunk's type and data.
std::uint32_t crc_of(const std::string& bytes, size_t from, size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (size_t i = from; i < from + n; ++i) {
        c ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// The size in a PNG's header, when the bytes begin as a PNG (signature, then IHDR).
std::optional<engine::size2> header_size(const std::string& bytes) {
    if (bytes.size() < header_end || bytes.compare(0, 8, signature, 8) != 0 ||
        u32(bytes, 8) != 13 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const std::uint32_t w = u32(bytes, 16), h = u32(bytes, 20);
    return engine::size2{static_cast<float>(w), static_cast<float>(h)};
}

bool album_sized(const std::string& bytes) {
    const auto size = header_size(bytes);
    return size &&
           ((size->width == album::picture_width && size->height == album::picture_height) ||
            (size->width == album::earlier_width && size->height == album::earlier_height));
}

std::string mark_chunk() {
    std::string chunk;
    const std::string data = std::string(mark_keyword) + '\0' + mark_text;
    put_u32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += "tEXt";
    chunk += data;
    put_u32(chunk, crc_of(chunk, 4, 4 + data.size()));
    return chunk;
}

// A picture of the album's whole: its size, and the closing chunk at its end (a file cut short
// would not decode). Only the header and the end are looked at; nothing is decoded.
std::optional<engine::size2> png_size(const std::string& bytes) {
    static const char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xae', 'B', '`', '\x82'};
    if (bytes.size() > album::most_bytes || !album_sized(bytes) || bytes.size() < header_end + 12 ||
        bytes.compare(bytes.size() - 12, 12, iend, 12) != 0)
        return std::nullopt;
    return header_size(bytes);
}

} // namespace

album* the_album() {
    return current;
}

void set_album(album* a) {
    current = a;
}

album::album(engine::picture_shelf& shelf, picture_taker take)
    : shelf_(shelf), take_(std::move(take)) {}

album::~album() {
    if (current == this) current = nullptr;
}

std::optional<int> album::number_of(const std::string& file) {
    const std::string start = file_start, end = file_end;
    if (file.size() < start.size() + least_digits + end.size() ||
        file.size() > start.size() + most_digits + end.size() || file.rfind(start, 0) != 0 ||
        !file.ends_with(end))
        return std::nullopt;
    const size_t digits = file.size() - start.size() - end.size();
    // Six digits at least, and no leading zero past the six ("icecream-0001000.png" is not one).
    if (digits > least_digits && file[start.size()] == '0') return std::nullopt;
    int n = 0;
    for (size_t i = start.size(); i < start.size() + digits; ++i) {
        if (file[i] < '0' || file[i] > '9') return std::nullopt;
        n = n * 10 + (file[i] - '0');
    }
    return n;
}

std::optional<std::string> album::marked(const std::string& png) {
    if (!album_sized(png)) return std::nullopt;
    return png.substr(0, header_end) + mark_chunk() + png.substr(header_end);
}

bool album::is_marked(const std::string& start) {
    static const std::string chunk = mark_chunk();
    return start.size() >= header_end + chunk.size() && album_sized(start) &&
           start.compare(header_end, chunk.size(), chunk) == 0;
}

std::string album::file_of(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%06d%s", file_start, number, file_end);
    return name;
}

bool album::is_own(const std::string& file) {
    if (!number_of(file)) return false;
    const auto start = shelf_.read(file, head_bytes);
    return start && is_marked(*start);
}

std::map<int, std::string> album::own_files() {
    std::map<int, std::string> out;
    for (const std::string& file : shelf_.names())
        if (const auto n = number_of(file); n && is_own(file)) out[*n] = file;
    for (const auto& [file, bytes] : run_only_)
        if (const auto n = number_of(file)) out[*n] = file;
    return out;
}

void album::tell(const char* op, const std::string& file) {
    if (observer) observer(op, file, run_only_.count(file) ? "memory" : shelf_.where());
}

std::optional<std::string> album::bytes_of(const std::string& file) {
    if (const auto it = run_only_.find(file); it != run_only_.end()) return it->second;
    if (!is_own(file)) return std::nullopt; // not the album's: never read further
    auto bytes = shelf_.read(file, most_bytes);
    if (!bytes || bytes->size() > most_bytes) return std::nullopt;
    return bytes;
}

std::optional<album::kept_picture> album::keep(const std::vector<const engine::node*>& nodes) {
    if (!keeping() || !take_) return std::nullopt;
    const auto taken = take_(picture_width, picture_height, nodes);
    const auto bytes = taken ? marked(*taken) : std::nullopt;
    if (!bytes) {
        engine::log_error("album: no picture could be made of the ice cream");
        return std::nullopt;
    }
    auto files = own_files();
    // The next number after the newest of the album's own; a name taken by anything else (a
    // file of someone else's, another game keeping at the same moment) passes to the next.
    int number = files.empty() ? 1 : files.rbegin()->first + 1;
    std::string why;
    bool on_shelf = false, tried = false;
    for (int tries = 0; tries < 1000 && number <= last_number; ++tries) {
        const std::string name = file_of(number);
        if (!run_only_.count(name)) {
            const auto written = shelf_.write(name, *bytes);
            if (!written.taken) {
                on_shelf = written.ok;
                why = written.why;
                tried = true;
                break;
            }
        }
        ++number;
    }
    if (number > last_number) {
        engine::log_error("album: no number is left for a new picture in %s; nothing is kept",
                          shelf_.where().c_str());
        return std::nullopt;
    }
    if (!tried) why = "every name for it is taken";
    const std::string file = file_of(number);
    if (on_shelf) {
        told_unwritable_ = false;
        engine::log("album: kept %s in %s", file.c_str(), shelf_.where().c_str());
        tell("kept", file);
    } else {
        run_only_[file] = *bytes;
        if (!told_unwritable_)
            engine::log_error("album: cannot keep %s in %s (%s); it is kept for this run",
                              file.c_str(), shelf_.where().c_str(), why.c_str());
        told_unwritable_ = true;
        tell("kept_for_run", file);
    }
    // The oldest go first, only ever the album's own, counted again now that the new one is
    // there: another game keeping into the same folder meanwhile has added and dropped pictures
    // of its own, and both must end with the newest sixty, not each drop one from its own count.
    files = own_files();
    files[number] = file;
    while (static_cast<int>(files.size()) > most_kept) {
        const std::string oldest = files.begin()->second;
        files.erase(files.begin());
        tell("dropped", oldest);
        if (run_only_.erase(oldest) > 0) continue;
        if (!shelf_.remove(oldest))
            engine::log_error("album: cannot remove the old picture %s from %s", oldest.c_str(),
                              shelf_.where().c_str());
    }
    return kept_picture{std::string(prefix) + file, !on_shelf};
}

std::vector<std::string> album::pictures() {
    std::vector<std::string> out;
    const auto files = own_files();
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        const std::string& file = it->second;
        const auto bytes = bytes_of(file);
        if (bytes && png_size(*bytes)) {
            out.push_back(std::string(prefix) + file);
            continue;
        }
        if (told_unreadable_.insert(file).second) {
            engine::log_error("album: cannot read %s in %s; it is left out of the pages",
                              file.c_str(), shelf_.where().c_str());
            tell("left_out", file);
        }
    }
    return out;
}

std::optional<std::string> album::read(const std::string& name) {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return bytes_of(name.substr(std::string(prefix).size()));
}

std::optional<engine::size2> album::picture_size(const std::string& name) {
    const auto bytes = read(name);
    if (!bytes) return std::nullopt;
    return png_size(*bytes);
}

} // namespace scoop
