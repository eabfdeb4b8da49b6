// Starts Scoop Kitchen in the page: loads the game's module, preloads the assets, starts the game
// and steps it on requestAnimationFrame, pausing it while the page is hidden.
//
// Address options (for testing and showing the game):
//   ?manual   the frame loop does not run; frames are stepped through window.scoopKitchen.step
//             (with the fixed seed, so that a frame matches the desktop's headless run)
//   ?demo=N   the demo plays the road of flavour N (1-5) without end
//   ?lang=xx  the device language instead of the browser's
//   ?scan=S   play with one switch: the ring moves by itself every S seconds, Space takes
'use strict';

(async function start() {
    const params = new URLSearchParams(location.search);
    const manual = params.has('manual');
    const demo = parseInt(params.get('demo') || '0', 10) || 0;
    const language = (params.get('lang') || navigator.language || 'en').slice(0, 2).toLowerCase();
    const status = document.getElementById('status');
    const canvas = document.getElementById('canvas');
    const step = 1 / 60; // the game's design frame

    // What the page measures: when the module was ready, the assets in and the first frame drawn
    // (ms since the page began loading), and the last few hundred frames' step times and rAF
    // intervals.
    const stats = {moduleMs: null, assetsMs: null, firstFrameMs: null, frames: 0, stepMs: [], rafMs: []};
    let Module;
    try {
        Module = await ScoopKitchen({canvas});
        stats.moduleMs = performance.now();
        await Module.scoopWeb.preload('assets/', (done, all) => {
            status.textContent = 'Loading… ' + Math.round(done / all * 100) + '%';
        });
    } catch (e) {
        status.textContent = 'Scoop Kitchen could not be loaded.';
        console.error('the game could not be loaded: ' + e);
        return;
    }
    stats.assetsMs = performance.now();
    const seed = manual ? 0 : (Date.now() % 2147483647) || 1;
    Module.ccall('scoop_web_start', 'number', ['string', 'number', 'number'], [language, seed, demo]);
    const scan = parseFloat(params.get('scan') || '0');
    if (scan > 0) Module._scoop_web_scan(Math.min(Math.max(scan, 0.5), 60));

    const keep = (list, v) => {
        list.push(v);
        if (list.length > 600) list.shift();
    };
    const frame = (dt) => {
        const t0 = performance.now();
        Module._scoop_web_frame(dt);
        const t1 = performance.now();
        keep(stats.stepMs, t1 - t0);
        if (stats.frames++ === 0) {
            stats.firstFrameMs = t1;
            status.remove();
            console.log('first frame drawn ' + t1.toFixed(0) + ' ms after the page began loading');
        }
    };

    let hidden = document.hidden;
    let last = null;
    const tick = (now) => {
        requestAnimationFrame(tick);
        if (hidden) return;
        // A late frame counts as one design step: the game slows down rather than jumping.
        const dt = last === null ? step : Math.min(Math.max((now - last) / 1000, 0), step);
        if (last !== null) keep(stats.rafMs, now - last);
        last = now;
        frame(dt);
    };
    document.addEventListener('visibilitychange', () => {
        if (document.hidden === hidden) return;
        hidden = document.hidden;
        if (hidden) {
            Module._scoop_web_background();
        } else {
            last = null;
            Module._scoop_web_foreground();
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
        // The sound: the audio context's state (null before the first tap), the music asked
        // for and whether it sounds or is paused, and the effects under way.
        audio: () => {
            const a = Module.scoopWeb.audio;
            return {
                context: a.ctx ? a.ctx.state : null,
                music: a.music ? a.music.file : null,
                musicPlaying: !!(a.music && a.music.source),
                musicPaused: !!(a.music && a.music.paused),
                effects: a.effects.size,
            };
        },
        directorFrame: () => Module._scoop_web_director_frame(),
        paused: () => Module._scoop_web_paused() !== 0,
        // n frames of the design step (with ?manual, the only way the game moves).
        step: (n = 1) => {
            for (let i = 0; i < n; i++) frame(step);
        },
        // n frames, each drawn all the way to the canvas's pixels: what a frame costs (ms each).
        measure: (n) => {
            const ctx = canvas.getContext('2d');
            const times = [];
            for (let i = 0; i < n; i++) {
                const t0 = performance.now();
                frame(step);
                ctx.getImageData(0, 0, 1, 1);
                times.push(performance.now() - t0);
            }
            return times;
        },
    };
})();
