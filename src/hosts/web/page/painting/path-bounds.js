// The box around an SVG path's outline, which is what a gradient spans by default.

/** How many numbers each command takes. */
const ARITY = {
    M: 2,
    L: 2,
    H: 1,
    V: 1,
    C: 6,
    S: 4,
    Q: 4,
    T: 2,
    A: 7,
    Z: 0
};

/** The smallest box that holds every segment of `d`, curves and arcs included, as {left, top, right, bottom}. */
export function boundsOf(d) {
    const box = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
    const add = (x, y) => {
        box.left = Math.min(box.left, x);
        box.top = Math.min(box.top, y);
        box.right = Math.max(box.right, x);
        box.bottom = Math.max(box.bottom, y);
    };
    let [x, y, startX, startY] = [0, 0, 0, 0];
    /** The control point that a smooth curve mirrors, and the kind of curve it belongs to. */
    let control = null;
    for (const {command, values} of segmentsOf(d)) {
        const relative = command === command.toLowerCase();
        const kind = command.toUpperCase();
        const [dx, dy] = relative ? [x, y] : [0, 0];
        const point = index => [values[index] + dx, values[index + 1] + dy];
        let nextControl = null;
        switch (kind) {
            case 'M':
                [x, y] = [startX, startY] = point(0);
                break;
            case 'L':
            case 'T':
            case 'Q':
            case 'C':
            case 'S': {
                const mirrored =
                    control?.kind === (kind === 'T' ? 'Q' : 'C') ? [2 * x - control.x, 2 * y - control.y] : [x, y];
                const points = {
                    L: () => [[x, y], point(0)],
                    T: () => [[x, y], mirrored, point(0)],
                    Q: () => [[x, y], point(0), point(2)],
                    C: () => [[x, y], point(0), point(2), point(4)],
                    S: () => [[x, y], mirrored, point(0), point(2)],
                }[kind]();
                addCurve(points, add);
                if (kind !== 'L') {
                    const [controlX, controlY] = points.at(-2);
                    nextControl = {kind: kind === 'T' ? 'Q' : kind === 'S' ? 'C' : kind, x: controlX, y: controlY};
                }
                [x, y] = points.at(-1);
                break;
            }
            case 'H':
                add(x, y);
                x = values[0] + dx;
                add(x, y);
                break;
            case 'V':
                add(x, y);
                y = values[0] + dy;
                add(x, y);
                break;
            case 'A': {
                const [to, toY] = point(5);
                addArc(x, y, values, to, toY, add);
                [x, y] = [to, toY];
                break;
            }
            case 'Z':
                add(x, y);
                [x, y] = [startX, startY];
                break;
        }
        control = nextControl;
    }
    return box.left <= box.right ? box : {left: 0, top: 0, right: 0, bottom: 0};
}

/** Each command with its numbers; a command's numbers may go on for more than one segment. */
function* segmentsOf(d) {
    const tokens = d.match(/[a-zA-Z]|[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/g) ?? [];
    let index = 0;
    while (index < tokens.length) {
        let command = tokens[index++];
        const arity = ARITY[command.toUpperCase()];
        if (arity === undefined) throw new Error(`A path's command ${command}`);
        do {
            const values = tokens.slice(index, index + arity).map(Number);
            if (values.length < arity || values.some(Number.isNaN)) throw new Error(`A path's ${command} is short`);
            index += arity;
            yield {command, values};
            // Numbers after those of a move draw lines.
            if (command === 'M') command = 'L';
            if (command === 'm') command = 'l';
        } while (arity > 0 && index < tokens.length && !/[a-zA-Z]/.test(tokens[index]));
    }
}

/** A Bézier curve of two to four points lies within its ends and the points where it turns back. */
function addCurve(points, add) {
    const [first, last] = [points[0], points.at(-1)];
    add(...first);
    add(...last);
    for (const axis of [0, 1]) {
        const values = points.map(point => point[axis]);
        for (const t of turningPoints(values)) {
            const point = [0, 1].map(other => bezier(points.map(each => each[other]), t));
            add(...point);
        }
    }
}

/** Where, strictly between its ends, a Bézier curve's coordinate stops growing or shrinking. */
function turningPoints(values) {
    const found = [];
    if (values.length === 3) {
        const [a, b, c] = values;
        const denominator = a - 2 * b + c;
        if (denominator !== 0) found.push((a - b) / denominator);
    } else if (values.length === 4) {
        const [p0, p1, p2, p3] = values;
        // The derivative, divided by 3: a t² + b t + c.
        const a = -p0 + 3 * p1 - 3 * p2 + p3;
        const b = 2 * (p0 - 2 * p1 + p2);
        const c = p1 - p0;
        if (Math.abs(a) < 1e-12) {
            if (b !== 0) found.push(-c / b);
        } else {
            const discriminant = b * b - 4 * a * c;
            if (discriminant >= 0) {
                const root = Math.sqrt(discriminant);
                found.push((-b + root) / (2 * a), (-b - root) / (2 * a));
            }
        }
    }
    return found.filter(t => t > 0 && t < 1);
}

function bezier(values, t) {
    let level = values;
    while (level.length > 1) level = level.slice(1).map((value, index) => level[index] + (value - level[index]) * t);
    return level[0];
}

/** An elliptical arc, turned from its ends into its centre, lies within its ends and its extremes along the way. */
function addArc(x, y, [radiusX, radiusY, degrees, large, sweep], toX, toY, add) {
    add(x, y);
    add(toX, toY);
    let [rx, ry] = [Math.abs(radiusX), Math.abs(radiusY)];
    if (rx === 0 || ry === 0 || (x === toX && y === toY)) return;
    const phi = degrees * Math.PI / 180;
    const [cos, sin] = [Math.cos(phi), Math.sin(phi)];
    const [halfX, halfY] = [(x - toX) / 2, (y - toY) / 2];
    const x1 = cos * halfX + sin * halfY;
    const y1 = -sin * halfX + cos * halfY;
    // Radii too small to reach are grown until they just do.
    const reach = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (reach > 1) [rx, ry] = [rx * Math.sqrt(reach), ry * Math.sqrt(reach)];
    const numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const factor = (Boolean(large) === Boolean(sweep) ? -1 : 1) * Math.sqrt(Math.max(numerator / denominator, 0));
    const [centreX1, centreY1] = [factor * rx * y1 / ry, -factor * ry * x1 / rx];
    const centreX = cos * centreX1 - sin * centreY1 + (x + toX) / 2;
    const centreY = sin * centreX1 + cos * centreY1 + (y + toY) / 2;
    const angleOf = (ux, uy) => Math.atan2(uy, ux);
    const start = angleOf((x1 - centreX1) / rx, (y1 - centreY1) / ry);
    let span = angleOf((-x1 - centreX1) / rx, (-y1 - centreY1) / ry) - start;
    if (sweep && span < 0) span += 2 * Math.PI;
    if (!sweep && span > 0) span -= 2 * Math.PI;
    const at = angle =>
        [centreX + rx * cos * Math.cos(angle) - ry * sin * Math.sin(angle),
         centreY + rx * sin * Math.cos(angle) + ry * cos * Math.sin(angle),
    ];
    const extremes = [Math.atan2(-ry * sin, rx * cos), Math.atan2(ry * cos, rx * sin)];
    for (const extreme of extremes) {
        for (const angle of [extreme, extreme + Math.PI]) {
            // How far along the arc, in its own direction, the angle lies.
            const along = ((angle - start) * Math.sign(span) % (2 * Math.PI) + 2 * Math.PI) % (2 * Math.PI);
            if (along < Math.abs(span)) add(...at(angle));
        }
    }
}
