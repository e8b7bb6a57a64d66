import {download, parseJson} from '../services/download.js';
import * as status from '../status.js';

import {Vector} from './vector.js';

const RETRY_AFTER = 3000;

/**
 * The drawings, each a `Vector`. They are downloaded in bundles, one for each top folder, and read when first asked
 * for: at once, where the bundle has arrived.
 */
export class Pictures {
    #bundles = new Map();
    #arrived = new Map();
    #drawings = new Map();

    prefetch(folders) {
        return Promise.all(folders.map(folder => this.#bundle(folder)));
    }

    /** The drawing, or null while it is on its way. */
    find(path) {
        return this.#entry(path).drawing;
    }

    load(path) {
        return this.#entry(path).loaded;
    }

    #entry(path) {
        if (!this.#drawings.has(path)) {
            const folder = path.split('/')[0];
            const arrived = this.#arrived.get(folder);
            const entry = {drawing: arrived ? read(path, arrived) : null};
            entry.loaded = this.#bundle(folder).then(bundle => entry.drawing ??= read(path, bundle));
            this.#drawings.set(path, entry);
        }
        return this.#drawings.get(path);
    }

    #bundle(folder) {
        if (!this.#bundles.has(folder)) {
            const arriving = downloadPatiently(`art/${folder}.json.gz`).then(bundle => {
                this.#arrived.set(folder, bundle);
                return bundle;
            });
            this.#bundles.set(folder, arriving);
        }
        return this.#bundles.get(folder);
    }
}

/** A damaged drawing stays clear, rather than holding up the game for good. */
function read(path, bundle) {
    try {
        if (!Object.hasOwn(bundle, path)) throw new Error('there is none');
        return new Vector(bundle[path]);
    } catch (error) {
        console.error(`The picture ${path} is missing or damaged: ${error.message}`);
        return new Vector('<svg width="1" height="1"></svg>');
    }
}

const overdue = new Set();

async function downloadPatiently(file) {
    for (;;) {
        const bundle = await download(file).then(parseJson).catch(() => null);
        bundle ? overdue.delete(file) : overdue.add(file);
        status.setNotice('offline', overdue.size > 0);
        if (bundle) return bundle;
        await new Promise(resolve => setTimeout(resolve, RETRY_AFTER));
    }
}
