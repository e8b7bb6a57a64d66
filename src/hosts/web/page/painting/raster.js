const MOST_TINTS = 4;

/** Tiny rasters count for more than their pixels, or a running counter would leave thousands of them behind. */
const UPKEEP = 4096;

/** An artwork turned into pixels at one scale. */
export class Raster {
    lastUsed = 0;

    #plain;
    #tinted = new Map();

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
        this.#plain = this.#plain ?? this.#draw();
        if (!tint) return this.#plain;
        if (!this.#tinted.has(tint)) this.#tinted.set(tint, this.#multiply(tint));
        return this.#tinted.get(tint);
    }

    /** Some browsers give a canvas's memory back only when it shrinks. */
    discard() {
        for (const canvas of [this.#plain, ...this.#tinted.values()]) {
            if (canvas) canvas.width = canvas.height = 0;
        }
    }

    #draw() {
        const pen = this.#newPen();
        pen.setTransform(this.scaleX, 0, 0, this.scaleY, -this.left, -this.top);
        this.artwork.draw(pen);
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
        return canvas.getContext('2d');
    }

    #newPen() {
        const canvas = Object.assign(document.createElement('canvas'), {width: this.width, height: this.height});
        return canvas.getContext('2d');
    }
}
