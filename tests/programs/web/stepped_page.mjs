// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A page of the game run stepped (?manual), played as a player plays it: frames stepped one by
// one, and a tap on a node found from its box, with a frame between the press and the release.
export const step = (page, n) => page.evaluate((k) => scoopKitchen.step(k), n);

export async function tapNode(page, name) {
    const [px, py] = await page.evaluate((n) => {
        const b = scoopKitchen.node(n).box;
        return scoopKitchen.toPage((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
    }, name);
    await page.mouse.move(px, py);
    await page.mouse.down();
    await step(page, 1);
    await page.mouse.up();
    await step(page, 1);
}
