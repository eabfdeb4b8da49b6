// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The browser test of Scoop Kitchen's page, in Debian's headless Chromium driven by Playwright.
// scripts/web.sh test builds the page, serves it and runs this with:
//   SCOOP_WEB_URL  the served page (http://127.0.0.1:PORT/)
//   SCOOP_WEB_OUT  a folder with the desktop's frames of the same moments (splash.png, menu.png
//                  and desktop-trace.jsonl, from tests/programs/web/reference.script); the page's own
//                  frames are written there too, for a person to look at.
// It prints one line a test and closes with "N passed, N failed"; it exits non-zero on any failure.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {slowLink} from './slow_link.mjs';
import {finishBurstGaps, framesPerSecond, settledScreens, watchScreenFrames} from './screen_frames.mjs';

const url = process.env.SCOOP_WEB_URL || 'http://127.0.0.1:8000/';
const out = process.env.SCOOP_WEB_OUT || fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-web-'));
const repo = path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..', '..');
// The built page, which the tests of loading and of going offline serve themselves.
const pageFolder = process.env.SCOOP_WEB_PAGE || path.join(repo, 'build-web', 'page');

// What the page must hold to: a first visit sends at most 3.2 MB for the page and its pictures
// and 3.8 MB with every sound; the renderer holds at most 150 MB at the decoration. The first
// frame on a slow link has a goal of 1.5 s: what comes before it must fit in that time on the
// link, and the time itself is checked with room for a loaded machine's slower start.
const FIRST_VISIT_BYTES = 3.2e6;
const FIRST_VISIT_WITH_SOUNDS_BYTES = 3.8e6;
const RENDERER_MB = 150;
const FIRST_FRAME_GOAL_S = 1.5;
const FIRST_FRAME_LIMIT_S = 2.5;
const SLOW_LINK = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8};
// The link's own cost of the first frame: the page, then what it asks for at once (a round trip
// each), leaves this many bytes for the goal.
const FIRST_FRAME_BYTES = (FIRST_FRAME_GOAL_S - 2 * SLOW_LINK.latency / 1000) * SLOW_LINK.downloadThroughput;
// The art's frame: the canvas's pixels on every screen.
const ART = [768, 1024];

// How far a page frame may be from the desktop's: the mean absolute difference per channel
// (0-255). Two renderers' edge smoothing and rounding stay under it; a missing picture, a flipped or shifted one, or a wrong moment differ by far more.
const FRAME_TOLERANCE = 5;

// --- the browser -----------------------------------------------------------------------------

function chromiumOnPath() {
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    } catch (e) {
        throw new Error('no chromium on PATH (apt-get install chromium)');
    }
}

// A browser of a test's own (a fresh cache, no service worker), for what the shared one would
// blur: the first load, the renderer's memory, a slowed tablet.
const OWN_BROWSER_ARGS = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
                          '--no-first-run', '--disable-sync'];

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-chromium-'));
const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync'],
    viewport: {width: 768, height: 1024},
    deviceScaleFactor: 1,
    locale: 'en-US',
    acceptDownloads: true,
});

// A page of the game with everything that went wrong on it collected: console errors, script
// errors, failed or refused requests, dialogs.
async function open(query = '', viewport = {width: 768, height: 1024}, base = url, before = async () => {}) {
    const page = await browser.newPage();
    await page.setViewportSize(viewport);
    await before(page);
    const problems = [];
    const dialogs = [];
    const log = [];
    page.on('console', (m) => {
        log.push(m.text());
        if (m.type() === 'error') problems.push('console error: ' + m.text());
    });
    page.on('pageerror', (e) => problems.push('script error: ' + e.message));
    // A reload stops what the page before it was still fetching in the background: once the
    // page has been reloaded, a request may end aborted (the page itself never aborts one).
    page.on('requestfailed', (r) => {
        const aborted = r.failure() && r.failure().errorText === 'net::ERR_ABORTED';
        if (aborted && game.loads > 1) return;
        problems.push('request failed: ' + r.url() + ' (' + (r.failure() ? r.failure().errorText : '?') + ')');
    });
    page.on('response', (r) => {
        if (r.status() >= 400) problems.push('HTTP ' + r.status() + ': ' + r.url());
    });
    page.on('dialog', (d) => {
        dialogs.push(d.type() + ': ' + d.message());
        d.dismiss();
    });
    const game = {page, problems, dialogs, log, base, load: (q) => loadGame(game, q), loads: 0};
    await game.load(query);
    return game;
}

async function loadGame(game, query) {
    game.loads++;
    await game.page.goto(game.base + query);
    await game.page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
}

// Helpers on a game page.
const G = {
    scene: (g) => g.page.evaluate(() => scoopKitchen.scene()),
    node: (g, name) => g.page.evaluate((n) => scoopKitchen.node(n), name),
    step: (g, n) => g.page.evaluate((k) => scoopKitchen.step(k), n),
    frame: (g) => g.page.evaluate(() => scoopKitchen.directorFrame()),
    // Steps (with ?manual) until the running screen is cls, at most limit frames.
    async stepUntil(g, cls, limit = 600) {
        for (let i = 0; i < limit; i += 10) {
            if ((await G.scene(g)) === cls) return;
            await G.step(g, 10);
        }
        throw new Error('no ' + cls + ' after ' + limit + ' frames; the screen is ' + (await G.scene(g)));
    },
    // The page position of a design point (y up).
    toPage: (g, x, y) => g.page.evaluate(([a, b]) => scoopKitchen.toPage(a, b), [x, y]),
    async centreOf(g, name) {
        const n = await G.node(g, name);
        if (!n) throw new Error('no visible node ' + name + ' on ' + (await G.scene(g)));
        return [(n.box[0] + n.box[2]) / 2, (n.box[1] + n.box[3]) / 2];
    },
    // A tap as a player makes it, by mouse or by finger, with a frame between down and up.
    async tap(g, [x, y], by = 'mouse') {
        const [px, py] = await G.toPage(g, x, y);
        if (by === 'mouse') {
            await g.page.mouse.move(px, py);
            await g.page.mouse.down();
            await G.step(g, 1);
            await g.page.mouse.up();
        } else {
            const cdp = await g.page.context().newCDPSession(g.page);
            await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
            await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: px, y: py, id: 7}]});
            await G.step(g, 1);
            await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
            await cdp.detach();
        }
        await G.step(g, 1);
    },
    // The canvas compared with a desktop frame: mean absolute difference per channel; the page's
    // frame is written as PNG beside it.
    async compare(g, reference, saveAs) {
        const data = 'data:image/png;base64,' + fs.readFileSync(reference).toString('base64');
        const result = await g.page.evaluate(async (src) => {
            const canvas = document.getElementById('canvas');
            const ref = await createImageBitmap(await (await fetch(src)).blob());
            if (ref.width !== canvas.width || ref.height !== canvas.height)
                return {error: 'sizes differ: ' + ref.width + 'x' + ref.height + ' and ' + canvas.width + 'x' + canvas.height};
            const off = new OffscreenCanvas(ref.width, ref.height);
            const oc = off.getContext('2d');
            oc.drawImage(ref, 0, 0);
            const a = oc.getImageData(0, 0, ref.width, ref.height).data;
            const b = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let sum = 0;
            for (let i = 0; i < a.length; i += 4)
                sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
            return {mad: sum / (a.length / 4 * 3), png: canvas.toDataURL('image/png')};
        }, data);
        if (result.error) throw new Error(result.error);
        fs.writeFileSync(path.join(out, saveAs), Buffer.from(result.png.split(',')[1], 'base64'));
        return result.mad;
    },
    audio: (g) => g.page.evaluate(() => scoopKitchen.audio()),
};

function check(condition, message) {
    if (!condition) throw new Error(message);
}

function clean(g) {
    check(g.problems.length === 0, 'the page had problems:\n    ' + g.problems.join('\n    '));
}

// A game on a fresh store: the page's storage emptied, then loaded again.
async function fresh(query = '?manual', viewport) {
    const g = await open(query, viewport);
    await g.page.evaluate(() => localStorage.clear());
    await g.load(query);
    return g;
}

// --- the tests -------------------------------------------------------------------------------

const tests = [];
const test = (name, fn) => tests.push({name, fn});

test('the page loads, draws the splash and then the menu on its own, with no errors', async () => {
    const g = await fresh('');
    await g.page.waitForFunction(() => scoopKitchen.stats.frames > 0, null, {timeout: 30000});
    check((await G.scene(g)) === 'Loading_Screen', 'the first screen is ' + (await G.scene(g)));
    // The splash lasts five seconds of game time.
    await g.page.waitForFunction(() => scoopKitchen.scene() === 'HelloWorld', null, {timeout: 20000});
    const stats = await g.page.evaluate(() => scoopKitchen.stats);
    check(stats.firstFrameMs > 0, 'no first frame time');
    check(stats.frames >= 60, 'only ' + stats.frames + ' frames in more than five seconds');
    // The whole page refuses zoom and the long-press callout, the letterbox too.
    const style = await g.page.evaluate(() => [document.documentElement, document.body].map((e) => {
        const c = getComputedStyle(e);
        return c.touchAction + ' ' + (c.webkitTouchCallout || 'none') + ' ' + (c.userSelect || c.webkitUserSelect);
    }));
    check(style.every((v) => v === 'none none none'), 'the page can be zoomed or called out: ' + style.join('; '));
    clean(g);
    await g.page.close();
});

