// Measures the site in build/web/ with Chromium: the download, and the frame rates of the busiest scenes on a tablet
// of 1024x768 at a density of 2, at the machine's full speed and with the processor slowed four times, as a cheap
// tablet's is.
// usage: node benchmarks/browser.mjs [--trace FOLDER]
// With --trace, each slowed measurement also leaves a Chromium trace in FOLDER, which DevTools can open.

import {mkdir} from 'node:fs/promises';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {serveFiles} from '../tests/browser/support/servers.mjs';
import {Tablet, waitFor} from '../tests/browser/support/tablet.mjs';

const {values: {trace: traceFolder}} = parseArgs({options: {trace: {type: 'string'}}});

const DENSITY = 2;
const SLOWDOWN = 4;
const SPEEDS = [1, SLOWDOWN];
const SECONDS = 3;

/** The slide of a menu's page, and a bit more than the flight of a coin shower's last coin. */
const SLIDE_SECONDS = 0.5;
const SHOWER_SECONDS = 2.5;

const TRACED = [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame',
    'blink', 'cc', 'gpu', 'viz', 'v8', 'disabled-by-default-v8.cpu_profiler', 'toplevel'
];

/** Bodies and headers of everything that was asked for before the first picture. */
function firstDownload() {
    const [{startTime: shownAt}] = performance.getEntriesByName('first picture');
    const requests = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const bytes = requests.filter(each => each.startTime < shownAt).reduce((sum, each) => sum + each.transferSize, 0);
    return `${Math.round(bytes / 1000)} kB and ${Math.round(shownAt)} ms to the language screen`;
}

/**
 * Counts the game's frames for `seconds`, from the next one or, with `afterTouch`, from the first after a finger
 * leaves the screen. A frame that waits for a picture counts as none.
 */
async function countFrames({seconds, afterTouch}) {
    if (afterTouch) await new Promise(resolve => addEventListener('touchend', resolve, {once: true, capture: true}));
    const {advance, paint} = quillaby;
    let [frames, busy] = [0, 0];
    const timed = work => (...values) => {
        const start = performance.now();
        const result = work.apply(quillaby, values);
        busy += performance.now() - start;
        if (result) ++frames;
        return result;
    };
    Object.assign(quillaby, {advance: timed(advance), paint: timed(paint)});
    const start = await new Promise(requestAnimationFrame);
    [frames, busy] = [0, 0];
    let now = start;
    while (now - start < seconds * 1000) now = await new Promise(requestAnimationFrame);
    Object.assign(quillaby, {advance, paint});
    return {frames, busy, elapsed: now - start};
}

/** Sums up the counts of one or more spans of the same scene. */
function described(counts) {
    const sum = key => counts.reduce((total, count) => total + count[key], 0);
    const [frames, busy, elapsed] = [sum('frames'), sum('busy'), sum('elapsed')];
    return `${(frames * 1000 / elapsed).toFixed(1)} frames a second, ${(busy / frames).toFixed(1)} ms of script each`;
}

class Run {
    static async start(speed, traits = {}) {
        const run = new Run(speed);
        const occasion = {after: cleanUp => run.#cleanUps.push(cleanUp)};
        run.tablet = await Tablet.start(occasion, {deviceScaleFactor: DENSITY, ...traits});
        run.#devTools = await run.page.context().newCDPSession(run.page);
        await run.tablet.open((await serveFiles(occasion)).address);
        return run;
    }

    #cleanUps = [];
    #devTools;

    constructor(speed) {
        this.speed = speed;
    }

    get page() {
        return this.tablet.page;
    }

    /** Measures a scene at this run's speed, over the spans whose counts `spans` yields. */
    async measure(scene, spans) {
        const throttle = rate => this.#devTools.send('Emulation.setCPUThrottlingRate', {rate});
        await throttle(this.speed);
        const traced = traceFolder && this.speed > 1;
        const file = path.join(traceFolder ?? '', `${scene.replaceAll(' ', '-')}.json`);
        if (traced) await this.page.context().browser().startTracing(this.page, {path: file, categories: TRACED});
        const counts = [];
        for await (const count of spans()) counts.push(count);
        if (traced) await this.page.context().browser().stopTracing();
        await throttle(1);
        const where = `${1024 * DENSITY}x${768 * DENSITY}${this.speed > 1 ? ` slowed ${this.speed} times` : ''}`;
        console.log(`${where}, ${scene}: ${described(counts)}${traced ? `; traced in ${file}` : ''}`);
    }

    /** The frames of the span that a tap on `target` sets off. */
    async afterTap(target, seconds) {
        const counting = this.page.evaluate(countFrames, {seconds, afterTouch: true});
        await this.tablet.tap(target);
        return counting;
    }

    counted(seconds) {
        return this.page.evaluate(countFrames, {seconds});
    }

    async end() {
        for (const cleanUp of this.#cleanUps) await cleanUp();
    }
}

/** A child's first steps: the film, the narrators' greeting, a page of a menu and a first puzzle. */
async function firstVisit(speed) {
    const run = await Run.start(speed);
    const {tablet} = run;
    if (speed === 1) console.log(`download: ${await run.page.evaluate(firstDownload)}`);

    await tablet.tap('en');
    await tablet.reach('Skip');
    await run.measure('the film', async function*() {
        yield await run.counted(SECONDS);
    });
    await tablet.tap('Skip');
    await tablet.waitForPicture('narrator/king/body');
    await run.measure('the city, with the narrators greeting', async function*() {
        yield await run.counted(SECONDS);
    });

    await tablet.tapPastNarrators('tent');
    await tablet.reach('LoginOrLogout');
    await run.measure('a page of a menu sliding in', async function*() {
        for (let turn = 0; turn < 2; ++turn) {
            yield await run.afterTap('LoginOrLogout', SLIDE_SECONDS);
            yield await run.afterTap('PreviousPage', SLIDE_SECONDS);
        }
    });
    await tablet.tap('Close');

    await tablet.openFirstLesson();
    await tablet.tap('2');
    await tablet.waitForScene('BoardScene');
    // The first puzzle's rook on d1 takes the pawn on d6.
    const [a1, h8] = [await tablet.reachPastNarrators('a1'), await tablet.reach('h8')];
    const square = (file, rank) => ({x: a1.x + (h8.x - a1.x) * file / 7, y: a1.y + (h8.y - a1.y) * rank / 7});
    await run.measure('a coin shower', async function*() {
        const counting = run.page.evaluate(countFrames, {seconds: SHOWER_SECONDS, afterTouch: true});
        await tablet.drag(square(3, 0), square(3, 5));
        yield await counting;
    });
    await run.end();
}

/** The pieces of the balance's first puzzle drop onto a pan, which sinks and swings at each. */
async function balance(speed) {
    const run = await Run.start(speed, {configuration: {scene: '02.GameBasics'}});
    const {tablet} = run;
    const scales = await tablet.reachPastNarrators('Scales');
    // As a child would have it, the rest of the game has been downloaded.
    await waitFor('the downloads\' end', () => run.page.evaluate(hasDownloadedAll));
    await tablet.tapAt(scales);
    await tablet.waitForScene('Scales');
    await run.measure('the balance\'s swinging pans', async function*() {
        yield await run.counted(SECONDS);
    });
    await run.end();
}

/** No file has arrived for a second. */
function hasDownloadedAll() {
    const arrivals = performance.getEntriesByType('resource').map(({responseEnd}) => responseEnd);
    return performance.now() - Math.max(...arrivals) > 1000;
}

for (const speed of SPEEDS) {
    await firstVisit(speed);
    await balance(speed);
}
