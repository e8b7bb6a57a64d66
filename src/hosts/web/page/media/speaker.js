import {Voice} from './voice.js';

/** Decoded sound is large, so only clips as short as effects are kept that way. */
const LONGEST_KEPT = 3;

/** Plays clips. A browser allows that only after a tap, and it is silent while the page is hidden. */
export class Speaker {
    #clips;
    #context = null;
    #unlock;
    #unlocked = new Promise(resolve => this.#unlock = resolve);
    #decoded = new Map();

    constructor(clips) {
        this.#clips = clips;
        for (const gesture of ['mousedown', 'touchend', 'keydown']) {
            window.addEventListener(gesture, () => this.#wake());
        }
        document.addEventListener('visibilitychange', () => {
            document.hidden ? this.#context?.suspend() : this.#context?.resume();
        });
    }

    play(clip, volume, loop) {
        const voice = new Voice(volume, loop);
        this.#sound(voice, clip).catch(error => console.warn(`Cannot play ${clip}: ${error?.message}`));
        return voice;
    }

    #wake() {
        this.#context = this.#context ?? new AudioContext();
        if (this.#context.state !== 'running') this.#context.resume();
        this.#unlock();
    }

    async #sound(voice, clip) {
        await this.#unlocked;
        if (voice.isStopped) return;
        const buffer = this.#decoded.get(clip) ?? await this.#decode(clip);
        if (buffer) voice.connect(this.#context, buffer);
    }

    async #decode(clip) {
        const bytes = await this.#clips.get(clip);
        if (!bytes) return null;
        const buffer = await this.#context.decodeAudioData(bytes.slice().buffer);
        if (buffer.duration <= LONGEST_KEPT) this.#decoded.set(clip, buffer);
        return buffer;
    }
}
