// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What the page costs on a tablet, in headless Chromium: on the tablet's viewport (800 x 1280 CSS
// pixels, touch) at device pixel ratio 2 and 1, with the CPU at full speed and slowed four times
// (Emulation.setCPUThrottlingRate):
//   - the first frame on a slow link (1.6 Mbit/s, 150 ms round trips) and the bytes before it;
//   - the game's pace: the demo's road from the menu to the decoration, its game time (from a
//     stepped run) over the wall time it took, and the page's own pace where it reports one;
//   - the frame cost at the decoration: frames stepped and drawn to the canvas's pixels;
//   - the frame rate on every screen of the road (from half a second after the screen starts to
//     half a second before the next one),
//     with the canvas drawn in software and with the browser's accelerated canvas (on a machine
//     without a graphics chip, Chromium's own software GPU, SwiftShader);
//   - the canvas's pixels against the art's.
// scripts/web.sh figures builds, serves and runs this: SCOOP_WEB_URL names the page, and
// SCOOP_WEB_BEFORE_URL, when given, an earlier build measured in the same run for comparison.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import {framesPerSecond, settledScreens, watchScreenFrames} from './screen_frames.mjs';

const pages = [['now', process.env.SCOOP_WEB_URL || 'http://127.0.0.1:8000/']];
if (process.env.SCOOP_WEB_BEFORE_URL) pages.unshift(['before', process.env.SCOOP_WEB_BEFORE_URL]);
const decoration = 'icecream_decoration_playarea';
const SLOW_LINK = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8};
const ART_PIXELS = 768 * 1024;
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
const common = ['--headless', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'];
const canvases = {
    software: [...common, '--disable-gpu'],
    accelerated: [...common, '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                  '--enable-gpu-rasterization'],
};

const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
const at = (list, q) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(q * list.length))];

// A page in a browser of its own (a fresh cache), on the tablet, its CPU slowed by the rate.
async function tablet(dpr, rate, fn, canvas = 'software') {
    const browser = await chromium.launch({executablePath, headless: true, args: canvases[canvas]});
    try {
        const page = await browser.newPage({viewport: {width: 800, height: 1280}, deviceScaleFactor: dpr, hasTouch: true, isMobile: true});
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate});
        return await fn(page, cdp);
    } finally {
        await browser.close();
    }
}

// The road's game time: frames stepped (1/60 s each) from the menu to the decoration.
async function roadGameSeconds(url) {
    return tablet(1, 1, async (page) => {
        await page.goto(url + '?manual&demo=1');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        let menu = null, frames = 0;
        for (; frames < 60000; frames += 10) {
            const scene = await page.evaluate(() => scoopKitchen.scene());
            if (scene === 'HelloWorld' && menu === null) menu = frames;
            if (scene === decoration) break;
            await page.evaluate(() => scoopKitchen.step(10));
        }
        return (frames - menu) / 60;
    });
}

async function firstFrame(url, dpr, rate) {
    return tablet(dpr, rate, async (page, cdp) => {
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
        let bytes = 0, done = false;
        cdp.on('Network.dataReceived', (e) => { if (!done) bytes += e.encodedDataLength; });
        cdp.on('Network.responseReceived', (e) => { if (!done) bytes += e.response.encodedDataLength || 0; });
        await page.goto(url);
        await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.stats.firstFrameMs > 0, null, {timeout: 120000, polling: 20});
        done = true;
        return {ms: await page.evaluate(() => scoopKitchen.stats.firstFrameMs), bytes};
    });
}

