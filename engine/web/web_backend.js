// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The browser side of the web backend, bundled at the start of the module's script: the assets
// fetched from the page's folder as the game needs them, drawing on a Canvas 2D, sound through
// Web Audio, the stored settings in localStorage, and pointer, touch and key events as the game's
// input. The C++ side (web_backend.cpp) calls it; the page reaches it as Module.scoopWeb.
var scoopWeb = {
    // --- assets ----------------------------------------------------------------------------
    // The page's build.json lists every asset with its content hash (its address is
    // NAME?h=HASH, so no cache can hand out an old copy) and every picture's size, so the game
    // knows each picture's size before the picture is here. A picture is fetched as a compressed
    // blob (which the browser keeps outside the page's memory) and decoded only while the game
    // draws it: the renderer takes it on its first draw and lets it go with the picture, when the
    // scene that used it is replaced, as the desktop does with its textures.
    manifest: new Set(),  // every asset file the page has
    hashes: new Map(),    // name -> content hash
    files: new Map(),     // name -> Uint8Array of the file's bytes (descriptions, sounds)
    pictures: [],         // handle -> {name, width, height, blob, image, refs, ...}
    pictureIndex: new Map(),
    base: '',
    build: null,

    isPicture(name) { return /\.png$/i.test(name); },
    isSound(name) { return /\.(mp3|ogg|wav)$/i.test(name); },
    assetUrl(name) {
        const h = this.hashes.get(name);
        return this.base + encodeURIComponent(name) + (h ? '?h=' + h : '');
    },

    // Reads the build's list of files. The pictures come when the game asks for them or in the
    // background; the other files (the particle descriptions, which the game reads at once when
    // an effect starts) are fetched by fetchFiles, and the game waits for them after its first
    // frame.
    others: [],
    filesReady: false,
    filesIn: null,
    async boot(base) {
        this.base = base;
        const response = await fetch('build.json');
        if (!response.ok) throw new Error('the list of assets cannot be read (' + response.status + ')');
        this.build = await response.json();
        // (Emscripten's script minifier mangles destructuring in for-of, hence the plain forEach.)
        this.build.assets.forEach((entry) => {
            const name = entry[0], hash = entry[1], width = entry[2], height = entry[3];
            this.manifest.add(name);
            this.hashes.set(name, hash);
            if (!this.isPicture(name) || !(width > 0 && height > 0)) return;
            this.pictureIndex.set(name, this.pictures.length);
            this.pictures.push({name, width, height, blob: null, fetching: null, failed: false,
                                image: null, decoding: null, refs: 0, ahead: false, tints: null});
        });
        this.others = [...this.manifest].filter((n) => !this.isPicture(n) && !this.isSound(n) && n !== 'manifest.txt');
    },
    fetchFiles() {
        if (this.filesIn) return this.filesIn;
        this.filesIn = Promise.all(this.others.map(async (name) => {
            try {
                const r = await fetch(this.assetUrl(name));
                if (r.ok) this.files.set(name, new Uint8Array(await r.arrayBuffer()));
            } catch (e) {
                // missing: the game logs it when it asks for it
            }
        })).then(() => { this.filesReady = true; });
        return this.filesIn;
    },

    // One picture's compressed bytes. Asked for by a draw: at once, before the background's.
    fetchPicture(p, urgent) {
        if (p.blob || p.failed) return Promise.resolve();
        if (!p.fetching) {
            p.fetching = (async () => {
                try {
                    const r = await fetch(this.assetUrl(p.name), {priority: urgent ? 'high' : 'low'});
                    if (!r.ok) throw new Error('HTTP ' + r.status);
                    p.blob = await r.blob();
                } catch (e) {
                    this.pictureFailed(p, e);
                } finally {
                    p.fetching = null;
                }
            })();
        }
        return p.fetching;
    },
    pictureFailed(p, e) {
        if (!p.failed) console.error('cannot load picture "' + p.name + '": ' + e);
        p.failed = true;
        this.changed();
    },
    // The rest of the pictures, a few at a time, leaving the browser's other connections to what
    // a screen asks for. Resolves when every picture is here (or failed).
    background: null,
    fetchInBackground() {
        if (this.background) return this.background;
        let next = 0;
        const worker = async () => {
            while (next < this.pictures.length) await this.fetchPicture(this.pictures[next++], false);
        };
        this.background = Promise.all(Array.from({length: 4}, worker));
        return this.background;
    },

    // The first screen's picture, fetched and decoded while the module is still on its way, so
    // that the first frame waits for neither; it is kept until the renderer first draws it, and
    // from then on goes as any other.
    decodeAhead(name) {
        const handle = this.pictureIndex.get(name);
        if (handle === undefined) return;
        const p = this.pictures[handle];
        p.ahead = true;
        if (!p.image) this.decode(p);
    },
    // The renderer takes a picture on its first draw and lets it go with the picture.
    acquire(handle) {
        const p = this.pictures[handle];
        p.ahead = false;
        if (++p.refs === 1 && !p.image) this.decode(p);
    },
    release(handle) {
        const p = this.pictures[handle];
        if (--p.refs > 0) return;
        p.refs = 0;
        if (p.image) p.image.close();
        p.image = null;
        this.dropTints(p);
        p.tints = null;
    },
    decode(p) {
        if (p.decoding) return;
        p.decoding = (async () => {
            try {
                await this.fetchPicture(p, true);
                if (!p.blob) return;
                const image = await createImageBitmap(p.blob);
                if (image.width !== p.width || image.height !== p.height)
                    console.error('picture "' + p.name + '" is ' + image.width + 'x' + image.height + ', build.json says ' +
                                  p.width + 'x' + p.height);
                if ((p.refs > 0 || p.ahead) && !p.image) p.image = image;
                else image.close();
            } catch (e) {
                this.pictureFailed(p, e);
            } finally {
                p.decoding = null;
                this.changed();
            }
        })();
    },
    // Whether a picture can be drawn: decoded, or failed for good (then it is left out).
    pictureReady(handle) {
        const p = this.pictures[handle];
        return !!p.image || p.failed;
    },
    // What the page holds, for its figures: the pictures decoded and their pixels' bytes, the
    // pictures fetched (compressed), and the game's own memory.
    memory() {
        let decoded = 0, bytes = 0, fetched = 0, tints = 0;
        for (const p of this.pictures) {
            if (p.blob) fetched++;
            if (p.tints) {
                tints += p.tints.size;
                bytes += p.tints.size * p.width * p.height * 4;
            }
            if (p.image) {
                decoded++;
                bytes += p.width * p.height * 4;
            }
        }
        return {decoded, decodedBytes: bytes, tints, fetched, pictures: this.pictures.length, gameHeapBytes: HEAPU8.length};
    },

    fileSize(name) {
        const f = this.files.get(name);
        return f ? f.length : -1;
    },
    fileCopy(name, ptr) { HEAPU8.set(this.files.get(name), ptr); },
    pictureHandle(name) {
        const h = this.pictureIndex.get(name);
        return h === undefined ? -1 : h;
    },

    // --- the view --------------------------------------------------------------------------
    canvas: null,
    ctx: null,
    design: [768, 1024],

    openView(name) {
        this.canvas = Module.canvas || document.getElementById('canvas');
        this.canvas.setAttribute('aria-label', 'Scoop Kitchen');
        this.ctx = this.canvas.getContext('2d', {alpha: false});
        this.fit();
        window.addEventListener('resize', () => this.fit());
        this.attachInput();
    },
    setDesign(w, h) { this.design = [w, h]; },
    // The largest 3:4 portrait box that fits the page, centred. The canvas has as many pixels as
    // the screen shows there, but never more than the art has (a little more, so that a screen
    // just over the art's size is not scaled down): a finer canvas shows nothing sharper and
    // costs every frame. The browser scales it to the box, smoothly.
    maxPixelsOverArt: 1.25,
    fit() {
        const c = this.canvas;
        const aspect = this.design[0] / this.design[1];
        const w = Math.max(1, Math.min(window.innerWidth, window.innerHeight * aspect));
        const h = w / aspect;
        c.style.width = w + 'px';
        c.style.height = h + 'px';
        const dpr = window.devicePixelRatio || 1;
        const most = Math.sqrt(this.maxPixelsOverArt * this.design[0] * this.design[1] / (w * h * dpr * dpr));
        const density = dpr * Math.min(1, most);
        // (Rounded down when capped, so that the cap holds.)
        const whole = most < 1 ? Math.floor : Math.round;
        const pw = Math.max(1, whole(w * density)), ph = Math.max(1, whole(h * density));
        if (c.width !== pw || c.height !== ph) {
            c.width = pw;
            c.height = ph;
        }
    },

    // --- drawing ---------------------------------------------------------------------------
    // A frame is recorded as the game draws it and painted at its end, whole. A frame that needs
    // a picture that is not here yet is held: the canvas keeps the last frame, the page stops
    // stepping the game, and the held frame is painted as soon as its pictures are in.
    frame: [],      // the commands of the frame being drawn
    needs: [],      // the pictures it lacks
    held: null,     // {frame, needs} of a held frame
    paints: 0,      // frames painted so far
    waiters: [],

    beginFrame() {
        this.frame = [];
        this.needs = [];
        return [this.canvas.width, this.canvas.height];
    },
    drawImage(handle, a, b, c, d, e, f, w, h, opacity) {
        this.frame.push(0, handle, a, b, c, d, e, f, w, h, opacity);
        if (!this.pictureReady(handle)) this.needs.push(handle);
    },
    fillRect(a, b, c, d, e, f, w, h, red, green, blue, alpha) {
        this.frame.push(1, a, b, c, d, e, f, w, h, red, green, blue, alpha);
    },
    // count particles of 11 floats each: the transform (6), the size, the colour (4).
    drawParticles(handle, ptr, count, additive) {
        this.frame.push(2, handle, HEAPF32.slice(ptr >> 2, (ptr >> 2) + count * 11), count, additive);
        if (!this.pictureReady(handle)) this.needs.push(handle);
    },
    endFrame() {
        if (this.needs.length === 0) {
            this.paint(this.frame);
        } else {
            this.held = {frame: this.frame, needs: this.needs};
        }
        this.frame = [];
        this.needs = [];
    },
    // Whether a frame is still held; a held frame whose pictures are all in is painted now.
    holding() {
        if (!this.held) return false;
        if (!this.held.needs.every((h) => this.pictureReady(h))) return true;
        const f = this.held.frame;
        this.held = null;
        this.paint(f);
        return false;
    },
    // Resolves once no frame is held (the held one painted).
    whenPainted() {
        if (!this.holding()) return Promise.resolve();
        return new Promise((done) => this.waiters.push(done));
    },
    changed() {
        if (this.waiters.length && !this.holding()) this.waiters.splice(0).forEach((done) => done());
    },

    paint(f) {
        const ctx = this.ctx, canvas = this.canvas;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.globalCompositeOperation = 'source-over';
        ctx.imageSmoothingEnabled = true;
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, canvas.width, canvas.height);
        for (let i = 0; i < f.length;) {
            const op = f[i];
            if (op === 0) {
                const image = this.pictures[f[i + 1]].image;
                if (image) {
                    ctx.setTransform(f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6], f[i + 7]);
                    ctx.globalAlpha = f[i + 10];
                    ctx.drawImage(image, 0, 0, f[i + 8], f[i + 9]);
                }
                i += 11;
            } else if (op === 1) {
                ctx.setTransform(f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6]);
                ctx.globalAlpha = 1;
                ctx.fillStyle = 'rgba(' + f[i + 9] + ',' + f[i + 10] + ',' + f[i + 11] + ',' + f[i + 12] + ')';
                ctx.fillRect(0, 0, f[i + 7], f[i + 8]);
                i += 13;
            } else {
                this.paintParticles(f[i + 1], f[i + 2], f[i + 3], f[i + 4]);
                i += 5;
            }
        }
        if (this.paints++ === 0 && this.onFirstPaint) this.onFirstPaint();
    },
    // The picture multiplied by a colour (sixteen steps a channel), made once and kept with the
    // picture while it is decoded. Each is a bitmap made on one scratch canvas of its size: a
    // canvas (and its drawing context) per colour would cost far more than its pixels.
    scratch: new Map(), // "WxH" -> {canvas, ctx}
    tinted(p, r, g, b) {
        const q = (v) => Math.round(v * 15);
        if (q(r) === 15 && q(g) === 15 && q(b) === 15) return p.image;
        const key = (q(r) << 8) + (q(g) << 4) + q(b);
        if (!p.tints) p.tints = new Map();
        let t = p.tints.get(key);
        if (t) return t;
        const size = p.width + 'x' + p.height;
        let s = this.scratch.get(size);
        if (!s) {
            const canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(p.width, p.height)
                                                                  : Object.assign(document.createElement('canvas'), {width: p.width, height: p.height});
            s = {canvas, ctx: canvas.getContext('2d')};
            this.scratch.set(size, s);
        }
        const tc = s.ctx;
        tc.globalCompositeOperation = 'copy';
        tc.drawImage(p.image, 0, 0);
        tc.globalCompositeOperation = 'multiply';
        tc.fillStyle = 'rgb(' + q(r) * 17 + ',' + q(g) * 17 + ',' + q(b) * 17 + ')';
        tc.fillRect(0, 0, p.width, p.height);
        tc.globalCompositeOperation = 'destination-in';
        tc.drawImage(p.image, 0, 0);
        if (s.canvas.transferToImageBitmap) {
            t = s.canvas.transferToImageBitmap();
        } else {
            t = Object.assign(document.createElement('canvas'), {width: p.width, height: p.height});
            t.getContext('2d').drawImage(s.canvas, 0, 0);
        }
        if (p.tints.size >= 1024) this.dropTints(p);
        p.tints.set(key, t);
        return t;
    },
    dropTints(p) {
        if (!p.tints) return;
        p.tints.forEach((t) => {
            if (t.close) t.close();
            else t.width = t.height = 0;
        });
        p.tints.clear();
    },
    paintParticles(handle, data, count, additive) {
        const ctx = this.ctx;
        const p = this.pictures[handle];
        if (!p.image) return;
        ctx.globalCompositeOperation = additive ? 'lighter' : 'source-over';
        for (let i = 0; i < count; i++) {
            const o = i * 11;
            const alpha = data[o + 10];
            if (alpha <= 0 || data[o + 6] <= 0) continue;
            ctx.setTransform(data[o], data[o + 1], data[o + 2], data[o + 3], data[o + 4], data[o + 5]);
            ctx.globalAlpha = alpha;
            ctx.drawImage(this.tinted(p, data[o + 7], data[o + 8], data[o + 9]), 0, 0, data[o + 6], data[o + 6]);
        }
        ctx.globalCompositeOperation = 'source-over';
    },

    // --- input -----------------------------------------------------------------------------
    // The mouse is touch 0; each finger gets the lowest free id from 1 while it is down. Escape,
    // the browser's back key and its back button are the game's back key; Tab, Space, Enter and
    // the arrows reach the game as its own keys.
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

        // The game's key codes (engine/director.h): the back key, and Tab, Enter, Space and the
        // arrows for play without a finger; 0 for a key the game does not use.
        const keys = {Escape: 6, BrowserBack: 6, GoBack: 6, Tab: 9, Enter: 13, ' ': 32, Spacebar: 32,
                      ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};
        const codeOf = (e) => (e.altKey || e.ctrlKey || e.metaKey ? 0 : keys[e.key] || 0);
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

    // --- stored settings -------------------------------------------------------------------
    storageGet(key) {
        let text = null;
        try { text = window.localStorage.getItem(key); } catch (e) { return 0; }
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
        try { window.localStorage.removeItem(key); } catch (e) { /* nothing to remove */ }
    },
};

