import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {setTimeout as sleep} from 'node:timers/promises';
import {chromium} from 'playwright-core';

import {clients} from './servers.mjs';

const PATIENCE = 1000 * (process.env.BROWSER_TEST_PATIENCE ?? 90);

/** The first true answer of `ask`. */
export async function waitFor(what, ask) {
    for (const deadline = Date.now() + PATIENCE; Date.now() < deadline; await sleep(50)) {
        const answer = await ask();
        if (answer) return answer;
    }
    assert.fail(`waited in vain for ${typeof what === 'function' ? await what() : what}`);
}

function launchChromium() {
    const executablePath = process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
    return chromium.launch({executablePath, args: ['--disable-gpu', '--disable-quic']});
}

/** Plays the game in Chromium as a child does on a tablet: it touches only what a finger could reach. */
export class Tablet {
    /** The console's errors and warnings, and any request to another host than the page's. */
    complaints;

    /** `configuration` goes over the site's, and the rest over the tablet's traits. A complaint fails the test. */
    static async start(test, {configuration = {}, ...traits} = {}) {
        const browser = await launchChromium();
        const context = await browser.newContext(
            {viewport: {width: 1024, height: 768}, hasTouch: true, isMobile: true, locale: 'en-GB', ...traits});
        context.setDefaultTimeout(PATIENCE);
        await context.route('**/config.json', async route => {
            const response = await route.fetch();
            const json = {settings: (await response.json()).settings, inspectable: true, ...configuration};
            await route.fulfill({response, json});
        });
        const tablet = new Tablet(await context.newPage());
        tablet.touchscreen = await context.newCDPSession(tablet.page);
        let closing;
        const close = () => (closing ??= browser.close());
        clients.add(close);
        test.after(async () => {
            await close();
            clients.delete(close);
            assert.deepEqual(tablet.complaints, []);
        });
        return tablet;
    }

    constructor(page, complaints = []) {
        this.page = page;
        this.complaints = complaints;
        page.on('console', line => ['error', 'warning'].includes(line.type()) && this.complaints.push(line.text()));
        page.on('pageerror', error => this.complaints.push(error.stack));
        page.on('request', request => {
            if (new URL(request.url()).origin !== this.origin) this.complaints.push(`a request for ${request.url()}`);
        });
    }

    takeComplaints() {
        return this.complaints.splice(0).join('\n');
    }

    /** Goes to an address, without waiting for the game. */
    async visit(address) {
        this.origin = new URL(address).origin;
        await this.page.goto(address);
    }

    async open(address) {
        await this.visit(address);
        await this.waitForGame();
    }

    waitForGame() {
        return this.page.waitForFunction(() => document.getElementById('curtain')?.hidden);
    }

    async newTab() {
        return new Tablet(await this.page.context().newPage(), this.complaints);
    }

    async reload() {
        await this.open(this.page.url());
    }

    /** The scene's name, and the texts and pictures on the canvas. */
    look() {
        return this.page.evaluate(() => quillaby.describe());
    }

    async waitToSee(what, matches) {
        const story = async () => `${what} in ${JSON.stringify(await this.look())}`;
        await waitFor(story, async () => matches(await this.look()));
    }

    waitForScene(name) {
        return this.waitToSee(name, ({scene}) => scene === name);
    }

    waitForText(text) {
        return this.waitToSee(text, ({texts}) => texts.join(' ').includes(text));
    }

    waitForPicture(picture) {
        return this.waitToSee(picture, ({pictures}) => pictures.includes(picture));
    }

    /** Where a finger reaches an object, named as for `Player`, if it can and the object is at rest. */
    locate(path) {
        return this.page.evaluate(async path => {
            const first = quillaby.locate(path);
            for (let frame = 0; frame < 3; ++frame) await new Promise(requestAnimationFrame);
            const pixel = quillaby.locate(path);
            const isAtRest = first && pixel && Math.hypot(pixel[0] - first[0], pixel[1] - first[1]) < 2;
            return isAtRest ? {x: pixel[0] / devicePixelRatio, y: pixel[1] / devicePixelRatio} : null;
        }, path);
    }

    reach(path) {
        return waitFor(async () => `${path} in ${JSON.stringify(await this.look())}`, () => this.locate(path));
    }

    async tap(path) {
        await this.tapAt(await this.reach(path));
    }

    async tapAt(point) {
        await this.#touch('touchStart', point);
        await this.#touch('touchEnd');
    }

    async drag(from, to) {
        await this.#touch('touchStart', from);
        for (const share of [0.1, 0.5, 1]) {
            await this.#touch('touchMove', {x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share});
        }
        await this.#touch('touchEnd');
    }

    /** Types as an on-screen keyboard does, which names no keys. */
    async fill(path, text) {
        await this.tap(path);
        await this.page.waitForFunction(() => document.activeElement.id === 'keyboard');
        await this.page.keyboard.insertText(text);
    }

    /** From the language screen, past the film. */
    async enterCity(language) {
        await this.tap(language);
        await this.tap('Skip');
        await this.waitForPicture('city/landscape');
    }

    /** Like `reach`, once the narrators, who may come first, have been sent away. */
    reachPastNarrators(path) {
        return waitFor(`${path} past the narrators`, async () => {
            const skip = await this.locate('Papyrus/Skip');
            if (skip) await this.tapAt(skip);
            return !skip && await this.locate(path);
        });
    }

    async tapPastNarrators(path) {
        await this.tapAt(await this.reachPastNarrators(path));
    }

    /** From the city to the first lesson's grid of puzzles. */
    async openFirstLesson() {
        await this.tapPastNarrators('pyramid');
        await this.waitForScene('01.PieceMovesScene');
        await this.tapPastNarrators('Rook Moves');
        await this.reach('2');
    }

    async dismissNarrators() {
        await this.tap('Papyrus/Skip');
        await this.waitToSee('no narrator', ({pictures}) => !pictures.some(picture => picture.startsWith('narrator/')));
    }

    /** Returns once the game has had frames in which to notice. */
    async #touch(type, ...touchPoints) {
        await this.touchscreen.send('Input.dispatchTouchEvent', {type, touchPoints});
        await this.page.evaluate(async () => {
            for (let frame = 0; frame < 3; ++frame) await new Promise(requestAnimationFrame);
        });
    }
}
