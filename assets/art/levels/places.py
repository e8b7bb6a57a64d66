"""The nine places, from a desert morning to a night of fireworks."""

from city import life, statues, temples
from city.masonry import GOLDEN, SILVER
from kit.draw import both_sides, dashes, fill, line, linear, place, shaded, shape, tube
from kit.motifs import HIEROGLYPHS, glow, ground_shadow, lotus, scarab, winged_sun
from kit.palette import GOLD, LAPIS, PALM, PALM_DARK, PAPYRUS, TERRACOTTA, TURQUOISE, WHITE, WOOD
from kit.paths import circle, ellipse, polar, polygon, rect, zigzag
from kit.scenery import palm, pot, reeds
from kit.sprite import BACKDROP, Sprite
from levels import furniture
from levels.furniture import OUTLINE
from levels.setting import EDGE, as_scenery, band, bunting, clouds, flanking, paving, ridge, row, scatter, stars, sun

_SANDSTONE = GOLDEN._replace(wall="#F6DBA6", metal="#EBBC72", paint=LAPIS, inlay=GOLD)


def _sand_marks(top, colour):
    return line("".join(f"M{x} {y}q26 -10 52 0" for x, y in scatter(46, top, 530, 1)), 3, colour, 0.6)


def _frieze(top, ground, pattern, height=34):
    return band(top, top + height, ground) + fill(zigzag(-EDGE, top + 5, 2 * EDGE, height - 10, 38), pattern)


def pyramids_at_morning():
    sky = band(-540, 160, "#56B8E8", "#9ADCF0", "#FFF1C6") + sun(-800, -400, 56)
    sky += clouds((-380, -440, 1.1), (420, -460, 0.8), (860, -330, 1.2), (-1250, -300, 1.2), (1300, -440, 0.9))
    far = row(furniture.great_pyramid("#F6E2BC", "#E2C2A4"), (-330, 120, 0.3), (380, 120, 0.22), (1330, 130, 0.6))
    near = row(furniture.great_pyramid(), (-1230, 206, 0.8), (-860, 212, 1.1), (880, 208, 0.9))
    dunes = fill(ridge(180, 22, 330, 4), "#F3C97E") + fill(
        ridge(350, 36, 420, 7), linear((0, "#EBB568"), (1, "#E0A258"))
    )
    travellers = row(furniture.pack_camel(), (-1090, 440, 1), (-820, 470, 1.2)) + place(
        as_scenery(scarab()), 740, 490, 1.1, 60
    )
    palms = (
        place(palm(210, -26, 1.8), 900, 500, 1.4)
        + place(palm(150, 24, 2), 1060, 470, 1.2)
        + place(life.bush(), 830, 510, 1.4)
    )
    return (
        sky
        + fill(ridge(104, 16, 280, 2), "#F1D6B0")
        + far
        + near
        + dunes
        + _sand_marks(220, "#CF934C")
        + travellers
        + palms
    )


def market_behind_the_gate():
    sky = band(-540, -200, "#62BFEA", "#C4EBF0") + clouds((-520, -420, 0.9), (560, -400, 0.7))
    palms = row(palm(150, 16, 2, 0.2), (-610, -280, 0.9), (590, -284, 0.8), (1220, -280, 1), (-1300, -280, 1))
    joints = "".join(rect(x, y, 74, 30, 6) for x, y in scatter(60, -230, 200, 3))
    wall = band(-300, 260, "#E39A68", "#D98452") + fill(joints, "#C9713F", 0.3) + _frieze(-320, LAPIS, PAPYRUS)
    wall += band(-336, -320, "#F6D6A0") + band(222, 262, "#B8683C")
    carvings = place(furniture.inscription(3, "#C98A50", 110, 2.2), -14, -310)
    tower = shaded("M-190 270L-150 -400H150L190 270Z", "#F3CE92", (40, 0), 3, carvings, ink=OUTLINE)
    flutes = dashes("M-170 -428H170", 34, LAPIS, 14, 18)
    tower += shaded("M-150 -400Q-152 -436 -176 -456H176Q152 -436 150 -400Z", GOLD, (26, 0), 3, flutes, ink=OUTLINE)
    stalls = place(furniture.stall(TURQUOISE, ("#FF9A2E", "#9CCB55")), -860, 440)
    stalls += place(furniture.stall(TERRACOTTA, ("#9A6AC8", GOLD)), 860, 440)
    jars = flanking(pot(LAPIS, 1), (1140, 440, 3.6)) + flanking(pot(outline=1), (1240, 480, 2.8), (1420, 400, 3.2))
    flags = bunting((TERRACOTTA, GOLD, TURQUOISE, PAPYRUS))
    return sky + palms + wall + paving(260, "#F1CF94", "#E8BE7E") + flanking(tower, (880, 0, 1)) + stalls + jars + flags


