"""The opening film. `story.frame` draws any moment of it, and film.py renders them all."""
