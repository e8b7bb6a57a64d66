"""A picture for every sub-level, 1.3 units square around its pivot, for the window of its listing.

The sprite is "lessons/" and the sub-level's name in lower case, with a "-" between its words. "_large" after that
is for the listing under the pointer.
"""
