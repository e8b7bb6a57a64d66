"""The board scene, apart from its pieces and round buttons. Each module says how its sprites fit together."""
