// The page reads the game's drawings and draws them itself.

import assert from 'node:assert/strict';
import {readdir, readFile} from 'node:fs/promises';
import path from 'node:path';
import {test} from 'node:test';
import {gunzipSync, gzipSync} from 'node:zlib';

import {boundsOf} from '../../src/hosts/web/page/painting/path-bounds.js';
import {matrixOf, Vector} from '../../src/hosts/web/page/painting/vector.js';

import {serveFiles, SITE} from './support/servers.mjs';
import {ENGINES, Tablet} from './support/tablet.mjs';

test('every drawing of the game can be read', async () => {
    const folder = path.join(SITE, 'art');
    const unread = [];
    for (const file of await readdir(folder)) {
        const bundle = JSON.parse(gunzipSync(await readFile(path.join(folder, file))));
        for (const [name, source] of Object.entries(bundle)) {
            try {
                new Vector(source);
            } catch (error) {
                unread.push(`${name}: ${error.message}`);
            }
        }
    }
    assert.deepEqual(unread, []);
});

test('what cannot be drawn as a browser would is refused, and named', () => {
    const drawing = content => `<svg width="10" height="10" viewBox="0 0 10 10">${content}</svg>`;
    for (const [source, complaint] of [
             [drawing('<filter/>'), /An element filter/],
             [drawing('<path d="M0 0" style="fill:red"/>'), /attribute style/],
             [drawing('<g><stop/></g>'), /A stop in g/],
             [drawing('Hello'), /Text/],
             [drawing('<!-- a note -->'), /not an element/],
             ['<svg width="10" height="10"><g>', /closed/],
             [drawing('<path d="M0 0L1 1" stroke="url(#shade)"/>'), /not a gradient/],
             [drawing('<path d="M0 0L1 1" fill="url(#nowhere)"/>'), /No gradient nowhere/],
             [drawing('<g clip-path="url(#nowhere)"/>'), /No clip .* nowhere/],
             [drawing('<g transform="skewX(3)"/>'), /transform skewX/],
             [drawing('<g transform="translate(1 2) oops"/>'), /A transform of/],
             [drawing('<g opacity="2"/>'), /An opacity of 2/],
             ['<svg height="10"></svg>', /a width/],
             ['<g></g>', /A g in the file/],
    ]) {
        assert.throws(() => new Vector(source), complaint, source);
    }
});

test('a gradient spans the box around its path, curves and arcs included', () => {
    for (const [d, left, top, right, bottom] of [
             ['M-27 0a27 27 0 1 0 54 0a27 27 0 1 0 -54 0Z', -27, -27, 27, 27],
             ['M0 0Q10 10 20 0', 0, 0, 20, 5],
             ['M0 0C0 10 10 10 10 0', 0, 0, 10, 7.5],
             // A smooth curve mirrors the control point of the one before it.
             ['M0 0C0 10 10 10 10 0S20 -10 20 0', 0, -7.5, 20, 7.5],
             ['M0 0Q5 10 10 0T20 0', 0, -5, 20, 5],
             ['M1 1h4v3h-4z', 1, 1, 5, 4],
             ['M0 0 10 0 10 5', 0, 0, 10, 5],
             ['m2 2l3 0l0 3', 2, 2, 5, 5],
             ['M0 0A10 10 0 0 1 10 0', 0, Math.sqrt(75) - 10, 10, 0],
             ['M0 0A10 10 0 1 1 10 0', -5, -Math.sqrt(75) - 10, 15, 0],
             // Turned a quarter, and too small to reach, the radii grow to 20 upright by 10 across.
             ['M10 0A10 5 90 0 1 -10 0', -10, 0, 10, 20],
    ]) {
        const box = boundsOf(d);
        for (const [side, expected] of Object.entries({left, top, right, bottom})) {
            assert.ok(Math.abs(box[side] - expected) < 1e-9, `${d}: ${side} ${box[side]}, not ${expected}`);
        }
    }
    assert.throws(() => boundsOf('M0 0L1'), /short/);
    assert.throws(() => boundsOf('M0 0X1 1'), /command X/);
});

