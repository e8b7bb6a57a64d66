// The game's drawings, read and drawn by the page itself. As an image, each drawing would cost the browser a document
// of its own, which takes a slow tablet tens of milliseconds to set up and is ready only some frames later. The art kit
// writes few kinds of element, which a canvas draws just as the browser would: paths, groups, clips and gradients.

import {boundsOf} from './path-bounds.js';

/** How a shape is painted where neither it nor a group around it says otherwise, as in SVG. */
const INHERITED = {
    'fill': '#000',
    'fill-opacity': '1',
    'fill-rule': 'nonzero',
    'stroke': 'none',
    'stroke-width': '1',
    'stroke-opacity': '1',
    'stroke-linecap': 'butt',
    'stroke-linejoin': 'miter',
    'stroke-dasharray': 'none',
};

const STYLED = Object.keys(INHERITED);

/** What each element may hold, and which attributes it may have. */
const ELEMENTS = {
    svg: {holds: ['defs', 'g', 'path'], attributes: ['xmlns', 'width', 'height', 'viewBox', ...STYLED]},
    defs: {holds: ['clipPath', 'linearGradient', 'radialGradient'], attributes: []},
    clipPath: {holds: ['path'], attributes: ['id']},
    linearGradient: {holds: ['stop'], attributes: ['id', 'x1', 'y1', 'x2', 'y2']},
    radialGradient: {holds: ['stop'], attributes: ['id']},
    stop: {holds: [], attributes: ['offset', 'stop-color', 'stop-opacity']},
    g: {holds: ['g', 'path'], attributes: ['transform', 'clip-path', 'opacity', ...STYLED]},
    path: {holds: [], attributes: ['d', 'transform', ...STYLED]},
};

/** SVG's own; a canvas's is 10. */
const MITER_LIMIT = 4;

/**
 * A drawing of `width` by `height` pixels, read from the SVG `source`. Whatever it cannot draw as the browser would is
 * an error, which names it.
 */
export class Vector {
    #viewBox;
    #definitions = new Map();
    #draw;

    constructor(source) {
        const root = parse(source);
        const numbers = name => (root.attributes[name] ?? '').trim().split(/[\s,]+/).map(Number);
        [this.width] = numbers('width');
        [this.height] = numbers('height');
        this.#viewBox = root.attributes.viewBox ? numbers('viewBox') : [0, 0, this.width, this.height];
        const sizes = [this.width, this.height, this.#viewBox[2], this.#viewBox[3]];
        if (this.#viewBox.length !== 4 || !this.#viewBox.every(Number.isFinite) || !sizes.every(size => size > 0)) {
            throw new Error('A drawing needs a width, a height and a view box');
        }
        for (const definition of root.children.filter(child => child.name === 'defs').flatMap(defs => defs.children)) {
            if (!definition.attributes.id) throw new Error(`A ${definition.name} needs an id`);
            this.#definitions.set(definition.attributes.id, definition);
        }
        this.#draw = this.#compile(root, INHERITED);
    }

    /** Draws the view box over `width` by `height` of the pen's units. */
    draw(pen) {
        const [left, top, width, height] = this.#viewBox;
        pen.save();
        pen.scale(this.width / width, this.height / height);
        pen.translate(-left, -top);
        pen.miterLimit = MITER_LIMIT;
        this.#draw(pen);
        pen.restore();
    }

    /** What draws `node` with a pen, given the style that its group passes on. */
    #compile(node, passedOn) {
        const style = {...passedOn};
        for (const name of STYLED) {
            if (name in node.attributes) style[name] = node.attributes[name];
        }
        if (node.name === 'path') return this.#compilePath(node.attributes, style);
        const parts = node.children.filter(child => child.name !== 'defs').map(child => this.#compile(child, style));
        const drawParts = pen => parts.forEach(part => part(pen));
        const {transform, 'clip-path': clipPath, opacity = '1'} = node.attributes;
        const matrix = transform ? matrixOf(transform) : null;
        const clip = clipPath ? this.#clipOf(clipPath) : null;
        const alpha = Number(opacity);
        if (!(alpha >= 0 && alpha <= 1)) throw new Error(`An opacity of ${opacity}`);
        return pen => {
            pen.save();
            if (matrix) pen.transform(...matrix);
            if (clip) pen.clip(clip.path);
            if (alpha < 1) {
                drawTogether(pen, alpha, drawParts);
            } else {
                drawParts(pen);
            }
            pen.restore();
        };
    }

    #compilePath({d = '', transform}, style) {
        const path = new LazyPath(d);
        const matrix = transform ? matrixOf(transform) : null;
        const fill = this.#fillOf(style.fill, path);
        const stroke = strokeOf(style.stroke);
        const rule = style['fill-rule'] === 'evenodd' ? 'evenodd' : 'nonzero';
        const lines = {
            lineWidth: Number(style['stroke-width']),
            lineCap: style['stroke-linecap'],
            lineJoin: style['stroke-linejoin'],
        };
        const dashes =
            style['stroke-dasharray'] === 'none' ? [] : style['stroke-dasharray'].split(/[\s,]+/).map(Number);
        const [fillOpacity, strokeOpacity] = [Number(style['fill-opacity']), Number(style['stroke-opacity'])];
        return pen => {
            pen.save();
            if (matrix) pen.transform(...matrix);
            if (fill) {
                pen.globalAlpha = fillOpacity;
                fill(pen, rule);
            }
            if (stroke && lines.lineWidth > 0) {
                Object.assign(pen, lines, {globalAlpha: strokeOpacity, strokeStyle: stroke});
                pen.setLineDash(dashes);
                pen.stroke(path.path);
            }
            pen.restore();
        };
    }

