"""The king and queen who tell the story, and their papyrus.

A narrator is a puppet of sprites named `narrator/king/PART` or `narrator/queen/PART`. Each part's pivot is its joint,
and goes to an anchor of its parent. From back to front:

    part                                   parent   anchor      moves
    head_cover                             head     cover       sways up to 2 degrees
    hand_up, hand_middle, hand_down        body     shoulder    one at a time; swings up to 8 degrees
    body                                   -        -           pivot between the feet; rocks up to 2 degrees
    head                                   body     neck        nods up to 4 degrees
    eyes_open, eyes_closed                 head     eyes
    pupils, then gleams                    head     eyes        hidden while the eyes are closed
    mouth_smile, mouth_closed, mouth_open  head     mouth       and the letters mouth_a, mouth_e, mouth_o, mouth_u

They are up to 6.4 tall at scale 1. The king stands at (-5.6, -4.8) and gestures to the right, the queen at (5.6, -4.8)
and gestures to the left. `narrator/papyrus` lies in front of them at (0, -3.55); its text goes between the anchors
`text_top_left` and `text_bottom_right`, and `narrator/more`, which asks for a tap, goes to the anchor `more`.

Other drawings reuse `king.KING.portrait()` and `queen.QUEEN.portrait()`.
"""
