const MOST_TINTS = 4;

/** Tiny rasters count for more than their pixels, or a running counter would leave thousands of them behind. */
const UPKEEP = 4096;

/** Clear pixels kept around the ink, so that a filtered copy blends into them as one of the whole drawing would. */
const INK_MARGIN = 2;

/** How long a still copy made ahead waits for a layer to take it: some browsers copy the pixels into it. */
const STILL_KEPT_MS = 2000;

/**
 * An artwork turned into pixels at one scale, trimmed to its ink. Most drawings have wide clear margins, which every
 * copy of them would read, and which the browser would compose in every frame in which one is a layer. The raster's
 * `left`, `top`, `width` and `height` are those of the trimmed pixels once they are drawn.
 */
export class Raster {
    lastUsed = 0;

    #plain;
    #isClear;
    #core;
    #tinted = new Map();
    /** A still copy of each canvas of pixels, made ahead for the next layer that shows it. */
    #stills = new Map();
    #changes = 0;

    constructor(artwork, scaleX, scaleY) {
        const {bounds} = artwork;
        Object.assign(this, {artwork, scaleX, scaleY});
        this.left = Math.floor(bounds.left * scaleX);
        this.top = Math.floor(bounds.top * scaleY);
        this.width = Math.max(Math.ceil(bounds.right * scaleX - this.left), 1);
        this.height = Math.max(Math.ceil(bounds.bottom * scaleY - this.top), 1);
    }

