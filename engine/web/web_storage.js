// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The stored settings in localStorage, the browser side of web_storage.cpp (one part of
// Module.scoopWeb, put together in web_backend.js).
var scoopWebStorage = {
    storageGet(key) {
        let text = null;
        try {
            text = window.localStorage.getItem(key);
        } catch (e) {
            return 0;
        }
        if (text === null) return 0;
        const n = lengthBytesUTF8(text) + 1;
        const p = _malloc(n);
        stringToUTF8(text, p, n);
        return p;
    },
    storageSet(key, value) {
        try {
            window.localStorage.setItem(key, value);
            return 1;
        } catch (e) {
            return 0; // storage full or switched off: the game logs it and keeps its values
        }
    },
    storageRemove(key) {
        try {
            window.localStorage.removeItem(key);
        } catch (e) { /* nothing to remove */
        }
    },
};
