// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Fuzzes the settings file: any bytes give settings or nothing, never a crash; what is read is
// written back and read again unchanged; and a store started from the bytes saves no more than
// it reads, and reads back every value it saved.
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/monitor.h"
#include "engine/store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::set_log_to_stderr(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto values = engine::key_value_store::parse(text);
    if (values) {
        auto again = engine::key_value_store::parse(engine::key_value_store::serialise(*values));
        if (!again || *again != *values) std::abort();
    }

    static const engine::monitor_slot no_monitor;
    engine::memory_store file;
    file.content_ = text;
    engine::key_value_store store(file, no_monitor);
    // A few more values, one of them long, as the game's own keys are short.
    store.set_int("temp", 1);
    store.set_bool(std::string(text.size() % 300, 'k'), true);
    if (!store.flush()) std::abort(); // memory takes any save
    if (!file.content_ || file.content_->size() > engine::key_value_store::max_file_size)
        std::abort();
    engine::key_value_store read_back(file, no_monitor);
    for (const auto& [key, v] : store.values()) {
        if (store.kept_for_run().count(key)) continue;
        const auto it = read_back.values().find(key);
        if (it == read_back.values().end() || it->second != v) std::abort();
    }
    if (read_back.values().size() + store.kept_for_run().size() != store.values().size())
        std::abort();
    return 0;
}
