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
// runs waits until the game is closed, and takes over at its next start, never in the middle of
// a game.
'use strict';

const BUILD = '@SCOOP_WEB_BUILD@';
const CACHE = 'scoop-kitchen-' + BUILD;
const scope = new URL(self.registration.scope);
const assetUrl = (name, hash) => new URL('assets/' + encodeURIComponent(name) + '?h=' + hash, scope).href;

// What this build keeps: the page's files by address, the assets by content-hash address.
async function buildFiles() {
    const r = await fetch(new URL('build.json', scope), {cache: 'no-cache'});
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

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        const {files, assets} = await buildFiles();
        // The page's files are revalidated: an unchanged one costs a "not modified" answer only.
        await Promise.all(files.map(async (url) => {
            const r = await fetch(url, {cache: 'no-cache'});
            if (!r.ok) throw new Error(url + ': ' + r.status);
            await cache.put(url, r);
        }));
        let next = 0;
        const worker = async () => {
            while (next < assets.length) await keepAsset(cache, assets[next++]);
        };
        await Promise.all(Array.from({length: 6}, worker));
        // The first version takes the page at once; a later one waits until no page plays the
        // older one (the game closed), so it takes over at the next start.
        if (!self.registration.active) await self.skipWaiting();
    })());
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
