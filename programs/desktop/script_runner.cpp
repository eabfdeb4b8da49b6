// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/script_runner.h"

#include "game/album.h"

namespace scoop::desktop {

// Carries out the script commands that need the desktop: host settings go to the desktop host, and
// whatever a run reports goes to the trace.
void traced_runner::host_scale(float value) {
    host_.set_banner_scale(value);
}

void traced_runner::host_lacks(const std::string& method) {
    host_.lack(method);
}

void traced_runner::dump() {
    trace_.dump();
}

void traced_runner::store() {
    trace_.store_values();
}

void traced_runner::album() {
    scoop::album* kept = the_album();
    // Without an album the event is still written, with no pages.
    trace_.album_pages(kept ? kept->pictures() : std::vector<std::string>{});
}

void traced_runner::screenshot(const std::string& file) {
    // An unset take_screenshot counts as a failed one.
    const bool ok = take_screenshot && take_screenshot(file);
    trace_.event("screenshot", {{"file", file}, {"written", ok}});
}

} // namespace scoop::desktop
