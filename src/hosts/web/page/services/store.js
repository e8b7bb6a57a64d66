import * as status from '../status.js';

const KEY = 'quillaby';

/** The preferences, as one item of local storage, so that a flush stores all of them or none. */
export class Store {
    /** Another tab has saved since this one loaded. Saving here would undo that, so this one starts anew. */
    isOutdated = false;

    #values = new Map();
    #isChanged = false;

    constructor() {
        try {
            this.#load();
        } catch {
            status.setNotice('notSaved', true);
        }
        window.addEventListener('storage', event => this.isOutdated = this.isOutdated || event.key === KEY);
        for (const comeback of ['focus', 'pointerdown', 'visibilitychange']) {
            window.addEventListener(comeback, () => this.isOutdated && !document.hidden && location.reload());
        }
    }

    get(key) {
        return this.#values.get(key);
    }

    set(key, value) {
        if (this.#values.get(key) !== value) this.#isChanged = true;
        this.#values.set(key, value);
    }

    remove(key) {
        if (this.#values.delete(key)) this.#isChanged = true;
    }

    flush() {
        if (!this.#isChanged || this.isOutdated) return;
        try {
            localStorage.setItem(KEY, JSON.stringify(Object.fromEntries(this.#values)));
            this.#isChanged = false;
        } catch {
            // The changes stay in memory for the next flush.
        }
        status.setNotice('notSaved', this.#isChanged);
    }

    #load() {
        const text = localStorage.getItem(KEY) ?? '{}';
        try {
            this.#values = new Map(Object.entries(JSON.parse(text)));
        } catch {
            localStorage.setItem(`${KEY}.damaged`, text);
            console.warn(`The saved game is damaged, and has been set aside as "${KEY}.damaged"`);
        }
    }
}
