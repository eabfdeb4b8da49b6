// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The application object the platform drives: the launch (window, design frame, music, the
// first-run seeding, the splash) and the trips to the background and back.
#pragma once

namespace scoop {

class application {
public:
    struct surface_attributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };

    // The one application object, made by the start-up hook; null before it.
    static application* instance();

    // What the drawing surface should have, asked before it exists.
    surface_attributes surface_attributes_wanted() const { return {}; }
    // Runs the launch on the running director; always reports success.
    bool applicationDidFinishLaunching();
    // The host went to the background: the frame loop stops, the music and effects pause, and
    // every touch down ends without a lift.
    void applicationDidEnterBackground();
    // The host is back: the frame loop starts again, the music and effects resume.
    void applicationWillEnterForeground();
};

// The native start-up hook: one line to the platform log under the tag "main", then the
// application object (kept for the life of the process; a second call keeps the first).
application& native_start();

} // namespace scoop
