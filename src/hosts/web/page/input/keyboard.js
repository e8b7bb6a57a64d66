/** Stays in the hidden field, so that an on-screen keyboard always has something to erase. */
const PADDING = '\u200B';

const SHORTCUTS = {
    a: 'SelectAll',
    c: 'Copy',
    x: 'Cut'
};

/** The keys, and a hidden text field that brings up the on-screen keyboard and takes what is typed or pasted. */
export class Keyboard {
    #field;
    #isOpen = false;
    #known = PADDING;

    constructor(field) {
        this.#field = field;
    }

    /** The place is in shares of the window. */
    open(left, top, width, height, secret) {
        const [x, y, w, h] = [left, top, width, height].map(share => `${share * 100}%`);
        Object.assign(this.#field.style, {left: x, top: y, width: w, height: h});
        this.#field.type = secret ? 'password' : 'text';
        this.#isOpen = true;
        this.#empty();
        this.#field.focus();
    }

    close() {
        this.#isOpen = false;
        // Going from one field to the next should not make the keyboard jump.
        queueMicrotask(() => this.#isOpen || this.#field.blur());
    }

    copy(text) {
        navigator.clipboard?.writeText(text).catch(() => console.warn('The browser keeps the clipboard to itself'));
    }

    forwardTo(game, Key) {
        for (const type of ['keydown', 'keyup']) {
            window.addEventListener(type, event => {
                const key = Key[nameOf(event)];
                if (!key || event.isComposing) return;
                if (this.#isOpen) event.preventDefault();
                if (this.#isOpen) this.#empty();
                game.postKey(key, type === 'keydown');
            });
        }
        this.#field.addEventListener('input', event => {
            this.#postChange(game, Key);
            if (!event.isComposing) this.#empty();
        });
        this.#field.addEventListener('compositionend', () => {
            this.#postChange(game, Key);
            this.#empty();
        });
        // Some browsers show the keyboard only for a focus that is taken during a touch.
        window.addEventListener('touchend', () => {
            if (!this.#isOpen) return;
            this.#field.blur();
            this.#field.focus();
        });
    }

    /** On-screen keyboards name no keys and rewrite whole words, so the field is compared with what it held before. */
    #postChange(game, Key) {
        const [before, after] = [[...this.#known], [...this.#field.value]];
        let kept = 0;
        while (kept < before.length && before[kept] === after[kept]) ++kept;
        const typed = after.slice(kept).join('');
        const erased = before.length - (typed ? Math.max(kept, PADDING.length) : kept);
        for (let count = 0; count < erased; ++count) {
            game.postKey(Key.Backspace, true);
            game.postKey(Key.Backspace, false);
        }
        if (typed) game.postText(typed.replaceAll(PADDING, ''));
        this.#known = this.#field.value;
    }

    #empty() {
        this.#field.value = this.#known = PADDING;
    }
}

function nameOf(event) {
    if (/^(Shift|Control|Alt|NumpadEnter)/.test(event.code)) return event.code;
    // On a Hebrew, Arabic or Cyrillic keyboard a shortcut goes by the place of the key.
    const letter = (/^[a-z]$/i.test(event.key) ? event.key : event.code?.replace('Key', ''))?.toLowerCase();
    const isShortcut = (event.ctrlKey || event.metaKey) && !event.altKey;
    return (isShortcut && SHORTCUTS[letter]) || event.key;
}
