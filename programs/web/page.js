// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Starts Scoop Kitchen in the page: loads the game's module and the list of its files, starts the
// game and hands it each requestAnimationFrame's time, pausing it while the page is hidden: the
// game runs the steps of its frame interval that the time holds. The first
// screen's pictures are fetched first; the rest follow in the background while the splash runs.
// When a screen's pictures are not in yet, its frame is held and, after a moment, a small wait
// shows over the last frame. Once the page has its files, a service worker keeps them, so that
// the page opens and plays without the network.
//
// Address options (for testing and showing the game):
//   ?manual   the frame loop does not run; frames are stepped through window.scoopKitchen.step
//             (with the fixed seed, so that a frame matches the desktop's headless run)
//   ?demo=N   the demo plays the road of flavour N (1-5) without end
//   ?once     with ?demo, the demo plays the road once and then rests, leaving the game to a player
//   ?lang=xx  the device language instead of the browser's
//   ?scan=S   play with one switch: the ring moves by itself every S seconds, Space takes
//   ?record   the session records itself: scoopKitchen.recording() gives it as a script that
//             replays it headless (docs/scripting.md)
//   ?verbose  the game's log in the console (as the desktop's --verbose); without it the console
//             has only what went wrong
'use strict';

(async function start() {
    const params = new URLSearchParams(location.search);
    const manual = params.has('manual');
    const demo = parseInt(params.get('demo') || '0', 10) || 0;
    const once = params.has('once');
    const ALBUM = 'scoop-kitchen.album'; // the database of the child's album (as the game names it)
    const language = (params.get('lang') || navigator.language || 'en').slice(0, 2).toLowerCase();
    const status = document.getElementById('status');
    const wait = document.getElementById('wait');
    const canvas = document.getElementById('canvas');
    const WAIT_SHOWN_AFTER_MS = 400; // a held frame shorter than this shows no wait

    // What the page measures: when the module was ready, the list of files in, the first frame
    // painted and every picture fetched (ms since the page began loading), the waits, and the
    // last few hundred frames' step times and rAF intervals.
    // The game's pace: the game time stepped and the wall time that passed meanwhile, while
    // the page was shown (1: the game keeps to the clock). Each screen in turn: when it started
    // and when its first frame was painted (its pictures in).
    const stats = {moduleMs: null, assetsMs: null, firstFrameMs: null, allPicturesMs: null, allSoundsMs: null,
                   keptMs: null, frames: 0, heldFrames: 0, waitsShown: 0, stepMs: [], rafMs: [],
                   gameSeconds: 0, wallSeconds: 0, screens: []};

    // A browser without WebAssembly or a 2D canvas cannot play: the page says so with pictures
    // (the game's icon, crossed out), since the player may not read yet.
    // The icon is asked for only here: on a slow link it would take bytes from the first frame.
    const unable = () => {
        document.querySelector('#unable img').src = 'icons/icon-192.png';
        document.body.classList.add('unable');
    };
    const canDraw = !!(canvas.getContext && canvas.getContext('2d', {alpha: false}));
    if (typeof WebAssembly !== 'object' || !canDraw || typeof ScoopKitchen !== 'function') {
        unable();
        console.error('the game cannot run in this browser: ' +
                      (typeof WebAssembly !== 'object' ? 'no WebAssembly' : !canDraw ? 'no 2D canvas' : 'no module'));
        return;
    }
    wait.classList.add('shown');
    let Module;
    const verbose = params.has('verbose');
    const moduleArg = {canvas, scoopVerbose: verbose};
    try {
        const ready = ScoopKitchen(moduleArg).then((m) => {
            stats.moduleMs = performance.now();
            return m;
        });
        // The backend's browser side exists as soon as the module's script runs. The splash's
        // picture (the one index.html asks for at once) is decoded as soon as the list of files
        // is in, while the module is still arriving.
        const backend = moduleArg.scoopWeb;
        const booted = backend.boot('assets/').then(() => {
            stats.assetsMs = performance.now();
            const first = document.getElementById('first-picture');
            if (first) {
                const name = decodeURIComponent(new URL(first.dataset.href, location.href).pathname.replace(/^.*\/assets\//, ''));
                backend.decodeAhead(name, window.scoopFirstPicture);
            }
        });
        // The album's pictures are read before the game starts, which finds them at once.
        [Module] = await Promise.all([ready, booted, backend.shelfOpen(ALBUM)]);
    } catch (e) {
        wait.classList.remove('shown');
        unable();
        status.textContent = 'Scoop Kitchen could not be loaded.';
        console.error('the game could not be loaded: ' + e);
        return;
    }
    const web = Module.scoopWeb;
    const step = Module._scoop_web_frame_interval(); // the game's step, in seconds
    // Which screen first used each picture and sound, in the order they were first used: what the
    // road's order of fetching is made from (tests/programs/web/road_order.mjs).
    const firstUse = new Map();
    web.onFirstUse = (name) => {
        if (!firstUse.has(name)) firstUse.set(name, Module.UTF8ToString(Module._scoop_web_scene_class()));
    };

    // The parent's signs over the menu (the game has no words): "not ready to play offline yet"
    // while the offline copy is not whole, and "a new version is ready", which a tap takes. They
    // show on the menu only, at the menu's right, in design points (y down) from the frame's
    // top left.
    const signs = {
        offline: {element: document.getElementById('offline-sign'), at: [688, 300], size: 84, src: 'icons/sign-offline.png'},
        update: {element: document.getElementById('update-sign'), at: [688, 410], size: 96, src: 'icons/sign-update.png'},
    };
    let onMenu = false;
    const placeSigns = () => {
        const r = canvas.getBoundingClientRect();
        const k = r.width / 768;
        for (const sign of Object.values(signs)) {
            const e = sign.element;
            if (e.hidden) continue;
            Object.assign(e.style, {left: (r.left + (sign.at[0] - sign.size / 2) * k) + 'px', top: (r.top + (sign.at[1] - sign.size / 2) * k) + 'px',
                                    width: sign.size * k + 'px', height: sign.size * k + 'px'});
        }
    };
    const showSigns = () => {
        const shown = {offline: onMenu && stats.offline === 'not ready', update: onMenu && !!waitingVersion() && !takingUpdate};
        for (const [name, sign] of Object.entries(signs)) {
            if (shown[name] && !sign.element.src) sign.element.src = sign.src; // asked for once shown
            sign.element.hidden = !shown[name];
        }
        placeSigns();
    };
    window.addEventListener('resize', placeSigns);
    const screenChanged = (scene) => {
        onMenu = scene === 'HelloWorld';
        showSigns();
    };

    // The service worker keeps the page's files for the next visits. On a first visit it is
    // registered once the page has fetched its pictures and sounds, so that it finds them all in
    // the browser's cache instead of downloading them a second time. It looks for a new version
    // at each start and whenever the page is shown again; a new version waits until the next
    // start (a game under way keeps the files it began with), or until the parent takes it from
    // the menu's sign: the page then reloads into it.
    //
    // Whether the page plays offline is known, not hoped: the running worker says whether its
    // copy is whole ("ready"), and a copy the browser refused (no room, storage switched off)
    // is told with its reason. Until the copy is ready the menu shows the sign, the console says
    // why, and the page tries again once the browser has room for the copy (build.json's bytes).
    let registration = null;
    let takingUpdate = false; // the parent tapped the new version's sign
    let reloading = false;
    // A page the worker already keeps waits for its answer ('unknown', no sign), at most ten
    // seconds; a first visit is not ready until its copy is made.
    const controlled = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    stats.offline = controlled ? 'unknown' : 'not ready';
    stats.offlineReason = controlled ? 'not answered yet' : 'not kept yet';
    if (controlled) {
        setTimeout(() => {
            if (stats.offline !== 'unknown') return;
            stats.offline = 'not ready';
            stats.offlineReason = 'the offline copy did not answer';
            showSigns();
        }, 10000);
    }
    let refused = false;
    const waitingVersion = () => (registration && registration.active && registration.waiting) || null;
    const offlineIs = (state, reason) => {
        if (state === 'refused') {
            if (!refused || stats.offlineReason !== reason)
                console.warn('the game is not ready to play offline: ' + reason + '; the page tries again when the browser has room');
            refused = true;
            stats.offline = 'not ready';
            stats.offlineReason = reason;
        } else {
            refused = false;
            stats.offline = 'ready';
            stats.offlineReason = '';
            if (!stats.keptMs) stats.keptMs = performance.now();
        }
        showSigns();
    };
    const askWorker = (worker) => { if (worker) worker.postMessage({scoopAsk: 'offline?'}); };
    const lookForUpdate = () => {
        if (registration && registration.active) registration.update().catch((e) => console.warn('no new version looked for: ' + e));
    };
    const watchInstall = (worker) => {
        if (!worker) return;
        worker.addEventListener('statechange', () => {
            // A first copy that failed to install is discarded by the browser: registered again
            // when there is room.
            if (worker.state === 'redundant' && !(registration && registration.active)) {
                registration = null;
                // The worker tells why in a message that may come just after; a moment is
                // given to it before a reason of the page's own.
                setTimeout(() => { if (!refused) offlineIs('refused', 'the offline copy could not be made'); }, 1000);
            }
            if (worker.state === 'installed' || worker.state === 'activated') {
                if (registration && registration.active && worker.state === 'activated') askWorker(registration.active);
                showSigns();
            }
        });
    };
    const keep = () => {
        if (!('serviceWorker' in navigator)) {
            offlineIs('refused', 'this browser keeps no offline copy of the page here (service workers need https)');
            return;
        }
        if (registration) return;
        navigator.serviceWorker.register('sw.js').then((r) => {
            registration = r;
            watchInstall(r.installing);
            r.addEventListener('updatefound', () => watchInstall(r.installing));
            if (r.active) askWorker(r.active);
            lookForUpdate();
        }).catch((e) => offlineIs('refused', 'the page is not kept offline: ' + e));
    };
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.addEventListener('message', (e) => {
            const m = e.data || {};
            if (m.scoopOffline === 'ready') offlineIs('ready');
            else if (m.scoopOffline === 'refused') offlineIs('refused', m.reason || 'refused');
        });
        // The new version taken (from the menu's sign): the page starts again in it.
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (!takingUpdate || reloading) return;
            reloading = true;
            stopped = true;
            web.audio.suspend();
            location.reload();
        });
    }
    signs.update.element.addEventListener('click', () => {
        const worker = waitingVersion();
        if (!worker || takingUpdate) return;
        takingUpdate = true;
        signs.update.element.hidden = true;
        // Asked a moment after the tap: Chromium leaves the new version waiting for good when it
        // is asked to take over while the tap's own work is under way (the tap lets the sound
        // start). Asked again after a while, and the page reloads all the same in the end.
        let asks = 0;
        const ask = () => {
            if (reloading) return;
            if (++asks > 3) {
                reloading = true;
                location.reload();
                return;
            }
            worker.postMessage({scoopAsk: 'take'});
            setTimeout(ask, 3000);
        };
        setTimeout(ask, 1000);
    });
    // A refused copy is tried again once the browser has room for it: looked at every few
    // seconds while the page is shown, and when it is shown again.
    const tryAgain = async () => {
        if (!refused || registration || hidden) return;
        let room = true;
        try {
            const {quota, usage} = await navigator.storage.estimate();
            room = quota - usage >= (web.build.bytes || 0);
        } catch (e) {
            // no estimate: tried again all the same, now and then
        }
        if (room && !registration) keep();
    };
    setInterval(tryAgain, 5000);
    if (navigator.serviceWorker && navigator.serviceWorker.controller) keep();
    // A first visit makes its copy once the running screen has run for three seconds: filling
    // the cache takes a slow tablet's second core for a couple of seconds, which the first
    // screens' frames (the menu, the flavour choice, passed in a second or two) would lose.
    const keepOnceSettled = () => {
        if (screen && performance.now() - screen.startMs >= 3000) keep();
        else setTimeout(keepOnceSettled, 250);
    };

    web.onFirstPaint = () => {
        stats.firstFrameMs = performance.now();
        document.body.classList.remove('loading');
        status.remove();
        // The tab's icon, asked for only now: on a slow link it would take bytes from the first
        // frame.
        const icon = document.getElementById('tab-icon');
        if (icon) Object.assign(icon, {type: 'image/png', sizes: '192x192', href: 'icons/icon-192.png'});
        if (verbose) console.log('first frame drawn ' + stats.firstFrameMs.toFixed(0) + ' ms after the page began loading');
        // The rest of the files, while the first screen runs: the taps of the first screens
        // first, so that the first tap is heard, then every picture and every sound in the
        // road's order (the menu's first).
        web.fetchFiles();
        const first = web.audio.prepare(false);
        const pictures = web.fetchInBackground().then(() => { stats.allPicturesMs = performance.now(); });
        const sounds = Promise.all([first, pictures]).then(() => web.audio.loadAll()).then(() => { stats.allSoundsMs = performance.now(); });
        Promise.all([pictures, sounds]).then(() => {
            if (!navigator.serviceWorker || !navigator.serviceWorker.controller) keepOnceSettled();
        });
        // Put on the home screen, the page asks the browser to keep its storage (the album and
        // the offline copy) when short of room.
        if (installed()) keepStorage();
    };
    // Asked when the album first stores a picture and when the page is installed: a browser
    // short of room then does not drop the child's pictures and the offline copy (it may say no:
    // docs/web.md). Asked at most once a visit.
    let storageAsked = false;
    const installed = () => ['fullscreen', 'standalone'].some((m) => matchMedia('(display-mode: ' + m + ')').matches);
    const keepStorage = () => {
        if (storageAsked || !navigator.storage || !navigator.storage.persist) return;
        storageAsked = true;
        navigator.storage.persisted().then((already) => already || navigator.storage.persist())
            .catch(() => false).then((kept) => { stats.persistent = !!kept; });
    };
    web.onShelfStored = keepStorage;
    window.addEventListener('appinstalled', keepStorage);
    // Leaving (the exit question's yes) ends the game's run: a page cannot close its tab, so it
    // starts again from the splash, ready to play.
    web.onRunEnded = () => {
        stopped = true;
        web.audio.suspend();
        location.reload();
    };
    let stopped = false;
    // The fixed seed (that of a headless run) when stepped by hand or recorded, so that the
    // game's chances replay too.
    const seed = manual || params.has('record') ? 0 : (Date.now() % 2147483647) || 1;
    Module.ccall('scoop_web_start', 'number', ['string', 'number', 'number', 'number'], [language, seed, demo, once ? 1 : 0]);
    if (params.has('record')) Module._scoop_web_record();
    const scan = parseFloat(params.get('scan') || '0');
    if (scan > 0) Module._scoop_web_scan(Math.min(Math.max(scan, 0.5), 60));

    // The wait shows while a frame has been held for a moment (and before the first frame).
    let heldSince = null;
    const showWait = (held) => {
        const now = performance.now();
        if (!held) {
            heldSince = null;
            if (web.paints > 0) wait.classList.remove('shown');
            return;
        }
        if (heldSince === null) heldSince = now;
        if (!wait.classList.contains('shown') && (web.paints === 0 || now - heldSince >= WAIT_SHOWN_AFTER_MS)) {
            wait.classList.add('shown');
            stats.waitsShown++;
        }
    };

    const record = (list, v) => {
        list.push(v);
        if (list.length > 600) list.shift();
    };
    // The first frame (the splash) is drawn before the particle descriptions are fetched; the
    // game moves on once they are in.
    // A live frame at the browser's timestamp (the steps it holds), or one step (now omitted).
    const frame = (now) => {
        if (stopped) return 0;
        const t0 = performance.now();
        const steps = now === undefined ? (Module._scoop_web_step(), 1) : Module._scoop_web_frame(now);
        record(stats.stepMs, performance.now() - t0);
        stats.frames++;
        if (web.holding()) stats.heldFrames++;
        return steps;
    };
    // In manual stepping, a held frame is waited for before the next one is stepped.
    const painted = async () => {
        if (!web.filesReady && stats.frames > 0) await web.fetchFiles();
        if (!web.holding()) return;
        showWait(true);
        await web.whenPainted();
        showWait(false);
    };

    // The running screen, looked at each frame: when a screen starts and when it is first seen.
    let screen = null;
    let paintsSeen = 0;
    const lookAtScreen = () => {
        const scene = Module.UTF8ToString(Module._scoop_web_scene_class());
        if (!screen || screen.scene !== scene) {
            screen = {scene, startMs: performance.now(), shownMs: null};
            stats.screens.push(screen);
            if (stats.screens.length > 50) stats.screens.shift();
            screenChanged(scene);
        }
        if (web.paints !== paintsSeen) {
            paintsSeen = web.paints;
            if (screen.shownMs === null) screen.shownMs = performance.now();
        }
    };

    let hidden = document.hidden;
    let last = null;
    const tick = (now) => {
        requestAnimationFrame(tick);
        if (hidden) return;
        if (last !== null) {
            record(stats.rafMs, now - last);
            stats.wallSeconds += (now - last) / 1000;
        }
        last = now;
        // While a frame waits for its pictures the game stands still, and does not catch up.
        const held = web.holding() || (!web.filesReady && stats.frames > 0);
        showWait(held);
        if (held) Module._scoop_web_stood_still();
        else stats.gameSeconds += frame(now) * step;
        lookAtScreen();
    };
    document.addEventListener('visibilitychange', () => {
        if (document.hidden === hidden) return;
        hidden = document.hidden;
        if (hidden) {
            Module._scoop_web_background();
            web.audio.suspend();
        } else {
            last = null;
            web.audio.resume();
            Module._scoop_web_foreground();
            lookForUpdate();
        }
    });
    if (!manual) requestAnimationFrame(tick);

    // The debug hook: what tests and a curious developer ask the running game.
    window.scoopKitchen = {
        stats,
        // The class of the running screen: "Loading_Screen", "HelloWorld", "level_screen", ...
        scene: () => Module.UTF8ToString(Module._scoop_web_scene_class()),
        // The topmost visible node of that name: {kind, box: [x0, y0, x1, y1] in design points,
        // picture}, or null.
        node: (name) => {
            const s = Module.ccall('scoop_web_node', 'string', ['string'], [name]);
            return s ? JSON.parse(s) : null;
        },
        // A design point (y up) in the page's CSS pixels.
        toPage: (x, y) => {
            const r = canvas.getBoundingClientRect();
            return [r.left + x / 768 * r.width, r.top + (1 - y / 1024) * r.height];
        },
        // The sound: the audio context's state, whether the player's gesture let it sound, the
        // music asked for and whether it sounds or is paused, the effects under way, the sounds
        // decoded and the last effects started.
        audio: () => {
            const a = Module.scoopWeb.audio;
            return {
                context: a.ctx ? a.ctx.state : null,
                unlocked: a.unlocked,
                music: a.music ? a.music.file : null,
                musicPlaying: !!(a.music && a.music.source),
                musicPaused: !!(a.music && a.music.paused),
                effects: a.effects.size,
                decoded: [...a.buffers.keys()],
                played: a.played.slice(),
            };
        },
        // The game time stepped over the wall time that passed, since the last call (or the
        // start): 1 when the game keeps to the clock.
        pace: () => {
            const p = {game: stats.gameSeconds, wall: stats.wallSeconds,
                       pace: stats.wallSeconds > 0 ? stats.gameSeconds / stats.wallSeconds : null};
            stats.gameSeconds = stats.wallSeconds = 0;
            return p;
        },
        // With ?record, the session so far as a script that replays it headless; else "".
        recording: () => Module.UTF8ToString(Module._scoop_web_recording()),
        directorFrame: () => Module._scoop_web_director_frame(),
        paused: () => Module._scoop_web_paused() !== 0,
        // n frames of the design step (with ?manual, the only way the game moves); resolves when
        // the last of them is painted.
        step: async (n = 1) => {
            for (let i = 0; i < n; i++) {
                await painted();
                frame();
                lookAtScreen();
            }
            await painted();
            lookAtScreen();
        },
        // n frames, each drawn all the way to the canvas's pixels: what a frame costs (ms each;
        // the wait for a held frame's pictures is not counted).
        measure: async (n) => {
            const ctx = canvas.getContext('2d');
            const times = [];
            for (let i = 0; i < n; i++) {
                await painted();
                const t0 = performance.now();
                frame();
                ctx.getImageData(0, 0, 1, 1);
                times.push(performance.now() - t0);
            }
            await painted();
            return times;
        },
        // Every picture and sound the game has used so far, [name, the screen that first used it],
        // in the order of first use.
        firstUse: () => [...firstUse],
        // What the page holds now: the pictures decoded (and the bytes of their pixels), the
        // pictures fetched, and the size of the game's memory.
        memory: () => web.memory(),
        // Where one picture stands: fetched, decoded, given up on (null for no such picture).
        picture: (name) => {
            const p = web.pictures[web.pictureHandle(name)];
            return p ? {fetched: !!p.blob, decoded: !!p.image, failed: p.failed} : null;
        },
    };
})();
