import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtemp, rm} from 'node:fs/promises';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {startDisplay} from './desktop.mjs';
import {BROWSER_LOST, waitFor} from './patience.mjs';

/**
 * Runs a function of the page's with an argument, and hands back its answer with what the page has complained of. The
 * complaints stay with the page until the next call says that they were heard, so that an answer the driver loses
 * loses none of them.
 */
const EVALUATE = `const [work, argument, heard, done] = arguments;
const notes = window.complaintsToTell ??= {page: Math.random(), told: []};
if (heard.page === notes.page) notes.told.splice(0, heard.count);
const tell = answer => {
    notes.told.push(...(window.complaints?.splice(0) ?? []));
    done({...answer, page: notes.page, complaints: notes.told.slice()});
};
Promise.resolve().then(() => new Function('return ' + work)()(argument)).then(
    value => tell({value}), error => tell({error: String(error?.stack ?? error)}));`;

/** What WebKitWebDriver says when the answer of a script got lost on its way to it, now and then on a busy machine. */
const LOST_ANSWER = /Could not parse script result/;

function findMiniBrowser() {
    const command = 'ls /usr/lib/*/webkit2gtk-4.*/MiniBrowser | head -n 1';
    return process.env.MINIBROWSER ?? execFileSync('sh', ['-c', command]).toString().trim();
}

async function freePort() {
    const server = createServer();
    await once(server.listen(0, '127.0.0.1'), 'listening');
    const {port} = server.address();
    server.close();
    return port;
}

/** Stands for every host that is not this machine, and tells of whatever the browser asks of one. */
async function startProxy(listener) {
    const proxy = createServer((request, response) => {
        listener.request(request.url);
        response.writeHead(502).end();
    });
    proxy.on('connect', (request, socket) => {
        listener.request(`https://${request.url}/`);
        socket.destroy();
    });
    await once(proxy.listen(0, '127.0.0.1'), 'listening');
    return proxy;
}

/** Speaks the W3C WebDriver protocol to one session of WebKitWebDriver. */
class WebDriverSession {
    constructor(address) {
        this.address = address;
    }

    async send(method, command, body) {
        const response = await fetch(
            `${this.address}${command}`,
            {method, headers: {'Content-Type': 'application/json'}, body: body && JSON.stringify(body)});
        const {value} = await response.json();
        if (value?.error) throw new Error(`WebDriver ${command}: ${value.error}: ${value.message}`);
        return value;
    }
}

/**
 * WebKitGTK's MiniBrowser, through WebKitWebDriver on a display of its own. The driver delivers a touch as the mouse,
 * so a finger is played by the mouse, and it cannot hear the console, so the page's own notes of its complaints are
 * read after every call.
 */
export class WebKit {
    static async launch(
        {
            viewport =
            {
                width: 1024, height: 768
            }
        },
        listener) {
        const home = await mkdtemp(path.join(tmpdir(), 'quillaby-webkit-'));
        const {server, display} = await startDisplay('1600x1200');
        const [port, proxy] = [await freePort(), await startProxy(listener)];
        // Without a GPU, WebKitGTK composites its layers on Mesa's software renderer, which now and then crashes there.
        const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
            env: {
                PATH: process.env.PATH,
                HOME: home,
                DISPLAY: display,
                NO_AT_BRIDGE: '1',
                WEBKIT_DISABLE_COMPOSITING_MODE: '1'
            },
            stdio: 'ignore'
        });
        const stop = async () => {
            driver.kill();
            server.kill();
            proxy.close();
            await rm(home, {recursive: true, maxRetries: 3});
        };
        try {
            const webDriver = new WebDriverSession(`http://127.0.0.1:${port}`);
            await waitFor(
                'WebKitWebDriver', () => webDriver.send('GET', '/status').then(({ready}) => ready, () => false));
            const {sessionId} = await webDriver.send('POST', '/session', {
                capabilities: {
                    alwaysMatch: {
                        'webkitgtk:browserOptions': {
                            binary: findMiniBrowser(),
                            args: [
                                '--automation', `--proxy=http://127.0.0.1:${proxy.address().port}`,
                                '--ignore-host=localhost', '--ignore-host=127.0.0.1'
                            ]
                        }
                    }
                }
            });
            const webKit =
                new WebKit(new WebDriverSession(`${webDriver.address}/session/${sessionId}`), listener, stop);
            await webKit.#fitViewport(viewport);
            return webKit;
        } catch (error) {
            await stop();
            throw error;
        }
    }

    /** Neither the console nor the page can tell of a resource that failed to load. */
    notesFailedLoads = false;

    #session;
    #listener;
    #stop;
    /** The complaints of the last answer, which the page may forget. */
    #heard = {page: null, count: 0};

    constructor(session, listener, stop) {
        this.#session = session;
        this.#listener = listener;
        this.#stop = stop;
    }

    async visit(address) {
        await this.#hear();
        await this.#session.send('POST', '/url', {url: address});
    }

    async evaluate(work, argument) {
        const answer = await this.#run(String(work), argument);
        this.#heard = {page: answer.page, count: answer.complaints.length};
        for (const complaint of answer.complaints) {
            const request = /^a request for (.*)$/.exec(complaint);
            request ? this.#listener.request(request[1]) : this.#listener.complain(complaint);
        }
        if (answer.error) throw new Error(answer.error);
        return answer.value;
    }

    /** The functions that the tests run read the page or wait for frames, so one whose answer got lost runs again. */
    async #run(work, argument) {
        for (let attempt = 1;; ++attempt) {
            try {
                return await this.#session.send(
                    'POST', '/execute/async', {script: EVALUATE, args: [work, argument, this.#heard]});
            } catch (error) {
                if (attempt === 3 || !LOST_ANSWER.test(error.message)) throw error;
            }
        }
    }

    async touch(type, point) {
        const at = point && {type: 'pointerMove', x: Math.round(point.x), y: Math.round(point.y), duration: 0};
        const steps = {
            start: [at, {type: 'pointerDown', button: 0}],
            move: [at],
            end: [{type: 'pointerUp', button: 0}]
        };
        await this.#perform({type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions: steps[type]});
    }

    /** The driver has no on-screen keyboard, so this types on a real one, a key for each letter. */
    type(text) {
        const actions = [...text].flatMap(value => [{type: 'keyDown', value}, {type: 'keyUp', value}]);
        return this.#perform({type: 'key', id: 'keyboard', actions});
    }

    async close() {
        try {
            await this.#hear();
            await this.#session.send('DELETE', '').catch(error => {
                if (!BROWSER_LOST.test(error.message)) throw error;
            });
        } finally {
            await this.#stop();
        }
    }

    #perform(source) {
        return this.#session.send('POST', '/actions', {actions: [source]});
    }

    /** Takes the complaints of a page that is about to go. */
    async #hear() {
        await this.evaluate(() => null).catch(() => null);
    }

    /** The window is made larger by whatever its frame takes from the page. */
    async #fitViewport({width, height}) {
        await this.#session.send('POST', '/window/rect', {width, height});
        const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
        await this.#session.send(
            'POST', '/window/rect', {width: 2 * width - innerWidth, height: 2 * height - innerHeight});
    }
}
