"""A narrator as a set of parts: cut into sprites for the game, or put together for a picture."""

from dataclasses import dataclass

from kit.draw import place
from kit.sprite import Sprite, centred
from narrators.face import Eyes

NECK = (0, -420)
HEAD_SCALE = 1.1
# In the coordinates of a head, whose origin is the middle of the face.
_JOINT, _EYES, _MOUTH = 72, -4, 46


def _from_neck(y):
    return 0, (y - _JOINT) * HEAD_SCALE


def _at_head_size(drawing):
    return place(drawing, scale=HEAD_SCALE)


@dataclass(frozen=True)
class Puppet:
    """`body` stands on the origin. `head` and `head_cover` lie round the face, and `arms` hang from the `shoulder`."""

    name: str
    body: str
    head: str
    head_cover: str
    shoulder: tuple
    arms: dict
    eyes: Eyes
    mouths: dict

    def face(self, mouth="smile", eyes="open"):
        """The head alone, without its cover, round the middle of the face."""
        gaze = self.eyes.closed if eyes == "closed" else self.eyes.open + self.eyes.pupils + self.eyes.gleams
        return self.head + place(gaze, 0, _EYES) + place(self.mouths[mouth], 0, _MOUTH)

    def portrait(self, mouth="smile", eyes="open", hand="down", nod=0):
        """The whole figure on the origin, up to 690 tall. `mouth` may also be "sad"; `nod` tilts the head."""

        def on_neck(drawing):
            return place(place(drawing, *_from_neck(0), HEAD_SCALE), *NECK, angle=nod)

        return (
            on_neck(self.head_cover)
            + place(self.arms[hand], *self.shoulder)
            + self.body
            + on_neck(self.face(mouth, eyes))
        )

    def sprites(self):
        def part(name, drawing, box, **anchors):
            return Sprite(f"narrator/{self.name}/{name}", drawing, box, anchors)

        yield part("body", self.body, (-204, -480, 408, 504), neck=NECK, shoulder=self.shoulder)
        head = place(self.head, *_from_neck(0), HEAD_SCALE)
        yield part(
            "head", head, (-140, -310, 280, 430), cover=_from_neck(0), eyes=_from_neck(_EYES), mouth=_from_neck(_MOUTH)
        )
        yield part("head_cover", _at_head_size(self.head_cover), centred(320, 330))
        for pose, arm in self.arms.items():
            yield part(f"hand_{pose}", arm, (-32 if self.shoulder[0] > 0 else -224, -112, 256, 356))
        for name, drawing in zip(("eyes_open", "eyes_closed", "pupils", "gleams"), self.eyes):
            yield part(name, _at_head_size(drawing), centred(160, 70))
        for name, drawing in self.mouths.items():
            if name != "sad":
                yield part(f"mouth_{name}", _at_head_size(drawing), centred(96, 76))