test('transforms apply from the last to the first, as in SVG', () => {
    const apply =
        ([a, b, c, d, e, f], [x, y]) => [a * x + c * y + e, b * x + d * y + f].map(v => Math.round(v * 1e9) / 1e9);
    assert.deepEqual(apply(matrixOf('translate(3 4) rotate(90) scale(2)'), [1, 0]), [3, 6]);
    assert.deepEqual(apply(matrixOf('rotate(90 1 1)'), [2, 1]), [1, 2]);
    assert.deepEqual(apply(matrixOf('translate(5) scale(2 3)'), [1, 1]), [7, 3]);
});

test('a damaged drawing is named, and stays clear while the game plays on', async t => {
    const damaged = bytes => {
        const bundle = JSON.parse(gunzipSync(bytes));
        bundle['backdrop/startup'] = '<svg width="10" height="10"><filter/></svg>';
        return gzipSync(JSON.stringify(bundle));
    };
    const site = await serveFiles(t, (file, bytes) => file === 'art/backdrop.json.gz' ? damaged(bytes) : bytes);
    const tablet = await Tablet.start(t);
    await tablet.open(site.address);
    await tablet.waitForText('Choose your language');
    assert.match(tablet.takeComplaints(), /The picture backdrop\/startup is missing or damaged: An element filter/);
});

/** Between them, these hold every kind of element and attribute that the art kit writes. */
const SAMPLES = [
    'ui/slider/rail', 'board/squares/light/dark_highlighted', 'scales/digit/spin0', 'scales/chains',
    'board/mark/impact', 'narrator/king/head'
];

/**
 * How far the page's drawing of a drawing may stray from the engine's, as an image: in how many of its pixels, and by
 * more than how many steps of 255 in a colour. Chromium draws both alike, edges included, so that a gradient a little
 * out of place shows in many pixels shifted a little; the others smooth the edges of an image otherwise.
 */
const LEEWAY = {
    chromium: {steps: 2, share: 0.002},
    firefox: {steps: 24, share: 0.01},
    webkit: {steps: 24, share: 0.01},
};

/**
 * For each drawing named, the share of its pixels that differ by more than `steps` between the page's drawing of it and
 * the engine's, over a backdrop as the game shows them: where there is hardly any ink, its colour hardly matters.
 */
async function unlikeShares([names, steps]) {
    const {Vector} = await import('./painting/vector.js');
    const {download, parseJson} = await import('./services/download.js');
    const bundles = new Map();
    const found = {};
    for (const name of names) {
        const folder = name.split('/')[0];
        if (!bundles.has(folder)) bundles.set(folder, parseJson(await download(`art/${folder}.json.gz`)));
        const source = bundles.get(folder)[name];
        const image = new Image();
        image.src = URL.createObjectURL(new Blob([source], {type: 'image/svg+xml'}));
        await image.decode();
        const vector = new Vector(source);
        const [width, height] = [Math.ceil(vector.width * 1.37), Math.ceil(vector.height * 1.37)];
        const [engines, ours] = [0, 1].map(() => {
            const pen = Object.assign(document.createElement('canvas'), {width, height}).getContext('2d');
            pen.fillStyle = '#7A8A9A';
            pen.fillRect(0, 0, width, height);
            pen.scale(width / vector.width, height / vector.height);
            return pen;
        });
        engines.drawImage(image, 0, 0);
        vector.draw(ours);
        const [one, other] = [engines, ours].map(pen => pen.getImageData(0, 0, width, height).data);
        const strays =
            pixel => [0, 1, 2].some(channel => Math.abs(one[pixel + channel] - other[pixel + channel]) > steps);
        let count = 0;
        for (let pixel = 0; pixel < one.length; pixel += 4) count += strays(pixel);
        found[name] = count / (width * height);
    }
    return found;
}

for (const engine of Object.keys(ENGINES)) {
    test(`the page draws a drawing as the engine draws it as an image, in ${engine}`, async t => {
        const tablet = await Tablet.start(t, {engine});
        await tablet.open((await serveFiles(t)).address);
        const {steps, share: most} = LEEWAY[engine];
        const unlike = await tablet.driver.evaluate(unlikeShares, [SAMPLES, steps]);
        for (const [name, share] of Object.entries(unlike)) assert.ok(share < most, `${name}: ${share} of it differs`);
    });
}
