// The browser shows what the desktop shows.

import {test} from 'node:test';

import {pixelsOfPng, startDesktopGame} from './support/desktop.mjs';
import {serveFiles} from './support/servers.mjs';
import {Tablet, waitFor} from './support/tablet.mjs';

/** Leaves room for two ways of smoothing edges, but not for a missing word. */
const MOST_UNLIKE_PIXELS = 200;

const [WIDTH, HEIGHT] = [1024, 768];

function isUnlike(one, other, pixel) {
    const distance = channel => Math.abs(one[3 * pixel + channel] - other[3 * pixel + channel]);
    return Math.max(distance(0), distance(1), distance(2)) > 64;
}

for (const [scene, meetsNarrators] of [['Widgets'], ['StartupScreen'], ['Main', true], ['BoardScene']]) {
    test(`${scene} looks as on the desktop`, async t => {
        const desktop = await startDesktopGame(t, `${WIDTH}x${HEIGHT}`, ['--developer', '--scene', scene]);
        const tablet = await Tablet.start(t, {configuration: {developer: true, scene}});
        await tablet.open((await serveFiles(t)).address);
        if (meetsNarrators) {
            // They sway in every frame, and two games would hardly ever show them in step: both send them away.
            const skip = await tablet.reach('Papyrus/Skip');
            await Promise.all([tablet.tapAt(skip), desktop.tap(skip)]);
        }

        // Whatever moves is out of step, so a pixel need only match in one pair of pictures that are alike as a whole.
        const everyPixel = [...Array(WIDTH * HEIGHT).keys()];
        let unlike = everyPixel;
        await waitFor(() => `a likeness; ${unlike.length} pixels never matched`, async () => {
            const [ours, browser] = await Promise.all([desktop.read(), tablet.page.screenshot().then(pixelsOfPng)]);
            const differs = pixel => isUnlike(ours, browser, pixel);
            if (everyPixel.filter(differs).length < everyPixel.length / 20) unlike = unlike.filter(differs);
            return unlike.length <= MOST_UNLIKE_PIXELS;
        });
    });
}