// The moments compared, each with the frames it must match: the desktop's frame of the same
// moment, and for the splash, which is one picture filling the frame at scale 1, that picture
// itself as well.
const repoAssets = path.join(repo, 'assets');
test('the splash and the menu are drawn as on the desktop, frame for frame', async () => {
    const trace = fs.readFileSync(path.join(out, 'desktop-trace.jsonl'), 'utf8').split('\n').filter(Boolean)
        .map((l) => JSON.parse(l)).filter((e) => e.ev === 'screenshot');
    check(trace.length === 2 && trace.every((e) => e.written), 'the desktop did not write its two frames');
    const g = await fresh('?manual');
    const size = await g.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(size[0] === 768 && size[1] === 1024, 'the canvas is ' + size.join('x'));
    const moments = [
        {name: 'splash', frame: trace[0].f, scene: 'Loading_Screen', reference: path.join(repoAssets, 'Splash-Screen.png'),
         tolerance: 1, desktop: path.join(out, 'splash.png')},
        {name: 'menu', frame: trace[1].f, scene: 'HelloWorld', reference: path.join(out, 'menu.png'), tolerance: FRAME_TOLERANCE},
    ];
    const figures = [];
    const far = [];
    for (const m of moments) {
        await G.step(g, m.frame - (await G.frame(g)));
        check((await G.frame(g)) === m.frame, 'not at frame ' + m.frame);
        check((await G.scene(g)) === m.scene, 'frame ' + m.frame + ' shows ' + (await G.scene(g)));
        const mad = await G.compare(g, m.reference, 'web-' + m.name + '.png');
        let figure = m.name + ' ' + mad.toFixed(2) + ' (' + path.basename(m.reference) + ')';
        if (m.desktop) {
            const desktop = await G.compare(g, m.desktop, 'web-' + m.name + '.png');
            figure += ', desktop\'s ' + m.name + ' frame ' + desktop.toFixed(2);
            if (desktop > FRAME_TOLERANCE) far.push(m.name + ' against the desktop');
        }
        figures.push(figure);
        if (mad > m.tolerance) far.push(m.name);
    }
    // The measure tells frames apart: the menu is far from the splash.
    const apart = await G.compare(g, path.join(out, 'splash.png'), 'web-menu.png');
    console.log('    mean difference per channel: ' + figures.join('; ') + '; menu against splash ' + apart.toFixed(2));
    check(far.length === 0, 'the page differs from its references: ' + figures.join('; '));
    check(apart > 5 * FRAME_TOLERANCE, 'the menu and the splash differ by only ' + apart.toFixed(2));
    clean(g);
    await g.page.close();
});

// The play button by mouse and by finger, also on a landscape page where the 3:4 frame is boxed.
for (const [by, viewport] of [['mouse', {width: 768, height: 1024}], ['finger', {width: 768, height: 1024}],
                              ['mouse', {width: 1200, height: 800}]]) {
    test('a tap by ' + by + ' on the play button reaches the flavour choice (page ' + viewport.width + 'x' +
         viewport.height + ')', async () => {
        const g = await fresh('?manual', viewport);
        const box = await g.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
        const expected = Math.min(viewport.width, viewport.height * 0.75);
        check(Math.abs(box.width - expected) < 1 && Math.abs(box.height - expected * 4 / 3) < 1,
              'the canvas is ' + box.width + 'x' + box.height);
        check(Math.abs(box.left - (viewport.width - box.width) / 2) < 1, 'the canvas is not centred');
        await G.step(g, 540);
        check((await G.scene(g)) === 'HelloWorld', 'no menu');
        // A tap beside the button does nothing.
        const [x, y] = await G.centreOf(g, 'play_button');
        await G.tap(g, [x, 700], by === 'finger' ? 'finger' : 'mouse');
        await G.step(g, 30);
        check((await G.scene(g)) === 'HelloWorld', 'a tap off the button left the menu');
        await G.tap(g, [x, y], by === 'finger' ? 'finger' : 'mouse');
        await G.stepUntil(g, 'level_screen', 120);
        clean(g);
        await g.page.close();
    });
}

test('keys alone: Tab rings the play button, Shift+Tab goes back, Space takes it; with ?scan the ring moves by itself', async () => {
    const same = (a, b) => a && b && a.box.every((v, i) => Math.abs(v - b.box[i]) < 0.5);
    for (const query of ['?manual', '?manual&scan=0.5']) {
        const g = await fresh(query);
        await G.step(g, 540);
        // The play button pulses: the ring follows its box from frame to frame.
        const onPlay = async () => same(await G.node(g, 'focus_ring'), await G.node(g, 'play_button'));
        // Tab (or, scanning, only waiting a frame at a time) until the ring is on play, then Space.
        for (let presses = 0; presses < 240 && !(await onPlay()); ++presses) {
            if (query.includes('scan')) await G.step(g, 1);
            else {
                await g.page.keyboard.press('Tab');
                await G.step(g, 2);
            }
        }
        check(await onPlay(), query + ': the ring never came to play');
        if (!query.includes('scan')) {
            // Shift+Tab goes back to where Tab came from.
            await g.page.keyboard.press('Tab');
            await G.step(g, 2);
            check(!(await onPlay()), 'Tab did not move the ring on from play');
            await g.page.keyboard.press('Shift+Tab');
            await G.step(g, 2);
            check(await onPlay(), 'Shift+Tab did not bring the ring back to play');
        }
        await g.page.keyboard.press('Space');
        await G.step(g, 3);
        await G.stepUntil(g, 'level_screen', 120);
        clean(g);
        await g.page.close();
    }
});

test('Enter once: the first shows the ring on play and takes nothing, the next takes play', async () => {
    const same = (a, b) => a && b && a.box.every((v, i) => Math.abs(v - b.box[i]) < 0.5);
    const g = await fresh('?manual');
    await G.step(g, 540);
    await g.page.keyboard.press('Enter');
    await G.step(g, 3);
    check(same(await G.node(g, 'focus_ring'), await G.node(g, 'play_button')),
          'the first Enter did not show the ring on play');
    await G.step(g, 30);
    check((await G.scene(g)) === 'HelloWorld', 'the first Enter took something');
    await g.page.keyboard.press('Enter');
    await G.step(g, 3);
    await G.stepUntil(g, 'level_screen', 120);
    clean(g);
    await g.page.close();
});

test('the back key: Escape and the browser back leave the flavour choice; on the menu it asks', async () => {
    const g = await fresh('?manual&verbose');
    await G.step(g, 540);
    const backs = {
        Escape: () => g.page.keyboard.press('Escape'),
        'the browser back': () => g.page.evaluate(() => new Promise((done) => {
            window.addEventListener('popstate', () => setTimeout(done, 0), {once: true});
            history.back();
        })),
    };
    for (const [name, press] of Object.entries(backs)) {
        await G.tap(g, await G.centreOf(g, 'play_button'));
        await G.stepUntil(g, 'level_screen', 120);
        await G.step(g, 60);
        await press();
        await G.step(g, 2);
        await G.stepUntil(g, 'HelloWorld', 30).catch(() => {
            throw new Error(name + ' did not go back to the menu');
        });
        await G.step(g, 90); // the menu's back key switches on after a second
    }
    // On the menu the back key asks whether to leave, in the game's own frame (no browser
    // dialog); the back key again is "no" and the menu stays.
    const asking = async () => (await G.node(g, 'exit_yes')) !== null;
    await g.page.keyboard.press('Escape');
    await G.step(g, 20);
    check(await asking(), 'the back key on the menu did not ask');
    check(g.dialogs.length === 0, 'the browser asked: ' + g.dialogs.join('; '));
    await g.page.keyboard.press('Escape');
    await G.step(g, 10);
    check(!(await asking()) && (await G.scene(g)) === 'HelloWorld', 'no did not stay on the menu');
    check(g.log.includes('web host: staying in the game'), 'the answer was not logged');
    // Yes ends the game's run: the page starts again from the splash, ready to play.
    await G.step(g, 90);
    await g.page.keyboard.press('Escape');
    await G.step(g, 20);
    check(await asking(), 'the question did not come again');
    const [yx, yy] = await G.toPage(g, ...(await G.centreOf(g, 'exit_yes')));
    const reloaded = g.page.waitForEvent('load', {timeout: 30000});
    await g.page.mouse.move(yx, yy);
    await g.page.mouse.down();
    await G.step(g, 1);
    await g.page.mouse.up();
    await G.step(g, 2).catch(() => {}); // the page may be going already
    await reloaded;
    g.loads++;
    await g.page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
    await G.step(g, 1);
    check((await G.scene(g)) === 'Loading_Screen' && (await G.frame(g)) < 5, 'after yes the page shows ' + (await G.scene(g)));
    await G.step(g, 540);
    check((await G.scene(g)) === 'HelloWorld', 'the game does not play again after yes');
    check(g.dialogs.length === 0, 'the browser asked: ' + g.dialogs.join('; '));
    clean(g);
    await g.page.close();
});

