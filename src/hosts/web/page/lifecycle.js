// The frame loop, and what stands for a quit on a page.

import * as status from './status.js';

/**
 * Runs the game for good, and resolves at its first picture. While a frame waits for one of its drawings the game's
 * time stands still, so a scene appears whole and nothing happens unseen.
 */
export function runFrames(game) {
    return new Promise(resolve => {
        let painted = false;
        let last = 0;
        const frame = now => {
            if (painted) game.advance((now - last) / 1000);
            last = now;
            painted = game.paint();
            status.showWaiting(!painted);
            if (painted) resolve();
            requestFrame();
        };
        const requestFrame = () => requestAnimationFrame(now => reportCrash(frame, now));
        requestFrame();
    });
}

function reportCrash(frame, now) {
    try {
        frame(now);
    } catch (error) {
        status.showFailure('broken', String(error));
        throw error;
    }
}

/** A hidden page may be ended without another word, so hiding it saves as closing does. */
export function saveWhenHidden(game, store) {
    const save = () => {
        if (store.isOutdated) return;
        game.postInterrupt();
        game.save();
    };
    document.addEventListener('visibilitychange', () => document.hidden && save());
    window.addEventListener('pagehide', () => document.hidden || save());
}
