// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A script run by the headless program: the runner of road/script_runner.h, with the desktop
// host answering the host's commands and the trace taking the dumps, the stored settings, the
// album's pages and the screenshots.
#pragma once

#include "host/desktop/desktop_host.h"
#include "programs/desktop/trace.h"
#include "road/script_runner.h"

#include <functional>
#include <string>

namespace scoop::desktop {

class traced_runner : public script_runner {
public:
    traced_runner(engine::director& d, host::desktop_host& host, trace& tr)
        : script_runner(d), host_(host), trace_(tr) {}

    // Writes the current frame as a PNG; false when it could not be written.
    std::function<bool(const std::string& file)> take_screenshot;

    void host_scale(float value) override;
    void host_lacks(const std::string& method) override;
    void dump() override;
    void store() override;
    void album() override;
    void screenshot(const std::string& file) override;

private:
    host::desktop_host& host_;
    trace& trace_;
};

} // namespace scoop::desktop
