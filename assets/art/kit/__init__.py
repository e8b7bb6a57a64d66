"""The drawing kit that every subject shares.

Lengths are pixels at 1080p (108 to a world unit), y points down, and angles are degrees clockwise. A *path* is SVG
path data (see `paths`); a *drawing* is SVG markup (see `draw`). Both are plain strings, so `+` joins them, and what
comes later is painted on top.
"""