test('the language tapped in the chooser is stored and survives a reload', async () => {
    const g = await fresh('?manual');
    await G.step(g, 540);
    check((await G.node(g, 'title_picture')).picture === 'Language_title_3.png', 'not the English title');
    await G.tap(g, await G.centreOf(g, 'language_button'));
    await G.step(g, 120); // the chooser's buttons show after a second
    await G.tap(g, await G.centreOf(g, 'language_items[4]'));
    await G.stepUntil(g, 'HelloWorld', 120);
    const stored = JSON.parse(await g.page.evaluate(() => localStorage.getItem('scoop-kitchen.settings')));
    check(stored.set_language === 5, 'stored: ' + JSON.stringify(stored));
    await g.load('?manual');
    await G.step(g, 540);
    const title = await G.node(g, 'title_picture');
    check(title && title.picture === 'Language_title_5.png', 'after the reload the title is ' + JSON.stringify(title));
    clean(g);
    await g.page.close();
});

test('stored settings that cannot be read are kept aside and the copy before them is used', async () => {
    const g = await fresh('?manual');
    await G.step(g, 540);
    const key = 'scoop-kitchen.settings';
    await g.page.evaluate((k) => {
        const good = JSON.parse(localStorage.getItem(k));
        good.set_language = 2;
        localStorage.setItem(k + '.previous', JSON.stringify(good));
        localStorage.setItem(k, '{"set_language": 5, "temp"');
    }, key);
    await g.load('?manual');
    await G.step(g, 540);
    const title = await G.node(g, 'title_picture');
    check(title && title.picture === 'Language_title_2.png', 'the title is ' + JSON.stringify(title));
    const kept = await g.page.evaluate((k) => [localStorage.getItem(k + '.unreadable'), localStorage.getItem(k)], key);
    check(kept[0] === '{"set_language": 5, "temp"', 'kept aside: ' + kept[0]);
    check(kept[1] === null || JSON.parse(kept[1]).set_language === 2, 'stored now: ' + kept[1]);
    // The one error is the game's own word on the unreadable settings.
    check(g.problems.length === 1 && /settings file cannot be read/.test(g.problems[0]), g.problems.join('; '));
    await g.page.close();
});

test('sharing from the settings on the menu offers the frame on screen as a PNG download', async () => {
    const g = await fresh('?manual&verbose');
    await G.step(g, 540);
    await G.tap(g, await G.centreOf(g, 'items[1]')); // the settings button unfolds the others
    await G.step(g, 90);
    const download = g.page.waitForEvent('download', {timeout: 10000});
    await G.tap(g, await G.centreOf(g, 'items[4]'));
    const d = await download;
    check(/^scoop-kitchen-\d{8}-\d{6}\.png$/.test(d.suggestedFilename()), 'the file is named ' + d.suggestedFilename());
    const file = path.join(out, 'shared.png');
    await d.saveAs(file);
    const png = fs.readFileSync(file);
    check(png.subarray(1, 4).toString() === 'PNG', 'not a PNG');
    check(png.readUInt32BE(16) === 768 && png.readUInt32BE(20) === 1024,
          'the picture is ' + png.readUInt32BE(16) + 'x' + png.readUInt32BE(20));
    check(g.log.includes('web host: offered the picture ' + d.suggestedFilename()), 'the share was not logged');
    clean(g);
    await g.page.close();
});

test('the first tap is heard and starts the music; a hidden page pauses the game and its sound', async () => {
    const g = await fresh('?manual');
    // The sounds of the first screens are fetched and decoded before the player can tap.
    const first = ['click.mp3', 'play_btn.mp3', 'icecream.mp3'];
    await G.step(g, 540);
    check((await G.scene(g)) === 'HelloWorld', 'no menu');
    await g.page.waitForFunction((names) => names.every((n) => scoopKitchen.audio().decoded.includes(n)), first,
                                 {timeout: 60000}).catch(async () => {
        throw new Error('the first sounds are not ready on the menu: ' + JSON.stringify(await G.audio(g)));
    });
    let a = await G.audio(g);
    check(!a.unlocked && a.music === 'icecream.mp3' && !a.musicPlaying, 'before a tap: ' + JSON.stringify(a));
    // The player's very first gesture is a tap on play: its sound is heard and the music starts.
    await G.tap(g, await G.centreOf(g, 'play_button'));
    await G.step(g, 2);
    a = await G.audio(g);
    check(a.played.includes('play_btn.mp3'), 'the first tap was not heard: ' + JSON.stringify(a));
    check(a.musicPlaying, 'no music after the first tap: ' + JSON.stringify(a));
    await g.page.waitForFunction(() => scoopKitchen.audio().context === 'running', null, {timeout: 10000}).catch(async () => {
        throw new Error('the audio context does not run: ' + JSON.stringify(await G.audio(g)));
    });
    await g.load('');
    await g.page.waitForFunction(() => scoopKitchen.stats.frames > 10, null, {timeout: 30000});
    const [px, py] = await G.toPage(g, 384, 512);
    await g.page.mouse.click(px, py);
    await g.page.waitForFunction(() => scoopKitchen.audio().musicPlaying, null, {timeout: 60000}).catch(async (e) => {
        throw new Error('no music after the first tap: ' + JSON.stringify(await G.audio(g)) + '; ' + e.message);
    });

    const setHidden = (hidden) => g.page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const frozen = await G.frame(g);
    await g.page.waitForTimeout(500);
    check((await G.frame(g)) === frozen, 'frames went on while hidden');
    a = await G.audio(g);
    check(a.musicPaused && !a.musicPlaying, 'the music plays on while hidden: ' + JSON.stringify(a));
    // The context says it is suspended once its audio thread has stopped, which a busy machine
    // can take longer than the half second above for.
    await g.page.waitForFunction(() => scoopKitchen.audio().context === 'suspended', null, {timeout: 5000}).catch(() => {});
    a = await G.audio(g);
    check(a.context === 'suspended', 'the audio context runs on while hidden: ' + a.context);
    await setHidden(false);
    await g.page.waitForFunction((f) => scoopKitchen.directorFrame() > f + 10, frozen, {timeout: 5000});
    await g.page.waitForFunction(() => scoopKitchen.audio().context === 'running', null, {timeout: 10000}).catch(() => {});
    a = await G.audio(g);
    check(a.musicPlaying && !a.musicPaused && a.context === 'running', 'the sound did not come back: ' + JSON.stringify(a));
    clean(g);
    await g.page.close();
});

// A press on the flavour choice's next arrow runs when it is lifted over it; one that the browser
// cancels, or that the page loses with the focus or the sight of the page, runs nothing.
test('a touch the page loses (cancelled, blurred, hidden) runs nothing, and the next tap does', async () => {
    const g = await fresh('?manual');
    await G.step(g, 540);
    await G.tap(g, await G.centreOf(g, 'play_button'));
    await G.stepUntil(g, 'level_screen', 120);
    await G.step(g, 30);
    const strip = async () => (await G.node(g, 'vanilla_picture')).box[0];
    const start = await strip();
    const [px, py] = await G.toPage(g, ...(await G.centreOf(g, 'next_item')));
    const losses = {
        cancelled: async () => {
            const cdp = await g.page.context().newCDPSession(g.page);
            await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
            await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: px, y: py, id: 3}]});
            await G.step(g, 1);
            await cdp.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
            await cdp.detach();
        },
        blurred: async () => {
            await g.page.mouse.move(px, py);
            await g.page.mouse.down();
            await G.step(g, 1);
            await g.page.evaluate(() => window.dispatchEvent(new Event('blur')));
            await g.page.mouse.up();
        },
        hidden: async () => {
            await g.page.mouse.move(px, py);
            await g.page.mouse.down();
            await G.step(g, 1);
            await g.page.evaluate(() => {
                Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
                document.dispatchEvent(new Event('visibilitychange'));
                Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'visible'});
                document.dispatchEvent(new Event('visibilitychange'));
            });
            await g.page.mouse.up();
        },
    };
    for (const [how, lose] of Object.entries(losses)) {
        await lose();
        await G.step(g, 60);
        check((await G.scene(g)) === 'level_screen' && (await strip()) === start,
              'a press ' + how + ' paged the flavours');
    }
    await G.tap(g, await G.centreOf(g, 'next_item'));
    await G.step(g, 60);
    check((await strip()) < start - 700, 'the next tap did not page');
    // Without ?verbose the game's log stays out of the console: a player's taps and screens
    // write nothing there.
    check(g.log.length === 0, 'the console has lines without ?verbose: ' + g.log.slice(0, 5).join('; '));
    clean(g);
    await g.page.close();
});

