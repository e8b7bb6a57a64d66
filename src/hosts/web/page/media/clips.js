import {sha256} from '../services/ciphers.js';
import {download, isPageLeaving} from '../services/download.js';

/** The sound files, still encoded. */
export class Clips {
    #allowed;
    #downloads = new Map();
    #checked = new Set();

    /** Nothing is downloaded before the promise `allowed` resolves. */
    constructor(allowed) {
        this.#allowed = allowed;
    }

    /** Resolves to the clip's bytes, or to null when they cannot be had. */
    get(clip, digest) {
        if (!this.#downloads.has(clip)) this.#downloads.set(clip, this.#download(clip, digest));
        return this.#downloads.get(clip);
    }

    async prefetch(clips) {
        for (const clip of clips) await this.get(clip);
    }

    /** Resolves to whether the clip has arrived with this digest. One that has another stays silent. */
    async fetchChecked(clip, digest) {
        if (!this.holds(clip)) this.release(clip);
        return await this.get(clip, digest) !== null;
    }

    holds(clip) {
        return this.#checked.has(clip);
    }

    release(clip) {
        this.#downloads.delete(clip);
        this.#checked.delete(clip);
    }

    async #download(clip, digest) {
        await this.#allowed;
        if (!this.#downloads.has(clip)) return null;
        try {
            const bytes = await download(`sound/${clip}.ogg`);
            return digest === undefined ? bytes : this.#check(clip, bytes, digest);
        } catch (error) {
            if (!isPageLeaving()) console.warn(`Cannot download a sound: ${error.message}`);
            this.release(clip);
            return null;
        }
    }

    #check(clip, bytes, digest) {
        if (Array.from(sha256(bytes), byte => byte.toString(16).padStart(2, '0')).join('') !== digest) {
            console.warn(`The download of ${clip} does not match its manifest`);
            return null;
        }
        if (this.#downloads.has(clip)) this.#checked.add(clip);
        return bytes;
    }
}
