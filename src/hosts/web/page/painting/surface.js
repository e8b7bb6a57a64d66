import {merged, overlap} from './boxes.js';

/** More filtered pictures than this are painted into the canvas, where each costs only while it changes. */
const MOST_LAYERS = 32;

/** How many frames in a row what lies over the turned pictures must stand still before they are shown as layers. */
const STILL_FRAMES = 4;

/**
 * The canvas, repainted only where it changes. It is given stamps, each of which covers a `box` with one of:
 * a `raster` under a `matrix`, `tint` and `opacity`; a `video`; a plain `color`.
 *
 * A video is not copied into the canvas, which would cost a slow tablet most of each frame: the browser composes it
 * beneath, where the canvas is left clear. Pictures that are turned or scaled, such as the swaying narrators, are
 * filtered in every frame in which they move, and a slow tablet cannot do that for many pixels: the run of stamps from
 * the first of them to the last is shown as layers that the browser composes, over the canvas and under a clear one
 * that holds whatever comes after them, so that neither canvas changes while they move.
 */
export class Surface {
    #ground;
    #layers;
    #top;
    #film = {video: null, box: null};
    /** The stamps of the last frame that came after its run of layers, whether or not they were shown over them. */
    #over = [];
    /** How many frames in a row those have not changed. */
    #stillFrames = 0;

    /** The clear canvas changes seldom, so it is drawn out of sight and shown as a still copy of that. */
    constructor(canvas) {
        const top = Object.assign(document.createElement('canvas'), {className: 'over'});
        canvas.after(top);
        this.#ground = new Plane(canvas, false);
        this.#layers = new Layers(top);
        this.#top = new Plane(document.createElement('canvas'), true, top.getContext('bitmaprenderer'));
    }