def obelisks_at_sunrise():
    sky = band(-540, 200, "#8F9CE0", "#F2A6B4", "#FFD9A0")
    rays = "".join(
        polygon([(0, 180), polar(1800, a - 4, 0, 180), polar(1800, a + 4, 0, 180)]) for a in range(-80, 81, 20)
    )
    sky += (
        fill(rays, "#FFF2C8", 0.16) + fill(circle(0, 190, 230), "#FFE9A8", 0.5) + fill(circle(0, 190, 160), "#FFDF7A")
    )
    sky += clouds((-480, -430, 1.1), (520, -450, 0.9), (1180, -380, 1.3), (-1200, -400, 1.2), colour="#FFE4DC")
    ground = fill(ridge(170, 16, 300, 5), "#DE9E94") + band(200, 540, "#E6AA80", "#D48E62")
    avenue = fill("M-150 200H150L760 540H-760Z", "#F3C99A") + both_sides(line("M150 200L760 540", 7, "#C47E58"))
    avenue += line(
        "".join(f"M{-150 - d * 1.79:.0f} {200 + d}H{150 + d * 1.79:.0f}" for d in (24, 62, 120, 200, 300)), 3, "#DDA878"
    )
    palms = flanking(palm(170, 10, 2.4, 0.3), (1050, 250, 0.9), (1380, 270, 1.1))
    obelisks = flanking(furniture.great_obelisk(), (690, 330, 0.66), (850, 500, 1.25), (1220, 480, 1.05))
    return sky + ground + avenue + palms + obelisks + place(life.birds("#7A5A8C"), 240, -380, 1.5)


def terraced_gardens():
    sky = band(-540, 0, "#62BFEA", "#D2F0EA") + clouds((-300, -450, 1), (330, -420, 0.8))
    hills = fill(ridge(-250, 46, 300, 8), "#A6D6A8") + fill(
        ridge(-110, 36, 360, 3), linear((0, "#8CC878"), (1, "#66B060"))
    )
    groves = row(
        palm(150, 14, 3, 0.4),
        (-560, -226, 0.6),
        (-490, -216, 0.45),
        (60, -226, 0.4),
        (470, -230, 0.55),
        (550, -220, 0.42),
    )
    lawn = scatter(150, -50, 330, 4)
    hills += groves + line("".join(f"M{x} {y}l-5 -10m11 10l2 -13" for x, y in lawn[:90]), 3, PALM_DARK, 0.3)
    hills += fill("".join(circle(x, y, 4.5) for x, y in lawn[90:]), "#E8F6C8", 0.7)
    hills += "".join(place(life.bush(), x, 360, 1 + x % 3 * 0.15) for x in range(-610, 611, 122))
    pool = band(372, 540, "#5CCBD0", "#2FA6C2") + band(356, 378, "#F3D9A8") + life.ripples(scatter(22, 410, 525, 2))
    terraces = ""
    for left, top in ((850, -330), (760, -100), (670, 130)):
        bays = fill("".join(rect(x, top + 76, 46, 130, 6) for x in range(left + 40, EDGE, 100)), "#B9814E")
        hedge = "".join(circle(x, top - 6 - x % 3 * 7, 40) for x in range(left + 36, EDGE + 40, 55))
        terraces += shape(hedge, "#58A84C", 5, PALM_DARK) + fill(hedge, "#58A84C")
        terraces += fill("".join(circle(x, top - 26 + x % 4 * 5, 7) for x in range(left + 24, EDGE, 37)), "#FFC4CC")
        terraces += shape(rect(left, top, 900, 240), "#F0CC92", 3, OUTLINE) + bays
        terraces += shape(rect(left - 14, top, 900, 32, 5), TERRACOTTA, 3, OUTLINE) + fill(
            zigzag(left, top + 7, 900, 18, 26), PAPYRUS
        )
        terraces += place(furniture.vine(140, "#FFF08A"), left + 14, top + 28) + place(
            furniture.vine(100, "#FFC4CC"), left + 330, top + 28
        )
    terraces += place(furniture.waterfall(690), 930, -300)
    lilies = row(life.lily(), (-760, 480, 1.7), (700, 500, 1.5), (1180, 470, 1.6), (-1250, 490, 1.5))
    return sky + hills + pool + both_sides(terraces) + lilies + row(life.lily(False), (-660, 515, 1.2), (800, 460, 1.1))