// --- loading, memory and the page kept offline -------------------------------------------------

// A static server of the page folder on a free port of 127.0.0.1, set up as docs/web.md asks of
// a host (the compressed copy to a browser that accepts it; "not modified" as any static server
// answers), which counts every byte it sends, the sounds' apart, and can be switched off like
// the network.
async function pageServer(folder = pageFolder) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                   '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.mp3': 'audio/mpeg', '.txt': 'text/plain',
                   '.plist': 'application/xml'};
    const sockets = new Set();
    let sentBefore = 0;
    let soundBytes = 0;
    const server = http.createServer((req, res) => {
        let name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
        const file = path.join(folder, name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            res.writeHead(404);
            res.end();
            return;
        }
        const modified = fs.statSync(file).mtime;
        modified.setMilliseconds(0);
        const since = req.headers['if-modified-since'];
        if (since && new Date(since) >= modified) {
            res.writeHead(304);
            res.end();
            return;
        }
        const headers = {'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                         'Last-Modified': modified.toUTCString(), 'Vary': 'Accept-Encoding'};
        const accepted = (req.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
        let body = file;
        for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
            if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
                headers['Content-Encoding'] = encoding;
                body = file + suffix;
                break;
            }
        }
        const bytes = fs.readFileSync(body);
        if (/\.mp3$/.test(name)) soundBytes += bytes.length;
        res.writeHead(200, headers);
        res.end(bytes);
    });
    server.on('connection', (s) => {
        sockets.add(s);
        s.on('close', () => {
            sentBefore += s.bytesWritten;
            sockets.delete(s);
        });
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return {
        url: 'http://127.0.0.1:' + server.address().port + '/',
        sent: () => sentBefore + [...sockets].reduce((n, s) => n + s.bytesWritten, 0),
        soundBytes: () => soundBytes,
        off: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}

// Every asset of the build in the page's cache (the service worker's copy), by name.
const keptAssets = (g) => g.page.evaluate(async () => {
    const build = await (await fetch('build.json')).json();
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('scoop-kitchen-')));
    const held = new Set((await cache.keys()).map((r) => r.url));
    const base = new URL('assets/', location.href).href;
    return build.assets.filter(([name, hash]) => !held.has(base + encodeURIComponent(name) + '?h=' + hash)).map(([name]) => name);
});

// A few pixels of the splash's picture, spread over it, as the canvas shows them when the
// picture fills the frame: [x, y] in parts of the frame, and the colour there (read in a page of
// the shared browser, from the picture itself).
let splashPixels = null;
async function splashSample() {
    if (splashPixels) return splashPixels;
    const page = await browser.newPage();
    await page.goto(url + 'build.json');
    splashPixels = await page.evaluate(async () => {
        const image = await createImageBitmap(await (await fetch('assets/Splash-Screen.png')).blob());
        const c = new OffscreenCanvas(image.width, image.height);
        const ctx = c.getContext('2d');
        ctx.drawImage(image, 0, 0);
        const at = [];
        for (const fx of [0.2, 0.5, 0.8])
            for (const fy of [0.25, 0.5, 0.75]) {
                const d = ctx.getImageData(Math.floor(fx * image.width), Math.floor(fy * image.height), 1, 1).data;
                at.push({fx, fy, colour: [d[0], d[1], d[2]]});
            }
        return at;
    });
    await page.close();
    return splashPixels;
}

// When the splash's picture is first seen on the canvas (ms since the page began loading): its
// known pixels all within a small tolerance, not merely a frame drawn. Seen at the first look
// after the first frame, it came with the first frame (nothing but the splash is drawn before it
// ends); seen later, at the look that saw it.
async function splashSeenMs(page, timeout = 60000) {
    const sample = await splashSample();
    const seen = await page.waitForFunction((at) => {
        const c = document.getElementById('canvas');
        if (!c || !window.scoopKitchen || document.body.classList.contains('loading')) return false;
        const ctx = c.getContext('2d');
        const near = at.every(({fx, fy, colour}) => {
            const d = ctx.getImageData(Math.floor(fx * c.width), Math.floor(fy * c.height), 1, 1).data;
            return colour.every((v, k) => Math.abs(v - d[k]) <= 24);
        });
        const firstLook = !window.splashLooked;
        window.splashLooked = true;
        return near && (firstLook ? scoopKitchen.stats.firstFrameMs : performance.now());
    }, sample, {timeout, polling: 20});
    return seen.jsonValue();
}

