// The folder for a static host (PANELFLIP_SITE), served on loopback as a static
// host serves it: each file with its type, the folder itself as its index.html.
// Run inside the browser tests' network namespace, where only loopback exists.

import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {createServer} from 'node:http';
import {join} from 'node:path';

export const siteFolder = process.env.PANELFLIP_SITE;

const types = {html: 'text/html', webmanifest: 'application/manifest+json', png: 'image/png', js: 'text/javascript'};

// The folder's files by path, as '/index.html'.
export function siteFiles() {
    assert.ok(siteFolder, 'set PANELFLIP_SITE to the built folder for a static host');
    return Object.fromEntries(readdirSync(siteFolder).map((name) => [`/${name}`, readFileSync(join(siteFolder, name))]));
}

// Serves `files` (siteFiles() unless given), each path with its own `headers`,
// and `pages` of the test's own besides. Resolves to the host: url(path), the
// paths asked so far (`asked`), serve(files) to put another version in place,
// and stop().
export async function host({files = siteFiles(), headers = {}, pages = {}} = {}) {
    const asked = [];
    const server = createServer((request, response) => {
        asked.push(request.url);
        let path = request.url.replace(/\?.*/, '');
        if (path === '/')
            path = '/index.html';
        const body = pages[path] ?? files[path];
        if (body === undefined) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.split('.').pop()], ...(headers[path] ?? {})});
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    // Closed, it also drops the connections a browser keeps open: the host is gone.
    const stop = () => new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
    });
    return {
        url: (path = '/') => `http://127.0.0.1:${server.address().port}${path}`,
        asked,
        serve: (next) => { files = next; },
        stop,
    };
}

// Calls `use(host)` with the folder served as host() serves it, then stops serving.
export async function serving(use, options) {
    const served = await host(options);
    try {
        await use(served);
    } finally {
        await served.stop();
    }
}
