// The two ways in which the site is served.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const BUILD = fileURLToPath(new URL('../../../build', import.meta.url));
const SITE = path.join(BUILD, 'web');
export const BIN = process.env.BROWSER_TEST_BIN ?? path.join(BUILD, 'bin');

/**
 * Ends what still talks to a server before the server goes down, so that a load cut off by the end of a test is not
 * taken for a fault of the game. A browser adds its closing here.
 */
export const clients = new Set();

async function closeClients() {
    await Promise.all([...clients].map(close => close()));
}

const TYPES = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.svg': 'image/svg+xml'
};

/**
 * The plainest of file servers, with the site below a path: no compression, no ranges, no backend. `alter` may change
 * what it sends for a file, or return null for an error.
 */
export async function serveFiles(test, alter = (file, bytes) => bytes) {
    const prefix = '/school/chess/';
    const sent = [];
    const server = createServer(async (request, response) => {
        const {pathname} = new URL(request.url, 'http://localhost');
        const file = decodeURIComponent(pathname.slice(prefix.length)) || 'index.html';
        const stored = pathname.startsWith(prefix) && await readFile(path.join(SITE, file)).catch(() => null);
        const bytes = stored && await alter(file, stored);
        if (!bytes) return response.writeHead(404).end();
        sent.push({file, size: bytes.length});
        response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream'}).end(bytes);
    });
    await once(server.listen(0, '127.0.0.1'), 'listening');
    test.after(async () => {
        await closeClients();
        // Node.js 18, which Debian 12 has, returns nothing from close(), so the two calls cannot be chained.
        server.close();
        server.closeAllConnections();
    });
    return {address: `http://localhost:${server.address().port}${prefix}`, sent};
}

/** The development backend on a free port, with no accounts. */
export async function serveWithBackend(test) {
    const data = await mkdtemp(path.join(tmpdir(), 'quillaby-'));
    const backend = spawn(
        path.join(BIN, 'quillaby-backend'), ['--data', data, '--port', '0', '--web', SITE],
        {stdio: ['ignore', 'pipe', 'inherit']});
    test.after(async () => {
        await closeClients();
        backend.kill('SIGKILL');
        return rm(data, {recursive: true, maxRetries: 3});
    });
    // It says "Listening on" and its address.
    const [greeting] = await once(backend.stdout, 'data');
    return {address: `${String(greeting).trim().split(' ').at(-1)}/`};
}