// The live road and then the decoration's frames, on the page's own frame loop; every frame the
// browser shows is noted by screen.
async function road(url, dpr, rate, gameSeconds, canvasKind) {
    return tablet(dpr, rate, async (page) => {
        await page.goto(url + '?demo=1');
        await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.scene() === 'HelloWorld', null, {timeout: 300000, polling: 50});
        const t0 = Date.now();
        const reports = await page.evaluate(() => typeof scoopKitchen.pace === 'function' && (scoopKitchen.pace(), true));
        await watchScreenFrames(page);
        await page.waitForFunction((d) => scoopKitchen.scene() === d, decoration, {timeout: 900000, polling: 50});
        const wall = (Date.now() - t0) / 1000;
        const own = reports ? await page.evaluate(() => scoopKitchen.pace()) : null;
        await page.waitForTimeout(5000);
        const fps = {};
        for (const {scene, gaps} of await settledScreens(page)) fps[scene] = framesPerSecond(gaps);
        const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
        // The decoration's frames: stepped by hand and drawn to the canvas's pixels.
        await page.evaluate(() => scoopKitchen.measure(120));
        const times = await page.evaluate(() => scoopKitchen.measure(240));
        return {wall, pace: gameSeconds / wall, own, canvas, frame: times, fps};
    }, canvasKind);
}

const results = {};
const rates = {};
const screens = [];
for (const [name, url] of pages) {
    const game = await roadGameSeconds(url);
    console.log(name + ': the road from the menu to the decoration is ' + game.toFixed(1) + ' s of game time');
    for (const canvasKind of Object.keys(canvases)) {
        for (const dpr of [2, 1]) {
            for (const rate of [1, 4]) {
                const key = canvasKind + ', ratio ' + dpr + ', CPU /' + rate;
                const f = canvasKind === 'software' ? await firstFrame(url, dpr, rate) : null;
                const r = await road(url, dpr, rate, game, canvasKind);
                if (f) (results[key] = results[key] || {})[name] = {f, r};
                (rates[key] = rates[key] || {})[name] = r.fps;
                for (const s of Object.keys(r.fps)) if (!screens.includes(s)) screens.push(s);
                console.log(name + ', ' + key + ': ' + (f ? 'first frame on the slow link ' + (f.ms / 1000).toFixed(2) + ' s after ' +
                            f.bytes + ' bytes; ' : '') + 'road ' + r.wall.toFixed(1) + ' s (pace ' + r.pace.toFixed(2) +
                            (r.own ? ', the page reports ' + r.own.pace.toFixed(3) : '') + '); decoration frame mean ' +
                            mean(r.frame).toFixed(1) + ' ms, 95% ' + at(r.frame, 0.95).toFixed(1) + ' ms; canvas ' + r.canvas.join('x') +
                            ' (' + (r.canvas[0] * r.canvas[1] / ART_PIXELS).toFixed(2) + ' of the art); frames a second ' +
                            Object.entries(r.fps).map(([s, v]) => s + ' ' + v.toFixed(0)).join(', '));
            }
        }
    }
}

// One table, before and after side by side.
console.log('\n| tablet | ' + pages.map(([n]) => 'first frame, bytes (' + n + ') | pace (' + n + ') | decoration frame (' + n + ')').join(' | ') + ' |');
console.log('|---|' + pages.map(() => '---|---|---|').join('') );
for (const [key, byName] of Object.entries(results)) {
    const cells = pages.map(([n]) => {
        const {f, r} = byName[n];
        return (f.ms / 1000).toFixed(2) + ' s, ' + (f.bytes / 1000).toFixed(0) + ' KB | ' + r.pace.toFixed(2) + ' | ' +
               mean(r.frame).toFixed(1) + ' ms (' + r.canvas.join('x') + ')';
    });
    console.log('| ' + key + ' | ' + cells.join(' | ') + ' |');
}

// The frame rate by screen: a cell is "before → now" (or the one page measured).
console.log('\n| canvas, ratio, CPU | ' + screens.join(' | ') + ' |');
console.log('|---|' + screens.map(() => '---|').join(''));
for (const [key, byName] of Object.entries(rates)) {
    const cells = screens.map((s) => pages.map(([n]) => (byName[n] && byName[n][s] !== undefined ? byName[n][s].toFixed(0) : '-')).join(' → '));
    console.log('| ' + key + ' | ' + cells.join(' | ') + ' |');
}