def hall_of_cats():
    wall = band(-540, 300, "#1F6F7C", "#2E9A9A", "#288A8E")
    signs = "".join(
        place(furniture.inscription(8, "#3AA8A4", 80, 1.3, i * 3), x, -370) for i, x in enumerate(range(-560, 561, 160))
    )
    trim = _frieze(-480, "#17525F", GOLD, 40) + _frieze(262, TERRACOTTA, PAPYRUS, 38) + band(-540, -480, "#17425A")
    niche = shape(rect(-140, -470, 280, 620, 140), "#17525F", 12, "#D9A84C") + glow(0, -160, 190, opacity=0.35)
    cat = as_scenery(statues.cat_body(GOLDEN) + place(statues.cat_head(GOLDEN), 0, -55))
    eye = place(line(HIEROGLYPHS["eye"], 2.4, GOLD), -8, 96, 2.2)
    plinth = shaded(rect(-110, 10, 220, 170), "#35508C", (26, 0), 3, eye, ink="#22305C")
    plinth += shaded(rect(-126, -4, 252, 30, 6), GOLD, (26, 4), 3, ink=OUTLINE)
    shrines = flanking(niche, (830, 110, 1), (1290, 110, 1)) + flanking(
        ground_shadow(16, 180, 170, 24) + plinth, (830, 240, 1), (1290, 240, 1)
    )
    yarn = shaded(
        circle(0, 0, 30),
        TERRACOTTA,
        7,
        2.4,
        line("M-30 -8Q0 -22 26 -14M-28 10Q0 -8 30 2M-14 26Q8 10 28 16", 2.4, "#A83C24"),
        ink="#A83C24",
    )
    toy = place(line("M-20 22Q-70 44 -110 22T-190 30", 4, TERRACOTTA) + yarn, 720, 480)
    lamps = flanking(furniture.hanging_lamp(130), (420, -560, 0.9)) + flanking(
        furniture.hanging_lamp(260), (1060, -540, 1)
    )
    crest = place(as_scenery(winged_sun()), 0, -466, 2.6)
    room = wall + signs + trim + paving(300, "#D9A866", "#C79050")
    return room + shrines + flanking(cat, (830, 236, 2.7), (1290, 236, 2.7)) + toy + lamps + crest


