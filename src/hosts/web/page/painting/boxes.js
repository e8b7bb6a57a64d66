// Upright rectangles, as {left, top, right, bottom}.

/** Halves always go the same way, so that things an exact number of pixels apart stay so. */
export function snapped(coordinate) {
    return Math.floor(coordinate + 0.51);
}

export function snappedBox([left, top, right, bottom]) {
    return {left: snapped(left), top: snapped(top), right: snapped(right), bottom: snapped(bottom)};
}

/** The whole pixels around the image of a rectangle that has a corner at the origin. */
export function boxAround([a, b, c, d, x, y], width, height) {
    return {
        left: Math.floor(x + Math.min(a * width, 0) + Math.min(c * height, 0)),
        top: Math.floor(y + Math.min(b * width, 0) + Math.min(d * height, 0)),
        right: Math.ceil(x + Math.max(a * width, 0) + Math.max(c * height, 0)),
        bottom: Math.ceil(y + Math.max(b * width, 0) + Math.max(d * height, 0)),
    };
}

export function overlap(one, other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

export function contains(outer, inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
        inner.bottom <= outer.bottom;
}

/** The part of `box` within `bounds`, or null if none is. */
export function within(box, bounds) {
    const part = {
        left: Math.max(box.left, bounds.left),
        top: Math.max(box.top, bounds.top),
        right: Math.min(box.right, bounds.right),
        bottom: Math.min(box.bottom, bounds.bottom),
    };
    return part.left < part.right && part.top < part.bottom ? part : null;
}

/** A box that holds no pixel. */
export const NOTHING = Object.freeze({left: 0, top: 0, right: 0, bottom: 0});

export function isEmpty({left, top, right, bottom}) {
    return left >= right || top >= bottom;
}

/**
 * What is left of `box` once `cut` is taken out of it, where that is a single box: all of it, a side of it, or an
 * empty box. Null where it is not.
 */
export function outside(box, cut) {
    if (!overlap(box, cut)) return box;
    const [spansAcross, spansDown] = [
        cut.left <= box.left && box.right <= cut.right,
        cut.top <= box.top && box.bottom <= cut.bottom,
    ];
    if (spansAcross && spansDown) return NOTHING;
    if (spansDown && cut.left <= box.left) return {...box, left: cut.right};
    if (spansDown && box.right <= cut.right) return {...box, right: cut.left};
    if (spansAcross && cut.top <= box.top) return {...box, top: cut.bottom};
    if (spansAcross && box.bottom <= cut.bottom) return {...box, bottom: cut.top};
    return null;
}

/** Boxes that cover the given ones and do not overlap. */
export function merged(boxes) {
    const apart = [];
    for (let box of boxes) {
        for (let index; (index = apart.findIndex(other => overlap(box, other))) >= 0;) {
            box = union(box, apart.splice(index, 1)[0]);
        }
        apart.push(box);
    }
    return apart;
}

function union(one, other) {
    return {
        left: Math.min(one.left, other.left),
        top: Math.min(one.top, other.top),
        right: Math.max(one.right, other.right),
        bottom: Math.max(one.bottom, other.bottom),
    };
}
