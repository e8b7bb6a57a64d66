"""Path data for the everyday shapes."""

import math
import re


def number(value, digits=2):
    """`value` as short as SVG can spell it."""
    return f"{round(value, digits) + 0:g}"


def _numbers(*values):
    return " ".join(number(value) for value in values)


def polar(radius, angle, x=0, y=0):
    """The point at `radius` from (x, y); angle 0 is straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def ellipse(x, y, radius_x, radius_y):
    half = f"a{_numbers(radius_x, radius_y)} 0 1 0 "
    return f"M{_numbers(x - radius_x, y)}{half}{number(2 * radius_x)} 0{half}{number(-2 * radius_x)} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """The open, clockwise arc around (x, y) between two angles, as `polar` counts them."""
    first, last = polar(radius, start, x, y), polar(radius, end, x, y)
    return f"M{_numbers(*first)}A{_numbers(radius, radius)} 0 {int(end - start > 180)} 1 {_numbers(*last)}"


def rect(left, top, width, height, radius=0):
    if not radius:
        return f"M{_numbers(left, top)}h{number(width)}v{number(height)}h{number(-width)}Z"
    r = min(radius, width / 2, height / 2)
    across, down = width - 2 * r, height - 2 * r
    corner = f"a{_numbers(r, r)} 0 0 1 "
    return (
        f"M{_numbers(left + r, top)}h{number(across)}{corner}{_numbers(r, r)}v{number(down)}{corner}{_numbers(-r, r)}"
        f"h{number(-across)}{corner}{_numbers(-r, -r)}v{number(-down)}{corner}{_numbers(r, -r)}Z"
    )


def centred_rect(width, height, radius=0):
    return rect(-width / 2, -height / 2, width, height, radius)


def polyline(points):
    return "M" + "L".join(_numbers(x, y) for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def smooth(points, closed=False):
    """A flowing curve through the points."""
    points = list(points)
    ring = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    path = f"M{_numbers(*points[0])}"
    for before, start, end, after in zip(ring, ring[1:], ring[2:], ring[3:]):
        leaving = (start[i] + (end[i] - before[i]) / 6 for i in (0, 1))
        arriving = (end[i] - (after[i] - start[i]) / 6 for i in (0, 1))
        path += f"C{_numbers(*leaving, *arriving, *end)}"
    return path + "Z" * closed


def star(x, y, outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points, x, y) for i in range(2 * points))


def zigzag(left, top, width, height, step=12):
    """A row of upright triangles, each about `step` wide."""
    count = max(1, round(width / step))
    base, bottom = width / count, top + height
    starts = (left + i * base for i in range(count))
    return "".join(polygon([(x, bottom), (x + base / 2, top), (x + base, bottom)]) for x in starts)


def symmetric(right_half):
    """Closes a shape's right half (absolute M, L, C and Q only, top to bottom) with its mirror image."""
    segments = []
    for command, arguments in re.findall(r"([MLCQ])([^MLCQ]*)", right_half):
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", arguments)]
        segments.append((command, [(-x, y) for x, y in zip(values[::2], values[1::2])]))
    path = f"{right_half}L{_numbers(*segments[-1][1][-1])}"
    for (command, points), (_, previous) in zip(segments[:0:-1], segments[-2::-1]):
        path += command + " ".join(_numbers(*point) for point in points[-2::-1] + previous[-1:])
    return path + "Z"


def capsule(first, second):
    """The outline round two circles, each (x, y, radius)."""
    (x1, y1, r1), (x2, y2, r2) = sorted((first, second), key=lambda disc: -disc[2])
    distance = math.hypot(x2 - x1, y2 - y1)
    if distance <= r1 - r2:
        return circle(x1, y1, r1)
    heading = math.degrees(math.atan2(x2 - x1, y1 - y2))
    spread = math.degrees(math.acos((r1 - r2) / distance))
    large = arc(x1, y1, r1, heading + spread, heading + 360 - spread)
    return f"{large}L{arc(x2, y2, r2, heading - spread, heading + spread)[1:]}Z"