def sphinxes_by_moonlight():
    sky = band(-540, 220, "#1F2A66", "#3D4C9C", "#8A7CC0") + stars(60, 4)
    moon = glow(0, 0, 190, "#DDE4FF", 0.45) + fill("M20 -66A68 68 0 1 0 64 26A54 54 0 0 1 20 -66Z", "#FFF6D2")
    pyramids = row(furniture.great_pyramid("#8C84C4", "#66609E"), (-380, 210, 0.4), (-200, 210, 0.24), (420, 210, 0.3))
    dunes = fill(ridge(200, 18, 340, 6), "#7A70B0") + fill(
        ridge(370, 26, 460, 2), linear((0, "#6A62A4"), (1, "#524C8C"))
    )
    moonlit = SILVER._replace(wall="#CFC8EA", metal="#B0A6D8", paint="#4A54A8", inlay="#F3DC9A")
    plinth = shaded(rect(-100, 0, 200, 40, 3), "#9A90C8", (10, 3), 1.6, fill(zigzag(-100, 8, 200, 10), "#F3DC9A"))
    sphinx = as_scenery(ground_shadow(6, 40, 130, 12) + plinth + statues.sphinx(moonlit), "#4C4484")
    guards = place(sphinx, 910, 350, 2.7) + place(sphinx, -910, 350, 2.7, mirror=True)
    palms = flanking(palm(200, 14, 2), (1330, 400, 1.4)).replace(PALM, "#3F8A70")
    return sky + place(moon, -800, -330) + pyramids + dunes + _sand_marks(250, "#8C84C4") + palms + guards


def columns_in_a_still_lake():
    sky = band(-540, 40, "#8CCFE0", "#C8EBDD", "#FBF0C8") + clouds((-330, -400, 1), (380, -330, 0.7))
    shore = fill(ridge(10, 22, 260, 9), "#A8D0B4") + flanking(palm(150, 12, 3, 0.55), (520, 34, 0.5), (590, 36, 0.38))
    lake = band(40, 540, "#A6E0D6", "#4FB8BC", "#3499B0")
    lake += line("".join(f"M{x} {y}h{50 + x % 70}" for x, y in scatter(44, 60, 530, 5)), 3, WHITE, 0.35)
    mirrored = dashes("M0 14V190", 100, "#BFE2C8", 13, 11) + line(ellipse(0, 4, 84, 15), 3, WHITE, 0.7)
    # The lotus tops come below the corner buttons, under plain blocks, and the vines hang beyond them.
    block = shaded(rect(-62, -780, 124, 104), "#F3D9A8", (22, 0), 2.6, ink=OUTLINE)
    column = mirrored + furniture.great_column(680) + block
    columns = flanking(column, (790, 300, 1), (1080, 300, 1), (1370, 300, 1))
    beam = shape(rect(660, -560, 900, 80), "#F3D9A8", 3, OUTLINE) + fill(rect(662, -526, 900, 28), LAPIS)
    beam += fill(zigzag(664, -522, 900, 20, 28), PAPYRUS) + row(
        furniture.vine(150, "#FFC4CC"), (985, -484), (1225, -484)
    )
    birds = place(furniture.flamingo(), -925, 510, 1.15) + place(furniture.flamingo(), 925, 500, 1.05, mirror=True)
    plants = flanking(reeds(3, 1.3), (1060, 560, 2.2), (1400, 560, 1.8)) + row(
        life.lily(), (-720, 505, 1.4), (730, 500, 1.3)
    )
    return sky + shore + lake + columns + both_sides(beam) + birds + plants


