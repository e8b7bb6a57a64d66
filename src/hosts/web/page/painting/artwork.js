// What can be turned into pixels. An artwork has bounds and an anchor in its own units, says at which scale it is
// rasterised for a scale at which it is shown, and draws itself with a pen that is set to those units.

import {EM, metricsOf, setFont} from './typography.js';

/**
 * What precedes a line, in the order of `TextDirection`: nothing, a right-to-left embedding, a left-to-right override.
 * WebKit would set the punctuation at the ends of a right-to-left isolate as if it were left to right.
 */
const DIRECTION_MARKS = ['', '\u202B', '\u202D'];

export function cssColor([red, green, blue, alpha]) {
    return `rgb(${Math.round(red * 255)} ${Math.round(green * 255)} ${Math.round(blue * 255)} / ${alpha.toFixed(3)})`;
}

/** A drawing, which fills the unit square. */
export class Drawing {
    bounds = {left: 0, top: 0, right: 1, bottom: 1};
    anchor = {x: 0.5, y: 0.5};

    constructor(vector) {
        this.vector = vector;
    }

    /** Rounding up leaves no gaps between sprites that touch. */
    rasterScale(shown) {
        return Math.ceil(shown - 0.01);
    }

    draw(pen) {
        pen.scale(1 / this.vector.width, 1 / this.vector.height);
        this.vector.draw(pen);
    }
}

/** A line of text, in ems from the left end of its baseline. */
export class Lettering {
    anchor = {x: 0, y: 0};

    constructor({text, bold, direction, fill, stroke, outlineWidth}) {
        Object.assign(this, {line: DIRECTION_MARKS[direction] + text, bold, fill, stroke, outlineWidth});
        const ink = metricsOf(this.line, bold);
        const margin = outlineWidth + 0.05;
        this.bounds = {
            left: -ink.actualBoundingBoxLeft / EM - margin,
            top: -ink.actualBoundingBoxAscent / EM - margin,
            right: ink.actualBoundingBoxRight / EM + margin,
            bottom: ink.actualBoundingBoxDescent / EM + margin,
        };
    }

    /** The steps are so fine that even a long line ends within a pixel of its measured width. */
    rasterScale(shown) {
        return Math.round(shown * 32) / 32;
    }

    draw(pen) {
        pen.scale(1 / EM, 1 / EM);
        setFont(pen, this.bold);
        if (this.outlineWidth > 0) {
            Object.assign(pen, {strokeStyle: this.stroke, lineJoin: 'round', lineWidth: 2 * this.outlineWidth * EM});
            pen.strokeText(this.line, 0, 0);
        }
        pen.fillStyle = this.fill;
        pen.fillText(this.line, 0, 0);
    }
}
