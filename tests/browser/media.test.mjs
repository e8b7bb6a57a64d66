// Sound, the film and the narration packs.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {serveFiles} from './support/servers.mjs';
import {Tablet, waitFor} from './support/tablet.mjs';

const NARRATION = 'sound/Sounds/Narration/';

/** Notes the length of every sound that the page starts. */
function eavesdrop() {
    window.heard = [];
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function(...times) {
        heard.push(this.buffer.duration);
        start.apply(this, times);
    };
}

test('after the first tap the film plays to its end with the language\'s track', async t => {
    const site = await serveFiles(t);
    const tablet = await Tablet.start(t);
    await tablet.page.addInitScript(eavesdrop);
    await tablet.open(site.address);
    await tablet.reach('ar');
    assert.deepEqual(await tablet.page.evaluate(() => heard), []);

    await tablet.tap('ar');
    await tablet.page.waitForFunction(() => heard.some(seconds => Math.round(seconds) === 15));
    await tablet.waitForScene('Main');
    assert.deepEqual(
        site.sent.map(({file}) => file).filter(file => file.includes('Intro_')), ['sound/Video/Intro_2.ogg']);
});

test('a film that cannot be loaded does not keep the child from the city', async t => {
    const tablet = await Tablet.start(t);
    await tablet.open((await serveFiles(t, (file, bytes) => file.endsWith('.webm') ? 'no film' : bytes)).address);
    await tablet.enterCity('en');
});

test(
    'only the current language\'s narration is downloaded, and a clip that is not the manifest\'s is refused',
    async t => {
        const isTampered = file => file.startsWith(NARRATION) && file.includes('CITY_01');
        const site = await serveFiles(t, (file, bytes) => isTampered(file) ? bytes.subarray(0, -1) : bytes);
        const tablet = await Tablet.start(t);
        await tablet.open(`${site.address}?lang=uk`);

        const narration = () => site.sent.map(({file}) => file).filter(file => file.startsWith(NARRATION));
        await waitFor('the pack', () => narration().length > 40 && tablet.complaints.length > 0);
        assert.deepEqual(narration().filter(file => !file.includes('/Ukrainian/')), []);
        assert.match(tablet.takeComplaints(), /^The download of \S+CITY_01 does not match its manifest$/);
    });