// --- sound ---------------------------------------------------------------------------------
// One music track and any number of effects. A source cannot pause in Web Audio, so pausing
// remembers where it stood and resuming starts a new source there.
scoopWeb.audio = {
    ctx: null,
    musicBus: null,
    effectsBus: null,
    buffers: new Map(), // name -> AudioBuffer
    musicVolume: 1,
    effectsVolume: 1,
    music: null,        // {file, loop, source, startedAt, offset, paused}
    effects: new Map(), // id -> {file, loop, pitch, pan, gain, source, startedAt, offset, paused}
    nextId: 1,
    unlocked: false,    // the player has tapped or pressed a key: sound may play
    hidden: false,
    played: [],         // the last effects started, for the page's debug hook
    loading: new Map(), // name -> the promise of its sound, fetched and decoded

    // The sounds the first screens need: the taps of the splash and the menu, the menu's play
    // button, and the music asked for at launch. They are fetched and decoded right after the
    // first frame, before the player can tap, so that the first tap is heard.
    firstSounds: ['click.mp3', 'play_btn.mp3', 'tap_sound.mp3'],

    // The audio context is made at once (a browser keeps it suspended until the player's first
    // gesture) so that sounds can be decoded before that; the first tap or key lets it run.
    context() {
        if (this.ctx) return this.ctx;
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        this.ctx = new Context();
        this.musicBus = this.ctx.createGain();
        this.musicBus.gain.value = this.musicVolume;
        this.musicBus.connect(this.ctx.destination);
        this.effectsBus = this.ctx.createGain();
        this.effectsBus.gain.value = this.effectsVolume;
        this.effectsBus.connect(this.ctx.destination);
        return this.ctx;
    },
    prepare() {
        if (!this.context()) return Promise.resolve();
        const first = this.firstSounds.filter((n) => scoopWeb.manifest.has(n));
        if (this.music && !first.includes(this.music.file)) first.push(this.music.file);
        return Promise.all(first.map((n) => this.load(n)));
    },
    // Every other sound, one at a time beside the pictures, for the rest of the game and its
    // offline copy.
    loadAll() {
        if (!this.context()) return Promise.resolve();
        const rest = [...scoopWeb.manifest].filter((n) => scoopWeb.isSound(n));
        let next = 0;
        const worker = async () => {
            while (next < rest.length) await this.load(rest[next++]);
        };
        return Promise.all(Array.from({length: 1}, worker));
    },
    // On the player's gesture: the context runs (again: a phone call or another app may have
    // interrupted it), and what was asked for meanwhile starts.
    unlock() {
        if (!this.context() || this.hidden) return;
        if (navigator.userActivation && !navigator.userActivation.isActive && !this.unlocked) return;
        if (this.ctx.state !== 'running') this.ctx.resume().catch(() => {});
        if (this.unlocked) return;
        this.unlocked = true;
        this.prepare();
        const m = this.music;
        if (m && !m.source && !m.paused) this.startMusic();
        this.effects.forEach((fx, id) => {
            if (fx.loop && !fx.source && !fx.paused) this.startEffect(id, fx);
        });
    },
    // A hidden page makes no sound at all; shown again, the context runs once more.
    suspend() {
        this.hidden = true;
        if (this.ctx && this.ctx.state === 'running') this.ctx.suspend().catch(() => {});
    },
    resume() {
        this.hidden = false;
        if (this.ctx && this.unlocked && this.ctx.state !== 'running') this.ctx.resume().catch(() => {});
    },
    load(name) {
        if (!this.loading.has(name)) this.loading.set(name, this.fetchSound(name));
        return this.loading.get(name);
    },
    async fetchSound(name) {
        try {
            const r = await fetch(scoopWeb.assetUrl(name));
            if (!r.ok) return;
            const bytes = await r.arrayBuffer();
            scoopWeb.files.set(name, new Uint8Array(bytes.slice(0)));
            // (The promise form is not in every browser yet: the callbacks are.)
            const buffer = await new Promise((done, fail) => this.ctx.decodeAudioData(bytes, done, fail));
            this.buffers.set(name, buffer);
        } catch (e) {
            return; // undecodable: it stays silent
        }
        // What was asked for while the sound was on its way starts now.
        const m = this.music;
        if (m && m.file === name && !m.source && !m.paused) this.startMusic();
        // (Emscripten's script minifier mangles destructuring in for-of, hence the plain forEach.)
        this.effects.forEach((fx, id) => {
            if (fx.file === name && fx.loop && !fx.source && !fx.paused) this.startEffect(id, fx);
        });
    },
    position(item, buffer) {
        if (!item.source) return item.offset;
        const t = item.offset + (this.ctx.currentTime - item.startedAt) * (item.pitch || 1);
        return item.loop ? t % buffer.duration : Math.min(t, buffer.duration);
    },

    playMusic(file, loop) {
        if (!scoopWeb.manifest.has(file)) return false;
        this.stopMusic();
        this.music = {file, loop, source: null, startedAt: 0, offset: 0, paused: false};
        this.startMusic();
        return true;
    },
    startMusic() {
        const m = this.music;
        const buffer = m && this.unlocked && this.buffers.get(m.file);
        if (!buffer) return;
        const s = this.ctx.createBufferSource();
        s.buffer = buffer;
        s.loop = m.loop;
        s.connect(this.musicBus);
        s.onended = () => {
            if (m.source === s) m.source = null;
        };
        m.startedAt = this.ctx.currentTime;
        s.start(0, m.offset % buffer.duration);
        m.source = s;
    },
    stopMusic() {
        if (this.music && this.music.source) this.music.source.stop();
        this.music = null;
    },
    pauseMusic() {
        const m = this.music;
        if (!m || m.paused) return;
        if (m.source) {
            m.offset = this.position(m, m.source.buffer);
            const s = m.source;
            m.source = null;
            s.stop();
        }
        m.paused = true;
    },
    resumeMusic() {
        const m = this.music;
        if (!m || !m.paused) return;
        m.paused = false;
        this.startMusic();
    },
    setMusicVolume(v) {
        this.musicVolume = v;
        if (this.musicBus) this.musicBus.gain.value = v;
    },

    playEffect(file, loop, pitch, pan, gain) {
        if (!scoopWeb.manifest.has(file)) return 0;
        const id = this.nextId++;
        const fx = {file, loop, pitch, pan, gain, source: null, startedAt: 0, offset: 0, paused: false};
        // A one-off effect asked for before its sound is ready is let go; a loop waits for it.
        if (this.startEffect(id, fx) || loop) this.effects.set(id, fx);
        return id;
    },
    startEffect(id, fx) {
        const buffer = this.unlocked && this.buffers.get(fx.file);
        if (!buffer) return false;
        if (!fx.loop && fx.offset >= buffer.duration) return false;
        const s = this.ctx.createBufferSource();
        s.buffer = buffer;
        s.loop = fx.loop;
        s.playbackRate.value = fx.pitch > 0 ? fx.pitch : 1;
        const g = this.ctx.createGain();
        g.gain.value = fx.gain;
        let out = g;
        if (this.ctx.createStereoPanner) {
            const p = this.ctx.createStereoPanner();
            p.pan.value = Math.max(-1, Math.min(1, fx.pan));
            g.connect(p);
            out = p;
        }
        s.connect(g);
        out.connect(this.effectsBus);
        s.onended = () => {
            if (fx.source !== s) return;
            fx.source = null;
            if (!fx.paused) this.effects.delete(id);
        };
        fx.startedAt = this.ctx.currentTime;
        s.start(0, fx.offset % buffer.duration);
        fx.source = s;
        this.played.push(fx.file);
        if (this.played.length > 50) this.played.shift();
        return true;
    },
    stopEffect(id) {
        const fx = this.effects.get(id);
        if (!fx) return;
        this.effects.delete(id);
        if (fx.source) fx.source.stop();
    },
    stopAllEffects() {
        for (const id of [...this.effects.keys()]) this.stopEffect(id);
    },
    pauseAllEffects() {
        for (const fx of this.effects.values()) {
            if (fx.paused) continue;
            fx.paused = true;
            if (fx.source) {
                fx.offset = this.position(fx, fx.source.buffer);
                const s = fx.source;
                fx.source = null;
                s.stop();
            }
        }
    },
    resumeAllEffects() {
        new Map(this.effects).forEach((fx, id) => {
            if (!fx.paused) return;
            fx.paused = false;
            if (!this.startEffect(id, fx) && !fx.loop) this.effects.delete(id);
        });
    },
    setEffectsVolume(v) {
        this.effectsVolume = v;
        if (this.effectsBus) this.effectsBus.gain.value = v;
    },
};

Module.scoopWeb = scoopWeb;
