import {cssColor, Drawing, Lettering} from './artwork.js';
import {boxAround, overlap, snapped, snappedBox} from './boxes.js';
import {RasterCache} from './raster-cache.js';
import {Surface} from './surface.js';

/** How many windows full of pixels the cache may hold: enough for the few scenes between which a child goes. */
const CACHED_WINDOWS = 8;
const SMALLEST_BUDGET = 4e6;

const THINNEST = 0.25;

/**
 * Takes a frame draw by draw, between `begin` and `end`, where a run of draws just like those in their places in the
 * last frame shown may be kept as they were. Transforms and colours are views of the game's floats.
 */
export class Painter {
    #pictures;
    #surface;
    #cache = new RasterCache();
    #window = {left: 0, top: 0, right: 0, bottom: 0};
    #stamps = [];
    #isComplete = false;
    /** What each draw of the last frame shown made, a stamp or null, and the same for the frame under way. */
    #madeBefore = [];
    #made = [];

    constructor(canvas, pictures) {
        this.#pictures = pictures;
        this.#surface = new Surface(canvas, () => {
            this.#cache = new RasterCache();
            this.#isComplete = false;
        });
    }

    isSettled() {
        return this.#isComplete && this.#cache.isSettled;
    }

    /**
     * Whether draws may be kept: not where the window has changed its size, nor where a raster stood in for one of
     * the right size, which the cache makes only when it is asked for again.
     */
    begin(width, height) {
        const {right, bottom} = this.#window;
        const mayKeep = this.isSettled() && width === right && height === bottom;
        this.#window = {left: 0, top: 0, right: width, bottom: height};
        this.#stamps = [];
        this.#made = [];
        this.#isComplete = true;
        this.#cache.beginFrame();
        return mayKeep;
    }

    /** The next `count` draws are those of the last frame shown in the same places. */
    keep(count) {
        const start = this.#made.length;
        for (const stamp of this.#madeBefore.slice(start, start + count)) {
            if (stamp?.raster) this.#cache.keep(stamp.raster);
            this.#record(stamp);
        }
    }

    addSprite(path, transform, tint) {
        this.#record(this.#spriteStamp(path, transform, tint));
    }

    /** The raster is made at full strength, so that a fading label keeps the one that it has. */
    addText(text, bold, direction, transform, color, outlineColor, outlineWidth) {
        const opacity = Math.max(color[3], outlineWidth > 0 ? outlineColor[3] : 0);
        if (opacity <= 0 || !text || !isDrawable(transform)) return this.#record(null);
        const strong = ([red, green, blue, alpha]) => cssColor([red, green, blue, alpha / opacity]);
        const stroke = outlineWidth > 0 ? strong(outlineColor) : null;
        const line = {text, bold, direction, fill: strong(color), stroke, outlineWidth};
        this.#record(this.#rasterStamp(JSON.stringify(line), () => new Lettering(line), transform, null, opacity));
    }

    addBox(pixels, color) {
        this.#record(color[3] > 0 ? {box: snappedBox(pixels), color: cssColor(color)} : null);
    }

    addVideo(video, pictureNumber, pixels) {
        this.#record(pictureNumber >= 0 ? {box: snappedBox(pixels), video} : null);
    }

    /** Shows the frame, unless one of its pictures has yet to arrive. */
    end() {
        if (!this.#isComplete) return false;
        const {right: width, bottom: height} = this.#window;
        this.#cache.trim(Math.max(CACHED_WINDOWS * width * height, SMALLEST_BUDGET));
        this.#surface.show(this.#stamps, width, height);
        this.#madeBefore = this.#made;
        return true;
    }

    /**
     * A picture that cannot be seen yet, beyond the window or too thin, is asked for all the same, so that it is ready
     * by the frame in which it slides or grows into sight: only the pictures in sight hold a frame up.
     */
    #spriteStamp(path, transform, [red, green, blue, opacity]) {
        const vector = this.#pictures.find(path);
        if (opacity <= 0 || !isDrawable(transform) || !overlap(boxAround(transform, 1, 1), this.#window)) return null;
        if (!vector) {
            this.#isComplete = false;
            return null;
        }
        const tint = Math.min(red, green, blue) < 1 ? cssColor([red, green, blue, 1]) : null;
        return this.#rasterStamp(path, () => new Drawing(vector), transform, tint, opacity);
    }

    #rasterStamp(key, makeArtwork, transform, tint, opacity) {
        const [a, b, c, d] = transform;
        const raster = this.#cache.find(key, Math.hypot(a, b), Math.hypot(c, d), makeArtwork);
        if (raster.isClear) return null;
        const matrix = place(raster, transform);
        const box = boxAround(matrix, raster.width, raster.height);
        return {box, raster, matrix, tint, opacity: Math.min(opacity, 1)};
    }

    #record(stamp) {
        this.#made.push(stamp);
        if (stamp && overlap(stamp.box, this.#window)) this.#stamps.push(stamp);
    }
}

/** False as well for a transform that holds anything but finite numbers. */
function isDrawable([a, b, c, d, x, y]) {
    const thickness = Math.abs(a * d - b * c) / Math.max(Math.hypot(a, b), Math.hypot(c, d));
    return Number.isFinite(thickness + x + y) && thickness >= THINNEST;
}

/**
 * An upright raster of just the right size lands on whole pixels, where it is sharpest and quickest to copy. Any other
 * is filtered into its exact place.
 */
function place({artwork, scaleX, scaleY, left, top}, [a, b, c, d, x, y]) {
    const isUpright = Math.abs(b) + Math.abs(c) < 0.01;
    if (isUpright && scaleX === artwork.rasterScale(Math.abs(a)) && scaleY === artwork.rasterScale(Math.abs(d))) {
        const {anchor} = artwork;
        const cornerX = x + a * anchor.x + (left - anchor.x * scaleX) * Math.sign(a);
        const cornerY = y + d * anchor.y + (top - anchor.y * scaleY) * Math.sign(d);
        return [Math.sign(a), 0, 0, Math.sign(d), snapped(cornerX), snapped(cornerY)];
    }
    const [u, v] = [left / scaleX, top / scaleY];
    return [a / scaleX, b / scaleX, c / scaleY, d / scaleY, x + a * u + c * v, y + b * u + d * v];
}
