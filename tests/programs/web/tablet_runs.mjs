// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The slowed tablet of the browser test (800 x 1280 CSS px at ratio 2, touch, the CPU slowed four
// times, the canvas in software), run again and again, each run a first visit in a fresh
// browser started from this one process (as the browser test starts its own): the frame rate of
// every screen of the demo's road, of each screen's first settled second and of the two seconds
// of the finish's burst, run by run, and the lowest of each over the runs. For the figures of
// docs/web.md; run it on the cores wanted:
//   taskset -c 0,1 node tests/programs/web/tablet_runs.mjs PAGE_URL [RUNS]
// scripts/web.sh tablet-runs [RUNS] builds and serves the page and runs this on two cores.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import {finishBurstGaps, framesPerSecond, settledScreens, watchScreenFrames} from './screen_frames.mjs';

const [url, runs = '10'] = process.argv.slice(2);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
const args = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
              '--disable-sync'];
const lowest = {};
for (let run = 1; run <= Number(runs); run++) {
    const browser = await chromium.launch({executablePath, headless: true, args});
    try {
        const page = await browser.newPage({viewport: {width: 800, height: 1280}, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
        await page.goto(url + '?demo=1');
        await page.waitForFunction(() => window.scoopKitchen && scoopKitchen.scene() === 'HelloWorld', null, {timeout: 120000, polling: 100});
        await watchScreenFrames(page);
        await page.waitForFunction(() => scoopKitchen.scene() === 'icecream_decoration_playarea', null, {timeout: 300000, polling: 250});
        const finish = framesPerSecond(await finishBurstGaps(page));
        const cells = [];
        for (const {scene, gaps, firstSecond} of await settledScreens(page)) {
            const all = framesPerSecond(gaps);
            const first = firstSecond.length ? framesPerSecond(firstSecond) : all;
            const l = lowest[scene] || (lowest[scene] = {all: Infinity, first: Infinity});
            l.all = Math.min(l.all, all);
            l.first = Math.min(l.first, first);
            cells.push(scene + ' ' + all.toFixed(1) + ' (first second ' + first.toFixed(1) + ')');
        }
        lowest.finish = Math.min(lowest.finish ?? Infinity, finish);
        console.log('run ' + run + ': ' + cells.join(', ') + '; the finish\'s burst ' + finish.toFixed(1));
    } finally {
        await browser.close();
    }
}
const {finish, ...screens} = lowest;
console.log('lowest over ' + runs + ' runs: ' +
            Object.entries(screens).map(([s, l]) => s + ' ' + l.all.toFixed(1) + ' (first second ' + l.first.toFixed(1) + ')').join(', ') +
            '; the finish\'s burst ' + finish.toFixed(1));
