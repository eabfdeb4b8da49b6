// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Every frame the browser shows, by screen, for the frame rates that the browser test checks and
// the figures report. A screen's rate is counted from half a second after it starts, when its
// pictures are in, to half a second before the next one starts (which builds the next screen and
// decodes its pictures: a hitch that belongs to neither).
export const SCREEN_SETTLES_MS = 500;

// Starts keeping, on the page, each frame's time since its screen started, since the frame
// before, and on the page's clock (performance.now()).
export function watchScreenFrames(page) {
    return page.evaluate(() => {
        window.screenFrames = [];
        let last = null, scene = null, since = 0;
        const tick = (t) => {
            const now = scoopKitchen.scene();
            if (now !== scene) {
                scene = now;
                since = t;
                window.screenFrames.push({scene, frames: []});
            }
            if (last !== null) window.screenFrames[window.screenFrames.length - 1].frames.push([t - since, t - last, t]);
            last = t;
            requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
}

// The screens seen so far with the gaps between their settled frames (milliseconds), and those
// of their first settled second alone (a screen's first second is when the first visit's files
// still arrive and its effects start: the flavour choice's star burst); a screen with fewer
// than ten settled frames is left out.
export async function settledScreens(page) {
    const screens = [];
    for (const {scene, frames} of await page.evaluate(() => window.screenFrames)) {
        const end = frames.length ? frames[frames.length - 1][0] : 0;
        const settled = frames.filter(([at]) => at >= SCREEN_SETTLES_MS && at <= end - SCREEN_SETTLES_MS);
        const gaps = settled.map(([, gap]) => gap);
        const firstSecond = settled.filter(([at]) => at < SCREEN_SETTLES_MS + 1000).map(([, gap]) => gap);
        if (gaps.length >= 10) screens.push({scene, gaps, firstSecond});
    }
    return screens;
}

// Frames a second over the gaps.
export const framesPerSecond = (gaps) => 1000 * gaps.length / gaps.reduce((a, b) => a + b, 0);

// The decoration's finish, its burst of confetti over the whole screen, as the demo reaches it:
// waits for it and then for the burst's two seconds, and gives the gaps between the frames shown
// in them (a finish takes two seconds to fly; the frames of a burst are the costliest of its screen).
export const FINISH_BURST_MS = 2000;
export async function finishBurstGaps(page) {
    await page.waitForFunction(() => scoopKitchen.node('done_particle') !== null, null, {timeout: 120000, polling: 'raf'});
    const from = await page.evaluate(() => performance.now());
    await page.waitForTimeout(FINISH_BURST_MS + 500);
    return page.evaluate(([a, b]) => window.screenFrames.flatMap(({frames}) => frames)
                                         .filter(([, , t]) => t > a && t <= b).map(([, gap]) => gap),
                         [from, from + FINISH_BURST_MS]);
}
