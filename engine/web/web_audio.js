// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Sound through Web Audio, the browser side of web_audio.cpp (Module.scoopWeb.audio, put together
// in web_backend.js). One music track and any number of effects. A source cannot pause in Web
// Audio, so pausing remembers where it stood and resuming starts a new source there.
var scoopWebAudio = {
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

    // The sounds the first screens need: the taps of the splash and the menu and the menu's play
    // button. They are fetched and decoded right after the first frame, before the player can
    // tap, so that the first tap is heard. The music asked for at launch (a large file) comes in
    // the road's order, after the menu's pictures, or at once when the player taps first.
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
    prepare(withMusic = true) {
        if (!this.context()) return Promise.resolve();
        const first = this.firstSounds.filter((n) => scoopWeb.manifest.has(n));
        if (withMusic && this.music && !first.includes(this.music.file)) first.push(this.music.file);
        return Promise.all(first.map((n) => this.load(n)));
    },
    // Every sound (those the background has not fetched yet), one at a time, for the rest of the
    // game and its offline copy.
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
        if (this.ctx.state !== 'running') this.runContext();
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
        // Also while a resume asked for at a tap is still under way (the context not yet
        // running; runContext suspends it again when that resume ends).
        if (this.ctx && this.ctx.state !== 'closed') this.ctx.suspend().catch(() => {});
    },
    resume() {
        this.hidden = false;
        if (this.ctx && this.unlocked && this.ctx.state !== 'running') this.runContext();
    },
    // A resume can take a while (the sound device starts); the page may have been hidden
    // meanwhile, and a suspend asked for then does not outlast it: the context is suspended again.
    runContext() {
        this.ctx.resume().then(() => {
            if (this.hidden) this.ctx.suspend().catch(() => {});
        }).catch(() => {});
    },
    load(name) {
        if (!this.loading.has(name)) this.loading.set(name, this.fetchSound(name));
        return this.loading.get(name);
    },
    // A sound whose fetch failed, even after the tries again, is given up on until the game asks
    // to play it: then it is fetched once more (it plays from the next time it is asked for).
    givenUp: new Set(),
    askedFor(name) {
        if (scoopWeb.onFirstUse) scoopWeb.onFirstUse(name);
        if (this.givenUp.delete(name)) this.load(name);
    },
    async fetchSound(name) {
        let bytes;
        try {
            bytes = await scoopWeb.fetchAsset(name, {}, (r) => r.arrayBuffer());
        } catch (e) {
            console.warn('cannot load sound "' + name + '": ' + e);
            this.loading.delete(name);
            this.givenUp.add(name);
            return;
        }
        try {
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
        this.askedFor(file);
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
        this.askedFor(file);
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
