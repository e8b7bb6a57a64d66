// A child's first visit and a family's account, by touch on a tablet, in the engine of each kind of tablet. WebKit's
// driver cannot touch, so there the mouse plays the finger.

import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {serveFiles, serveWithBackend} from './support/servers.mjs';
import {BROWSER_LOST, ENGINES, Tablet, waitFor} from './support/tablet.mjs';

const GATE_QUESTION = /^(\d) x (\d) = \?$/;

/** Answers the grown-ups' question on its keypad. */
async function passTheGate(tablet) {
    const {texts} = await waitFor('the question', async () => {
        const look = await tablet.look();
        return look.texts.some(text => GATE_QUESTION.test(text)) && look;
    });
    const [, a, b] = GATE_QUESTION.exec(texts.find(text => GATE_QUESTION.test(text)));
    for (const digit of String(a * b)) await tablet.tap(`Keypad/${digit}`);
}

const beetles = ({pictures}) => pictures.filter(picture => picture === 'ui/tile/beetle').length;

async function solveAndReload(t, engine) {
    const site = await serveFiles(t);
    const tablet = await Tablet.start(t, {engine});
    await tablet.open(site.address);
    await tablet.enterCity('en');
    await tablet.openFirstLesson();
    assert.equal(beetles(await tablet.look()), 0);
    await tablet.tap('2');
    await tablet.waitForScene('BoardScene');

    // The first puzzle's rook on d1 takes the pawn on d6; a1 and h8 are free, so the squares between can be found.
    const [a1, h8] = [await tablet.reachPastNarrators('a1'), await tablet.reach('h8')];
    const square = (file, rank) => ({x: a1.x + (h8.x - a1.x) * file / 7, y: a1.y + (h8.y - a1.y) * rank / 7});
    await tablet.drag(square(3, 0), square(3, 5));
    await tablet.waitToSee(
        'the next puzzle\'s knight', ({pictures}) => pictures.some(picture => picture.endsWith('/bn')));
    await tablet.tap('Back');
    await tablet.waitToSee('three beetles on the solved puzzle', look => beetles(look) === 3);

    await tablet.reload();
    await tablet.enterCity('en');
    await tablet.openFirstLesson();
    await tablet.waitToSee('the beetles still there', look => beetles(look) === 3);
}

async function register(t, engine) {
    const site = await serveWithBackend(t);
    const tablet = await Tablet.start(t, {engine});
    // A launch asks for the account's settings even without a login, and a browser may note the refusal.
    const launch = async open => {
        await open();
        if (tablet.driver.notesFailedLoads) {
            await waitFor('the refused settings', () => tablet.complaints.length > 0);
            assert.equal(
                tablet.takeComplaints(),
                'Failed to load resource: the server responded with a status of 401 (Unauthorized)');
        }
        await tablet.enterCity('en');
    };
    await launch(() => tablet.open(site.address));
    const openTent = async () => {
        await tablet.waitForScene('Main');
        await tablet.tapPastNarrators('tent');
        await tablet.reach('LoginOrLogout');
    };

    await openTent();
    await tablet.tap('LoginOrLogout');
    await tablet.tap('SignUp/REGISTER');
    await tablet.fill('Registration/Username', 'mira');
    await tablet.fill('Registration/Email', 'mum@example.org');
    await tablet.fill('Registration/Password', 'sesame');
    await tablet.tap('Submit/REGISTER');
    await passTheGate(tablet);

    await openTent();
    await tablet.waitToSee(
        'the account', ({texts, pictures}) => texts.includes('mira') && pictures.includes('ui/avatar/logged_in'));
    await tablet.tap('LoginOrLogout');

    await openTent();
    await tablet.waitForPicture('ui/avatar/logged_out');
    await tablet.tap('LOGIN_TO_SAVE');
    await tablet.fill('Login/Username', 'mira');
    await tablet.fill('Login/Password', 'sesame');
    await tablet.tap('Submit/LOGIN');
    await openTent();
    await tablet.waitToSee('the account', ({texts}) => texts.includes('mira'));

    // The login page left "remember me" unticked, as it does in a browser, which may be shared.
    await launch(() => tablet.reload());
    await openTent();
    await tablet.waitForPicture('ui/avatar/logged_out');
}

const JOURNEYS = {
    'a child chooses a language, solves a puzzle by touch, and finds it solved after a reload': solveAndReload,
    'a family registers, logs out and logs in against the development host': register,
};

/**
 * WebKitGTK's page now and then crashes or hangs on a machine without a GPU (its compositor was seen to fault in Mesa's
 * software renderer), which ends its session whatever the game does: such a journey is played once more from the
 * start, in a browser of its own.
 */
async function playInEngine(t, engine, play) {
    try {
        await play(t, engine);
    } catch (error) {
        if (engine !== 'webkit' || !BROWSER_LOST.test(error.message)) throw error;
        t.diagnostic(`the browser was lost, so the journey is played again: ${error.message}`);
        await play(t, engine);
    }
}

// Every journey in every engine runs beside the others, each with its own servers and browser.
describe('every engine', {concurrency: true}, () => {
    for (const engine of Object.keys(ENGINES)) {
        describe(engine, () => {
            for (const [journey, play] of Object.entries(JOURNEYS)) test(journey, t => playInEngine(t, engine, play));
        });
    }
});
