// The two ways in which the site is served.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const BUILD = fileURLToPath(new URL('../../../build', import.meta.url));
export const SITE = path.join(BUILD, 'web');
export const BIN = process.env.BROWSER_TEST_BIN ?? path.join(BUILD, 'bin');

/**
 * Ends what still talks to a test's servers before they go down, so that a load cut off by the end of a test is not
 * taken for a fault of the game. A browser adds its closing here, under its test, so that tests may run side by side.
 */
const clients = new WeakMap();

export function addClient(test, close) {
    if (!clients.has(test)) clients.set(test, new Set());
    clients.get(test).add(close);
}

async function closeClients(test) {
    await Promise.all([...clients.get(test) ?? []].map(close => close()));
}

/**
 * Notes in `window.complaints` what the console is told of, the errors that nothing caught and every request, for a
 * driver that cannot listen to a page.
 */
const EAVESDROPPER = `<script>
  window.complaints = [];
  for (const level of ['warn', 'error']) {
    const say = console[level];
    console[level] = (...words) => {
      complaints.push(words.join(' '));
      say.apply(console, words);
    };
  }
  addEventListener('error', event => complaints.push(\`\${event.message}\n\${event.error?.stack ?? ''}\`.trim()));
  addEventListener('unhandledrejection', event => complaints.push(String(event.reason?.stack ?? event.reason)));
  new PerformanceObserver(list => complaints.push(...list.getEntries().map(({name}) => \`a request for \${name}\`)))
    .observe({type: 'resource', buffered: true});
</script>`;

/** A copy of the site whose game is inspectable, and whose page lets every driver hear its complaints. */
async function copySite() {
    const copy = await mkdtemp(path.join(tmpdir(), 'quillaby-site-'));
    await cp(SITE, copy, {recursive: true});
    const configuration = JSON.parse(await readFile(path.join(copy, 'config.json'), 'utf-8'));
    await writeFile(path.join(copy, 'config.json'), JSON.stringify({...configuration, inspectable: true}));
    const page = await readFile(path.join(copy, 'index.html'), 'utf-8');
    await writeFile(path.join(copy, 'index.html'), page.replace('<head>', `<head>\n${EAVESDROPPER}`));
    return copy;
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
    const site = await copySite();
    const sent = [];
    const server = createServer(async (request, response) => {
        const {pathname} = new URL(request.url, 'http://localhost');
        const file = decodeURIComponent(pathname.slice(prefix.length)) || 'index.html';
        const stored = pathname.startsWith(prefix) && await readFile(path.join(site, file)).catch(() => null);
        const bytes = stored && await alter(file, stored);
        if (!bytes) return response.writeHead(404).end();
        sent.push({file, size: bytes.length});
        response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream'}).end(bytes);
    });
    await once(server.listen(0, '127.0.0.1'), 'listening');
    test.after(async () => {
        await closeClients(test);
        // Node.js 18, which Debian 12 has, returns nothing from close(), so the two calls cannot be chained.
        server.close();
        server.closeAllConnections();
        await rm(site, {recursive: true, maxRetries: 3});
    });
    return {address: `http://localhost:${server.address().port}${prefix}`, sent};
}

/** The development backend on a free port, with no accounts. */
export async function serveWithBackend(test) {
    const [data, site] = [await mkdtemp(path.join(tmpdir(), 'quillaby-')), await copySite()];
    const backend = spawn(
        path.join(BIN, 'quillaby-backend'), ['--data', data, '--port', '0', '--web', site],
        {stdio: ['ignore', 'pipe', 'inherit']});
    test.after(async () => {
        await closeClients(test);
        backend.kill('SIGKILL');
        await Promise.all([data, site].map(folder => rm(folder, {recursive: true, maxRetries: 3})));
    });
    // It says "Listening on" and its address.
    const [greeting] = await once(backend.stdout, 'data');
    return {address: `${String(greeting).trim().split(' ').at(-1)}/`};
}
