// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Writes the road's order of fetching (programs/web/road_order.txt): the pictures and sounds each
// screen of the road first uses, screen by screen in road order, as the demo plays the road
// (stepped, in headless Chromium) from the splash to the finished ice cream. The page's build
// lists its files in that order (programs/web/page_files.cmake), and the page fetches them in
// the order of that list, so that during the splash the menu's files come first, then the
// flavour choice's, then each stage's; everything else (the language chooser, the album, the
// settings' pictures, the other flavours' roads) after.
//   node tests/programs/web/road_order.mjs PAGE_URL OUT_FILE
// scripts/web.sh road-order builds and serves the page and runs this.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {tapNode} from './stepped_page.mjs';

// The road's first uses, [[name, screen], ...] in the order of first use: the demo's road from
// the splash to the decoration, and the decoration until the ice cream is finished.
export async function roadUses(page) {
    await page.evaluate(async () => {
        for (let frames = 0; frames < 20000 && scoopKitchen.scene() !== 'icecream_decoration_playarea'; frames += 60)
            await scoopKitchen.step(60);
        for (let frames = 0; frames < 3000 && scoopKitchen.scene() === 'icecream_decoration_playarea'; frames += 30)
            await scoopKitchen.step(30);
    });
    // The demo plays on (the flavour choice again): the road ends with the decoration.
    const uses = await page.evaluate(() => scoopKitchen.firstUse());
    const end = uses.findIndex(([, scene], i) => i > 0 && scene === 'level_screen' && uses[i - 1][1] !== 'level_screen' &&
                                                 uses.slice(0, i).some(([, s]) => s === 'level_screen'));
    return end < 0 ? uses : uses.slice(0, end);
}

// The flavour choice's other flavours, which a child pages to and the demo does not: a player
// on a page of its own taps the flavour choice's next arrow until the strip has shown them all.
export async function flavourUses(page) {
    const tap = (name) => tapNode(page, name);
    await page.evaluate(() => scoopKitchen.step(540));
    await tap('play_button');
    for (let i = 0; i < 120 && (await page.evaluate(() => scoopKitchen.scene())) !== 'level_screen'; i += 10)
        await page.evaluate(() => scoopKitchen.step(10));
    await page.evaluate(() => scoopKitchen.step(60));
    for (let i = 0; i < 5; i++) {
        if (!(await page.evaluate(() => scoopKitchen.node('next_item')))) break;
        await tap('next_item');
        await page.evaluate(() => scoopKitchen.step(60));
    }
    return (await page.evaluate(() => scoopKitchen.firstUse())).filter(([, scene]) => scene === 'level_screen');
}

// The road's uses with the flavour choice's other files after the choice's own.
export function withFlavours(road, flavours) {
    const seen = new Set(road.map(([name]) => name));
    const more = flavours.filter(([name]) => !seen.has(name));
    const at = road.findLastIndex(([, scene]) => scene === 'level_screen') + 1;
    return [...road.slice(0, at), ...more, ...road.slice(at)];
}

// The list's text: a line "# screen" before each screen's files, its pictures before its sounds
// (a screen shows once its pictures are in). What the game asks for at launch, before its first
// screen (the menu's music), goes with the menu.
export function orderText(uses) {
    const lines = ['# The road\'s order of fetching: written by tests/programs/web/road_order.mjs (scripts/web.sh road-order).'];
    const screens = [];
    for (const [, scene] of uses)
        if (scene && !screens.some((g) => g.scene === scene)) screens.push({scene, names: []});
    for (const [name, scene] of uses) screens.find((g) => g.scene === (scene || 'HelloWorld')).names.push(name);
    const sound = (n) => /\.(mp3|ogg|wav)$/i.test(n);
    for (const {scene, names} of screens)
        lines.push('# ' + scene, ...names.filter((n) => !sound(n)), ...names.filter(sound));
    return lines.join('\n') + '\n';
}

if (import.meta.url === 'file://' + process.argv[1]) {
    const [url, file] = process.argv.slice(2);
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const browser = await chromium.launch({executablePath, headless: true, args: ['--headless', '--disable-gpu']});
    try {
        const page = await browser.newPage({viewport: {width: 768, height: 1024}});
        await page.goto(url + '?manual&demo=1');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        const road = await roadUses(page);
        await page.goto(url + '?manual');
        await page.waitForFunction(() => window.scoopKitchen !== undefined, null, {timeout: 60000});
        const uses = withFlavours(road, await flavourUses(page));
        fs.writeFileSync(file, orderText(uses));
        console.log('road order: ' + uses.length + ' files in ' + new Set(uses.map(([, s]) => s)).size + ' screens, in ' + file);
    } finally {
        await browser.close();
    }
}
