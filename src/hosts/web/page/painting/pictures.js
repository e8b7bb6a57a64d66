import {download, parseJson} from '../services/download.js';
import * as status from '../status.js';

const RETRY_AFTER = 3000;

/** The drawings. They are downloaded in bundles, one for each top folder, and parsed when first shown. */
export class Pictures {
    #bundles = new Map();
    #images = new Map();

    prefetch(folders) {
        return Promise.all(folders.map(folder => this.#bundle(folder)));
    }

    /** The image, or null while it is on its way. */
    find(path) {
        return this.#entry(path).image;
    }

    load(path) {
        return this.#entry(path).loaded;
    }

    #entry(path) {
        if (!this.#images.has(path)) {
            const entry = {image: null, loaded: this.#parse(path).then(image => entry.image = image)};
            this.#images.set(path, entry);
        }
        return this.#images.get(path);
    }

    /** A damaged drawing stays clear, rather than holding up the game for good. */
    async #parse(path) {
        const bundle = await this.#bundle(path.split('/')[0]);
        const image = new Image();
        image.src = URL.createObjectURL(new Blob([bundle[path]], {type: 'image/svg+xml'}));
        const {type} = await new Promise(resolve => image.onload = image.onerror = resolve);
        URL.revokeObjectURL(image.src);
        if (type === 'load') return image;
        console.error(`The picture ${path} is missing or damaged`);
        return document.createElement('canvas');
    }

    #bundle(folder) {
        if (!this.#bundles.has(folder)) this.#bundles.set(folder, downloadPatiently(`art/${folder}.json.gz`));
        return this.#bundles.get(folder);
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
