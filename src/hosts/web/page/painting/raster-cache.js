import {Raster} from './raster.js';

const FRAMES_TO_SETTLE = 8;

// The largest canvas that tablets allow.
const LONGEST_SIDE = 8192;
const MOST_PIXELS = 16e6;

/** Whatever keeps growing needs few rasters on its way. */
const HEADROOM = 1.3;

/**
 * Keeps artworks as pixels, at the sizes at which they are shown. While a size is changing, a raster of about that size
 * stands in; the exact one is made once the size has held for a few frames.
 */
export class RasterCache {
    /** Whether the last frame would look no better if it were painted again. */
    isSettled = true;

    #entries = new Map();
    #frame = 0;
    #hasGrown = false;

    beginFrame() {
        ++this.#frame;
        this.isSettled = true;
    }

    find(key, shownX, shownY, makeArtwork) {
        if (!this.#entries.has(key)) {
            this.#entries.set(key, {artwork: makeArtwork(), firstSeen: this.#frame, rasters: [], wishes: []});
        }
        const entry = this.#entries.get(key);
        const [x, y] = scaleFor(entry.artwork, shownX, shownY);
        const raster = entry.rasters.find(kept => kept.scaleX === x && kept.scaleY === y) ??
            (entry.firstSeen === this.#frame || this.#hasHeld(entry, x, y) ? this.#add(entry, x, y) :
                                                                             this.#standIn(entry, x, y));
        raster.lastUsed = this.#frame;
        return raster;
    }

    /** The raster is shown in this frame, as it was in the last. */
    keep(raster) {
        raster.lastUsed = this.#frame;
    }

    /** Drops the rasters unused for longest, until the rest have no more pixels than the budget. */
    trim(budget) {
        if (!this.#hasGrown) return;
        this.#hasGrown = false;
        const rasters = [...this.#entries.values()].flatMap(entry => entry.rasters);
        const dropped = new Set();
        for (const raster of rasters.sort((one, other) => other.lastUsed - one.lastUsed)) {
            budget -= raster.cost;
            if (budget < 0 && raster.lastUsed < this.#frame) dropped.add(raster);
        }
        for (const raster of dropped) raster.discard();
        for (const [key, entry] of this.#entries) {
            entry.rasters = entry.rasters.filter(raster => !dropped.has(raster));
            if (entry.rasters.length === 0) this.#entries.delete(key);
        }
    }

    #add(entry, x, y) {
        const raster = new Raster(entry.artwork, x, y);
        entry.rasters.push(raster);
        this.#hasGrown = true;
        return raster;
    }

    #hasHeld(entry, x, y) {
        entry.wishes = entry.wishes.filter(wish => wish.last >= this.#frame - 1);
        const wish = entry.wishes.find(each => each.x === x && each.y === y);
        if (!wish) entry.wishes.push({x, y, first: this.#frame, last: this.#frame});
        if (wish) wish.last = this.#frame;
        return wish && this.#frame - wish.first >= FRAMES_TO_SETTLE;
    }

    /** Filtering looks good from a slight enlargement down to half the size. A squeezed axis does not count. */
    #standIn(entry, x, y) {
        this.isSettled = false;
        const zoom = raster => Math.max(x / raster.scaleX, y / raster.scaleY);
        const distance = raster => Math.hypot(raster.scaleX / x - 1, raster.scaleY / y - 1);
        const [best] = entry.rasters.filter(raster => zoom(raster) >= 0.5 && zoom(raster) <= 1.15)
                           .sort((one, other) => distance(one) - distance(other));
        return best ?? this.#add(entry, ...scaleFor(entry.artwork, x * HEADROOM, y * HEADROOM));
    }
}

function scaleFor(artwork, shownX, shownY) {
    const {left, top, right, bottom} = artwork.bounds;
    const [x, y] = [artwork.rasterScale(shownX), artwork.rasterScale(shownY)];
    const [width, height] = [(right - left) * x, (bottom - top) * y];
    const excess = Math.max(width / LONGEST_SIDE, height / LONGEST_SIDE, Math.sqrt(width * height / MOST_PIXELS), 1);
    return [x / excess, y / excess];
}
