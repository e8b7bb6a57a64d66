import assert from 'node:assert/strict';

import {Chromium} from './chromium.mjs';
import {Firefox} from './firefox.mjs';
import {BROWSER_LOST, waitFor} from './patience.mjs';
import {addClient} from './servers.mjs';
import {WebKit} from './webkit.mjs';

export {BROWSER_LOST, waitFor};

/** The engines of the browsers that tablets have, each with the driver that plays it. */
export const ENGINES = {
    chromium: Chromium,
    firefox: Firefox,
    webkit: WebKit
};

/** Hears a driver tell of the page's complaints and of its requests. */
class Listener {
    origin = null;

    constructor(complaints) {
        this.complaints = complaints;
    }

    complain(complaint) {
        this.complaints.push(complaint);
    }

    /** What the page makes itself, as data or a blob, goes nowhere. */
    request(address) {
        const {protocol, origin} = new URL(address);
        if (!['data:', 'blob:'].includes(protocol) && origin !== this.origin) this.complain(`a request for ${address}`);
    }
}

/** Plays the game as a child does on a tablet: it touches only what a finger could reach. */
export class Tablet {
    /** The console's errors and warnings, and any request to another host than the page's. */
    complaints;

    /**
     * `engine` names one of `ENGINES`, Chromium by default; the rest goes over the tablet's traits. `configuration`,
     * which goes over the site's, is only for Chromium. A complaint fails the test.
     */
    static async start(test, {engine = 'chromium', ...traits} = {}) {
        const listener = new Listener([]);
        const tablet = new Tablet(await ENGINES[engine].launch(traits, listener), listener);
        let closing;
        const close = () => (closing ??= tablet.driver.close());
        addClient(test, close);
        test.after(async () => {
            await close();
            assert.deepEqual(tablet.complaints, []);
        });
        return tablet;
    }

    #listener;

    constructor(driver, listener) {
        this.driver = driver;
        this.#listener = listener;
        this.complaints = listener.complaints;
    }

    /** Chromium's page, for the tests that only it can run. */
    get page() {
        return this.driver.page;
    }

    get touchscreen() {
        return this.driver.touchscreen;
    }

    takeComplaints() {
        return this.complaints.splice(0).join('\n');
    }

    /** Goes to an address, without waiting for the game. */
    async visit(address) {
        this.#listener.origin = new URL(address).origin;
        await this.driver.visit(address);
    }

    async open(address) {
        await this.visit(address);
        await this.waitForGame();
    }

    /** A page that is still being left or loaded cannot answer, which is not yet an answer. */
    waitForGame() {
        const isRaised = () => document.getElementById('curtain')?.hidden;
        const notYet = error => {
            if (BROWSER_LOST.test(error.message)) throw error;
            return false;
        };
        return waitFor('the game', () => this.driver.evaluate(isRaised).catch(notYet));
    }

    async newTab() {
        const listener = new Listener(this.complaints);
        return new Tablet(await this.driver.openTab(listener), listener);
    }

    async reload() {
        await this.open(await this.driver.evaluate(() => location.href));
    }

    /** The scene's name, and the texts and pictures on the canvas. */
    look() {
        return this.driver.evaluate(() => quillaby.describe());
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
        return this.driver.evaluate(async path => {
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
        await this.#touch('start', point);
        await this.#touch('end');
    }

    async drag(from, to) {
        await this.#touch('start', from);
        for (const share of [0.1, 0.5, 1]) {
            await this.#touch('move', {x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share});
        }
        await this.#touch('end');
    }

    /** Types as the engine's driver can: as an on-screen keyboard does where it can, which names no keys. */
    async fill(path, text) {
        await this.tap(path);
        await waitFor('the keyboard', () => this.driver.evaluate(() => document.activeElement.id === 'keyboard'));
        await this.driver.type(text);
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
    async #touch(type, point) {
        await this.driver.touch(type, point);
        await this.driver.evaluate(async () => {
            for (let frame = 0; frame < 3; ++frame) await new Promise(requestAnimationFrame);
        });
    }
}
