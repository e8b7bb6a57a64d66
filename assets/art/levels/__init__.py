"""The places where the lessons are listed.

"levels/1" to "levels/9" go in the middle of the view, behind everything. Each is a visit to its level's building, and
stays calm within 6 units of the middle, from 3.3 units above it to 4.5 below.
"""
