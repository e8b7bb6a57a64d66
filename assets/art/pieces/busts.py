"""The Egyptian busts: statues of the court, carved in alabaster and in basalt."""

from kit.draw import fill, line, place
from kit.motifs import ground_shadow
from kit.palette import GOLD, INK, IVORY
from kit.paths import rect, symmetric
from pieces import heads
from pieces.facing import Facing, turning_set
from pieces.horse import horse_facing, horse_head
from pieces.livery import Livery
from pieces.square import white_flag

_ALABASTER = Livery(IVORY, "#E9C677", IVORY, GOLD, "#4C86D6", "#FFF3DA", INK, False)
_BASALT = Livery("#403C60", "#26223E", "#4B4668", "#D99A3A", "#2FA39E", "#67639A", "#1D1526", True)


def _plinth(livery, radius):
    inlay = line("M-50 -5H50", 2.6, livery.trim)
    slab = livery.solid(rect(-radius, -11, 2 * radius, 13, 4), depth=5, inside=inlay)
    return ground_shadow(5, 0, radius + 12, 8) + slab


def _shoulders(livery, facing):
    chest = symmetric("M0 -30L14 -30Q34 -28 35 -16Q34 -9 24 -5")
    if facing.near() > 0:
        jewellery = place(heads.collar(livery, 29, 22), 7 * facing.across(), -29)
    else:
        jewellery = place(heads.collar(livery, 27, 12), 0, -29) + fill(
            rect(-3 - 14 * facing.across(), -18, 6, 12), livery.trim
        )
    return place(livery.solid(chest, livery.skin, inside=jewellery), scale=(1 - 0.24 * abs(facing.across()), 1))


def _statue(livery, facing, head, size=1):
    carving = _shoulders(livery, facing) + place(head, 0, -48)
    return place(carving, 0, -4, size) + _plinth(livery, 34 * size)


def bust(kind, white=True, facing="s"):
    """A piece ("k", "q", "r", "b", "n" or "p") standing on the origin, at most 96 wide and 126 tall."""
    livery = _ALABASTER if white else _BASALT
    if kind == "n":
        turned = horse_facing(facing)
        return place(horse_head(livery, turned), -4 * turned.across(), -6, 1.06) + _plinth(livery, 34)
    turned = Facing.named(facing)
    return _statue(livery, turned, heads.HEADS[kind](livery, turned), 0.94 if kind in "bp" else 1)


def mated_king(white=True):
    """The king, dazed and with his crown askew, beside a white flag."""
    livery, facing = _ALABASTER if white else _BASALT, Facing.named("s")
    head = place(heads.king(livery, facing, dazed=True), -4, 2, 0.94, -8)
    return place(white_flag(92), 24, -8, angle=4) + _statue(livery, facing, head)


def sprites():
    return turning_set("torso", bust, mated_king)
