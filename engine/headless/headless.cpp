// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/headless/headless.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <zlib.h>

namespace engine {

// Serves a folder's files as game assets and logs sound requests instead of playing them. Names
// given to read and picture_size pass through path_of first; picture_size checks both ends of a
// PNG and leaves the header to png_size, while listed_size answers from a text list parsed once
// and kept. The sound half appends each request to one event list and asks the asset source, once
// per file, whether that file can be played.
folder_assets::folder_assets(std::string folder) : folder_(std::move(folder)) {}

std::optional<std::string> folder_assets::path_of(const std::string& name) const {
    if (name.empty() || name.front() == '/') return std::nullopt;
    // Compared part by part, so "a..b.png" passes while "x/../y.png" is refused.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return std::nullopt;
    return folder_ + "/" + name;
}

std::optional<std::string> folder_assets::read(const std::string& name) {
    auto path = path_of(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<size2> folder_assets::png_size(const std::string& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes hold the signature (8), the chunk's length (4) and type (4), the IHDR data (13) and
    // the CRC (4); the fixed offsets below rely on this check.
    if (bytes.size() < 33 || bytes.compare(0, 8, reinterpret_cast<const char*>(signature), 8) != 0)
        return std::nullopt;
    // Big-endian: bytes 0, 0, 3, 0 give 768. Going through unsigned char keeps a byte above 0x7f
    // from being sign-extended over the higher ones.
    auto u32 = [&](size_t at) {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    };
    if (u32(8) != 13 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    // The CRC covers the type and the data, bytes 12 to 28, but not the length; the stored value
    // follows at 29.
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17));
    if (crc != u32(29)) return std::nullopt;
    const std::uint32_t w = u32(16), h = u32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return size2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<size2> folder_assets::picture_size(const std::string& name) {
    auto path = path_of(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(33, '\0');
    in.read(head.data(), 33);
    if (in.gcount() != 33) return std::nullopt;
    // A file cut short has lost its closing IEND chunk: it would not decode, so it is no picture.
    static const char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xae', 'B', '`', '\x82'};
    std::string tail(12, '\0');
    // Only the two ends are read, so the cost doesn't grow with the picture.
    in.seekg(-12, std::ios::end);
    in.read(tail.data(), 12);
    if (in.gcount() != 12 || tail.compare(0, 12, iend, 12) != 0) return std::nullopt;
    return png_size(head);
}

std::map<std::string, size2> folder_assets::read_size_list(const std::string& text) {
    std::map<std::string, size2> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int w = 0, h = 0;
        std::string file;
        if (!(words >> w >> h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) continue;
        // The rest of the line is the name, so it may hold spaces: "128 64 big cone.png" lists
        // "big cone.png" as 128 by 64. A name listed twice keeps its last size.
        std::getline(words >> std::ws, file);
        if (!file.empty()) out[file] = size2{static_cast<float>(w), static_cast<float>(h)};
    }
    return out;
}

std::optional<size2> folder_assets::listed_size(const std::string& name) {
    if (!listed_) {
        // The list is a line a picture: a few tens of KB. No more than max_size_list is read.
        std::ifstream in(folder_ + "/" + size_list, std::ios::binary);
        std::string text(max_size_list, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A list that can't be opened leaves a count of 0 and so an empty map, which is kept too:
        // the file isn't tried again.
        text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        listed_ = read_size_list(text);
    }
    auto it = listed_->find(name);
    if (it == listed_->end()) return std::nullopt;
    return it->second;
}

bool recording_sound::playable(const std::string& file) {
    if (!assets_) return true;
    auto it = playable_.find(file);
    if (it != playable_.end()) return it->second;
    auto bytes = assets_->read(file);
    const bool ok = bytes && bytes->size() > 4;
    // Missing files are remembered as well, so a file added later in the run stays unplayable
    // here.
    playable_[file] = ok;
    return ok;
}

bool recording_sound::play_music(const std::string& file, bool loop) {
    // Recorded before the check, so a request for a missing file still shows in the events.
    sound_event e("music", file);
    e.loop = loop;
    record(e);
    return playable(file);
}

void recording_sound::set_music_volume(float v) {
    music_volume_ = v;
    sound_event e("music_volume");
    e.volume = v;
    record(e);
}

int recording_sound::play_effect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    sound_event e("effect", file);
    e.loop = loop;
    e.pitch = pitch;
    e.pan = pan;
    e.gain = gain;
    record(e);
    // An unplayable file gets 0 and uses up no id: good, missing, good returns 1, 0, 2.
    return playable(file) ? next_id_++ : 0;
}

void recording_sound::stop_effect(int id) {
    sound_event e("stop_effect");
    // The event has no id field, so the id travels in volume: stopping effect 3 records 3.0.
    e.volume = static_cast<float>(id);
    record(e);
}

void recording_sound::set_effects_volume(float v) {
    effects_volume_ = v;
    sound_event e("effects_volume");
    e.volume = v;
    record(e);
}

std::vector<std::string> recording_sound::effects() const {
    std::vector<std::string> out;
    // Includes effects whose file was unplayable, and reaches back only to the last clear().
    for (const auto& e : events_)
        if (e.op == "effect") out.push_back(e.file);
    return out;
}

} // namespace engine
