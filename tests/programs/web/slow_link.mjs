// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A slow link of the tests' own, between the browser and the page's server: every request waits
// the link's delay before it goes on, and every byte of every answer shares the link's bandwidth,
// in arrival order. The browser is not told (no emulation), so it sees what a real slow line
// does to it: answers that trickle in while it asks for more.
//   node tests/programs/web/slow_link.mjs UPSTREAM_URL [PORT] [MBIT/S] [DELAY_MS]
// serves UPSTREAM_URL slowly on 127.0.0.1:PORT (a free port by default), 1.6 Mbit/s and 150 ms.
import http from 'node:http';

export async function slowLink(upstream, {mbits = 1.6, delayMs = 150, port = 0} = {}) {
    const target = new URL(upstream);
    const bytesPerMs = mbits * 1e6 / 8 / 1000;
    let linkFree = 0; // when the link has sent everything handed to it so far (performance time)
    const slice = 4096;
    // Hands bytes to the link: each slice goes out when the link has had time for the ones before.
    const send = (res, chunk) => {
        for (let o = 0; o < chunk.length; o += slice) {
            const part = chunk.subarray(o, o + slice);
            linkFree = Math.max(linkFree, performance.now()) + part.length / bytesPerMs;
            const at = linkFree;
            res.pending = (res.pending || 0) + 1;
            setTimeout(() => {
                if (!res.destroyed) res.write(part);
                if (--res.pending === 0 && res.ended) res.end();
            }, Math.max(0, at - performance.now()));
        }
    };
    const sockets = new Set();
    const server = http.createServer((req, res) => {
        setTimeout(() => {
            const ask = http.request({host: target.hostname, port: target.port, path: req.url, method: req.method,
                                      headers: {...req.headers, host: target.host}}, (answer) => {
                res.writeHead(answer.statusCode, answer.headers);
                answer.on('data', (chunk) => send(res, chunk));
                answer.on('end', () => {
                    res.ended = true;
                    if (!res.pending) res.end();
                });
            });
            ask.on('error', () => res.destroy());
            req.pipe(ask);
        }, delayMs);
    });
    server.on('connection', (s) => {
        sockets.add(s);
        s.on('close', () => sockets.delete(s));
    });
    await new Promise((done) => server.listen(port, '127.0.0.1', done));
    return {
        url: 'http://127.0.0.1:' + server.address().port + target.pathname,
        close: () => new Promise((done) => {
            for (const s of sockets) s.destroy();
            server.close(done);
        }),
    };
}

if (import.meta.url === 'file://' + process.argv[1]) {
    const [upstream, port, mbits, delay] = process.argv.slice(2);
    if (!upstream) {
        console.error('usage: node slow_link.mjs UPSTREAM_URL [PORT] [MBIT/S] [DELAY_MS]');
        process.exit(2);
    }
    const link = await slowLink(upstream, {port: Number(port || 0), mbits: Number(mbits || 1.6), delayMs: Number(delay || 150)});
    console.log('slow link: ' + link.url + ' -> ' + upstream);
}