    get #canvas() {
        return this.#ground.canvas;
    }

    show(stamps, width, height) {
        const {canvas} = this.#ground;
        if (canvas.width !== width || canvas.height !== height) {
            this.#ground.resize(width, height);
            this.#top.resize(width, height);
        }
        this.#placeFilm(stamps.find(stamp => stamp.video));
        let [below, layered, above] = split(stamps);
        // What lies over the layers is copied whole after each change, which costs more than the layers save, and
        // each move of the run between the canvas and the layers repaints both.
        this.#stillFrames = changedBoxes(this.#over, above).length === 0 ? this.#stillFrames + 1 : 0;
        this.#over = above;
        if (this.#stillFrames < STILL_FRAMES) [below, layered, above] = [stamps, [], []];
        this.#ground.show(below);
        this.#layers.show(layered, this.#canvas);
        this.#top.show(above);
    }

    /** Puts the video of `stamp`, if any, under its box; the one before leaves the page. */
    #placeFilm(stamp) {
        const {video = null, box = null} = stamp ?? {};
        if (video === this.#film.video && JSON.stringify(box) === JSON.stringify(this.#film.box)) return;
        if (this.#film.video !== video) this.#film.video?.remove();
        this.#film = {video, box};
        if (!video) return;
        const canvas = this.#canvas;
        const scale = canvas.getBoundingClientRect().width / canvas.width;
        const length = pixels => `${pixels * scale}px`;
        Object.assign(video.style, {
            left: length(box.left),
            top: length(box.top),
            width: length(box.right - box.left),
            height: length(box.bottom - box.top),
        });
        if (video.nextElementSibling !== canvas) canvas.before(video);
    }
}

/** The stamps before the run that is shown as layers, the run, and those after it; the run is often empty. */
function split(stamps) {
    const first = stamps.findIndex(isFiltered);
    const last = stamps.findLastIndex(isFiltered);
    const run = stamps.slice(first, last + 1);
    if (first < 0 || run.length > MOST_LAYERS || !run.every(stamp => stamp.raster)) return [stamps, [], []];
    return [stamps.slice(0, first), run, stamps.slice(last + 1)];
}

function isFiltered({raster, matrix}) {
    return Boolean(raster) && !isOnWholePixels(matrix);
}

/** A canvas and what it shows: opaque, over whatever no stamp covers, or clear. */
class Plane {
    #pen;
    #isClear;
    #view;
    #shown = [];

    /** With a `view`, the canvas is out of sight, and the view is given a still copy of it after each change. */
    constructor(canvas, isClear, view = null) {
        this.#pen = canvas.getContext('2d');
        this.#isClear = isClear;
        this.#view = view;
        // A tablet that is short of memory may wipe the canvases of a page in the background.
        canvas.addEventListener('contextrestored', () => this.resize(canvas.width, canvas.height));
    }

    get canvas() {
        return this.#pen.canvas;
    }

    /** What no stamp covers is black, as on the desktop. */
    resize(width, height) {
        Object.assign(this.canvas, {width, height});
        if (!this.#isClear) this.#pen.fillRect(0, 0, width, height);
        this.#shown = [];
    }

    show(stamps) {
        const boxes = merged(changedBoxes(this.#shown, stamps));
        for (const box of boxes) this.#repaint(box, stamps);
        if (this.#view && boxes.length > 0) this.#view.transferFromImageBitmap(snapshot(this.canvas));
        this.#shown = stamps;
    }

    /** What lies under an opaque picture that covers the whole box is left out. */
    #repaint(box, stamps) {
        const pen = this.#pen;
        pen.save();
        pen.beginPath();
        pen.rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        pen.clip();
        if (this.#isClear) pen.clearRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        const first = Math.max(stamps.findLastIndex(stamp => covers(stamp, box)), 0);
        for (const stamp of stamps.slice(first)) {
            if (overlap(stamp.box, box)) this.#draw(stamp);
        }
        pen.restore();
    }

    #draw({box, raster, matrix = [1, 0, 0, 1, 0, 0], tint, opacity = 1, video, color}) {
        const pen = this.#pen;
        pen.setTransform(...matrix);
        pen.globalAlpha = opacity;
        if (raster) return drawRaster(pen, raster.pixels(tint), raster.ink, matrix);
        const area = [box.left, box.top, box.right - box.left, box.bottom - box.top];
        if (video) return pen.clearRect(...area);
        pen.fillStyle = color;
        pen.fillRect(...area);
    }
}

/**
 * A still copy of a canvas's pixels. The browser hands a canvas that shows one to its compositor only when it is given
 * another, where it copies a canvas that is drawn on, in every frame, whether or not it has changed.
 */
function snapshot(canvas) {
    const copy = new OffscreenCanvas(canvas.width, canvas.height);
    copy.getContext('2d').drawImage(canvas, 0, 0);
    return copy.transferToImageBitmap();
}

/**
 * Pictures as small canvases of their own, placed by CSS transforms between two canvases. A layer's pixels are copied
 * only when its picture changes; a move costs the page no more than a new transform.
 */
class Layers {
    #above;
    #shown = [];

    /** The layers go just before `above`. */
    constructor(above) {
        this.#above = above;
    }

    show(stamps, canvas) {
        const bounds = canvas.getBoundingClientRect();
        const scale = bounds.width / canvas.width;
        stamps.forEach((stamp, index) => this.#place(this.#layer(index), stamp, scale, bounds));
        for (const layer of this.#shown.slice(stamps.length)) layer.element.hidden = true;
    }

    #layer(index) {
        if (!this.#shown[index]) {
            const element = Object.assign(document.createElement('canvas'), {className: 'layer'});
            this.#above.before(element);
            this.#shown[index] = {element, pixels: null, tint: null, transform: '', opacity: ''};
        }
        return this.#shown[index];
    }

    #place(layer, {raster, matrix, tint, opacity}, scale, {left, top}) {
        const {element} = layer;
        const pixels = raster.pixels(tint);
        // A raster's tinted pixels may be drawn again in another tint.
        if (layer.pixels !== pixels || layer.tint !== tint) {
            element.getContext('bitmaprenderer').transferFromImageBitmap(snapshot(pixels));
            Object.assign(element.style, {width: `${pixels.width}px`, height: `${pixels.height}px`});
            Object.assign(layer, {pixels, tint});
        }
        const [a, b, c, d, x, y] = matrix.map(value => value * scale);
        const transform = `matrix(${a},${b},${c},${d},${x + left},${y + top})`;
        if (layer.transform !== transform) element.style.transform = layer.transform = transform;
        if (layer.opacity !== opacity) element.style.opacity = layer.opacity = opacity;
        element.hidden = false;
    }
}

/** Whether a stamp paints every pixel of the box opaquely, as an upright picture on whole pixels can. */
function covers({raster, matrix, opacity, box: own}, box) {
    if (!raster || opacity < 1 || !isOnWholePixels(matrix) || !overlap(own, box)) return false;
    const [a, , , d, x, y] = matrix;
    const {left, top, right, bottom} = raster.core;
    const [fromX, toX] = [x + a * left, x + a * right].sort((one, other) => one - other);
    const [fromY, toY] = [y + d * top, y + d * bottom].sort((one, other) => one - other);
    return left < right && fromX <= box.left && box.right <= toX && fromY <= box.top && box.bottom <= toY;
}

function isOnWholePixels([a, b, c, d]) {
    return b === 0 && c === 0 && Math.abs(a) === 1 && Math.abs(d) === 1;
}

/**
 * A filtered copy costs by the pixels that it reads, so it reads only the inked part. An upright one on whole pixels is
 * quickest whole: a part of it would take more than twice as long.
 */
function drawRaster(pen, pixels, {left, top, right, bottom}, [a, b, c, d]) {
    if (isOnWholePixels([a, b, c, d])) return pen.drawImage(pixels, 0, 0);
    const part = [left, top, right - left, bottom - top];
    pen.drawImage(pixels, ...part, ...part);
}

/** How far ahead a stamp's twin is looked for, after others have come or gone. */
const LOOK_AHEAD = 16;

/** The boxes of the stamps that the two lists do not have in common, in the same order. */
function changedBoxes(before, after) {
    const boxes = [];
    let next = 0;
    for (const stamp of after) {
        const end = Math.min(next + boxes.length + LOOK_AHEAD, before.length);
        let twin = next;
        while (twin < end && !isSame(before[twin], stamp)) ++twin;
        if (twin === end) {
            boxes.push(stamp.box);
        } else {
            while (next < twin) boxes.push(before[next++].box);
            ++next;
        }
    }
    return boxes.concat(before.slice(next).map(stamp => stamp.box));
}

function isSame(one, other) {
    if (one.raster !== other.raster) return false;
    if (!one.raster) return JSON.stringify(one) === JSON.stringify(other);
    return one.tint === other.tint && one.opacity === other.opacity &&
        one.matrix.every((value, index) => value === other.matrix[index]);
}
