"""The game's colours, and the ways to lighten and darken them."""

INK = "#4A2A18"
TEXT = "#3E5D88"
WHITE = "#FFFFFF"
PAPYRUS = "#FFF4D6"
PAPYRUS_DARK = "#EED59E"

SAND = "#F6D088"
DUNE = "#E3AC62"
WOOD = "#A5622F"
WOOD_DARK = "#74401F"
SKY = "#7CCDEB"
PALM = "#6DB548"
PALM_DARK = "#3C8A48"

TERRACOTTA = "#E0603C"
LAPIS = "#2F62B0"
TURQUOISE = "#38BFB8"
GO = "#35C24A"

SKIN = "#E0A066"
HAIR = "#33283F"
IVORY = "#FFF8E6"
NIGHT = "#474670"

BRONZE = "#D07F40"
SILVER = "#BCC8D8"
GOLD = "#FFCB3A"
PLATINUM = "#A5EEF2"
VIOLET = "#8F72DC"

SUNLIGHT = "#FFFDF0"
AMBER_SHADE = "#B8691E"
WARM_SHADE = "#8A3324"
COOL_SHADE = "#2B3B7A"


def _channels(colour):
    return [int(colour[start : start + 2], 16) for start in (1, 3, 5)]


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def shade_tint(colour):
    """The hue that `colour` takes on in shadow. Black would turn it muddy."""
    red, green, blue = _channels(colour)
    if green > 215 and red > blue + 12:
        return AMBER_SHADE
    return WARM_SHADE if red > blue and red >= green else COOL_SHADE


def darker(colour, amount=0.24):
    return mix(colour, shade_tint(colour), amount)


def brighter(colour, amount=0.12):
    """The same hue under a stronger light. `lighter` would wash it out."""
    return "#" + "".join(
        f"{min(255, round(channel * (1 + amount) + 30 * amount)):02X}" for channel in _channels(colour)
    )


def lighter(colour, amount=0.4):
    return mix(colour, SUNLIGHT, amount)
