import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';

import {PATIENCE} from './patience.mjs';

/** Whatever is not on this machine goes to a port where nothing listens, so the browser never reaches past it. */
const PREFERENCES = {
    'network.proxy.type': 1,
    'network.proxy.http': '127.0.0.1',
    'network.proxy.http_port': 9,
    'network.proxy.ssl': '127.0.0.1',
    'network.proxy.ssl_port': 9,
    'network.trr.mode': 5,
    'network.dns.disablePrefetch': true,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'intl.accept_languages': 'en-GB',
};

/**
 * Debian's Firefox ESR, through Puppeteer over WebDriver BiDi, which the browser speaks without a driver of its own.
 */
export class Firefox {
    static async launch({viewport = {width: 1024, height: 768}, deviceScaleFactor = 1}, listener) {
        const executablePath =
            process.env.FIREFOX ?? execFileSync('sh', ['-c', 'command -v firefox-esr']).toString().trim();
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath,
            headless: true,
            extraPrefsFirefox: PREFERENCES,
            protocolTimeout: PATIENCE
        });
        const [page] = await browser.pages();
        await page.setViewport({...viewport, deviceScaleFactor, hasTouch: true, isMobile: true});
        return new Firefox(page, listener);
    }

    /** The console says nothing of a resource that failed to load. */
    notesFailedLoads = false;

    constructor(page, listener) {
        this.page = page;
        page.on('console', line => ['error', 'warn'].includes(line.type()) && listener.complain(line.text()));
        page.on('pageerror', error => listener.complain(error.stack));
        page.on('request', request => listener.request(request.url()));
    }

    visit(address) {
        return this.page.goto(address);
    }

    evaluate(work, argument) {
        return this.page.evaluate(work, argument);
    }

    touch(type, point) {
        const {touchscreen} = this.page;
        if (type === 'start') return touchscreen.touchStart(point.x, point.y);
        return type === 'move' ? touchscreen.touchMove(point.x, point.y) : touchscreen.touchEnd();
    }

    /** The driver has no on-screen keyboard, so this types on a real one, a key for each letter. */
    type(text) {
        return this.page.keyboard.type(text);
    }

    close() {
        return this.page.browser().close();
    }
}
