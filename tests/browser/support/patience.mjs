import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';

/** How long a test waits for anything, in milliseconds. */
export const PATIENCE = 1000 * (process.env.BROWSER_TEST_PATIENCE ?? 90);

/** What a driver says when the browser's page has crashed or hangs, after which its session is gone. */
export const BROWSER_LOST = /page crash or hang/;

/** The first true answer of `ask`. */
export async function waitFor(what, ask) {
    for (const deadline = Date.now() + PATIENCE; Date.now() < deadline; await sleep(50)) {
        const answer = await ask();
        if (answer) return answer;
    }
    assert.fail(`waited in vain for ${typeof what === 'function' ? await what() : what}`);
}