test('the first frame comes quickly on a slow link, a first visit keeps everything within its bytes, and the page can be installed', async () => {
    // The first frame on a slow link (1.6 Mbit/s, 150 ms) from scripts/web.sh serve's server:
    // only what the splash needs comes before it, compressed, and the first frame shows the
    // splash's picture.
    const own = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
    try {
        const page = await own.newPage({viewport: {width: 768, height: 1024}});
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
        let before = 0;
        let firstFrame = false;
        cdp.on('Network.dataReceived', (e) => { if (!firstFrame) before += e.encodedDataLength; });
        cdp.on('Network.responseReceived', (e) => { if (!firstFrame) before += e.response.encodedDataLength || 0; });
        await page.goto(url);
        const seenMs = await splashSeenMs(page, 120000);
        firstFrame = true;
        const s = await page.evaluate(() => scoopKitchen.stats);
        const scene = await page.evaluate(() => scoopKitchen.scene());
        console.log('    slow link (emulated): first frame after ' + (s.firstFrameMs / 1000).toFixed(2) + ' s, the splash seen after ' +
                    (seenMs / 1000).toFixed(2) + ' s (goal ' + FIRST_FRAME_GOAL_S + ' s), ' + before +
                    ' bytes received by then (the goal leaves ' + FIRST_FRAME_BYTES.toFixed(0) + ')');
        check(scene === 'Loading_Screen', 'the first frame shows ' + scene);
        check(seenMs <= FIRST_FRAME_LIMIT_S * 1000, 'the splash was seen after ' + seenMs.toFixed(0) + ' ms');
        check(before <= FIRST_FRAME_BYTES, before + ' bytes came before the first frame');
        // Every file asked for before the first frame takes its share of the link from it: only
        // the splash's own may be (those asked for a little later have had time to finish).
        await page.waitForTimeout(2000);
        const asked = await page.evaluate(() => performance.getEntriesByType('resource')
            .filter((r) => r.startTime < scoopKitchen.stats.firstFrameMs).map((r) => new URL(r.name).pathname));
        const splashFiles = ['/page.js', '/scoop-kitchen.js', '/scoop-kitchen.wasm', '/build.json', '/assets/Splash-Screen.png'];
        const others = asked.filter((p) => !splashFiles.includes(p));
        check(others.length === 0, 'asked for before the first frame, which does not need them: ' + others.join(', '));
        check(s.firstFrameMs <= FIRST_FRAME_LIMIT_S * 1000, 'the first frame came after ' + s.firstFrameMs.toFixed(0) + ' ms');
    } finally {
        await own.close();
    }

    // The same through a slow line that the browser is not told of: a proxy of the test's own,
    // at the slow link's bandwidth and delay and at ten times the bandwidth (where answers that
    // trickle in while the page asks for more once cut off the splash's picture).
    for (const mbits of [1.6, 16]) {
        const line = await slowLink(url, {mbits, delayMs: SLOW_LINK.latency});
        const browserOnLine = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
        try {
            const page = await browserOnLine.newPage({viewport: {width: 768, height: 1024}});
            const problems = [];
            page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
            page.on('requestfailed', (r) => problems.push('request failed: ' + r.url() + ' (' + r.failure().errorText + ')'));
            await page.goto(line.url);
            const seenMs = await splashSeenMs(page, 120000);
            console.log('    slow line (' + mbits + ' Mbit/s, ' + SLOW_LINK.latency + ' ms, a proxy): the splash seen after ' +
                        (seenMs / 1000).toFixed(2) + ' s');
            check(seenMs <= FIRST_FRAME_LIMIT_S * 1000, 'on the ' + mbits + ' Mbit/s line the splash was seen after ' + seenMs.toFixed(0) + ' ms');
            check(problems.length === 0, 'on the ' + mbits + ' Mbit/s line: ' + problems.join('; '));
        } finally {
            await browserOnLine.close();
            await line.close();
        }
    }

    // A poorer line (400 kbit/s, 200 ms): the first frame comes later, but what the splash's five
    // seconds leave of the line goes to the menu's files first (the road's order of fetching),
    // so the menu shows, its pictures in, within a second of the splash's end.
    {
        const line = await slowLink(url, {mbits: 0.4, delayMs: 200});
        const browserOnLine = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
        try {
            const page = await browserOnLine.newPage({viewport: {width: 768, height: 1024}});
            await page.goto(line.url);
            await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.stats.screens.some((s) => s.scene === 'HelloWorld' && s.shownMs),
                                       null, {timeout: 120000, polling: 100});
            const s = await page.evaluate(() => scoopKitchen.stats);
            const menu = s.screens.find((x) => x.scene === 'HelloWorld');
            const late = menu.shownMs - menu.startMs;
            console.log('    poor line (0.4 Mbit/s, 200 ms, a proxy): first frame after ' + (s.firstFrameMs / 1000).toFixed(2) +
                        ' s, the splash ended after ' + (menu.startMs / 1000).toFixed(2) + ' s, the menu shown ' + late.toFixed(0) + ' ms later');
            check(late <= 1000, 'on the 0.4 Mbit/s line the menu came ' + late.toFixed(0) + ' ms after the splash');
        } finally {
            await browserOnLine.close();
            await line.close();
        }
    }

    // A whole first visit on the plain link that stays on the menu: the page, the module, every
    // picture and every sound, and what the service worker fetches to keep them.
    const server = await pageServer();
    const g = await open('', undefined, server.url);
    await g.page.waitForFunction(() => scoopKitchen.stats.keptMs > 0 && scoopKitchen.stats.allSoundsMs > 0, null, {timeout: 90000});
    await g.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    let missing = await keptAssets(g);
    for (let i = 0; i < 60 && missing.length > 0; i++) {
        await g.page.waitForTimeout(500);
        missing = await keptAssets(g);
    }
    check(missing.length === 0, 'not kept after a first visit without a tap: ' + missing.join(', '));
    await g.page.waitForTimeout(1000);
    const sent = server.sent();
    const sounds = server.soundBytes();
    console.log('    first visit: ' + sent + ' bytes (at most ' + FIRST_VISIT_WITH_SOUNDS_BYTES + '), of which the sounds ' + sounds +
                '; the page and its pictures ' + (sent - sounds) + ' (at most ' + FIRST_VISIT_BYTES + '); everything kept');
    check(sent <= FIRST_VISIT_WITH_SOUNDS_BYTES, 'a first visit sent ' + sent + ' bytes');
    check(sent - sounds <= FIRST_VISIT_BYTES, 'a first visit sent ' + (sent - sounds) + ' bytes besides the sounds');

    // Chromium's own check that the page can be put on a home screen, and what the manifest
    // offers a home screen: a maskable icon, the iPad's touch icon, screenshots.
    const cdp = await g.page.context().newCDPSession(g.page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    const manifest = await cdp.send('Page.getAppManifest');
    await cdp.detach();
    console.log('    installability errors: ' + (installabilityErrors.length ? JSON.stringify(installabilityErrors) : 'none'));
    check(installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(installabilityErrors));
    check(manifest.errors.length === 0, 'the web app manifest has errors: ' + JSON.stringify(manifest.errors));
    const offer = await g.page.evaluate(async () => {
        const m = await (await fetch('manifest.webmanifest')).json();
        const touch = document.querySelector('link[rel=apple-touch-icon]');
        const sizes = async (src) => {
            const b = await createImageBitmap(await (await fetch(src)).blob());
            return b.width + 'x' + b.height;
        };
        const pictures = [...m.icons, ...m.screenshots];
        const wrong = [];
        for (const p of pictures) if ((await sizes(p.src)) !== p.sizes) wrong.push(p.src);
        return {maskable: m.icons.some((i) => i.purpose === 'maskable'), touch: await sizes(touch.href), wrong,
                screenshots: m.screenshots.length, lang: m.lang, description: !!m.description, categories: m.categories};
    });
    check(offer.maskable && offer.touch === '180x180' && offer.screenshots > 0 && offer.wrong.length === 0 && offer.lang === 'en' &&
          offer.description && offer.categories.includes('games'), 'the manifest offers: ' + JSON.stringify(offer));
    clean(g);

    // With the network off, a visit that stayed on the menu plays the whole road, with its
    // sounds: every sound comes from the offline copy, and a tap beside the frame (the
    // letterbox) lets them sound as the demo plays.
    await server.off();
    await g.page.setViewportSize({width: 1200, height: 800});
    await g.load('?manual&demo=1');
    await g.page.mouse.click(20, 400);
    const seen = new Set();
    for (let frames = 0; frames < 20000; frames += 60) {
        const scene = await G.scene(g);
        seen.add(scene);
        if (scene === 'icecream_decoration_playarea') break;
        await G.step(g, 60);
    }
    check(seen.has('icecream_decoration_playarea'), 'offline, the demo got as far as ' + [...seen].join(' > '));
    await G.step(g, 300);
    await g.page.waitForFunction(() => scoopKitchen.stats.allSoundsMs > 0, null, {timeout: 30000}).catch(() => {});
    const a = await G.audio(g);
    const all = await g.page.evaluate(async () => (await (await fetch('build.json')).json()).assets.map(([n]) => n).filter((n) => /\.mp3$/.test(n)));
    const silent = all.filter((n) => !a.decoded.includes(n));
    const heard = new Set(a.played);
    console.log('    offline road: ' + [...seen].length + ' screens, ' + (all.length - silent.length) + ' of ' + all.length +
                ' sounds ready, ' + heard.size + ' heard: ' + [...heard].join(', '));
    check(silent.length === 0, 'offline, these sounds are missing: ' + silent.join(', '));
    check(a.musicPlaying && heard.size >= 3, 'offline, the road was not heard: ' + JSON.stringify(a));
    clean(g);
    await g.page.close();
});

// A fetch that fails is tried again: the splash's picture and a first sound that fail twice still
// come; a picture that fails for good is given up on (the menu is drawn without it) and comes when
// the menu asks for it again, once the link is back.
test('a picture or sound whose fetch fails is tried again, and one given up comes when a screen asks again', async () => {
    const own = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
    try {
        const page = await own.newPage({viewport: {width: 768, height: 1024}});
        const log = [];
        page.on('console', (m) => log.push(m.text()));
        const failTwice = new Map([['Splash-Screen.png', 2], ['click.mp3', 2]]);
        let menuPictureLinked = false;
        await page.route('**/assets/**', (r) => {
            const name = decodeURIComponent(new URL(r.request().url()).pathname.split('/').pop());
            if (failTwice.get(name) > 0) {
                failTwice.set(name, failTwice.get(name) - 1);
                return r.abort('connectionreset');
            }
            if (name === 'Main_Bg.png' && !menuPictureLinked) return r.abort('connectionreset');
            return r.continue();
        });
        await page.goto(url + '?manual&verbose');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        const g = {page};
        await G.step(g, 1);
        await splashSeenMs(page);
        await page.waitForFunction(() => scoopKitchen.audio().decoded.includes('click.mp3'), null, {timeout: 20000});
        check([...failTwice.values()].every((n) => n === 0), 'not asked for again: ' + JSON.stringify([...failTwice]));
        await G.step(g, 330);
        await G.stepUntil(g, 'HelloWorld', 60);
        await page.waitForFunction(() => scoopKitchen.picture('Main_Bg.png').failed, null, {timeout: 20000});
        check(log.some((l) => l.includes('cannot load picture "Main_Bg.png"')), 'the lost picture was not logged');
        check(!log.some((l) => /cannot load (picture|sound) "(Splash-Screen.png|click.mp3)"/.test(l)), 'given up too soon: ' + log.join('; '));
        // The link is back: the flavour choice and back to the menu, which asks for it again.
        menuPictureLinked = true;
        await G.step(g, 90);
        await G.tap(g, await G.centreOf(g, 'play_button'));
        await G.stepUntil(g, 'level_screen', 120);
        await G.step(g, 60);
        await page.keyboard.press('Escape');
        await G.stepUntil(g, 'HelloWorld', 60);
        await page.waitForFunction(() => scoopKitchen.picture('Main_Bg.png').decoded, null, {timeout: 20000});
        await G.step(g, 2);
        check(log.some((l) => l.includes('picture "Main_Bg.png" loaded after all')), 'the menu\'s picture did not come back');
    } finally {
        await own.close();
    }
});

