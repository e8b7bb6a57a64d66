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

/**
 * The colour of the middle pixel of each still copy that layers take of a white raster in turn in each of more tints
 * than a raster keeps, once the copies made ahead have had time to come.
 */
async function colorsOfStills(tints) {
    const {Raster} = await import('./painting/raster.js');
    const white = {
        bounds: {left: 0, top: 0, right: 1, bottom: 1},
        draw(pen) {
            pen.fillStyle = 'white';
            pen.fillRect(0, 0, 1, 1);
        }
    };
    const raster = new Raster(white, 8, 8);
    const colorOf = still => {
        const pen = new OffscreenCanvas(8, 8).getContext('2d');
        pen.drawImage(still, 0, 0);
        return [...pen.getImageData(4, 4, 1, 1).data.slice(0, 3)].join(' ');
    };
    const colors = [];
    for (const tint of tints) {
        raster.pixels(tint);
        await new Promise(resolve => setTimeout(resolve, 100));
        colors.push(colorOf(raster.still(tint)), colorOf(raster.still(tint)));
    }
    return colors;
}

for (const engine of Object.keys(ENGINES)) {
    test(`a line of a right-to-left language reads from the right, in ${engine}`, async t => {
        const tablet = await Tablet.start(t, {engine});
        await tablet.open((await serveFiles(t)).address);
        assert.equal(await tablet.driver.evaluate(unlikePixelsOfHebrew), 0);
    });

    test(`a layer shows a picture in its own tint, however often the tints change, in ${engine}`, async t => {
        const tablet = await Tablet.start(t, {engine});
        await tablet.open((await serveFiles(t)).address);
        const tints = ['255 0 0', '0 255 0', '0 0 255', '255 255 0', '0 255 255', '255 0 255', '255 0 0'];
        const stills = await tablet.driver.evaluate(colorsOfStills, tints.map(tint => `rgb(${tint})`));
        assert.deepEqual(stills, tints.flatMap(tint => [tint, tint]));
    });
}
