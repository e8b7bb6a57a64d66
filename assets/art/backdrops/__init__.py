"""Whole-screen pictures, 27.8 by 10 around the origin, and the pillars that flank a very wide screen."""