// The pictures whose loss once left the child with nothing to press: the server has none of them,
// and the demo still plays the whole road (their sizes come from the page's list of files), then
// goes round again for the next flavour.
test('with pictures the server does not have, the demo still finishes the ice cream', async () => {
    const own = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
    try {
        const page = await own.newPage({viewport: {width: 768, height: 1024}});
        const log = [];
        page.on('console', (m) => log.push(m.text()));
        const absent = new Set(['Play-Button.png', 'next.png', 'done.png', 'PopUp_Close.png', 'handle_01.png', 'switch_02.png']);
        await page.route('**/assets/**', (r) => {
            const name = decodeURIComponent(new URL(r.request().url()).pathname.split('/').pop());
            if (absent.has(name)) return r.fulfill({status: 404, body: 'not here'});
            return r.continue();
        });
        await page.goto(url + '?manual&demo=1');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        const g = {page};
        await G.stepUntil(g, 'icecream_decoration_playarea', 60 * 120);
        await G.stepUntil(g, 'level_screen', 60 * 60);
        check(log.some((l) => l.includes('cannot load picture "Play-Button.png"')), 'the missing play button was not logged');
    } finally {
        await own.close();
    }
});

test('after one visit the page opens with the network off and a finger starts the road', async () => {
    const server = await pageServer();
    const g = await open('', undefined, server.url);
    await g.page.waitForFunction(() => scoopKitchen.stats.keptMs > 0 && scoopKitchen.stats.allPicturesMs > 0, null, {timeout: 60000});
    await g.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    for (let i = 0; i < 60; i++) {
        if ((await keptAssets(g)).length === 0) break;
        await g.page.waitForTimeout(500);
    }
    const missing = await keptAssets(g);
    check(missing.length === 0, 'not kept: ' + missing.join(', '));
    clean(g);

    await server.off();
    await g.load('?manual');
    await G.step(g, 540);
    check((await G.scene(g)) === 'HelloWorld', 'offline, the page shows ' + (await G.scene(g)));
    await G.tap(g, await G.centreOf(g, 'play_button'), 'finger');
    await G.stepUntil(g, 'level_screen', 120);
    clean(g);
    await g.page.close();
});

// One of the page's signs over the menu: whether it shows, and where, in design points.
const sign = (g, id) => g.page.evaluate((which) => {
    const e = document.getElementById(which);
    const c = document.getElementById('canvas').getBoundingClientRect();
    const r = e.getBoundingClientRect();
    const k = 768 / c.width;
    return {shown: !e.hidden && e.complete && e.naturalWidth > 0,
            box: [(r.left - c.left) * k, (r.top - c.top) * k, (r.right - c.left) * k, (r.bottom - c.top) * k]};
}, id);

const screenshot = async (g, name) => fs.writeFileSync(path.join(out, name), await g.page.screenshot());

// A first visit whose origin has 1 MB of room: the offline copy (3.9 MB) cannot be made. It is
// not left half made, the console says why, and the menu shows that the game is not ready to
// play offline; once the browser has room the page makes the copy, the sign goes, and the page
// then plays with the network off.
test('without room for the offline copy the menu says the game is not ready offline, and once there is room it plays offline', async () => {
    const server = await pageServer();
    const origin = server.url.replace(/\/$/, '');
    let cdp = null;
    const g = await open('', {width: 800, height: 1280}, server.url, async (page) => {
        cdp = await page.context().newCDPSession(page);
        await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1e6});
    });
    try {
        await g.page.waitForFunction(() => scoopKitchen.stats.offlineReason.includes('Quota') && scoopKitchen.scene() === 'HelloWorld',
                                     null, {timeout: 90000, polling: 250});
        await g.page.waitForFunction(() => !document.getElementById('offline-sign').hidden && document.getElementById('offline-sign').complete,
                                     null, {timeout: 10000});
        const shown = await sign(g, 'offline-sign');
        await screenshot(g, 'offline_not_ready.png');
        check(shown.shown && shown.box[0] > 600 && shown.box[2] <= 768 && shown.box[1] > 200 && shown.box[3] < 400,
              'the menu does not show the offline sign where it belongs: ' + JSON.stringify(shown));
        const partial = await g.page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('scoop-kitchen-')));
        check(partial.length === 0, 'a copy refused for want of room was left: ' + partial.join(', '));
        check(g.log.some((l) => /not ready to play offline: .*Quota/.test(l)), 'the console does not say why: ' + g.log.join('; '));
        // Room made: the page makes the copy, and the sign goes.
        await cdp.send('Storage.overrideQuotaForOrigin', {origin});
        await g.page.waitForFunction(() => scoopKitchen.stats.offline === 'ready' && document.getElementById('offline-sign').hidden,
                                     null, {timeout: 60000, polling: 250});
        check((await keptAssets(g)).length === 0, 'not everything kept once there was room');
        clean(g);
        // Offline now: the page opens on the menu, with no sign.
        await server.off();
        await g.load('?manual');
        await G.step(g, 540);
        check((await G.scene(g)) === 'HelloWorld', 'offline, the page shows ' + (await G.scene(g)));
        await g.page.waitForFunction(() => scoopKitchen.stats.offline === 'ready', null, {timeout: 20000});
        await G.step(g, 1);
        check(!(await sign(g, 'offline-sign')).shown, 'offline and ready, the menu still shows the sign');
        clean(g);
    } finally {
        await g.page.close();
        await server.off().catch(() => {});
    }
});

// The album's files in the page's storage (IndexedDB), by name, with each picture's size.
const storedPictures = (g) => g.page.evaluate(() => new Promise((done, fail) => {
    const request = indexedDB.open('scoop-kitchen.album');
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains('files')) return done([]);
        const files = db.transaction('files', 'readonly').objectStore('files');
        const asked = (r) => new Promise((ok, no) => {
            r.onsuccess = () => ok(r.result);
            r.onerror = () => no(r.error);
        });
        Promise.all([asked(files.getAllKeys()), asked(files.getAll())]).then(async ([names, bytes]) => {
            const out = [];
            for (let i = 0; i < names.length; i++) {
                const image = await createImageBitmap(new Blob([bytes[i]], {type: 'image/png'}));
                out.push({name: names[i], width: image.width, height: image.height});
            }
            db.close();
            done(out);
        }, fail);
    };
}));

// The child's album on the page: once the demo has played its road (keeping nothing) and rests,
// a player goes back to the decoration and finishes an ice cream; its picture is stored in the
// browser, and after a reload with the network off the album from the menu shows it.
test('an ice cream a player finishes is kept in the browser and shown in the album after an offline reload', async () => {
    const server = await pageServer();
    const g = await open('', undefined, server.url);
    await g.page.waitForFunction(() => scoopKitchen.stats.keptMs > 0 && scoopKitchen.stats.allPicturesMs > 0, null, {timeout: 60000});
    await g.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    for (let i = 0; i < 60 && (await keptAssets(g)).length > 0; i++) await g.page.waitForTimeout(500);

    // The road is played live (the frame loop at the browser's pace), the player's taps too.
    await g.load('?demo=1&once');
    const until = (fn, arg, seconds) => g.page.waitForFunction(fn, arg, {timeout: seconds * 1000, polling: 250});
    const tap = async (name) => {
        const [px, py] = await G.toPage(g, ...(await G.centreOf(g, name)));
        await g.page.mouse.move(px, py);
        await g.page.mouse.down();
        await g.page.waitForTimeout(80);
        await g.page.mouse.up();
    };
    // The demo has finished its road after 76 s of the game's time (as the desktop's run test).
    await until(() => scoopKitchen.directorFrame() >= 76 * 60, null, 300);
    check((await G.scene(g)) === 'icecream_decoration_playarea', 'the demo rests on ' + (await G.scene(g)));
    check((await storedPictures(g)).length === 0, 'the demo\'s own finish kept a picture');
    await g.page.keyboard.press('Escape');
    await until(() => scoopKitchen.scene() !== 'icecream_decoration_playarea', null, 10);
    await g.page.waitForTimeout(3000);
    await tap('decoration_button');
    await until(() => scoopKitchen.scene() === 'icecream_decoration_playarea', null, 10);
    await g.page.waitForTimeout(3000);
    await tap('done_button');
    await g.page.waitForTimeout(2000);
    await tap('done_button');
    await g.page.waitForTimeout(2000);
    let stored = [];
    for (let i = 0; i < 40 && stored.length === 0; i++) {
        stored = await storedPictures(g);
        if (stored.length === 0) await g.page.waitForTimeout(250);
    }
    check(JSON.stringify(stored) === JSON.stringify([{name: 'icecream-000001.png', width: 672, height: 896}]),
          'the finished ice cream is stored as ' + JSON.stringify(stored) + ' (one picture, kept at the first finish only)');
    clean(g);

    await server.off();
    await g.load('?manual');
    await G.step(g, 540);
    check((await G.scene(g)) === 'HelloWorld', 'offline, the page shows ' + (await G.scene(g)));
    await G.tap(g, await G.centreOf(g, 'album_button'));
    await G.stepUntil(g, 'album_screen', 120);
    await G.step(g, 30);
    const shown = await G.node(g, 'album_picture[1]');
    check(shown && shown.picture === 'album/icecream-000001.png', 'the album shows ' + JSON.stringify(shown));
    check((await G.node(g, 'album_picture[2]')) === null, 'the album shows more than the one ice cream');
    const png = await g.page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    fs.writeFileSync(path.join(out, 'album.png'), Buffer.from(png.split(',')[1], 'base64'));
    clean(g);
    await g.page.close();
});

