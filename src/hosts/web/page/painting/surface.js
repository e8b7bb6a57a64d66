import {contains, isEmpty, merged, NOTHING, outside, overlap, within} from './boxes.js';

/** What would take more layers than this is painted into the ground, where each costs only while it changes. */
const MOST_LAYERS = 64;

/** For how many frames after it last moved a picture is still shown as a layer. */
const RESTLESS_FRAMES = 30;

/**
 * The picture over the canvas, repainted only where it changes. It is given stamps, each of which covers a `box` with
 * one of: a `raster` under a `matrix`, `tint` and `opacity`; a `video`; a plain `color`.
 *
 * What stands still is painted into the ground. A video is not copied into it, which would cost a slow tablet most of
 * each frame: the browser composes it beneath, where the ground is left clear. A turned or scaled picture, such as a
 * swaying narrator, is filtered in every frame in which it moves, and a sliding page repaints most of the screen. So
 * what has moved in the last frames, and whatever lies over it, is shown as layers that the browser composes over the
 * ground, so that the ground stands still while they move. What slides out from under a still picture that holds more
 * than may be lifted, as a case from under the board's frame, is cut along that picture's edge, and the part beside it
 * is lifted.
 */
export class Surface {
    #canvas;
    #ground;
    #layers;
    #film = {video: null, box: null};
    #shown = [];
    #frame = 0;
    /** The frame in which each stamp shown last moved, if it did in the last few. */
    #movedAt = new Map();

    /** `onWiped` is called when the browser has wiped the page's canvases, as a tablet short of memory may. */
    constructor(canvas, onWiped) {
        this.#canvas = canvas;
        this.#ground = new Ground(canvas, onWiped);
        this.#layers = new Layers(canvas, this.#ground.element);
    }

