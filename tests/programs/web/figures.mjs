// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What the page costs in headless Chromium: the time from load to the first frame, and the frame
// time of the decoration, the busiest screen, while the demo dresses the ice cream up.
// scripts/web.sh figures builds, serves and runs this (SCOOP_WEB_URL names the page); the
// download sizes are measured by the script itself.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const url = process.env.SCOOP_WEB_URL || 'http://127.0.0.1:8000/';
const decoration = 'icecream_decoration_playarea';

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scoop-chromium-'));
const browser = await chromium.launchPersistentContext(profile, {
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync'],
    viewport: {width: 768, height: 1024},
    deviceScaleFactor: 1,
    locale: 'en-US',
});

const summary = (list) => {
    const s = [...list].sort((a, b) => a - b);
    const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
    const mean = s.reduce((a, b) => a + b, 0) / s.length;
    return 'mean ' + mean.toFixed(2) + ' ms, median ' + at(0.5).toFixed(2) + ', 95% ' + at(0.95).toFixed(2) +
           ', max ' + s[s.length - 1].toFixed(2) + ' (' + s.length + ' frames)';
};

// Load to first frame, a few times (the browser's cache warm after the first).
const loads = [];
for (let i = 0; i < 4; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.stats.firstFrameMs > 0, null, {timeout: 60000});
    loads.push(await page.evaluate(() => scoopKitchen.stats));
    await page.close();
}
const fmt = (s) => 'module ' + s.moduleMs.toFixed(0) + ' ms, list of files ' + s.assetsMs.toFixed(0) + ' ms, first frame ' +
                   s.firstFrameMs.toFixed(0) + ' ms';
console.log('load to first frame, first load: ' + fmt(loads[0]));
for (const s of loads.slice(1)) console.log('load to first frame, cached:     ' + fmt(s));

// The decoration, stepped by hand: the demo plays the road to it; then every frame is timed
// with its drawing flushed to the canvas's pixels.
{
    const page = await browser.newPage();
    await page.goto(url + '?manual&demo=1');
    await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
    let frames = 0;
    while ((await page.evaluate(() => scoopKitchen.scene())) !== decoration && frames < 60000) {
        await page.evaluate(() => scoopKitchen.step(60));
        frames += 60;
    }
    console.log('the demo reaches the decoration after ' + frames + ' frames (' + (frames / 60).toFixed(0) + ' s of game time)');
    await page.evaluate(() => scoopKitchen.step(600)); // the demo dresses the ice cream up
    const m = await page.evaluate(() => scoopKitchen.memory());
    console.log('at the decoration: ' + m.decoded + ' of ' + m.pictures + ' pictures decoded, ' + (m.decodedBytes / 1e6).toFixed(1) +
                ' MB of pixels (with the particles\' tints)');
    const times = [];
    while ((await page.evaluate(() => scoopKitchen.scene())) === decoration && times.length < 3600)
        times.push(...(await page.evaluate(() => scoopKitchen.measure(60))));
    console.log('decoration frame, stepped and drawn to pixels: ' + summary(times));
    await page.close();
}

// The decoration in the page's own frame loop: rAF intervals and step times.
{
    const page = await browser.newPage();
    await page.goto(url + '?demo=1');
    await page.waitForFunction((d) => window.scoopKitchen && scoopKitchen.scene() === d, decoration,
                               {timeout: 240000, polling: 500});
    await page.waitForTimeout(1000);
    await page.evaluate(() => {
        scoopKitchen.stats.rafMs.length = 0;
        scoopKitchen.stats.stepMs.length = 0;
    });
    await page.waitForTimeout(5000);
    const s = await page.evaluate(() => scoopKitchen.stats);
    console.log('decoration in the frame loop, rAF interval: ' + summary(s.rafMs));
    console.log('decoration in the frame loop, step (game and canvas calls): ' + summary(s.stepMs));
    await page.close();
}

await browser.close();
fs.rmSync(profile, {recursive: true, force: true});
