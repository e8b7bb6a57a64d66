import {merged, overlap} from './boxes.js';

/**
 * The canvas, repainted only where it changes. It is given stamps, each of which covers a `box` with one of:
 * a `raster` under a `matrix`, `tint` and `opacity`; a `video`; a plain `color`.
 *
 * A video is not copied into the canvas, which would cost a slow tablet most of each frame: the browser composes it
 * beneath, where the canvas is left clear.
 */
export class Surface {
    #pen;
    #shown = [];
    #film = {video: null, box: null};

    constructor(canvas) {
        this.#pen = canvas.getContext('2d');
    }

    show(stamps, width, height) {
        const {canvas} = this.#pen;
        if (canvas.width !== width || canvas.height !== height) {
            Object.assign(canvas, {width, height});
            // What no stamp covers is black, as on the desktop.
            this.#pen.fillRect(0, 0, width, height);
            this.#shown = [];
        }
        this.#placeFilm(stamps.find(stamp => stamp.video));
        for (const box of merged(changedBoxes(this.#shown, stamps))) this.#repaint(box, stamps);
        this.#shown = stamps;
    }

    /** Puts the video of `stamp`, if any, under its box; the one before leaves the page. */
    #placeFilm(stamp) {
        const {video = null, box = null} = stamp ?? {};
        if (video === this.#film.video && JSON.stringify(box) === JSON.stringify(this.#film.box)) return;
        if (this.#film.video !== video) this.#film.video?.remove();
        this.#film = {video, box};
        if (!video) return;
        const {canvas} = this.#pen;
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

    /** What lies under an opaque picture that covers the whole box is left out. */
    #repaint(box, stamps) {
        const pen = this.#pen;
        pen.save();
        pen.beginPath();
        pen.rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        pen.clip();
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