// The browser's storage refuses the album's write (as a full storage or a private window does:
// the transaction aborts). The picture is in the album for this visit, and the sign at the
// corner says so, not the album's sign of a kept picture; after a reload the album is empty, and
// nothing said the picture had been kept.
test('a picture the browser refuses to store gets the sign of a picture kept for this visit, and is gone after a reload', async () => {
    const server = await pageServer(); // an origin of its own: an album of its own
    const g = await open('?manual&demo=1&once', undefined, server.url, (page) => page.addInitScript(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
            const request = put.apply(this, args);
            this.transaction.abort();
            return request;
        };
    }));
    // The demo plays its road (keeping nothing) and rests at the decoration after 76 s of game time.
    for (let i = 0; i < 90 && (await G.frame(g)) < 76 * 60; i++) await G.step(g, 60);
    check((await G.scene(g)) === 'icecream_decoration_playarea', 'the demo rests on ' + (await G.scene(g)));
    await g.page.keyboard.press('Escape');
    await G.step(g, 120);
    await G.tap(g, await G.centreOf(g, 'decoration_button'));
    await G.stepUntil(g, 'icecream_decoration_playarea', 120);
    await G.step(g, 70);
    await G.tap(g, await G.centreOf(g, 'done_button'));
    let shown = null;
    for (let i = 0; i < 40 && !shown; i++) {
        await G.step(g, 2);
        shown = await G.node(g, 'album_sign');
    }
    await G.step(g, 60); // the picture has gone into the corner, the sign shows
    await screenshot(g, 'album_kept_for_this_visit.png');
    check(shown && shown.picture === 'album_sign_visit.png', 'the sign at the corner is ' + JSON.stringify(shown));
    check(g.problems.length === 1 && /icecream-000001\.png cannot be stored .* kept for this visit/.test(g.problems[0]),
          'the console does not say the picture is kept for this visit only: ' + g.problems.join('; '));
    g.problems.length = 0;
    // Reloaded: the album is empty, and says nothing was kept.
    await g.load('?manual');
    await G.step(g, 540);
    await G.tap(g, await G.centreOf(g, 'album_button'));
    await G.stepUntil(g, 'album_screen', 120);
    await G.step(g, 30);
    check((await G.node(g, 'album_picture[1]')) === null && (await G.node(g, 'empty_album')) !== null,
          'after a reload the album shows a picture the browser never stored');
    clean(g);
    await g.page.close();
    await server.off();
});

// A new version found while a game is under way waits; the next start plays it.
test('a new version is looked for when the page is shown again and takes over at the next start, not mid-game', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-page-'));
    fs.cpSync(pageFolder, folder, {recursive: true});
    const server = await pageServer(folder);
    try {
        const g = await open('?manual', undefined, server.url);
        await G.step(g, 1); // the first frame: the page fetches the rest and then keeps it
        await g.page.waitForFunction(() => navigator.serviceWorker.controller !== null && scoopKitchen.stats.keptMs > 0, null,
                                     {timeout: 90000});
        const versions = () => g.page.evaluate(async () => {
            const r = await navigator.serviceWorker.getRegistration();
            return {caches: (await caches.keys()).filter((k) => k.startsWith('scoop-kitchen-')), waiting: !!(r && r.waiting)};
        });
        const before = await versions();
        check(before.caches.length === 1 && !before.waiting, 'after the first visit: ' + JSON.stringify(before));
        // A new build on the server: another worker (its compressed copies go with it).
        const worker = path.join(folder, 'sw.js');
        fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const BUILD = '([^']*)'/, "const BUILD = '$1-new'"));
        for (const copy of ['.gz', '.br']) fs.rmSync(worker + copy, {force: true});
        await G.step(g, 60);
        // The page is hidden and shown again, as a tablet's app is: it looks for the new version.
        await g.page.evaluate(() => {
            for (const h of [true, false]) {
                Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
                Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
                document.dispatchEvent(new Event('visibilitychange'));
            }
        });
        let during = await versions();
        for (let i = 0; i < 240 && !during.waiting; i++) {
            await g.page.waitForTimeout(250);
            during = await versions();
        }
        check(during.waiting, 'no new version found: ' + JSON.stringify(during));
        // Mid-game the old version stays: its copy is there and the game goes on.
        check(during.caches.includes(before.caches[0]), 'the old copy went mid-game: ' + JSON.stringify(during));
        const frame = await G.frame(g);
        await G.step(g, 30);
        check((await G.frame(g)) === frame + 30, 'the game stopped when the new version came');
        // The next start (the game closed, then opened again): the new version takes over, the
        // old copy goes, and the game plays.
        clean(g);
        await g.page.close();
        await new Promise((done) => setTimeout(done, 2000)); // a moment between closing and opening
        g.page = await browser.newPage();
        g.loads++;
        await g.page.goto(server.url + '?manual');
        let after = null;
        for (let i = 0; i < 60; i++) {
            after = await versions().catch(() => null);
            if (after && !after.waiting && after.caches.length === 1 && after.caches[0] !== before.caches[0]) break;
            await g.page.waitForTimeout(250);
        }
        check(after && !after.waiting && after.caches.length === 1 && after.caches[0] === before.caches[0] + '-new',
              'at the next start: ' + JSON.stringify(after));
        await g.page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        await G.step(g, 540);
        check((await G.scene(g)) === 'HelloWorld', 'the new version does not play: ' + (await G.scene(g)));
        check(!(await sign(g, 'update-sign')).shown, 'the menu offers a new version when there is none');
        // A third build, found while the menu shows: the menu offers it with its sign, and a tap
        // on the sign starts it at once (the page reloads into it; the older copy goes).
        fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const BUILD = '([^']*)'/, "const BUILD = '$1-next'"));
        await g.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await g.page.waitForFunction(() => !document.getElementById('update-sign').hidden && document.getElementById('update-sign').complete,
                                     null, {timeout: 60000, polling: 250});
        const offered = await sign(g, 'update-sign');
        check(offered.shown && offered.box[0] > 600 && offered.box[1] > 300 && offered.box[3] < 520,
              'the new version\'s sign is not on the menu: ' + JSON.stringify(offered));
        await screenshot(g, 'update_ready.png');
        const reloaded = g.page.waitForEvent('load', {timeout: 30000});
        const [sx, sy] = await g.page.evaluate(() => {
            const r = document.getElementById('update-sign').getBoundingClientRect();
            return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        });
        await g.page.mouse.click(sx, sy);
        await reloaded;
        await g.page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        let taken = null;
        for (let i = 0; i < 60; i++) {
            taken = await versions().catch(() => null);
            if (taken && !taken.waiting && taken.caches.length === 1 && taken.caches[0].endsWith('-next')) break;
            await g.page.waitForTimeout(250);
        }
        check(taken && !taken.waiting && taken.caches.length === 1 && taken.caches[0] === before.caches[0] + '-new-next',
              'after the tap on the sign: ' + JSON.stringify(taken));
        await G.step(g, 540);
        check((await G.scene(g)) === 'HelloWorld' && !(await sign(g, 'update-sign')).shown,
              'the version taken from the sign does not play: ' + (await G.scene(g)));
        await g.page.close();
    } finally {
        await server.off();
        fs.rmSync(folder, {recursive: true, force: true});
    }
});

