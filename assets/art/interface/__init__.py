"""Buttons, menus and the other widgets. Each module says how its sprites fit together."""
