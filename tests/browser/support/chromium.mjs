import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

import {PATIENCE} from './patience.mjs';

const TOUCHES = {
    start: 'touchStart',
    move: 'touchMove',
    end: 'touchEnd'
};

/**
 * Debian's Chromium, through Playwright, with a touch screen over the DevTools protocol. `page` and `touchscreen` are
 * there for the tests that only Chromium can run.
 */
export class Chromium {
    static async launch({configuration = {}, ...traits}, listener) {
        const executablePath =
            process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
        const browser = await chromium.launch({executablePath, args: ['--disable-gpu', '--disable-quic']});
        const context = await browser.newContext(
            {viewport: {width: 1024, height: 768}, hasTouch: true, isMobile: true, locale: 'en-GB', ...traits});
        context.setDefaultTimeout(PATIENCE);
        await context.route('**/config.json', async route => {
            const response = await route.fetch();
            const json = {settings: (await response.json()).settings, inspectable: true, ...configuration};
            await route.fulfill({response, json});
        });
        const page = await context.newPage();
        return new Chromium(page, listener, {browser, touchscreen: await context.newCDPSession(page)});
    }

    /** The browser's console says when a resource has failed to load. */
    notesFailedLoads = true;

    #browser;

    constructor(page, listener, {browser, touchscreen}) {
        this.page = page;
        this.touchscreen = touchscreen;
        this.#browser = browser;
        page.on('console', line => ['error', 'warning'].includes(line.type()) && listener.complain(line.text()));
        page.on('pageerror', error => listener.complain(error.stack));
        page.on('request', request => listener.request(request.url()));
    }

    async openTab(listener) {
        return new Chromium(await this.page.context().newPage(), listener, {browser: this.#browser});
    }

    visit(address) {
        return this.page.goto(address);
    }

    evaluate(work, argument) {
        return this.page.evaluate(work, argument);
    }

    touch(type, point) {
        return this.touchscreen.send(
            'Input.dispatchTouchEvent', {type: TOUCHES[type], touchPoints: point ? [point] : []});
    }

    /** As an on-screen keyboard types, naming no keys. */
    type(text) {
        return this.page.keyboard.insertText(text);
    }

    close() {
        return this.#browser.close();
    }
}
