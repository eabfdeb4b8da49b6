// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The page's pointer, touch and key events as the game's input, the browser side of
// web_input.cpp (one part of Module.scoopWeb, put together in web_backend.js).
var scoopWebInput = {
    // The mouse is touch 0; each finger gets the lowest free id from 1 while it is down. Escape,
    // the browser's back key and its back button are the game's back key; Tab, Shift+Tab, Space,
    // Enter and the arrows reach the game as its own keys.
    attachInput() {
        const c = this.canvas;
        c.style.touchAction = 'none';
        const touches = new Map(); // pointerId -> the game's touch id
        const toDesign = (e) => {
            const r = c.getBoundingClientRect();
            return [(e.clientX - r.left) / r.width * this.design[0], (1 - (e.clientY - r.top) / r.height) * this.design[1]];
        };
        const freeId = () => {
            const used = new Set(touches.values());
            let id = 1;
            while (used.has(id)) id++;
            return id;
        };
        const send = (phase, id, e) => {
            const [x, y] = toDesign(e);
            Module._scoop_web_touch(phase, id, x, y);
        };
        c.addEventListener('pointerdown', (e) => {
            this.audio.unlock();
            if (e.pointerType === 'mouse' && e.button !== 0) return;
            if (touches.has(e.pointerId)) return;
            const id = e.pointerType === 'mouse' ? 0 : freeId();
            touches.set(e.pointerId, id);
            try { c.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
            send(0, id, e);
            e.preventDefault();
        });
        c.addEventListener('pointermove', (e) => {
            const id = touches.get(e.pointerId);
            if (id !== undefined) send(1, id, e);
        });
        const end = (e) => {
            this.audio.unlock();
            const id = touches.get(e.pointerId);
            if (id === undefined) return;
            touches.delete(e.pointerId);
            send(2, id, e);
        };
        c.addEventListener('pointerup', end);
        // A touch can end without a lift: the browser took it (a gesture of its own), or the page
        // went out of sight or lost the focus, and its lift may never come here. The game hears a
        // cancel, a release that takes nothing.
        c.addEventListener('pointercancel', (e) => {
            const id = touches.get(e.pointerId);
            if (id === undefined) return;
            touches.delete(e.pointerId);
            Module._scoop_web_touch(3, id, 0, 0);
        });
        const cancelAll = () => {
            for (const id of touches.values()) Module._scoop_web_touch(3, id, 0, 0);
            touches.clear();
        };
        c.addEventListener('touchcancel', cancelAll);
        window.addEventListener('blur', cancelAll);
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'hidden') cancelAll();
        });
        c.addEventListener('contextmenu', (e) => e.preventDefault());
        // The sound starts at the player's first gesture anywhere on the page, also a tap beside
        // the frame (the letterbox) or one that lands while the frame is still being laid out.
        for (const type of ['pointerdown', 'pointerup', 'click', 'touchend', 'keydown'])
            window.addEventListener(type, () => this.audio.unlock(), {capture: true});

        // The game's key codes (engine/input.h): the back key, and Tab (with Shift: back),
        // Enter, Space and the arrows for play without a finger; 0 for a key the game does not
        // use.
        const keys = {Escape: 6, BrowserBack: 6, GoBack: 6, Tab: 9, Enter: 13, ' ': 32, Spacebar: 32,
                      ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};
        const backTab = 1009;
        const codeOf = (e) => {
            if (e.altKey || e.ctrlKey || e.metaKey) return 0;
            const code = keys[e.key] || 0;
            return code === keys.Tab && e.shiftKey ? backTab : code;
        };
        window.addEventListener('keydown', (e) => {
            this.audio.unlock();
            const code = codeOf(e);
            if (!code) return;
            e.preventDefault();
            if (!e.repeat) Module._scoop_web_key(code, 1);
        });
        window.addEventListener('keyup', (e) => {
            const code = codeOf(e);
            if (!code) return;
            e.preventDefault();
            Module._scoop_web_key(code, 0);
        });
        // The browser's back button: one extra history entry that each press uses up and that
        // is put back at once, so the press reaches the game instead of leaving the page. A page
        // started again (after leaving the game) is on that entry already.
        if (!(history.state && history.state.scoopKitchen)) history.pushState({scoopKitchen: true}, '');
        window.addEventListener('popstate', () => {
            Module._scoop_web_back_key(1);
            Module._scoop_web_back_key(0);
            history.pushState({scoopKitchen: true}, '');
        });
    },
};
