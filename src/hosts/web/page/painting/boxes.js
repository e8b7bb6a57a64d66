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
