// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's stored settings in the page; the browser side is web_storage.js.
#pragma once

#include "engine/platform.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The stored settings in the browser's localStorage under one key. A save is one setItem, which
// the browser applies whole or not at all; the content before it is kept under "KEY.previous",
// and a content that cannot be read is moved to "KEY.unreadable".
class local_storage_store : public store_file {
public:
    explicit local_storage_store(std::string key) : key_(std::move(key)) {}
    std::optional<std::string> load() override;
    std::optional<std::string> load_previous() override;
    bool save(const std::string& content) override;
    std::optional<std::string> keep_aside() override;
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace engine
