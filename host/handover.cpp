// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/handover.h"

#include <mutex>
#include <utility>
#include <vector>

namespace scoop::host {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> w;
    return w;
}
} // namespace

void hand_over(std::function<void()> fn) {
    std::lock_guard<std::mutex> guard(lock());
    waiting().push_back(std::move(fn));
}

void run_handed_over() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> guard(lock());
        now.swap(waiting());
    }
    // Run outside the lock: what they do may hand over more, for the next frame.
    for (auto& fn : now)
        fn();
}

} // namespace scoop::host
