// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The headless backend: assets from a folder (picture sizes read from the PNG headers), a sound
// backend that records what was played, a store in memory. No window, no device, no clock.
#pragma once

#include "engine/platform.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Assets from one folder. A picture counts when its header is sound and it is complete (it ends
// with its IEND chunk). Names are file names inside it; a name that would leave the folder
// (an absolute path, "..") is treated as missing. The folder's list of picture sizes
// (picture_sizes.txt, "WIDTH HEIGHT NAME" a line, as the page's build list gives them) gives a
// picture that is missing or broken its size.
class folder_assets : public asset_source {
public:
    explicit folder_assets(std::string folder);
    std::optional<std::string> read(const std::string& name) override;
    std::optional<size2> picture_size(const std::string& name) override;
    std::optional<size2> listed_size(const std::string& name) override;
    // The full path of an asset, or nothing for a name that would leave the folder.
    std::optional<std::string> path_of(const std::string& name) const;
    const std::string& folder() const { return folder_; }

    // The size in a PNG file's header, when the header is sound (signature, IHDR and its CRC).
    static std::optional<size2> png_size(const std::string& bytes);

    // The list's file name in the folder.
    static constexpr const char* size_list = "picture_sizes.txt";
    static constexpr std::size_t max_size_list = 1 << 20;
    // The list's lines, "WIDTH HEIGHT NAME": every line that reads as one (a size of 1 to 16384
    // a side and a name); any other line is passed over.
    static std::map<std::string, size2> read_size_list(const std::string& text);

private:
    std::string folder_;
    std::optional<std::map<std::string, size2>> listed_; // read at the first need
};

struct sound_event {
    sound_event() = default;
    explicit sound_event(std::string o, std::string f = {})
        : op(std::move(o)), file(std::move(f)) {}
    std::string
        op; // "music", "stop_music", "pause_music", "resume_music", "music_volume",
            // "effect", "stop_effect", "stop_all", "pause_all", "resume_all", "effects_volume"
    std::string file;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    float volume = 0;
};

// Plays nothing and records everything; a file counts as playable when it exists in the assets.
class recording_sound : public sound_backend {
public:
    explicit recording_sound(asset_source* assets = nullptr) : assets_(assets) {}
    bool play_music(const std::string& file, bool loop) override;
    void stop_music() override { record(sound_event("stop_music")); }
    void pause_music() override { record(sound_event("pause_music")); }
    void resume_music() override { record(sound_event("resume_music")); }
    void set_music_volume(float v) override;
    int play_effect(const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
    void stop_effect(int id) override;
    void stop_all_effects() override { record(sound_event("stop_all")); }
    void pause_all_effects() override { record(sound_event("pause_all")); }
    void resume_all_effects() override { record(sound_event("resume_all")); }
    void set_effects_volume(float v) override;

    const std::vector<sound_event>& events() const { return events_; }
    void clear() { events_.clear(); }
    // The files of the effects played, in order.
    std::vector<std::string> effects() const;
    float music_volume() const { return music_volume_; }
    float effects_volume() const { return effects_volume_; }

private:
    void record(sound_event e) { events_.push_back(std::move(e)); }
    bool playable(const std::string& file);
    asset_source* assets_;
    std::map<std::string, bool> playable_;
    std::vector<sound_event> events_;
    int next_id_ = 1;
    float music_volume_ = 1, effects_volume_ = 1;
};

class memory_store : public store_file {
public:
    std::optional<std::string> load() override { return content_; }
    bool save(const std::string& content) override {
        if (fail_writes) return false;
        content_ = content;
        ++saves;
        return true;
    }
    std::optional<std::string> content_;
    bool fail_writes = false;
    int saves = 0;
};

// Pictures kept for the run only, in memory: what scripted and headless runs keep.
class memory_shelf : public picture_shelf {
public:
    std::vector<std::string> names() override {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : files)
            out.push_back(name);
        return out;
    }
    std::optional<std::string> read(const std::string& name, std::size_t limit) override {
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second.substr(0, limit + 1);
    }
    written write(const std::string& name, const std::string& bytes) override {
        if (fail_writes) return written::failed("no room left");
        if (!files.emplace(name, bytes).second) return written::name_taken(name);
        return written::done();
    }
    bool remove(const std::string& name) override {
        files.erase(name);
        return true;
    }
    std::string where() const override { return "memory"; }

    std::map<std::string, std::string> files;
    bool fail_writes = false;
};

} // namespace engine
