// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The page's assets, the browser side of web_assets.cpp (one part of Module.scoopWeb, put together
// in web_backend.js). The page's build.json lists every asset with its content hash (its address is
// NAME?h=HASH, so no cache can hand out an old copy) and every picture's size, so the game knows
// each picture's size before the picture is here. A picture is fetched as a compressed blob (which
// the browser keeps outside the page's memory) and decoded only while the game draws it: the
// renderer takes it on its first draw and lets it go with the picture, when the scene that used it
// is replaced, as the desktop does with its textures.
var scoopWebAssets = {
    manifest: new Set(),  // every asset file the page has
    hashes: new Map(),    // name -> content hash
    files: new Map(),     // name -> Uint8Array of the file's bytes (descriptions, sounds)
    pictures: [],         // handle -> {name, width, height, blob, image, refs, ...}
    pictureIndex: new Map(),
    base: '',
    build: null,
    onFirstUse: null,     // called with a picture's or a sound's name when the game first uses it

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
                this.files.set(name, new Uint8Array(await this.fetchAsset(name, {}, (r) => r.arrayBuffer())));
            } catch (e) {
                // missing: the game logs it when it asks for it
            }
        })).then(() => { this.filesReady = true; });
        return this.filesIn;
    },

    // A file's answer, read by `read`. A link that fails, or a server that is briefly unable to
    // answer, is tried again after a growing wait (a quarter of a second, then twice as long each
    // time, four times); a file the server says it does not have is not asked for again.
    retryWaitsMs: [250, 500, 1000, 2000],
    async fetchAsset(name, init, read) {
        for (let attempt = 0; ; attempt++) {
            let e;
            try {
                const r = await fetch(this.assetUrl(name), init);
                if (r.ok) return await read(r);
                e = new Error('HTTP ' + r.status);
                e.final = !(r.status >= 500 || r.status === 408 || r.status === 429);
            } catch (thrown) {
                e = thrown;
            }
            if (e.final || attempt >= this.retryWaitsMs.length) throw e;
            await new Promise((done) => setTimeout(done, this.retryWaitsMs[attempt]));
        }
    },

    // One picture's compressed bytes. Asked for by a draw: at once, before the background's. A
    // picture given up on is fetched again only when asked to (again: a screen wants it later).
    // `first` is a fetch of it already under way (the splash's, started by the page itself),
    // which is used rather than asking a second time.
    fetchPicture(p, urgent, again = false, first = null) {
        if (p.blob || (p.failed && !again)) return Promise.resolve();
        if (!p.fetching) {
            p.fetching = (async () => {
                try {
                    if (first) {
                        try {
                            p.blob = await first;
                            return;
                        } catch (e) {
                            // that fetch failed: asked for again, as any other
                        }
                    }
                    p.blob = await this.fetchAsset(p.name, {priority: urgent ? 'high' : 'low'}, (r) => r.blob());
                    if (p.failed && Module.scoopVerbose) console.log('picture "' + p.name + '" loaded after all');
                    p.failed = false;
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
    // The rest of the pictures and the sounds, leaving the browser's other connections to what a
    // screen asks for, in the order of build.json: the road's order (the menu's files first, then
    // the flavour choice's, then each stage's in turn), the rest after. The pictures come four
    // at a time; the sounds one at a time (decoding one costs a slow tablet's frames), each once
    // the pictures before it in that order are in, so that a large sound (the menu's music)
    // takes nothing of the link from the pictures a screen waits for. Resolves when every
    // picture and sound is here (or failed).
    background: null,
    fetchInBackground() {
        if (this.background) return this.background;
        const order = [...this.manifest].filter((n) => this.pictureIndex.has(n) || this.isSound(n));
        const pictures = [], sounds = [];
        order.forEach((name, at) => (this.isSound(name) ? sounds : pictures).push({name, at}));
        pictures.forEach((p) => { p.in = new Promise((done) => { p.done = done; }); });
        let next = 0;
        const pictureWorker = async () => {
            while (next < pictures.length) {
                const p = pictures[next++];
                await this.fetchPicture(this.pictures[this.pictureIndex.get(p.name)], false);
                p.done();
            }
        };
        const soundWorker = async () => {
            for (const s of sounds) {
                await Promise.all(pictures.filter((p) => p.at < s.at).map((p) => p.in));
                if (this.audio.context()) await this.audio.load(s.name);
            }
        };
        this.background = Promise.all([...Array.from({length: 4}, pictureWorker), soundWorker()]);
        return this.background;
    },

    // The first screen's picture, fetched and decoded while the module is still on its way, so
    // that the first frame waits for neither; it is kept until the renderer first draws it, and
    // from then on goes as any other. `fetched` is the page's own fetch of it (a promise of its
    // blob), started before anything else: it is the one request for it.
    decodeAhead(name, fetched) {
        const handle = this.pictureIndex.get(name);
        if (handle === undefined) return;
        const p = this.pictures[handle];
        p.ahead = true;
        if (fetched) this.fetchPicture(p, true, false, fetched);
        if (!p.image) this.decode(p);
    },
    // The renderer takes a picture on its first draw and lets it go with the picture. A picture
    // given up on is asked for once more; the screen is drawn without it until it comes.
    acquire(handle) {
        const p = this.pictures[handle];
        p.ahead = false;
        if (!p.used && this.onFirstUse) this.onFirstUse(p.name);
        p.used = true;
        ++p.refs;
        if (p.failed) this.decode(p, true);
        else if (p.refs === 1 && !p.image) this.decode(p);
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
    decode(p, again = false) {
        if (p.decoding) return;
        p.decoding = (async () => {
            try {
                await this.fetchPicture(p, true, again);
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
                bytes += p.tintsHeld || 0;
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
};