def aboard_the_sun_barque():
    sky = band(-540, 200, "#E8806C", "#FBB070", "#FFE3A0") + sun(-880, 90, 76, "#FFF0A0")
    sky += clouds((-900, -300, 1.2), (930, -200, 1.1), (1280, -400, 1), (-1300, -120, 0.9), colour="#FFE0C0")
    bank = fill(ridge(160, 16, 240, 3), "#D0886C") + row(
        life.far_pyramid("#E8A47C", "#B87060"), (860, 182, 2), (1040, 182, 1.2)
    )
    river = band(180, 540, "#F0B48A", "#5FA8BC", "#2F86B0") + life.ripples(scatter(40, 210, 530, 6, 660), "#FFF0C8")
    seams = line("".join(f"M{x} -440Q{x * 1.12} 0 {x} 400" for x in range(-520, 521, 208)), 104, "#4A7CC4")
    canvas = "M-660 -430Q0 -470 660 -430Q730 -20 660 380Q0 410 -660 380Q-730 -20 -660 -430Z"
    sail = shaded(canvas, "#3F6FB8", (30, 14), 4, seams + _frieze(-424, GOLD, TERRACOTTA, 30), ink="#28488C")
    rigging = both_sides(line("M0 -560L690 -436M700 -430L1010 330M700 -430L900 380", 4, "#8A5A3C"))
    spars = tube("M0 -560V460", WOOD, 30, 3, OUTLINE) + sail
    spars += tube("M-720 -428Q0 -478 720 -428M-700 380Q0 416 700 380", WOOD, 16, 3, OUTLINE)
    sheer = "M-1120 200C-1040 470 -700 490 0 490S1040 470 1120 200"
    hull = "M-1090 130C-1010 410 -700 440 0 440S1010 410 1090 130"
    hull += "L1140 140C1130 400 1020 520 900 580H-900C-1020 520 -1130 400 -1140 140Z"
    trim = line(sheer, 30, GOLD) + dashes(sheer, 16, TURQUOISE, 34, 22)
    flower = as_scenery(lotus(TURQUOISE, GOLD))
    ship = shaded(hull, "#B8703A", (0, 8), 4, trim, ink=OUTLINE) + both_sides(place(flower, 1115, 146, 3.4, 8))
    return sky + bank + river + rigging + spars + ship + place(life.birds("#8A4A4C"), 850, -330, 1.6)


def festival_at_the_lighthouse():
    sky = band(-540, 240, "#2E2468", "#6A46A4", "#E08CA0") + stars(-60, 8)
    beam = fill("M-820 -330L1501 -560V-250Z", linear((0, "#FFF2B0", 0.5), (0.8, "#FFF2B0", 0), towards=(1, 0)))
    bursts = (
        (820, -300, GOLD, 110), (720, -90, "#7CE8E0", 66), (1080, -120, "#FF9AB0", 90), (1330, -340, "#7CE8E0", 100),
        (-1230, -300, "#FF9AB0", 110), (-1380, -60, GOLD, 70),
    )  # fmt: skip
    fireworks = "".join(place(furniture.firework(colour, radius), x, y) for x, y, colour, radius in bursts)
    sea = band(230, 400, "#8A6CB4", "#3C4C9C") + life.ripples(scatter(30, 250, 370, 3), "#F3C4D0", 0.4)
    quay = paving(400, "#8C74B4", "#7A62A6") + _frieze(376, "#4C3C8C", GOLD, 28)
    tower = place(as_scenery(temples.lighthouse(_SANDSTONE._replace(paint=TERRACOTTA)), "#7A4A4C"), -860, 450, 2.95)
    plinth = shaded(
        rect(-90, 0, 180, 130, 6), "#F6DBA6", (22, 0), 2.6, line("M-90 26h180", 14, TERRACOTTA), ink=OUTLINE
    )
    prize = place(glow(0, -100, 190, opacity=0.4) + plinth + place(furniture.trophy(), scale=1.25), 840, 350)
    boats = row(life.boat(), (1200, 330, 0.8), (-1250, 320, 0.7))
    return sky + beam + fireworks + sea + boats + quay + tower + prize + bunting((GOLD, "#FF9AB0", "#7CE8E0"), sag=44)


_PLACES = (
    pyramids_at_morning,
    market_behind_the_gate,
    obelisks_at_sunrise,
    terraced_gardens,
    hall_of_cats,
    sphinxes_by_moonlight,
    columns_in_a_still_lake,
    aboard_the_sun_barque,
    festival_at_the_lighthouse,
)


def sprites():
    for level, draw in enumerate(_PLACES, 1):
        yield Sprite(f"levels/{level}", draw(), BACKDROP)
