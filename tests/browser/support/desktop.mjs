import {execFile, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

import {BIN} from './servers.mjs';

/** The red, green and blue bytes that one of ImageMagick's programs makes of its input. */
async function pixelsFrom(program, options, {input, env}) {
    const running =
        promisify(execFile)(program, [...options, '-depth', '8', 'rgb:-'], {env, encoding: null, maxBuffer: 1e8});
    running.child.stdin.end(input);
    return (await running).stdout;
}

export function pixelsOfPng(png) {
    return pixelsFrom('convert', ['png:-'], {input: png});
}

/** A display of its own, of `size` as in 1024x768, and the server that shows it. */
export async function startDisplay(size) {
    const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', `${size}x24`, '-nolisten', 'tcp', '-noreset']);
    return {server, display: `:${parseInt(await once(server.stdout, 'data'))}`};
}

/** Starts the desktop game on a display that it fills: `read` gives its pixels, and `tap` presses at a pixel. */
export async function startDesktopGame(test, size, options) {
    const home = await mkdtemp(path.join(tmpdir(), 'quillaby-'));
    const {server, display} = await startDisplay(size);
    const env = {PATH: process.env.PATH, HOME: home, DISPLAY: display, ALSOFT_DRIVERS: 'null'};
    const game = spawn(path.join(BIN, 'quillaby'), ['--size', size, ...options], {env, stdio: 'ignore'});
    test.after(() => {
        game.kill('SIGKILL');
        server.kill();
        return rm(home, {recursive: true, maxRetries: 3});
    });
    return {
        read: () => pixelsFrom('import', ['-silent', '-window', 'root'], {env}),
        tap: ({x, y}) => promisify(execFile)('xdotool', ['mousemove', x, y, 'click', '1'], {env}),
    };
}