    /** In pixels. */
    get cost() {
        return this.width * this.height * (1 + this.#tinted.size) + UPKEEP;
    }

    /** The pixels, multiplied by an opaque CSS colour unless that is null. */
    pixels(tint) {
        if (!this.#plain) this.#makeStill(this.#plain = this.#draw());
        if (!tint) return this.#plain;
        if (!this.#tinted.has(tint)) {
            const pixels = this.#multiply(tint);
            this.#tinted.set(tint, pixels);
            this.#makeStill(pixels);
        }
        return this.#tinted.get(tint);
    }

    /**
     * A still copy of the pixels, for a layer to take for its own. One made on the spot is a copy, which takes a slow
     * tablet milliseconds for a large raster, while the browser makes one for later in next to no time, sharing the
     * pixels where it can. So one is made ahead for the next layer each time, and kept for a while.
     */
    still(tint) {
        const pixels = this.pixels(tint);
        const ready = this.#stills.get(pixels);
        this.#stills.delete(pixels);
        this.#makeStill(pixels);
        return ready ?? copied(pixels);
    }

    /** Whether no pixel has any ink, in which case a single clear one is kept. */
    get isClear() {
        this.pixels(null);
        return this.#isClear;
    }

    /** A part around the middle in which every pixel is opaque, as {left, top, right, bottom}; often empty. */
    get core() {
        this.pixels(null);
        return this.#core;
    }

    /** Some browsers give a canvas's memory back only when it shrinks. */
    discard() {
        this.#dropStills();
        for (const canvas of [this.#plain, ...this.#tinted.values()]) {
            if (canvas) canvas.width = canvas.height = 0;
        }
    }

    #makeStill(pixels) {
        const changes = this.#changes;
        createImageBitmap(pixels).then(still => {
            if (changes !== this.#changes || this.#stills.has(pixels)) return still.close();
            this.#stills.set(pixels, still);
            setTimeout(() => {
                if (this.#stills.get(pixels) !== still) return;
                this.#stills.delete(pixels);
                still.close();
            }, STILL_KEPT_MS);
        }, () => {});
    }

    /** A still made before a canvas was drawn on again is not kept. */
    #dropStills() {
        ++this.#changes;
        for (const still of this.#stills.values()) still.close();
        this.#stills.clear();
    }

    #draw() {
        const pen = this.#newPen();
        pen.setTransform(this.scaleX, 0, 0, this.scaleY, -this.left, -this.top);
        this.artwork.draw(pen);
        const pixels = pen.getImageData(0, 0, this.width, this.height);
        const ink = inkOf(pixels);
        this.#isClear = ink.left >= ink.right;
        this.#core = coreOf(pixels);
        return this.#trimmed(
            pen.canvas, this.#isClear ? {left: 0, top: 0, right: 1, bottom: 1} : grown(ink, INK_MARGIN, pen.canvas));
    }

    /** A part of a canvas, which gives its memory back unless the part is all of it. */
    #trimmed(canvas, {left, top, right, bottom}) {
        if (right - left === canvas.width && bottom - top === canvas.height) return canvas;
        Object.assign(this, {left: this.left + left, top: this.top + top, width: right - left, height: bottom - top});
        const core = this.#core;
        this.#core = {left: core.left - left, top: core.top - top, right: core.right - left, bottom: core.bottom - top};
        const pen = this.#newPen();
        pen.drawImage(canvas, -left, -top);
        canvas.width = canvas.height = 0;
        return pen.canvas;
    }

    #multiply(tint) {
        const pen = this.#tinted.size < MOST_TINTS ? this.#newPen() : this.#takeOldestTint();
        pen.globalCompositeOperation = 'copy';
        pen.drawImage(this.#plain, 0, 0);
        pen.globalCompositeOperation = 'multiply';
        pen.fillStyle = tint;
        pen.fillRect(0, 0, this.width, this.height);
        pen.globalCompositeOperation = 'destination-in';
        pen.drawImage(this.#plain, 0, 0);
        return pen.canvas;
    }

    #takeOldestTint() {
        const [[tint, canvas]] = this.#tinted;
        this.#tinted.delete(tint);
        this.#dropStills();
        return canvas.getContext('2d');
    }

    #newPen() {
        const canvas = Object.assign(document.createElement('canvas'), {width: this.width, height: this.height});
        return canvas.getContext('2d');
    }
}

/** A still copy of a canvas's pixels, made at once. */
function copied(canvas) {
    const copy = new OffscreenCanvas(canvas.width, canvas.height);
    copy.getContext('2d').drawImage(canvas, 0, 0);
    return copy.transferToImageBitmap();
}

/** The box around the pixels that are not clear. */
function inkOf({data, width, height}) {
    const pixels = new Uint32Array(data.buffer);
    const isClear = row => {
        for (let index = row * width; index < (row + 1) * width; ++index) {
            if (pixels[index] !== 0) return false;
        }
        return true;
    };
    let [top, bottom] = [0, height];
    while (top < bottom && isClear(top)) ++top;
    while (bottom > top && isClear(bottom - 1)) --bottom;
    let [left, right] = [width, 0];
    for (let row = top; row < bottom; ++row) {
        const start = row * width;
        for (let x = 0; x < left; ++x) {
            if (pixels[start + x] !== 0) left = x;
        }
        for (let x = width - 1; x >= right; --x) {
            if (pixels[start + x] !== 0) right = x + 1;
        }
    }
    return left < right ? {left, top, right, bottom} : {left: 0, top: 0, right: 0, bottom: 0};
}

/** The opaque run across the middle row, and as many rows above and below as are opaque all along it. */
function coreOf({data, width, height}) {
    const pixels = new Uint32Array(data.buffer);
    const isOpaque = (x, y) => pixels[y * width + x] >>> 24 === 255;
    const [middleX, middleY] = [width >> 1, height >> 1];
    if (!isOpaque(middleX, middleY)) return {left: 0, top: 0, right: 0, bottom: 0};
    let [left, right] = [middleX, middleX + 1];
    while (left > 0 && isOpaque(left - 1, middleY)) --left;
    while (right < width && isOpaque(right, middleY)) ++right;
    const isOpaqueRow = y => {
        for (let x = left; x < right; ++x) {
            if (!isOpaque(x, y)) return false;
        }
        return true;
    };
    let [top, bottom] = [middleY, middleY + 1];
    while (top > 0 && isOpaqueRow(top - 1)) --top;
    while (bottom < height && isOpaqueRow(bottom)) ++bottom;
    return {left, top, right, bottom};
}

function grown({left, top, right, bottom}, margin, {width, height}) {
    if (left >= right) return {left, top, right, bottom};
    return {
        left: Math.max(left - margin, 0),
        top: Math.max(top - margin, 0),
        right: Math.min(right + margin, width),
        bottom: Math.min(bottom + margin, height),
    };
}
