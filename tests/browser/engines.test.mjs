// What the page must do alike in the engine of each kind of tablet, where the engines differ.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {serveFiles} from './support/servers.mjs';
import {ENGINES, Tablet} from './support/tablet.mjs';

/**
 * How many pixels differ between a Hebrew line as the game letters it and as the engine sets a right-to-left paragraph.
 * The exclamation mark ends the sentence, so it goes to the far left.
 */
async function unlikePixelsOfHebrew() {
    const {Lettering} = await import('./painting/artwork.js');
    const {EM, setFont} = await import('./painting/typography.js');
    const text = 'הכו את 12 הכלים!';
    const paint = draw => {
        const pen = Object.assign(document.createElement('canvas'), {width: 1000, height: 100}).getContext('2d');
        pen.translate(20, 70);
        pen.scale(50, 50);
        draw(pen);
        return pen.getImageData(0, 0, 1000, 100).data;
    };
    const ours =
        paint(pen => new Lettering({text, bold: false, direction: 1, fill: 'black', outlineWidth: 0}).draw(pen));
    const engines = paint(pen => {
        pen.scale(1 / EM, 1 / EM);
        setFont(pen, false);
        pen.direction = 'rtl';
        pen.fillText(text, 0, 0);
    });
    return ours.filter((alpha, index) => index % 4 === 3 && Math.abs(alpha - engines[index]) > 64).length;
}

for (const engine of Object.keys(ENGINES)) {
    test(`a line of a right-to-left language reads from the right, in ${engine}`, async t => {
        const tablet = await Tablet.start(t, {engine});
        await tablet.open((await serveFiles(t)).address);
        assert.equal(await tablet.driver.evaluate(unlikePixelsOfHebrew), 0);
    });
}