    show(all, width, height) {
        const canvas = this.#canvas;
        if (canvas.width !== width || canvas.height !== height) this.#ground.resize(width, height);
        const stamps = visible(all);
        this.#placeFilm(stamps.find(stamp => stamp.video));
        this.#track(stamps);
        const moving = new Set(stamps.filter(stamp => this.#movedAt.has(stamp)));
        // From the top down, so that a mover is cut knowing how those painted over it have been cut.
        const parts = [];
        for (const stamp of [...stamps].reverse()) {
            const cut = moving.has(stamp) ? cutUnder(stamp, parts, moving) : null;
            if (cut) moving.add(cut.beside);
            parts.unshift(...(cut ? [cut.seen, cut.beside].filter(Boolean) : [stamp]));
        }
        const lifted = this.#lifted(parts, moving);
        this.#ground.show(parts.filter((stamp, index) => !lifted[index]));
        this.#layers.show(
            parts.filter((stamp, index) => lifted[index]), {left: 0, top: 0, right: width, bottom: height});
    }

    /** What is new is painted once; what has moved is likely to move on. */
    #track(stamps) {
        ++this.#frame;
        const {gone, come, twins} = differences(this.#shown, stamps);
        const movedAt = new Map();
        for (const [stamp, twin] of twins) {
            const frame = this.#movedAt.get(twin) ?? -Infinity;
            if (this.#frame - frame < RESTLESS_FRAMES) movedAt.set(stamp, frame);
        }
        for (const stamp of come) {
            const from = gone.findIndex(other => identity(other) === identity(stamp));
            if (from < 0) continue;
            gone.splice(from, 1);
            movedAt.set(stamp, this.#frame);
        }
        this.#shown = stamps;
        this.#movedAt = movedAt;
    }

    /**
     * Whether each stamp is shown as a layer: each that has moved lately, and each that the ground would paint later
     * over one of those. What moves under too many others, or under a video, is painted into the ground.
     */
    #lifted(stamps, moving) {
        const lifted = stamps.map(() => false);
        let count = 0;
        stamps.forEach((stamp, index) => {
            if (lifted[index] || count === MOST_LAYERS || !moving.has(stamp)) return;
            const over = covering(stamps, index).filter(other => !lifted[other]);
            if (count + over.length <= MOST_LAYERS && over.every(other => !stamps[other].video)) {
                for (const other of over) lifted[other] = true;
                count += over.length;
            }
        });
        return lifted;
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

/** How many pixels a side each tile of the ground has. */
const TILE = 256;

/**
 * The pictures that stand still, over black where no stamp covers them, as a grid of tiles beneath the layers. The
 * browser hands a canvas on the page to its compositor by copying all of it in every frame in which anything on the
 * page moves, whether or not the canvas has changed: 12 MB on a tablet's screen. Each tile is painted, where it
 * changes, into a canvas out of sight, and shows a still copy of it, which is handed on only when it has changed.
 */
class Ground {
    /** Holds the tiles, in the page just after the canvas, which is left clear beneath them and takes the touches. */
    element = document.createElement('div');
    #canvas;
    #onWiped;
    /** Taking a still copy leaves its canvas clear, so a tile's own canvas is copied into this one first. */
    #copier = new OffscreenCanvas(TILE, TILE).getContext('2d');
    #tiles = [];
    #shown = [];

    constructor(canvas, onWiped) {
        this.#canvas = canvas;
        this.#onWiped = onWiped;
        canvas.after(this.element);
        this.#copier.globalCompositeOperation = 'copy';
    }

    /** Every tile is painted whole at the next frame. */
    resize(width, height) {
        Object.assign(this.#canvas, {width, height});
        this.#shown = [];
        const scale = this.#canvas.getBoundingClientRect().width / width;
        const tiles = [];
        for (let top = 0; top < height; top += TILE) {
            for (let left = 0; left < width; left += TILE) tiles.push(this.#newTile(left, top, scale));
        }
        this.element.replaceChildren(...tiles.map(tile => tile.element));
        this.#tiles = tiles;
    }

    show(stamps) {
        const boxes = merged(changedBoxes(this.#shown, stamps));
        for (const tile of this.#tiles) {
            const parts = tile.isPainted ? boxes.map(box => within(box, tile.box)).filter(part => part) : [tile.box];
            for (const part of parts) this.#repaint(tile, part, stamps);
            if (parts.length > 0) this.#showTile(tile);
        }
        this.#shown = stamps;
    }

    #newTile(left, top, scale) {
        const element = Object.assign(document.createElement('canvas'), {className: 'layer'});
        Object.assign(element.style, {
            width: `${TILE}px`,
            height: `${TILE}px`,
            transform: `matrix(${scale},0,0,${scale},${left * scale},${top * scale})`,
        });
        const pen = new OffscreenCanvas(TILE, TILE).getContext('2d');
        const tile = {element, pen, box: {left, top, right: left + TILE, bottom: top + TILE}, isPainted: false};
        // A tablet that is short of memory may wipe the canvases of a page in the background.
        pen.canvas.addEventListener('contextrestored', () => {
            tile.isPainted = false;
            this.#onWiped();
        });
        return tile;
    }

    /** What lies under an opaque picture that covers the whole box is left out. */
    #repaint({pen, box: {left, top}}, box, stamps) {
        pen.save();
        pen.beginPath();
        pen.rect(box.left - left, box.top - top, box.right - box.left, box.bottom - box.top);
        pen.clip();
        const first = stamps.findLastIndex(stamp => covers(stamp, box));
        if (first < 0) pen.fillRect(box.left - left, box.top - top, box.right - box.left, box.bottom - box.top);
        for (const stamp of stamps.slice(Math.max(first, 0))) {
            if (overlap(stamp.box, box)) draw(pen, stamp, left, top);
        }
        pen.restore();
    }

    #showTile(tile) {
        const copier = this.#copier;
        copier.drawImage(tile.pen.canvas, 0, 0);
        tile.element.getContext('bitmaprenderer').transferFromImageBitmap(copier.canvas.transferToImageBitmap());
        tile.isPainted = true;
    }
}

/** Draws a stamp with `pen`, whose canvas starts at `left` and `top`. */
function draw(pen, stamp, left, top) {
    if (!stamp.clip) return drawWhole(pen, stamp, left, top);
    const {clip} = stamp;
    pen.save();
    pen.setTransform(1, 0, 0, 1, 0, 0);
    pen.beginPath();
    pen.rect(clip.left - left, clip.top - top, clip.right - clip.left, clip.bottom - clip.top);
    pen.clip();
    drawWhole(pen, stamp, left, top);
    pen.restore();
}

function drawWhole(pen, {box, raster, matrix = [1, 0, 0, 1, 0, 0], tint, opacity = 1, video, color}, left, top) {
    const [a, b, c, d, x, y] = matrix;
    pen.setTransform(a, b, c, d, x - left, y - top);
    pen.globalAlpha = opacity;
    if (raster) return pen.drawImage(raster.pixels(tint), 0, 0);
    const area = [box.left, box.top, box.right - box.left, box.bottom - box.top];
    if (video) return pen.clearRect(...area);
    pen.fillStyle = color;
    pen.fillRect(...area);
}

/**
 * Pictures and plain boxes as small canvases of their own, placed by CSS transforms over the ground, in the order of
 * their stamps. A layer's pixels are copied only when its picture changes; a move costs the page no more than a new
 * transform.
 */
class Layers {
    #canvas;
    #ground;
    /** In the order of the page; those after the shown ones are hidden. */
    #layers = [];

    /** The layers go over `canvas`, in the page just after `ground`. */
    constructor(canvas, ground) {
        this.#canvas = canvas;
        this.#ground = ground;
    }

    /** Clipped to `window`, where a plain box may reach far beyond it. */
    show(stamps, window) {
        const bounds = this.#canvas.getBoundingClientRect();
        const scale = bounds.width / this.#canvas.width;
        const spare = [...this.#layers];
        // A layer that shows a stamp's picture already is given that stamp, so that a new one need not be copied.
        const chosen = stamps.map(stamp => {
            const index = spare.findIndex(layer => layer.content === content(stamp) && layer.tint === stamp.tint);
            return index < 0 ? null : spare.splice(index, 1)[0];
        });
        let previous = this.#ground;
        stamps.forEach((stamp, index) => {
            const layer = chosen[index] ?? spare.shift() ?? this.#newLayer();
            if (previous.nextElementSibling !== layer.element) previous.after(layer.element);
            previous = layer.element;
            this.#place(layer, stamp, scale, bounds, window);
            chosen[index] = layer;
        });
        for (const layer of spare) layer.element.hidden = true;
        this.#layers = [...chosen, ...spare];
    }

    #newLayer() {
        const element = Object.assign(document.createElement('canvas'), {className: 'layer'});
        return {element, content: null, tint: null, style: {}};
    }

    #place(layer, stamp, scale, {left, top}, window) {
        const {element} = layer;
        const {raster, tint, opacity = 1} = stamp;
        const pixels = raster?.pixels(tint);
        // A raster's tinted pixels may be drawn again in another tint.
        if (layer.content !== content(stamp) || layer.tint !== tint) {
            element.getContext('bitmaprenderer').transferFromImageBitmap(raster?.still(tint) ?? swatch(stamp.color));
            Object.assign(layer, {content: content(stamp), tint});
        }
        const [a, b, c, d, x, y] = (raster ? stamp.matrix : stretched(stamp.box, window)).map(value => value * scale);
        const style = {
            width: `${pixels?.width ?? 1}px`,
            height: `${pixels?.height ?? 1}px`,
            transform: `matrix(${a},${b},${c},${d},${x + left},${y + top})`,
            opacity: String(opacity),
            clipPath: stamp.clip ? insetOf(stamp, pixels) : 'none',
        };
        for (const [name, value] of Object.entries(style)) {
            if (layer.style[name] !== value) element.style[name] = layer.style[name] = value;
        }
        element.hidden = false;
    }
}

/** The CSS clip of an upright raster's layer to the stamp's clip, in the raster's own pixels. */
function insetOf({clip, matrix: [a, , , d, x, y]}, {width, height}) {
    const [left, right] = [(clip.left - x) / a, (clip.right - x) / a].sort((one, other) => one - other);
    const [top, bottom] = [(clip.top - y) / d, (clip.bottom - y) / d].sort((one, other) => one - other);
    const sides = [top, width - right, height - bottom, left].map(side => `${Math.max(side, 0)}px`);
    return `inset(${sides.join(' ')})`;
}

/** A still copy of a pixel of a colour, as the ground paints it. */
function swatch(color) {
    const pixel = new OffscreenCanvas(1, 1);
    const pen = pixel.getContext('2d');
    pen.fillStyle = color;
    pen.fillRect(0, 0, 1, 1);
    return pixel.transferToImageBitmap();
}

/** The matrix that stretches a pixel over the part of a box within the window. */
function stretched(box, window) {
    const {left, top, right, bottom} = within(box, window) ?? NOTHING;
    return [right - left, 0, 0, bottom - top, left, top];
}

/** What a layer shows of a stamp: the pixels of its raster, or its colour. */
function content({raster, tint, color}) {
    return raster ? raster.pixels(tint) : color;
}

/** The indices of the stamp at `index` and of those that are painted over its `box`, or over one of those. */
function covering(stamps, index, box = stamps[index].box) {
    const found = [index];
    const boxes = [box];
    for (let other = index + 1; other < stamps.length; ++other) {
        if (!boxes.some(box => overlap(box, stamps[other].box))) continue;
        found.push(other);
        boxes.push(stamps[other].box);
    }
    return found;
}

/**
 * A moving stamp that lies partly under a still picture over which it could not be lifted, as a case slides out from
 * under the board's frame, cut along the edge of that picture: the part `beside` it, which moves on, and the part under
 * its edge that can be `seen`, if any, which stays in the ground; the part under its opaque middle cannot be seen. A
 * smaller picture over it goes with the part that it lies over. Each part is the stamp with the `clip` to which it is
 * cut. Null where no cut leaves few enough pictures over the part beside, of the `later` ones.
 */
function cutUnder(stamp, later, moving) {
    const over = [stamp, ...later];
    if (!stamp.raster || !isUpright(stamp.matrix) || covering(over, 0).length <= MOST_LAYERS) return null;
    for (const wall of later) {
        if (moving.has(wall) || !overlap(wall.box, stamp.box)) continue;
        const beside = outside(stamp.box, wall.box);
        if (!beside) continue;
        if (isEmpty(beside) || covering(over, 0, beside).length > MOST_LAYERS) return null;
        const under = within(stamp.box, wall.box);
        const seen = outside(under, opaquePart(wall) ?? NOTHING) ?? under;
        const clipped = clip => ({...stamp, box: clip, clip});
        return {beside: clipped(beside), seen: isEmpty(seen) ? null : clipped(seen)};
    }
    return null;
}

/**
 * The stamps that can be seen. One that lies wholly under a video, over which the ground is left clear, or under the
 * opaque part of a later picture, is left out: the scene beneath a film goes on moving under it.
 */
function visible(stamps) {
    const seen = [];
    const hiding = [];
    for (let index = stamps.length - 1; index >= 0; --index) {
        const stamp = stamps[index];
        if (hiding.some(box => contains(box, stamp.box))) continue;
        seen.push(stamp);
        const hidden = stamp.video ? stamp.box : opaquePart(stamp);
        if (hidden) hiding.push(hidden);
    }
    return seen.reverse();
}

/** Whether a stamp paints every pixel of the box opaquely, as an upright picture on whole pixels can. */
function covers(stamp, box) {
    const part = opaquePart(stamp);
    return Boolean(part) && contains(part, box);
}

/** The opaque part of each stamp, which never changes, as it is asked for again at each box of each tile. */
const opaqueParts = new WeakMap();

/** The box that a stamp paints opaquely all over, if any. */
function opaquePart(stamp) {
    if (!opaqueParts.has(stamp)) opaqueParts.set(stamp, measuredOpaquePart(stamp));
    return opaqueParts.get(stamp);
}

function measuredOpaquePart({raster, matrix, opacity, clip}) {
    if (!raster || opacity < 1 || !isOnWholePixels(matrix)) return null;
    const [a, , , d, x, y] = matrix;
    const {left, top, right, bottom} = raster.core;
    if (left >= right) return null;
    const [fromX, toX] = [x + a * left, x + a * right].sort((one, other) => one - other);
    const [fromY, toY] = [y + d * top, y + d * bottom].sort((one, other) => one - other);
    const part = {left: fromX, top: fromY, right: toX, bottom: toY};
    return clip ? within(part, clip) : part;
}

function isOnWholePixels(matrix) {
    const [a, , , d] = matrix;
    return isUpright(matrix) && Math.abs(a) === 1 && Math.abs(d) === 1;
}

function isUpright([, b, c]) {
    return b === 0 && c === 0;
}

/** How far ahead a stamp's twin is looked for, after others have come or gone. */
const LOOK_AHEAD = 16;

/** The boxes of the stamps that the two lists do not have in common. */
function changedBoxes(before, after) {
    const {gone, come} = differences(before, after);
    return [...gone, ...come].map(stamp => stamp.box);
}

/**
 * The stamps of each list that the other does not have, as `gone` and `come`, each in its list's order, and the `twins`
 * of the rest, a map from each stamp of `after` to its twin in `before`.
 */
function differences(before, after) {
    const [gone, come, twins] = [[], [], new Map()];
    let next = 0;
    for (const stamp of after) {
        const end = Math.min(next + gone.length + come.length + LOOK_AHEAD, before.length);
        let twin = next;
        while (twin < end && !isSame(before[twin], stamp)) ++twin;
        if (twin === end) {
            come.push(stamp);
        } else {
            gone.push(...before.slice(next, twin));
            twins.set(stamp, before[twin]);
            next = twin + 1;
        }
    }
    return {gone: gone.concat(before.slice(next)), come, twins};
}

/** What a stamp shows, which moves when it is shown elsewhere, or at another size. */
function identity({raster, color, video}) {
    return raster?.artwork ?? color ?? video;
}

function isSame(one, other) {
    if (one === other) return true;
    if (one.raster !== other.raster) return false;
    if (!one.raster) return JSON.stringify(one) === JSON.stringify(other);
    return one.tint === other.tint && one.opacity === other.opacity &&
        one.matrix.every((value, index) => value === other.matrix[index]) && isSameClip(one.clip, other.clip);
}

function isSameClip(one, other) {
    if (!one || !other) return one === other;
    return one.left === other.left && one.top === other.top && one.right === other.right && one.bottom === other.bottom;
}
