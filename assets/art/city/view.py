"""The whole city in one drawing, put together as the game does it."""

from city import camp, life
from city.buildings import building, torch_spots
from city.effects import torch
from city.landscape import DRIFT_POINTS, PLOTS
from city.masonry import RUIN
from city.temples import DESIGNS
from kit.draw import place


def town(stage_of):
    """All buildings on their plots. `stage_of` gives the stage for a building's name."""
    drawings = {"tent": camp.tent(), "workshop": camp.workshop()}
    for design in DESIGNS:
        stage = stage_of(design.name)
        torches = "".join(place(torch(stage is not RUIN), *spot) for spot in torch_spots(design))
        drawings[design.name] = building(design, stage) + torches
    return "".join(place(drawings[name], *PLOTS[name]) for name in sorted(PLOTS, key=lambda name: PLOTS[name][1]))


def traffic(seconds):
    """The clouds, birds, boat and hippopotamus, `seconds` after they set out."""
    speeds = {"birds": 16, "boat": 9, "hippo": 0}
    starts = DRIFT_POINTS | {"boat": DRIFT_POINTS["boat-from"]}
    return "".join(
        place(drawing, starts[name][0] + speeds.get(name, 5) * seconds, starts[name][1])
        for name, (drawing, _) in life.drifters().items()
    )
