// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Writes the page's pictures in docs/screenshots/: the main menu's and the market's settings row
// unfolded in a 600 x 800 page (beside the desktop window's in the README), and the menu on a
// landscape screen of 1280 x 800, letterboxed on the menu's pink (docs/web.md). The page runs
// stepped (?manual) in headless Chromium on a fresh store, tapped as a player taps, each target
// found from its node's box, so the pictures come out the same run after run.
//   node tests/programs/web/screenshots.mjs PAGE_URL OUT_FOLDER
// scripts/web.sh screenshots builds and serves the page and runs this.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {step, tapNode as tap} from './stepped_page.mjs';

const [url, out] = process.argv.slice(2);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
const browser = await chromium.launch({executablePath, headless: true,
                                       args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-sync']});

// A fresh game in a page of the size given, stepped to the settled main menu once its offline
// copy is whole (as a child sees it after the first visit: no "not ready offline" sign).
async function menu(viewport) {
    const page = await browser.newPage({viewport, deviceScaleFactor: 1, locale: 'en-US'});
    await page.goto(url + '?manual');
    await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
    await step(page, 540);
    for (let i = 0; i < 300 && (await page.evaluate(() => scoopKitchen.stats.offline)) !== 'ready'; i++) {
        await step(page, 6);
        await page.waitForTimeout(100);
    }
    await step(page, 60);
    return page;
}

async function stepUntil(page, scene) {
    for (let i = 0; i < 600 && (await page.evaluate(() => scoopKitchen.scene())) !== scene; i += 10) await step(page, 10);
}

const shot = (page, file) => page.screenshot({path: path.join(out, file)});

try {
    const page = await menu({width: 600, height: 800});
    await tap(page, 'items[1]'); // the settings button unfolds the row
    await step(page, 90);
    await shot(page, 'page_settings_menu.png');
    await tap(page, 'items[1]');
    await step(page, 60);
    await tap(page, 'play_button');
    await stepUntil(page, 'level_screen');
    await step(page, 60);
    await tap(page, 'vanilla_picture');
    await stepUntil(page, 'market_playarea');
    await step(page, 120); // the basket and the shopping list are in
    await tap(page, 'items[1]');
    await step(page, 90);
    await shot(page, 'page_settings_market.png');
    await page.close();

    const wide = await menu({width: 1280, height: 800});
    await shot(wide, 'page_landscape.png');
} finally {
    await browser.close();
}