    /** What fills the path with a colour or a gradient, or null for none. */
    #fillOf(paint, path) {
        if (paint === 'none') return null;
        const gradient = referenced(paint);
        if (!gradient) {
            return (pen, rule) => {
                pen.fillStyle = paint;
                pen.fill(path.path, rule);
            };
        }
        const definition = this.#definitions.get(gradient);
        if (!definition?.name.endsWith('Gradient')) throw new Error(`No gradient ${gradient}`);
        // Its units are those of the box around the path, as SVG has them by default.
        const {left, top, right, bottom} = boundsOf(path.d);
        const [width, height] = [right - left, bottom - top];
        if (!(width > 0 && height > 0)) return null;
        const stops = stopsOf(definition);
        const ends = definition.name === 'radialGradient' ?
            null :
            ['x1', 'y1', 'x2', 'y2'].map((name, index) => Number(definition.attributes[name] ?? (index === 2 ? 1 : 0)));
        let boxed = null;
        return (pen, rule) => {
            boxed ??= path.within({left, top, width, height});
            const shade =
                ends ? pen.createLinearGradient(...ends) : pen.createRadialGradient(0.5, 0.5, 0, 0.5, 0.5, 0.5);
            for (const [offset, colour] of stops) shade.addColorStop(offset, colour);
            pen.save();
            pen.transform(width, 0, 0, height, left, top);
            pen.fillStyle = shade;
            pen.fill(boxed, rule);
            pen.restore();
        };
    }

    #clipOf(value) {
        const name = referenced(value);
        const definition = this.#definitions.get(name);
        if (definition?.name !== 'clipPath' || definition.children.length !== 1) {
            throw new Error(`No clip of one path named ${name}`);
        }
        const [{attributes: {d = '', transform}}] = definition.children;
        if (transform) throw new Error(`The clip ${name} is turned`);
        return new LazyPath(d);
    }
}

/** A path that becomes a `Path2D` when it is first drawn, as only a page can make one. */
class LazyPath {
    #path = null;

    constructor(d) {
        this.d = d;
    }

    get path() {
        return this.#path ??= new Path2D(this.d);
    }

    /** The path in the units of `box`, in which (0, 0) is its top left corner and (1, 1) its bottom right. */
    within({left, top, width, height}) {
        const path = new Path2D();
        path.addPath(this.path, {a: 1 / width, d: 1 / height, e: -left / width, f: -top / height});
        return path;
    }
}

/**
 * Draws a group's parts on a canvas of their own, then that canvas onto the pen at `alpha`: where the parts overlap,
 * they show through one another no more than where they do not.
 */
function drawTogether(pen, alpha, drawParts) {
    const {width, height} = pen.canvas;
    const layer = new OffscreenCanvas(width, height).getContext('2d');
    layer.setTransform(pen.getTransform());
    layer.miterLimit = MITER_LIMIT;
    drawParts(layer);
    pen.save();
    pen.setTransform(1, 0, 0, 1, 0, 0);
    pen.globalAlpha = alpha;
    pen.drawImage(layer.canvas, 0, 0);
    pen.restore();
}

function strokeOf(paint) {
    if (paint === 'none') return null;
    if (referenced(paint)) throw new Error('A line is drawn in a colour, not a gradient');
    return paint;
}

