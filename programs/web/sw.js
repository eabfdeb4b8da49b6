// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Keeps Scoop Kitchen on the device after one visit, so that the page opens and plays without
// the network. One cache per build ("scoop-kitchen-<build>"): the page's own files and every
// asset under its content-hash address (as build.json lists them). A new build is a new worker
// (the build is written into this file), which fills its own cache, reusing every file that an
// older copy already holds under the same hash, then takes over and deletes the older copies.
//
// The worker is registered once the page has fetched what it fetches by itself (every picture and
// every sound, in the background after the first frame), so filling the cache costs no second
// download: the files come from the browser's HTTP cache. A new version found while an older one
// runs waits until the game is closed, or until the parent takes it from the menu's sign (the
// page then asks it to take over and reloads), never in the middle of a game.
//
// The copy tells the truth: a copy the browser refuses to store whole (no room: QuotaExceeded;
// storage switched off) is not left half made. Its cache is deleted, the install fails, and the
// pages are told why, so that the menu shows that the game is not ready to play offline and the
// page tries again once the browser has room. A page asks the running worker whether its copy is
// whole ("offline?"): one the browser has taken files from is made whole again, or told as not.
'use strict';

const BUILD = '@SCOOP_WEB_BUILD@';
const CACHE = 'scoop-kitchen-' + BUILD;
const scope = new URL(self.registration.scope);
const assetUrl = (name, hash) => new URL('assets/' + encodeURIComponent(name) + '?h=' + hash, scope).href;

// What this build keeps: the page's files by address, the assets by content-hash address. The
// list is this build's own, in its copy once kept there (offline too), else from the server.
async function buildFiles(cache) {
    const address = new URL('build.json', scope).href;
    const r = (await cache.match(address)) || (await fetch(address, {cache: 'no-cache'}));
    if (!r.ok) throw new Error('no build.json (' + r.status + ')');
    const build = await r.json();
    const files = [new URL('./', scope).href, new URL('build.json', scope).href];
    for (const name of build.page) files.push(new URL(name, scope).href);
    const assets = build.assets.map(([name, hash]) => ({name, url: assetUrl(name, hash)}));
    return {files, assets};
}

// One asset into the cache: from an older copy, else from the HTTP cache, else from the network.
async function keepAsset(cache, {url}) {
    const older = await caches.match(url);
    if (older) return cache.put(url, older);
    try {
        const cached = await fetch(url, {cache: 'only-if-cached', mode: 'same-origin'});
        if (cached.ok) return cache.put(url, cached);
    } catch (e) {
        // not in the HTTP cache
    }
    const r = await fetch(url);
    if (r.ok) await cache.put(url, r);
    return undefined;
}

// Every page of the game, told how the copy stands: {scoopOffline: 'ready'} or
// {scoopOffline: 'refused', reason}.
async function tell(message) {
    for (const client of await self.clients.matchAll({includeUncontrolled: true, type: 'window'})) client.postMessage(message);
}

// Fills the cache with what is not in it yet; throws when the browser refuses a file or the
// network cannot give one.
async function fill(cache) {
    const {files, assets} = await buildFiles(cache);
    const held = new Set((await cache.keys()).map((r) => r.url));
    // The page's files are revalidated: an unchanged one costs a "not modified" answer only.
    await Promise.all(files.filter((url) => !held.has(url)).map(async (url) => {
        const r = await fetch(url, {cache: 'no-cache'});
        if (!r.ok) throw new Error(url + ': ' + r.status);
        await cache.put(url, r);
    }));
    const missing = assets.filter(({url}) => !held.has(url));
    let next = 0;
    let failed = null;
    const worker = async () => {
        while (next < missing.length && !failed) {
            const asset = missing[next++];
            try {
                await keepAsset(cache, asset);
            } catch (e) {
                failed = failed || e;
            }
        }
    };
    await Promise.all(Array.from({length: 6}, worker));
    if (failed) throw failed;
    const now = new Set((await cache.keys()).map((r) => r.url));
    const lacking = [...files, ...assets.map(({url}) => url)].filter((url) => !now.has(url));
    if (lacking.length) throw new Error(lacking.length + ' files could not be fetched, ' + lacking[0] + ' the first');
}

const why = (e) => (e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : String(e));

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        try {
            await fill(await caches.open(CACHE));
        } catch (e) {
            // Not left half made: a partial copy would hold the room the album needs and would
            // not play offline anyway.
            await caches.delete(CACHE).catch(() => {});
            await tell({scoopOffline: 'refused', reason: why(e)});
            throw e;
        }
        // The first version takes the page at once; a later one waits until no page plays the
        // older one (the game closed), or until the parent takes it from the menu.
        if (!self.registration.active) await self.skipWaiting();
    })());
});

self.addEventListener('message', (event) => {
    const ask = event.data && event.data.scoopAsk;
    if (ask === 'take') {
        // The parent took the new version from the menu: the page reloads into it.
        event.waitUntil(self.skipWaiting());
    } else if (ask === 'offline?') {
        event.waitUntil((async () => {
            let answer;
            try {
                await fill(await caches.open(CACHE));
                answer = {scoopOffline: 'ready'};
            } catch (e) {
                answer = {scoopOffline: 'refused', reason: why(e)};
            }
            if (event.source) event.source.postMessage(answer);
        })());
    }
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const key of await caches.keys())
            if (key.startsWith('scoop-kitchen-') && key !== CACHE) await caches.delete(key);
        await self.clients.claim();
    })());
});

// From the cache first; what is not there comes from the network, and an asset (content-hash
// address) is kept as it arrives. The page's address without a query is the page itself.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
    const key = request.mode === 'navigate' ? new URL('./', scope).href : url.href;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const hit = await cache.match(key);
        if (hit) return hit;
        const response = await fetch(request);
        if (response.ok && url.searchParams.has('h')) await cache.put(url.href, response.clone());
        return response;
    })());
});
