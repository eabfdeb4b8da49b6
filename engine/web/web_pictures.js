// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The pictures the game makes itself, the browser side of web_pictures.cpp (one part of
// Module.scoopWeb, put together in web_backend.js): kept in IndexedDB, one object store of PNG
// files by name, and taken off a canvas of their own.
var scoopWebPictures = {
    shelfDb : null, // the open database, or null when the browser has none for the page
    shelfName : '',
    shelfFiles : new Map(), // name -> Uint8Array of the file's bytes (null: it cannot be read)
    shelfOpening : null,
    shelfWrites : new Set(), // the writes under way

    // Opens the database and reads every file in it; the page waits for this before the game
    // starts, so that the game finds them at once. It never fails: without the storage the
    // shelf holds the visit's pictures only.
    shelfOpen(database) {
        if (this.shelfOpening) return this.shelfOpening;
        this.shelfName = database;
        this.shelfOpening = new Promise((done) => {
            const without = (why) => {
                console.error('the kept pictures cannot be read from the browser\'s storage: ' +
                              why);
                this.shelfDb = null;
                done();
            };
            let request;
            try {
                request = indexedDB.open(database, 1);
            } catch (e) {
                return without(e);
            }
            request.onupgradeneeded = () => request.result.createObjectStore('files');
            request.onerror = () => without(request.error);
            request.onblocked = () => without('another copy of the page holds it');
            request.onsuccess = () => {
                const db = request.result;
                let tx;
                try {
                    tx = db.transaction('files', 'readonly');
                } catch (e) {
                    return without(e);
                }
                const cursor = tx.objectStore('files').openCursor();
                cursor.onsuccess = () => {
                    const c = cursor.result;
                    if (!c) return;
                    const name = String(c.key);
                    // Only names a line can hold; anything else stored there is left alone.
                    if (!/[\n\0]/.test(name)) {
                        const v = c.value;
                        this.shelfFiles.set(
                            name, v instanceof ArrayBuffer ? new Uint8Array(v)
                                  : ArrayBuffer.isView(v)
                                      ? new Uint8Array(v.buffer, v.byteOffset, v.byteLength)
                                      : null);
                    }
                    c.continue();
                };
                tx.oncomplete = () => {
                    this.shelfDb = db;
                    done();
                };
                tx.onerror = () => without(tx.error);
            };
        });
        return this.shelfOpening;
    },
    // Resolves once every write so far is stored (or refused).
    shelfStored() { return Promise.all([...this.shelfWrites ]); },

    shelfWhere(database) { return this.shelfString('IndexedDB ' + database); },
    shelfString(text) {
        const n = lengthBytesUTF8(text) + 1;
        const p = _malloc(n);
        stringToUTF8(text, p, n);
        return p;
    },
    shelfNames() { return this.shelfString([...this.shelfFiles.keys() ].join('\n')); },
    shelfRead(name, sizePtr) {
        const bytes = this.shelfFiles.get(name);
        if (!bytes) return 0;
        const p = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, p);
        HEAP32[sizePtr >> 2] = bytes.length;
        return p;
    },
    // Kept in the page at once (and drawable), stored in the background; 0 when it is, else
    // what is wrong.
    shelfWrite(name, bytes, prefix) {
        this.shelfShow(prefix + name, bytes);
        if (!this.shelfDb) return this.shelfString('the browser\'s storage is not open');
        this.shelfFiles.set(name, bytes);
        const write = new Promise((done) => {
            const refused = (why) => {
                console.error('the picture ' + name +
                              ' cannot be stored in the browser\'s storage (' + why +
                              '); it is kept for this visit');
                done();
            };
            try {
                const tx = this.shelfDb.transaction('files', 'readwrite');
                tx.objectStore('files').put(
                    bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength),
                    name);
                tx.oncomplete = () => done();
                tx.onerror = () => refused(tx.error);
                tx.onabort = () => refused(tx.error);
            } catch (e) {
                refused(e);
            }
        });
        this.shelfWrites.add(write);
        write.then(() => this.shelfWrites.delete(write));
        return 0;
    },
    shelfRemove(name, prefix) {
        if (!this.shelfFiles.has(name)) return 0;
        this.shelfFiles.delete(name);
        this.shelfHide(prefix + name);
        if (this.shelfDb) {
            try {
                const tx = this.shelfDb.transaction('files', 'readwrite');
                tx.objectStore('files').delete(name);
                tx.onerror = () =>
                    console.error('the picture ' + name + ' cannot be removed: ' + tx.error);
            } catch (e) {
                console.error('the picture ' + name + ' cannot be removed: ' + e);
            }
        }
        return 1;
    },
    // Every file among the page's pictures under prefix + its name.
    shelfOffer(prefix) {
        this.shelfFiles.forEach((bytes, name) => {
            if (bytes) this.shelfShow(prefix + name, bytes);
        });
    },
    // One of the page's pictures, its compressed bytes already here: decoded only while drawn.
    shelfShow(key, bytes) {
        const png = bytes.length >= 24 && bytes[12] === 73 && bytes[13] === 72 &&
                    bytes[14] === 68 && bytes[15] === 82;
        const u32 = (at) => ((bytes[at] << 24) >>> 0) + (bytes[at + 1] << 16) +
                            (bytes[at + 2] << 8) + bytes[at + 3];
        const width = png ? u32(16) : 1, height = png ? u32(20) : 1;
        let handle = this.pictureIndex.get(key);
        if (handle === undefined) {
            handle = this.pictures.length;
            this.pictureIndex.set(key, handle);
            this.pictures.push({
                name : key,
                width,
                height,
                blob : null,
                fetching : null,
                failed : false,
                image : null,
                decoding : null,
                refs : 0,
                ahead : false,
                tints : null
            });
        }
        const p = this.pictures[handle];
        if (p.image) p.image.close();
        p.image = null;
        Object.assign(
            p, {width, height, blob : new Blob([ bytes ], {type : 'image/png'}), failed : !png});
        if (p.refs > 0) this.decode(p);
    },
    shelfHide(key) {
        const handle = this.pictureIndex.get(key);
        if (handle === undefined) return;
        const p = this.pictures[handle];
        if (p.image) p.image.close();
        Object.assign(p, {image : null, blob : null, failed : true});
    },

    // A picture drawn as a frame is, on a canvas of its own: the page's canvas and the frame it
    // may hold are put back at the end.
    pictureSaved : null,
    pictureBegin(width, height) {
        this.pictureSaved =
            {canvas : this.canvas, ctx : this.ctx, held : this.held, paints : this.paints};
        const c = document.createElement('canvas');
        c.width = width;
        c.height = height;
        this.canvas = c;
        this.ctx = c.getContext('2d');
        this.held = null;
    },
    // The PNG's bytes (their length at sizePtr), or 0 when none could be made.
    pictureEnd(sizePtr) {
        const saved = this.pictureSaved;
        const c = this.canvas;
        let out = 0;
        try {
            // The nodes are on the screen, so their pictures are in; one still on its way is
            // left out rather than waited for.
            if (this.held) this.paint(this.held.frame);
            const url = this.ctx ? c.toDataURL('image/png') : '';
            const comma = url.indexOf(',');
            if (url.startsWith('data:image/png') && comma > 0) {
                const text = atob(url.slice(comma + 1));
                out = _malloc(Math.max(1, text.length));
                for (let i = 0; i < text.length; i++)
                    HEAPU8[out + i] = text.charCodeAt(i);
                HEAP32[sizePtr >> 2] = text.length;
            }
        } catch (e) {
            console.error('a picture cannot be made: ' + e);
            out = 0;
        } finally {
            Object.assign(
                this,
                {canvas : saved.canvas, ctx : saved.ctx, held : saved.held, paints : saved.paints});
            this.pictureSaved = null;
            c.width = c.height = 0;
        }
        return out;
    },
};
