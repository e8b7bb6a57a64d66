// The page around the game, from a plain file server.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {serveFiles} from './support/servers.mjs';
import {Tablet, waitFor} from './support/tablet.mjs';

const ENGLISH_PROMPT = 'Choose your language';
const WIDGETS = {
    developer: true,
    scene: 'Widgets'
};

function hide(page) {
    return page.evaluate(() => {
        Object.defineProperty(document, 'hidden', {value: true});
        document.dispatchEvent(new Event('visibilitychange', {bubbles: true}));
    });
}

const savedGame = page => page.evaluate(() => localStorage.getItem('quillaby') ?? '');
const showsHebrew = ({texts}) => /[א-ת]/.test(texts.join());

test('1.5 MB are enough for the language screen', async t => {
    let allowance = 1.5e6;
    const site = await serveFiles(t, (file, bytes) => (allowance -= bytes.length) >= 0 ? bytes : new Promise(() => {}));
    const tablet = await Tablet.start(t);
    await tablet.open(site.address);
    await tablet.waitForText(ENGLISH_PROMPT);
});

test('the address chooses the language, and hiding or leaving the page saves it', async t => {
    const site = await serveFiles(t);
    const tablet = await Tablet.start(t);
    await tablet.open(`${site.address}?lang=he`);
    await tablet.waitToSee('Hebrew', showsHebrew);
    await tablet.open(site.address);
    await tablet.waitToSee('Hebrew', showsHebrew);

    await tablet.open(`${site.address}?lang=ru`);
    const before = await savedGame(tablet.page);
    await hide(tablet.page);
    assert.notEqual(await savedGame(tablet.page), before);
});

test('a tab that another has overtaken saves nothing, and starts anew when it is used again', async t => {
    const site = await serveFiles(t);
    const tablet = await Tablet.start(t);
    await tablet.open(site.address);
    await tablet.page.evaluate(() => addEventListener('storage', () => window.isOvertaken = true));

    const other = await tablet.newTab();
    await other.open(`${site.address}?lang=he`);
    await hide(other.page);
    await tablet.page.waitForFunction(() => window.isOvertaken);
    await Promise.all(
        [tablet.page.waitForEvent('load'), tablet.page.evaluate(() => dispatchEvent(new Event('focus')))]);
    await tablet.waitForGame();
    await tablet.waitToSee('Hebrew', showsHebrew);
});

test('the canvas has the pixels of a dense screen, follows its turning, and stays put under a drag', async t => {
    const tablet = await Tablet.start(t, {deviceScaleFactor: 2});
    await tablet.open((await serveFiles(t)).address);
    const canvasSize = () => tablet.page.$eval('canvas', ({width, height}) => `${width}x${height}`);
    assert.equal(await canvasSize(), '2048x1536');

    await tablet.page.setViewportSize({width: 768, height: 1024});
    await waitFor('the upright canvas', async () => await canvasSize() === '1536x2048');
    await tablet.page.evaluate(
        () => addEventListener('pointercancel', () => console.error('the browser took a touch')));
    await tablet.drag({x: 400, y: 500}, {x: 380, y: 50});
    await tablet.touchscreen.send('Input.synthesizePinchGesture', {x: 400, y: 300, scaleFactor: 2});
    assert.deepEqual(
        await tablet.page.evaluate(() => [scrollY, visualViewport.pageTop, visualViewport.scale]), [0, 0, 1]);

    await tablet.tap('ru');
    await tablet.waitForPicture('logo/Logo_Russian');
});

test('a text field takes an on-screen keyboard and a real one, and gives the keyboard back', async t => {
    const tablet = await Tablet.start(t, {configuration: WIDGETS});
    await tablet.open((await serveFiles(t)).address);
    const waitForLine = line => tablet.waitToSee(line, ({texts}) => texts.includes(line));

    await tablet.fill('Form/Name', 'Zoë ');
    for (const text of ['k', 'kn', 'knit', 'kni']) {
        await tablet.touchscreen.send('Input.imeSetComposition', {text, selectionStart: 3, selectionEnd: 3});
    }
    await tablet.page.keyboard.insertText('knights');
    await waitForLine('Zoë knights');
    await tablet.page.evaluate(() => document.execCommand('delete'));
    await waitForLine('Zoë knight');

    for (const key of ['Home', 'Delete', 'J', 'Tab']) await tablet.page.keyboard.press(key);
    await waitForLine('Joë knight');
    await tablet.page.locator('input[type=password]:focus').waitFor();
    await tablet.page.keyboard.type('abc');
    await waitForLine('•••');

    await tablet.tap('Checkbox');
    await tablet.page.waitForFunction(() => document.activeElement === document.body);
});

test('with storage blocked the game says so and plays on', async t => {
    const tablet = await Tablet.start(t);
    await tablet.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
        get() {
            throw new DOMException('Access is denied', 'SecurityError');
        }
    }));
    await tablet.open((await serveFiles(t)).address);
    await tablet.page.getByText('does not let the game save').tap();
    await tablet.enterCity('en');
});

test('whatever keeps the game from starting is told, and trying again helps', async t => {
    let fault;
    const site = await serveFiles(t, (file, bytes) => file === fault?.file ? fault.alter(bytes) : bytes);
    const tablet = await Tablet.start(t);
    const faults = [
        {file: 'painting/painter.js', alter: () => null},
        {file: 'quillaby.wasm.gz', alter: bytes => bytes.subarray(0, 9000)},
        {file: 'config.json', alter: () => '{"settings": {"QUILLABY_SIGNING_IV": "x"}}', says: 'a length of 16'},
    ];
    for (fault of faults) {
        await tablet.visit(site.address);
        await tablet.page.getByText(fault.says ?? 'could not be loaded').waitFor();
    }
    fault = null;
    await tablet.page.getByText('Try again').tap();
    await tablet.waitForGame();
    tablet.takeComplaints();
});

test('a scene whose pictures are late appears whole once they come', async t => {
    let isDown = true;
    const site = await serveFiles(t, (file, bytes) => isDown && file.startsWith('art/city') ? null : bytes);
    const tablet = await Tablet.start(t);
    await tablet.open(site.address);
    await tablet.tap('en');
    await tablet.tap('Skip');
    await tablet.waitForScene('Main');
    await tablet.page.getByText('Waiting for the connection').waitFor();
    assert.ok((await tablet.look()).pictures.includes('backdrop/startup'));

    isDown = false;
    await tablet.waitForPicture('city/landscape');
    await tablet.page.locator('#notice').waitFor({state: 'hidden'});
    assert.match(tablet.takeComplaints(), /404/);
});
