// What the page itself shows around the game: progress, waits and trouble.

import {translate} from './messages.js';

const element = id => document.getElementById(id);
const progress = document.querySelector('progress');

export function showProgress(share) {
    progress.value = share;
}

export function raiseCurtain() {
    element('curtain').hidden = true;
    performance.mark('first picture');
}

export function showWaiting(waiting) {
    if (element('spinner').hidden === waiting) element('spinner').hidden = !waiting;
}

/** Covers the game with a message and a button that reloads the page. */
export function showFailure(message, detail) {
    element('reason').textContent = translate(message);
    element('detail').textContent = detail;
    document.querySelector('button').textContent = translate('tryAgain');
    progress.hidden = true;
    element('failure').hidden = element('curtain').hidden = false;
}

const notices = new Set();

/** A line at the foot of the page. It comes once for as long as its cause lasts, and a tap takes it away. */
export function setNotice(message, applies) {
    if (applies === notices.has(message)) return;
    applies ? notices.add(message) : notices.delete(message);
    element('notice').textContent = [...notices].map(translate).join(' ');
    element('notice').hidden = notices.size === 0;
}

element('notice').addEventListener('click', () => element('notice').hidden = true);
