// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's window and drawing on the page's canvas, the browser side of canvas_view.cpp (one
// part of Module.scoopWeb, put together in web_backend.js).
var scoopWebCanvas = {
    canvas: null,
    ctx: null,
    design: [768, 1024],

    openView(name) {
        this.canvas = Module.canvas || document.getElementById('canvas');
        this.canvas.setAttribute('aria-label', 'Scoop Kitchen');
        this.ctx = this.canvas.getContext('2d', {alpha: false});
        this.fit();
        window.addEventListener('resize', () => this.fit());
    },
    setDesign(w, h) { this.design = [w, h]; },
    // The largest 3:4 portrait box that fits the page, centred. The canvas has the art's own
    // pixels (768 x 1024), whatever the screen: the pictures are drawn 1:1 on whole pixels, as
    // sharp as the art is, and the browser scales the canvas to the box, smoothly, once. A finer
    // canvas shows nothing sharper and costs every frame (on a tablet at ratio 2, pictures
    // filtered at a scale each frame cost more than half the frame rate).
    fit() {
        const c = this.canvas;
        const aspect = this.design[0] / this.design[1];
        const w = Math.max(1, Math.min(window.innerWidth, window.innerHeight * aspect));
        const h = w / aspect;
        c.style.width = w + 'px';
        c.style.height = h + 'px';
        const pw = Math.round(this.design[0]), ph = Math.round(this.design[1]);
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
        this.makingUntil = performance.now() + this.makingMs;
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
    // A particle's picture as it is drawn: resized to its size step (steps of half an octave from
    // the picture's own size) and multiplied by its colour (sixteen steps a channel). Drawn at
    // nearly its own size, a copy needs no filtering; particles turn, and a turned picture
    // filtered at every pixel costs a software canvas (a cheap tablet's) nearly three times an
    // upright one: a burst of stars took the frame rate down with it. Each size step is resized
    // once, smoothly; each colour of it is made from that, pixel for pixel, on one scratch canvas
    // of its size (a canvas, and its drawing context, per copy would cost far more than its
    // pixels). The copies are kept with the picture while it is decoded, the most recently used
    // first, within `tintBytes` of pixels a picture: a burst uses a few dozen colours at a time.
    tintBytes: 4 << 20,
    scratch: new Map(), // side -> {canvas, ctx}
    scratchFor(side) {
        let s = this.scratch.get(side);
        if (!s) {
            const canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(side, side)
                                                                  : Object.assign(document.createElement('canvas'), {width: side, height: side});
            s = {canvas, ctx: canvas.getContext('2d')};
            this.scratch.set(side, s);
        }
        return s;
    },
    // What the scratch canvas holds, as a bitmap of its own.
    taken(s, side) {
        if (s.canvas.transferToImageBitmap) return s.canvas.transferToImageBitmap();
        const t = Object.assign(document.createElement('canvas'), {width: side, height: side});
        t.getContext('2d').drawImage(s.canvas, 0, 0);
        return t;
    },
    keep(p, key, t, bytes) {
        p.tints.set(key, {t, bytes});
        p.tintsHeld += bytes;
        // (Emscripten's script minifier mangles destructuring in for-of, hence the entry.)
        for (const entry of p.tints) {
            const old = entry[0], kept = entry[1];
            if (p.tintsHeld <= this.tintBytes) break;
            if (old === key) continue;
            this.letGo(kept.t);
            p.tints.delete(old);
            p.tintsHeld -= kept.bytes;
        }
        return t;
    },
    tinted(p, r, g, b, drawn) {
        const q = (v) => Math.round(v * 15);
        // A particle is drawn square. Its step is the smallest at least as large as the size it
        // is drawn at, so that a copy is only ever shrunk, by less than half an octave; at most
        // twice the picture's own size: a larger particle is drawn from that, enlarged.
        const own = Math.max(p.width, p.height);
        const k = Math.min(2, Math.ceil(2 * Math.log2(Math.max(drawn, 1) / own) - 1e-6));
        const white = q(r) === 15 && q(g) === 15 && q(b) === 15;
        if (!p.tints) {
            p.tints = new Map();
            p.tintsHeld = 0;
        }
        const key = ((k + 64) << 12) + (white ? 0xfff : (q(r) << 8) + (q(g) << 4) + q(b));
        const found = p.tints.get(key);
        if (found) {
            p.tints.delete(key); // to the end: the most recently used
            p.tints.set(key, found);
            return found.t;
        }
        const side = Math.max(1, Math.round(own * Math.SQRT2 ** k));
        const bytes = side * side * 4;
        if (white) {
            if (k === 0 && p.width === p.height) return p.image;
            const s = this.scratchFor(side);
            s.ctx.globalCompositeOperation = 'copy';
            s.ctx.imageSmoothingQuality = 'high';
            s.ctx.drawImage(p.image, 0, 0, side, side);
            return this.keep(p, key, this.taken(s, side), bytes);
        }
        // A frame spends at most `makingMs` on new colours (a burst starts with dozens, a cheap
        // tablet makes two or three in that time); past it a particle takes the nearest colour
        // made already for its step, and its own comes in a later frame.
        if (performance.now() > this.makingUntil) {
            const near = this.nearestTint(p, k, q(r), q(g), q(b));
            if (near) return near;
        }
        const base = this.tinted(p, 1, 1, 1, drawn);
        const s = this.scratchFor(side), tc = s.ctx;
        tc.globalCompositeOperation = 'copy';
        tc.drawImage(base, 0, 0, side, side);
        tc.globalCompositeOperation = 'multiply';
        tc.fillStyle = 'rgb(' + q(r) * 17 + ',' + q(g) * 17 + ',' + q(b) * 17 + ')';
        tc.fillRect(0, 0, side, side);
        tc.globalCompositeOperation = 'destination-in';
        tc.drawImage(base, 0, 0, side, side);
        return this.keep(p, key, this.taken(s, side), bytes);
    },
    makingMs: 1.5,
    makingUntil: 0,
    nearestTint(p, k, r, g, b) {
        let best = null, bestDistance = Infinity;
        p.tints.forEach((kept, key) => {
            if ((key >> 12) - 64 !== k || (key & 0xfff) === 0xfff) return;
            const d = Math.abs(((key >> 8) & 15) - r) + Math.abs(((key >> 4) & 15) - g) + Math.abs((key & 15) - b);
            if (d < bestDistance) {
                bestDistance = d;
                best = kept.t;
            }
        });
        return best;
    },
    letGo(t) {
        if (t.close) t.close();
        else t.width = t.height = 0;
    },
    dropTints(p) {
        if (!p.tints) return;
        p.tints.forEach((kept) => this.letGo(kept.t));
        p.tints.clear();
        p.tintsHeld = 0;
    },
    paintParticles(handle, data, count, additive) {
        const ctx = this.ctx;
        const p = this.pictures[handle];
        if (!p.image) return;
        ctx.globalCompositeOperation = additive ? 'lighter' : 'source-over';
        for (let i = 0; i < count; i++) {
            const o = i * 11;
            const alpha = data[o + 10], size = data[o + 6];
            if (alpha <= 0 || size <= 0) continue;
            // The size on the canvas: the particle's size through its transform's scale.
            const drawn = size * Math.sqrt(Math.abs(data[o] * data[o + 3] - data[o + 1] * data[o + 2]));
            const t = this.tinted(p, data[o + 7], data[o + 8], data[o + 9], drawn);
            ctx.imageSmoothingEnabled = t.width < drawn;
            ctx.setTransform(data[o], data[o + 1], data[o + 2], data[o + 3], data[o + 4], data[o + 5]);
            ctx.globalAlpha = alpha;
            ctx.drawImage(t, 0, 0, size, size);
        }
        ctx.imageSmoothingEnabled = true;
        ctx.globalCompositeOperation = 'source-over';
    },
};
