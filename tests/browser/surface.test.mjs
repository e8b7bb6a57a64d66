// How the page shows what moves over what stands still.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {pixelsOfPng} from './support/desktop.mjs';
import {serveFiles} from './support/servers.mjs';
import {Tablet} from './support/tablet.mjs';

const SIZE = 256;

/**
 * Shows on a surface of its own, over the game, a picture that slides out from under a still one on which lie more
 * pictures than may be layers, as a case slides out from under the board's frame. Both have a see-through edge. Gives
 * how many layers are clipped, and the pixels that the same frame has when each picture is drawn in turn.
 */
async function slideOutFromUnder(size) {
    const {Surface} = await import('./painting/surface.js');
    const {Raster} = await import('./painting/raster.js');
    const holder =
        Object.assign(document.createElement('div'), {style: 'position: fixed; left: 0; top: 0; z-index: 9'});
    // The surface gives the canvas its size, and makes its tiles then.
    const canvas = document.createElement('canvas');
    canvas.style.width = canvas.style.height = `${size / devicePixelRatio}px`;
    holder.append(canvas);
    document.body.append(holder);
    const picture = (width, height, edge, inner) => new Raster(
        {
            bounds: {left: 0, top: 0, right: 1, bottom: 1},
            draw(pen) {
                pen.fillStyle = edge;
                pen.fillRect(0, 0, 1, 1);
                pen.fillStyle = inner;
                pen.fillRect(0.05, 0.05, 0.9, 0.9);
            }
        },
        width, height);
    const at = (raster, x, y) => {
        raster.pixels(null);
        const matrix = [1, 0, 0, 1, x + raster.left, y + raster.top];
        const box =
            {left: matrix[4], top: matrix[5], right: matrix[4] + raster.width, bottom: matrix[5] + raster.height};
        return {box, raster, matrix, tint: null, opacity: 1};
    };
    const backdrop = at(picture(size, size, 'rgb(40 160 60)', 'rgb(240 220 120)'), 0, 0);
    // The still picture is opaque but for its right edge, and holds a grid of dots.
    const wall = at(picture(160, size, 'rgb(20 20 120 / 0.5)', 'rgb(90 60 30)'), 0, 0);
    const dot = picture(8, 8, 'rgb(250 250 250)', 'rgb(0 0 0)');
    const dots = [...Array(70).keys()].map(index => at(dot, 12 + 14 * (index % 10), 12 + 30 * Math.floor(index / 10)));
    const mover = picture(80, 120, 'rgb(200 40 40 / 0.5)', 'rgb(230 120 40)');
    const frame = x => [backdrop, at(mover, x, 60), wall, ...dots];

    const surface = new Surface(canvas, () => {});
    for (const x of [120, 130, 140]) {
        surface.show(frame(x), size, size);
        await new Promise(requestAnimationFrame);
    }
    const clipped = holder.querySelectorAll('canvas:not([hidden])[style*="inset"]').length;

    const pen = new OffscreenCanvas(size, size).getContext('2d');
    for (const {raster, matrix} of frame(140)) pen.drawImage(raster.pixels(null), matrix[4], matrix[5]);
    return {clipped, expected: [...pen.getImageData(0, 0, size, size).data]};
}

test(
    'a picture that slides out from under a still one is shown as a layer beside it, and looks as if drawn whole',
    async t => {
        const tablet = await Tablet.start(t);
        await tablet.open((await serveFiles(t)).address);
        await tablet.waitForGame();
        const {clipped, expected} = await tablet.page.evaluate(slideOutFromUnder, SIZE);
        assert.equal(clipped, 1);

        const scale = await tablet.page.evaluate(() => devicePixelRatio);
        const shot = await tablet.page.screenshot({clip: {x: 0, y: 0, width: SIZE / scale, height: SIZE / scale}});
        const shown = await pixelsOfPng(shot);
        let unlike = 0;
        for (let pixel = 0; pixel < SIZE * SIZE; ++pixel) {
            const channels =
                [0, 1, 2].map(channel => Math.abs(shown[3 * pixel + channel] - expected[4 * pixel + channel]));
            unlike += Math.max(...channels) > 0;
        }
        assert.equal(unlike, 0);
    });
