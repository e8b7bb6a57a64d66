"""The three piece sets.

Sprites are named `pieces/SET/PIECE`, where PIECE is a side (`w`, `b`) and a kind (`k`, `q`, `r`, `b`, `n`, `p`):

    classic   pieces/classic/wk                one look
    figures   pieces/egypt/wk_FACING           FACING is n, ne, e, se, s, sw, w or nw; s looks at the player
    busts     pieces/torso/wk_FACING

Each set also has `wk_mated` and `bk_mated`. Every sprite fits a square at scale 1, and its pivot is the centre of the
square that it stands on, so a 1 by 1 collider suits them all, although a crown may reach into the square above. The
anchor `foot` is the middle of the base. The Egyptian sets are easiest to tell apart at rest facing s, se or sw.

Other drawings reuse `classic.piece`, `figures.figure` and `busts.bust`, which stand on the origin.
"""