/** The name in `url(#name)`, or null. */
function referenced(paint) {
    return /^url\(#([^)]+)\)$/.exec(paint)?.[1] ?? null;
}

/** Each stop as an offset and a CSS colour. An offset below one before it is taken as that one's, as in SVG. */
function stopsOf({children}) {
    let last = 0;
    return children.map(({attributes}) => {
        const offset = Math.min(Math.max(Number(attributes.offset ?? 0), last, 0), 1);
        last = offset;
        const [red, green, blue] = rgbOf(attributes['stop-color'] ?? '#000');
        const alpha = Number(attributes['stop-opacity'] ?? 1);
        if (!Number.isFinite(offset + alpha)) throw new Error(`A gradient's stop at ${attributes.offset}`);
        return [offset, `rgb(${red} ${green} ${blue} / ${alpha})`];
    });
}

function rgbOf(colour) {
    const hex = /^#([\da-f]{3}|[\da-f]{6})$/i.exec(colour)?.[1];
    if (!hex) throw new Error(`A gradient's colour of ${colour}`);
    const digits = hex.length === 3 ? [...hex].map(digit => digit + digit) : hex.match(/../g);
    return digits.map(pair => parseInt(pair, 16));
}

/** The matrix, as [a, b, c, d, e, f], of a list of SVG transforms. */
export function matrixOf(list) {
    let matrix = [1, 0, 0, 1, 0, 0];
    const steps = /\s*([a-zA-Z]+)\s*\(([^)]*)\)\s*,?/gy;
    let step;
    let end = 0;
    while ((step = steps.exec(list))) {
        end = steps.lastIndex;
        const values = step[2].trim().split(/[\s,]+/).filter(Boolean).map(Number);
        matrix = multiplied(matrix, stepMatrix(step[1], values));
    }
    if (end !== list.length || !matrix.every(Number.isFinite)) throw new Error(`A transform of "${list}"`);
    return matrix;
}

function stepMatrix(name, values) {
    const [first, second] = values;
    switch (`${name}/${values.length}`) {
        case 'translate/1':
            return [1, 0, 0, 1, first, 0];
        case 'translate/2':
            return [1, 0, 0, 1, first, second];
        case 'scale/1':
            return [first, 0, 0, first, 0, 0];
        case 'scale/2':
            return [first, 0, 0, second, 0, 0];
        case 'rotate/1':
        case 'rotate/3': {
            const [angle, x = 0, y = 0] = values;
            const [cos, sin] = [Math.cos(angle * Math.PI / 180), Math.sin(angle * Math.PI / 180)];
            return multiplied([1, 0, 0, 1, x, y], [cos, sin, -sin, cos, 0, 0], [1, 0, 0, 1, -x, -y]);
        }
        case 'matrix/6':
            return values;
        default:
            throw new Error(`A transform ${name} of ${values.length} numbers`);
    }
}

function multiplied(...matrices) {
    return matrices.reduce(times);
}

function times([a, b, c, d, e, f], [g, h, i, j, k, l]) {
    return [a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f];
}

/** The tree of elements of an SVG source, each as {name, attributes, children}, checked against `ELEMENTS`. */
function parse(source) {
    const root = {name: null, attributes: {}, children: []};
    const open = [root];
    const tokens = /<(\/?)([A-Za-z][\w-]*)((?:\s+[\w:-]+="[^"<>]*")*)\s*(\/?)>|([^<]+)|(<)/g;
    for (const [, closing, name, attributeText, selfClosing, text, stray] of source.matchAll(tokens)) {
        const parent = open.at(-1);
        if (stray) throw new Error('Markup that is not an element');
        if (text !== undefined) {
            if (text.trim()) throw new Error('Text in a drawing');
            continue;
        }
        if (closing) {
            if (parent.name !== name || selfClosing || attributeText) throw new Error(`A stray </${name}>`);
            open.pop();
            continue;
        }
        const rules = ELEMENTS[name];
        if (!rules) throw new Error(`An element ${name}`);
        const allowed = parent.name ? ELEMENTS[parent.name].holds : ['svg'];
        if (!allowed.includes(name)) throw new Error(`A ${name} in ${parent.name ?? 'the file'}`);
        const attributes = {};
        for (const [, attribute, value] of attributeText.matchAll(/([\w:-]+)="([^"]*)"/g)) {
            if (!rules.attributes.includes(attribute)) throw new Error(`A ${name}'s attribute ${attribute}`);
            attributes[attribute] = value;
        }
        const element = {name, attributes, children: []};
        parent.children.push(element);
        if (!selfClosing) open.push(element);
    }
    if (open.length !== 1 || root.children.length !== 1) throw new Error('A drawing is one svg element, closed');
    return root.children[0];
}
