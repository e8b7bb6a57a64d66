// The browser shows what the desktop shows.

import {test} from 'node:test';

import {pixelsOfPng, startDesktopGame} from './support/desktop.mjs';
import {serveFiles} from './support/servers.mjs';
import {Tablet, waitFor} from './support/tablet.mjs';

/** Leaves room for two ways of smoothing edges, but not for a missing word. */
const MOST_UNLIKE_PIXELS = 200;

function countUnlikePixels(one, other) {
    let count = 0;
    for (let at = 0; at < one.length; at += 3) {
        const distance = channel => Math.abs(one[at + channel] - other[at + channel]);
        if (Math.max(distance(0), distance(1), distance(2)) > 64) ++count;
    }
    return count;
}

for (const scene of ['Widgets', 'StartupScreen']) {
    test(`${scene} looks as on the desktop`, async t => {
        const readDesktop = await startDesktopGame(t, '1024x768', ['--developer', '--scene', scene]);
        const tablet = await Tablet.start(t, {configuration: {developer: true, scene}});
        await tablet.open((await serveFiles(t)).address);

        // Whatever moves is in step only now and then.
        let fewest = Infinity;
        await waitFor(() => `a likeness; at best ${fewest} pixels differed`, async () => {
            const [desktop, browser] = await Promise.all([readDesktop(), tablet.page.screenshot().then(pixelsOfPng)]);
            fewest = Math.min(fewest, countUnlikePixels(desktop, browser));
            return fewest <= MOST_UNLIKE_PIXELS;
        });
        t.diagnostic(`${fewest} pixels differ`);
    });
}
