"""Turns the scores, recipes and pronunciations beside this package into the game's clips."""
