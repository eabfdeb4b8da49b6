// The browser side of the web backend, bundled at the start of the module's script: the assets
// preloaded from the page's folder, drawing on a Canvas 2D, sound through Web Audio, the stored
// settings in localStorage, and pointer, touch and key events as the game's input. The C++ side
// (web_backend.cpp) calls it; the page reaches it as Module.scoopWeb.
var scoopWeb = {
    // --- assets ----------------------------------------------------------------------------
    manifest: new Set(),  // every asset file the page has
    files: new Map(),     // name -> Uint8Array of the file's bytes
    pictures: [],         // handle -> {name, image, width, height}
    pictureIndex: new Map(),
    base: '',

    isPicture(name) { return /\.png$/i.test(name); },
    isSound(name) { return /\.(mp3|ogg|wav)$/i.test(name); },

    // Fetches the list of assets, then every picture (decoded, so that its size is known before
    // the first scene) and every other file but the sounds, which wait for the audio context.
    async preload(base, progress) {
        this.base = base;
        const response = await fetch(base + 'manifest.txt');
        if (!response.ok) throw new Error('the list of assets cannot be read (' + response.status + ')');
        const names = (await response.text()).split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));
        names.forEach((n) => this.manifest.add(n));
        const wanted = names.filter((n) => !this.isSound(n));
        let done = 0;
        const one = async (name) => {
            try {
                const r = await fetch(base + encodeURIComponent(name));
                if (!r.ok) return; // missing: the game logs it when it asks for it
                const bytes = new Uint8Array(await r.arrayBuffer());
                this.files.set(name, bytes);
                if (this.isPicture(name)) {
                    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
                    this.pictureIndex.set(name, this.pictures.length);
                    this.pictures.push({name, image, width: image.width, height: image.height});
                }
            } catch (e) {
                // An undecodable picture counts as missing; the game logs it once.
            } finally {
                if (progress) progress(++done, wanted.length);
            }
        };
        // A few requests at a time keep the browser's connection pool busy without flooding it.
        let next = 0;
        const worker = async () => {
            while (next < wanted.length) await one(wanted[next++]);
        };
        await Promise.all(Array.from({length: 12}, worker));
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
    // The largest 3:4 portrait box that fits the page, centred; the canvas has as many pixels as
    // the screen shows there.
    fit() {
        const c = this.canvas;
        const aspect = this.design[0] / this.design[1];
        const w = Math.max(1, Math.min(window.innerWidth, window.innerHeight * aspect));
        const h = w / aspect;
        c.style.width = w + 'px';
        c.style.height = h + 'px';
        const dpr = window.devicePixelRatio || 1;
        const pw = Math.round(w * dpr), ph = Math.round(h * dpr);
        if (c.width !== pw || c.height !== ph) {
            c.width = pw;
            c.height = ph;
        }
    },

    // --- drawing ---------------------------------------------------------------------------
    tints: new Map(),

    beginFrame() {
        const ctx = this.ctx, c = this.canvas;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.globalCompositeOperation = 'source-over';
        ctx.imageSmoothingEnabled = true;
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, c.width, c.height);
        return [c.width, c.height];
    },
    drawImage(handle, a, b, c, d, e, f, w, h, opacity) {
        const ctx = this.ctx;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = opacity;
        ctx.drawImage(this.pictures[handle].image, 0, 0, w, h);
    },
    fillRect(a, b, c, d, e, f, w, h, red, green, blue, alpha) {
        const ctx = this.ctx;
        ctx.setTransform(a, b, c, d, e, f);
        ctx.globalAlpha = 1;
        ctx.fillStyle = 'rgba(' + red + ',' + green + ',' + blue + ',' + alpha + ')';
        ctx.fillRect(0, 0, w, h);
    },
    // The picture multiplied by a colour (sixteen steps a channel), made once and kept.
    tinted(handle, r, g, b) {
        const q = (v) => Math.round(v * 15);
        const key = handle * 4096 + (q(r) << 8) + (q(g) << 4) + q(b);
        if (q(r) === 15 && q(g) === 15 && q(b) === 15) return this.pictures[handle].image;
        let t = this.tints.get(key);
        if (t) return t;
        const pic = this.pictures[handle];
        t = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(pic.width, pic.height)
                                                   : Object.assign(document.createElement('canvas'), {width: pic.width, height: pic.height});
        const tc = t.getContext('2d');
        tc.drawImage(pic.image, 0, 0);
        tc.globalCompositeOperation = 'multiply';
        tc.fillStyle = 'rgb(' + q(r) * 17 + ',' + q(g) * 17 + ',' + q(b) * 17 + ')';
        tc.fillRect(0, 0, pic.width, pic.height);
        tc.globalCompositeOperation = 'destination-in';
        tc.drawImage(pic.image, 0, 0);
        if (this.tints.size > 4096) this.tints.clear();
        this.tints.set(key, t);
        return t;
    },
    // count particles of 11 floats each: the transform (6), the size, the colour (4).
    drawParticles(handle, ptr, count, additive) {
        const ctx = this.ctx;
        const data = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + count * 11);
        ctx.globalCompositeOperation = additive ? 'lighter' : 'source-over';
        for (let i = 0; i < count; i++) {
            const o = i * 11;
            const alpha = data[o + 10];
            if (alpha <= 0 || data[o + 6] <= 0) continue;
            ctx.setTransform(data[o], data[o + 1], data[o + 2], data[o + 3], data[o + 4], data[o + 5]);
            ctx.globalAlpha = alpha;
            ctx.drawImage(this.tinted(handle, data[o + 7], data[o + 8], data[o + 9]), 0, 0, data[o + 6], data[o + 6]);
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
        c.addEventListener('pointercancel', end);
        c.addEventListener('contextmenu', (e) => e.preventDefault());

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
        // is put back at once, so the press reaches the game instead of leaving the page.
        history.pushState({scoopKitchen: true}, '');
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

    // Starts the audio context on the player's first tap or key, then fetches and decodes the
    // sounds. Browsers let a page start sound only from such a gesture.
    unlock() {
        if (this.ctx) {
            if (this.ctx.state === 'suspended') this.ctx.resume();
            return;
        }
        if (navigator.userActivation && !navigator.userActivation.isActive) return;
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.ctx = new Context();
        this.musicBus = this.ctx.createGain();
        this.musicBus.gain.value = this.musicVolume;
        this.musicBus.connect(this.ctx.destination);
        this.effectsBus = this.ctx.createGain();
        this.effectsBus.gain.value = this.effectsVolume;
        this.effectsBus.connect(this.ctx.destination);
        // The music first: it is what the player hears at once.
        const sounds = [...scoopWeb.manifest].filter((n) => scoopWeb.isSound(n));
        const music = this.music ? this.music.file : null;
        sounds.sort((a, b) => (b === music) - (a === music));
        sounds.forEach((name) => this.load(name));
    },
    async load(name) {
        try {
            const r = await fetch(scoopWeb.base + encodeURIComponent(name));
            if (!r.ok) return;
            const bytes = await r.arrayBuffer();
            scoopWeb.files.set(name, new Uint8Array(bytes.slice(0)));
            const buffer = await this.ctx.decodeAudioData(bytes);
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
        const buffer = m && this.ctx && this.buffers.get(m.file);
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
        const buffer = this.ctx && this.buffers.get(fx.file);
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