// The renderer's memory: the proportional set size (PSS, from /proc/PID/smaps_rollup) of the
// browser's renderer process with the game's page, at the decoration: its own pages plus its
// share of those it shares with Chromium's other processes (mostly the Chromium binary, whose
// pages alone make up more than 100 MB of its resident size). It runs in a browser of its own,
// with no other page, so the renderer holding the most is the game's.
test('at the decoration the renderer holds at most 150 MB: pictures are decoded while their screen uses them', async () => {
    const own = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
    try {
        const page = await own.newPage({viewport: {width: 768, height: 1024}, deviceScaleFactor: 1});
        const problems = [];
        page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
        page.on('pageerror', (e) => problems.push(e.message));
        await page.goto(url + '?manual&demo=1');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        for (let frames = 0; frames < 20000; frames += 60) {
            const scene = await page.evaluate(() => scoopKitchen.scene());
            if (scene === 'icecream_decoration_playarea') break;
            await page.evaluate(() => scoopKitchen.step(60));
        }
        check((await page.evaluate(() => scoopKitchen.scene())) === 'icecream_decoration_playarea', 'the demo did not reach the decoration');
        await page.evaluate(() => scoopKitchen.step(600)); // the demo dresses the ice cream up
        const held = await page.evaluate(() => scoopKitchen.memory());
        const cdp = await own.newBrowserCDPSession();
        const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
        await cdp.detach();
        const kb = (pid, field) => {
            const m = new RegExp('^' + field + ':\\s+(\\d+)', 'm').exec(fs.readFileSync('/proc/' + pid + '/smaps_rollup', 'utf8'));
            return m ? +m[1] : 0;
        };
        const renderers = processInfo.filter((p) => p.type === 'renderer')
            .map((p) => ({pid: p.id, pss: kb(p.id, 'Pss') / 1024, rss: kb(p.id, 'Rss') / 1024}))
            .sort((a, b) => b.pss - a.pss);
        const r = renderers[0];
        console.log('    renderer at the decoration: PSS ' + r.pss.toFixed(0) + ' MB (at most ' + RENDERER_MB + '), resident ' +
                    r.rss.toFixed(0) + ' MB; ' + held.decoded + ' of ' + held.pictures + ' pictures decoded (' +
                    (held.decodedBytes / 1e6).toFixed(1) + ' MB of pixels), game memory ' + (held.gameHeapBytes / 1e6).toFixed(0) + ' MB');
        check(r.pss <= RENDERER_MB, 'the renderer holds ' + r.pss.toFixed(0) + ' MB');
        // What the earlier screens used is let go: fewer than a third of the pictures are decoded.
        check(held.decoded * 3 < held.pictures, held.decoded + ' pictures decoded at the decoration');
        // Every file the road used is in the road's order of fetching, so that it comes with its
        // screen's and not among the rest.
        const road = new Set(fs.readFileSync(path.join(repo, 'programs', 'web', 'road_order.txt'), 'utf8').split('\n'));
        const unordered = (await page.evaluate(() => scoopKitchen.firstUse())).map(([name]) => name).filter((n) => !road.has(n));
        check(unordered.length === 0, 'used on the road but not in programs/web/road_order.txt (bash scripts/web.sh road-order ' +
              'remakes it): ' + unordered.join(', '));
        check(problems.length === 0, 'the page had problems: ' + problems.join('; '));
    } finally {
        await own.close();
    }
});

// A cheap tablet: 800 x 1280 CSS pixels at device pixel ratio 2, touch, the CPU slowed four
// times, the canvas drawn in software. The game keeps to the clock there: the demo's road from the
// menu to the decoration takes its game time in wall time (within 10 %); the canvas holds the art's
// pixels; and every screen of the road keeps its frame rate, its first settled second too, and so
// do the two seconds of the finish's burst of confetti over the whole screen. 55
// frames a second is the goal, which every screen holds on a quiet machine, on two cores too; the
// test fails below 50: the canvas drawn at the screen's scale fell to 19-34, turned particles
// filtered at every pixel took the flavour choice to 48-55, and the offline copy made while the
// first screens ran took the menu and the flavour choice to 41-55 on two cores. A screen's frame
// rate is counted from half a second after it starts, when its pictures are in, to half a second
// before the next one starts (which builds the next screen and decodes its pictures: a hitch that
// belongs to neither).
const TABLET_FPS_GOAL = 55;
const TABLET_FPS_LEAST = 50;
test('on a slow tablet the road keeps its pace and its frame rate, and the canvas holds the art\'s pixels', async () => {
    const own = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args: OWN_BROWSER_ARGS});
    try {
        const page = await own.newPage({viewport: {width: 800, height: 1280}, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
        const problems = [];
        page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
        page.on('pageerror', (e) => problems.push(e.message));
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
        await page.goto(url + '?demo=1');
        await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.scene() === 'HelloWorld', null, {timeout: 120000, polling: 100});
        await page.evaluate(() => scoopKitchen.pace());
        await watchScreenFrames(page);
        await page.waitForFunction(() => scoopKitchen.scene() === 'icecream_decoration_playarea', null, {timeout: 300000, polling: 250});
        const p = await page.evaluate(() => scoopKitchen.pace());
        const finish = framesPerSecond(await finishBurstGaps(page));
        const canvas = await page.evaluate(() => {
            const c = document.getElementById('canvas');
            const r = c.getBoundingClientRect();
            return {width: c.width, height: c.height, css: [r.width, r.height], dpr: devicePixelRatio,
                    stepMs: scoopKitchen.stats.stepMs.slice(-120)};
        });
        const step = canvas.stepMs.reduce((a, b) => a + b, 0) / canvas.stepMs.length;
        console.log('    slowed tablet: menu to decoration ' + p.game.toFixed(1) + ' s of game time in ' + p.wall.toFixed(1) +
                    ' s (pace ' + p.pace.toFixed(3) + '); canvas ' + canvas.width + 'x' + canvas.height + ' for ' +
                    canvas.css.map((v) => v.toFixed(0)).join('x') + ' CSS px at ratio ' + canvas.dpr + '; a frame ' + step.toFixed(1) + ' ms');
        const slow = [];
        for (const {scene, gaps, firstSecond} of await settledScreens(page)) {
            const fps = framesPerSecond(gaps);
            const first = firstSecond.length ? framesPerSecond(firstSecond) : fps;
            const p95 = [...gaps].sort((a, b) => a - b)[Math.floor(0.95 * gaps.length)];
            console.log('      ' + scene.padEnd(30) + fps.toFixed(1).padStart(5) + ' frames a second (the first second ' +
                        first.toFixed(1) + '), 95 % of frames within ' + p95.toFixed(1) + ' ms' +
                        (Math.min(fps, first) >= TABLET_FPS_GOAL ? '' : ' (under the goal of ' + TABLET_FPS_GOAL + ')'));
            if (Math.min(fps, first) < TABLET_FPS_LEAST) slow.push(scene + ' ' + fps.toFixed(1) + ' (first second ' + first.toFixed(1) + ')');
        }
        console.log('      ' + 'the finish\'s burst (2 s)'.padEnd(30) + finish.toFixed(1).padStart(5) + ' frames a second');
        if (!(finish >= TABLET_FPS_LEAST)) slow.push('the finish\'s burst ' + finish.toFixed(1));
        check(slow.length === 0, 'frames a second under ' + TABLET_FPS_LEAST + ': ' + slow.join(', '));
        check(p.pace >= 0.9 && p.pace <= 1.1, 'the road ran at ' + p.pace.toFixed(3) + ' of the wall clock');
        // The road's steps take their own game time in wall time: the players count steps.
        check(Math.abs(p.game - p.wall) <= 0.05 * p.wall, 'the road took ' + p.game.toFixed(1) + ' s of game time in ' +
              p.wall.toFixed(1) + ' s');
        check(canvas.width === ART[0] && canvas.height === ART[1], 'the canvas is ' + canvas.width + 'x' + canvas.height);
        check(Math.abs(canvas.css[0] - 800) < 1 && Math.abs(canvas.width / canvas.height - 0.75) < 0.01, 'the frame is not 3:4 across the screen');
        check(problems.length === 0, 'the page had problems: ' + problems.join('; '));
    } finally {
        await own.close();
    }
});

// A browser that cannot play says so with pictures, in place of a wait that never ends.
test('without WebAssembly or a 2D canvas the page shows that it cannot play', async () => {
    const lacks = {
        WebAssembly: () => { delete window.WebAssembly; },
        'a 2D canvas': () => {
            const get = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
                return type === '2d' ? null : get.call(this, type, ...rest);
            };
        },
    };
    for (const [what, lack] of Object.entries(lacks)) {
        const page = await browser.newPage();
        await page.addInitScript(lack);
        await page.goto(url);
        await page.waitForFunction(() => document.body.classList.contains('unable'), null, {timeout: 30000}).catch(() => {
            throw new Error('without ' + what + ' the page does not say it cannot play');
        });
        const shown = await page.evaluate(() => ({
            sign: getComputedStyle(document.getElementById('unable')).display !== 'none',
            wait: getComputedStyle(document.getElementById('wait')).display !== 'none',
        }));
        check(shown.sign && !shown.wait, 'without ' + what + ': ' + JSON.stringify(shown));
        await page.close();
    }
});

// --- the runner ------------------------------------------------------------------------------

let passed = 0;
let failed = 0;
// SCOOP_WEB_ONLY=WORDS runs only the tests whose names have them (while working on one).
const only = process.env.SCOOP_WEB_ONLY;
for (const t of tests) {
    if (only && !t.name.includes(only)) continue;
    const started = Date.now();
    try {
        await t.fn();
        passed++;
        console.log('ok     ' + t.name + ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s)');
    } catch (e) {
        failed++;
        console.log('FAILED ' + t.name + '\n    ' + (e && e.stack ? e.stack : e));
        for (const p of browser.pages()) await p.close().catch(() => {});
    }
}
await browser.close();
fs.rmSync(profile, {recursive: true, force: true});
console.log(passed + ' passed, ' + failed + ' failed');
process.exit(failed ? 1 : 0);
