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
constexpr size_t digits = 6;

// The size in a PNG file's header, when the file begins as a PNG and ends with its closing
// chunk (a file cut short would not decode).
std::optional<engine::size2> png_size(const std::string& bytes) {
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    static const char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xae', 'B', '`', '\x82'};
    if (bytes.size() < 45 || bytes.compare(0, 8, signature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0 || bytes.compare(bytes.size() - 12, 12, iend, 12) != 0)
        return std::nullopt;
    auto u32 = [&](size_t at) {
        std::uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t w = u32(16), h = u32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return engine::size2{static_cast<float>(w), static_cast<float>(h)};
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
    if (file.size() != start.size() + digits + end.size() || file.rfind(start, 0) != 0 ||
        !file.ends_with(end))
        return std::nullopt;
    int n = 0;
    for (size_t i = start.size(); i < start.size() + digits; ++i) {
        if (file[i] < '0' || file[i] > '9') return std::nullopt;
        n = n * 10 + (file[i] - '0');
    }
    return n;
}

std::string album::file_of(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%06d%s", file_start, number, file_end);
    return name;
}

std::map<int, std::string> album::own_files() {
    std::map<int, std::string> out;
    for (const std::string& file : shelf_.names())
        if (const auto n = number_of(file)) out[*n] = file;
    for (const auto& [file, bytes] : run_only_)
        if (const auto n = number_of(file)) out[*n] = file;
    return out;
}

void album::tell(const char* op, const std::string& file) {
    if (observer) observer(op, file, run_only_.count(file) ? "memory" : shelf_.where());
}

std::optional<std::string> album::bytes_of(const std::string& file) {
    if (const auto it = run_only_.find(file); it != run_only_.end()) return it->second;
    if (!number_of(file)) return std::nullopt; // not the album's: never read
    return shelf_.read(file);
}

std::optional<std::string> album::keep(const std::vector<const engine::node*>& nodes) {
    if (!keeping() || !take_) return std::nullopt;
    const auto bytes = take_(picture_width, picture_height, nodes);
    if (!bytes) {
        engine::log_error("album: no picture could be made of the ice cream");
        return std::nullopt;
    }
    auto files = own_files();
    const int number = files.empty() ? 1 : files.rbegin()->first + 1;
    const std::string file = file_of(number);
    const std::string why = shelf_.write(file, *bytes);
    if (why.empty()) {
        engine::log("album: kept %s in %s", file.c_str(), shelf_.where().c_str());
        tell("kept", file);
    } else {
        run_only_[file] = *bytes;
        engine::log_error("album: cannot keep %s in %s (%s); it is kept for this run", file.c_str(),
                          shelf_.where().c_str(), why.c_str());
        tell("kept_for_run", file);
    }
    files[number] = file;
    // The oldest go first, only ever the album's own.
    while (static_cast<int>(files.size()) > most_kept) {
        const std::string oldest = files.begin()->second;
        files.erase(files.begin());
        tell("dropped", oldest);
        if (run_only_.erase(oldest) > 0) continue;
        if (!shelf_.remove(oldest))
            engine::log_error("album: cannot remove the old picture %s from %s", oldest.c_str(),
                              shelf_.where().c_str());
    }
    return std::string(prefix) + file;
}

album::kept_as album::how_kept(const std::string& name) {
    const std::string file =
        name.rfind(prefix, 0) == 0 ? name.substr(std::string(prefix).size()) : name;
    if (run_only_.count(file)) return kept_as::for_run;
    const std::optional<bool> stored = shelf_.stored(file);
    if (!stored) return kept_as::storing;
    return *stored ? kept_as::stored : kept_as::for_run;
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
