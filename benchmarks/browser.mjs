// Measures the site in build/web/ with Chromium: the download, and the frame rates in the city and on the board at two
// densities of screen.
// usage: node benchmarks/browser.mjs

import {serveFiles} from '../tests/browser/support/servers.mjs';
import {Tablet} from '../tests/browser/support/tablet.mjs';

const SECONDS = 5;

/** Bodies and headers of everything that was asked for before the first picture. */
function firstDownload() {
    const [{startTime: shownAt}] = performance.getEntriesByName('first picture');
    const requests = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const bytes = requests.filter(each => each.startTime < shownAt).reduce((sum, each) => sum + each.transferSize, 0);
    return `${Math.round(bytes / 1000)} kB and ${Math.round(shownAt)} ms to the language screen`;
}

/** A frame that waits for a picture counts as none. */
async function frameRate(seconds) {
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
    return `${(frames * 1000 / (now - start)).toFixed(1)} frames a second, ${
        (busy / frames).toFixed(1)} ms of script each`;
}

async function measure(deviceScaleFactor) {
    const cleanUps = [];
    const occasion = {after: cleanUp => cleanUps.push(cleanUp)};
    const tablet = await Tablet.start(occasion, {deviceScaleFactor});
    const report = async (what, measurement) =>
        console.log(`${1024 * deviceScaleFactor}x${768 * deviceScaleFactor} ${what}: ${await measurement}`);

    await tablet.open((await serveFiles(occasion)).address);
    await report('download', tablet.page.evaluate(firstDownload));
    await tablet.enterCity('en');
    await tablet.dismissNarrators();
    await report('city', tablet.page.evaluate(frameRate, SECONDS));
    await tablet.openFirstLesson();
    await tablet.tap('2');
    await tablet.reachPastNarrators('a1');
    await report('board', tablet.page.evaluate(frameRate, SECONDS));
    for (const cleanUp of cleanUps) await cleanUp();
}

await measure(1);
await measure(2);
