// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The browser side of the web backend, put together: each idea has its own file, bundled into the
// module's script before this one (engine/web/CMakeLists.txt), beside its C++ side:
//   web_assets.js   the assets fetched from the page's folder as the game needs them
//   canvas_view.js  the canvas that the page shows and the drawing on it (Canvas 2D)
//   web_input.js    pointer, touch and key events as the game's input
//   web_audio.js    music and effects through Web Audio (scoopWeb.audio)
//   web_storage.js  the stored settings in localStorage
//   web_pictures.js the pictures the game makes itself, kept in IndexedDB and taken off a canvas
// The parts share one object, so that each reaches the others through it (the view asks the
// assets whether a picture is in, the input lets the sound start at the first tap). The C++ side
// calls it; the page reaches it as Module.scoopWeb.
var scoopWeb = (() => {
    const parts = {assets: scoopWebAssets, canvas: scoopWebCanvas, input: scoopWebInput, storage: scoopWebStorage,
                   pictures: scoopWebPictures};
    const whole = {};
    const from = new Map();
    Object.keys(parts).forEach((part) => {
        Object.keys(parts[part]).forEach((name) => {
            // Two parts with the same name would overwrite one another without a word.
            if (from.has(name)) throw new Error('scoopWeb.' + name + ' is in both ' + from.get(name) + ' and ' + part);
            from.set(name, part);
            whole[name] = parts[part][name];
        });
    });
    whole.audio = scoopWebAudio;
    return whole;
})();

Module.scoopWeb = scoopWeb;
