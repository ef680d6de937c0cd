"""The balloon game's pictures: two balloon shapes drawn white (the game tints them with the balloon's
colour) with, for every palette colour, that colour's own pattern and the shine on each shape; the
colour disc and its patterns; the question plaque and its two bows; the burst's spark; the skies of
the three stages that host the game (the meadow, the town, the starry night)."""
import random
from lib import *
from colors import COLORS, PAT, PATC, pattern, balloon_pts

W, H = 300, 420  # both shapes share one box: the text, the touch area and the string sit alike
SHAPES = {
    # name: centre and radii of the body, the knot's top
    'round': (150, 160, 128, 140),
    'long': (150, 178, 98, 160),
}
BASE_SHADE = '#d5d8e2'  # the shaded rim, tinted with the rest into a darker tone of the colour
STRING = '#8d99ae'


def knot_y(name):
    cx, cy, rx, ry = SHAPES[name]
    return cy + ry - 4


def body_pts(name, inset=0.0):
    cx, cy, rx, ry = SHAPES[name]
    return balloon_pts(cx, cy, rx - inset, ry - inset, n=120)


def body(name):
    """the balloon in white and light greys: the sprite the game tints"""
    cx, cy, rx, ry = SHAPES[name]
    ky = knot_y(name)
    outer = P(poly_d(body_pts(name)))
    o = stroke('M%s %s Q%s %s %s %s Q%s %s %s %s' % (cx, ky + 20, cx - 18, ky + 58, cx + 6, ky + 86,
                                                   cx + 22, ky + 108, cx + 2, H - 6), OL, 11)
    o += stroke('M%s %s Q%s %s %s %s Q%s %s %s %s' % (cx, ky + 20, cx - 18, ky + 58, cx + 6, ky + 86,
                                                   cx + 22, ky + 108, cx + 2, H - 6), STRING, 5)
    o += PG([(cx, ky - 6), (cx - 17, ky + 24), (cx + 17, ky + 24)]).el(fill='#eef0f5', stroke=OL, stroke_width=7,
                                                                     stroke_linejoin='round')
    o += outer.el(fill=BASE_SHADE)
    o += scaled(outer, (cx - rx * 0.25, cy - ry * 0.3), 0.9, fill=WHITE)
    o += ol(outer, 8)
    svg('globos_body_' + name, W, H, o)


def overlay(name, colour):
    """the colour's pattern inside the shape, and the shine over it"""
    cx, cy, rx, ry = SHAPES[name]
    o = ''
    if PAT[colour] == 'rim':
        o += P(poly_d(body_pts(name, 22))).el(fill='none', stroke=WHITE, stroke_width=13)
    else:
        inner = body_pts(name, 11)
        o += pattern(PAT[colour], inner, (cx - rx, cy - ry, cx + rx, cy + ry), PATC[colour], 1.75)
    o += E(cx - rx * 0.45, cy - ry * 0.42, rx * 0.15, ry * 0.27,
           transform='rotate(28 %s %s)' % (f(cx - rx * 0.45), f(cy - ry * 0.42))).el(fill=WHITE, opacity=0.65)
    o += C(cx - rx * 0.2, cy - ry * 0.74, rx * 0.065).el(fill=WHITE, opacity=0.65)
    svg('globos_pattern_%s_%s' % (name, colour), W, H, o)


def disc():
    """the colour disc: white to be tinted, and each colour's pattern over it"""
    d = C(80, 80, 70)
    o = d.el(fill=BASE_SHADE)
    o += scaled(d, (60, 58), 0.9, fill=WHITE)
    o += ol(d, 8)
    svg('globos_disc', 160, 160, o)
    for colour in COLORS:
        o = ''
        if PAT[colour] == 'rim':
            o += C(80, 80, 52).el(fill='none', stroke=WHITE, stroke_width=10)
        else:
            o += pattern(PAT[colour], circle_pts(80, 80, 62, n=72), (18, 18, 142, 142), PATC[colour], 1.1)
        o += E(52, 46, 15, 8.5, transform='rotate(-40 52 46)').el(fill=WHITE, opacity=0.6)
        svg('globos_disc_pattern_' + colour, 160, 160, o)


def plaque():
    """the cream plaque the question is written on, in three pieces: its left end, its middle (which
    the scene may widen) and its right end; the ends overlap the middle a little so no seam shows"""
    h, r, mid = 180, 80, 760
    cream, shade = '#fff6e2', '#e8d7b8'
    # the middle: a band with its top and bottom edges
    o = R(0, 20, mid, h - 34).el(fill=shade)
    o += R(0, 16, mid, h - 44).el(fill=cream)
    o += R(0, 34, mid, 14).el(fill=WHITE, opacity=0.7)
    o += stroke('M0 16 L%d 16' % mid, OL, 8) + stroke('M0 %d L%d %d' % (h - 14, mid, h - 14), OL, 8)
    svg('globos_frame_centre', mid, h, o)
    # the ends: half a rounded cap each, with a star stud
    for side in ('left', 'right'):
        w = r + 20
        cap = P('M%d 16 L%d 16 A%d %d 0 0 0 %d %d L%d %d Z' % (w, r, r - 4, (h - 30) / 2, r, h - 14, w, h - 14))
        o = cap.el(fill=shade)
        o += P('M%d 16 L%d 16 A%d %d 0 0 0 %d %d L%d %d Z' % (w, r, r - 4, (h - 44) / 2, r, h - 28, w, h - 28)).el(fill=cream)
        o += R(r - 20, 34, w - r + 20, 14, 7).el(fill=WHITE, opacity=0.7)
        o += stroke('M%d 16 L%d 16 A%d %d 0 0 0 %d %d L%d %d' % (w, r, r - 4, (h - 30) / 2, r, h - 14, w, h - 14), OL, 8)
        o += P(round_star_d(56, h / 2, 24, 11, rr=0.3)).el(fill='#ffc300', stroke='#b07d00', stroke_width=4, stroke_linejoin='round')
        svg('globos_frame_' + side, w, h, o if side == 'left' else g(o, 'translate(%d 0) scale(-1 1)' % w))


def spark():
    o = P(round_star_d(20, 20, 18, 8, rr=0.3)).el(fill=WHITE)
    svg('globos_spark', 40, 40, o)


# ---------- skies: soft, low in contrast, 22 x 10 units so a 21:9 screen is covered

SW_, SH_ = 2200, 1000
SOFT = mix(OL, '#bde0fe', 0.55)


def soft(c, t=0.45):
    return mix(c, '#e7f4ff', t)


def gradient(id_, top, bottom):
    # In the picture's own units: the rasterizer reads a gradient's default bounding-box units as pixels.
    defs = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>') % (id_, SH_, top, bottom)
    return defs, '<rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>' % (SW_, SH_, id_)


def cloud(cx, cy, s, fill='#f6fbff', edge=SOFT):
    cs = [(cx - 34 * s, cy + 6 * s, 24 * s), (cx - 4 * s, cy - 12 * s, 30 * s), (cx + 30 * s, cy + 2 * s, 25 * s),
          (cx + 2 * s, cy + 12 * s, 24 * s)]
    o = ''.join(C(x, y, r + 2).el(fill=edge) for x, y, r in cs)
    o += ''.join(C(x, y, r).el(fill=fill) for x, y, r in cs)
    return o


def hill(d, fill, edge=SOFT):
    return P(d).el(fill=fill, stroke=edge, stroke_width=5, stroke_linejoin='round')


def meadow():
    defs, o = gradient('globos0', '#bde0fe', '#eaf6ff')
    o += C(1800, 150, 70).el(fill='#fff1b8', stroke=soft('#ffd60a', 0.3), stroke_width=6)
    for cx, cy, s in ((300, 180, 1.5), (900, 120, 1.1), (1420, 240, 1.3), (2000, 380, 1.0), (640, 420, 0.9)):
        o += cloud(cx, cy, s)
    o += hill('M-10 800 Q360 690 760 770 Q1150 850 1500 750 Q1860 660 2210 760 L2210 1010 L-10 1010 Z',
              soft('#8ac926', 0.55))
    o += hill('M-10 880 Q480 800 980 870 Q1460 940 1820 860 Q2040 815 2210 850 L2210 1010 L-10 1010 Z',
              soft('#6a994e', 0.5))
    rnd = random.Random(14)
    for i in range(46):
        x = rnd.uniform(20, 2180)
        y = rnd.uniform(900, 985)
        o += C(x, y, 7).el(fill=rnd.choice(('#ffffff', '#ffe0ec', '#fff1b8')), stroke=SOFT, stroke_width=2.5)
    svg('globos_sky_meadow', SW_, SH_, o, defs)


def town():
    defs, o = gradient('globos1', '#c4e4ff', '#eef7ff')
    for cx, cy, s in ((260, 150, 1.3), (1000, 230, 1.0), (1600, 130, 1.5), (2060, 330, 0.9)):
        o += cloud(cx, cy, s)
    rnd = random.Random(21)
    cols = ('#ffadad', '#ffd6a5', '#fdffb6', '#caffbf', '#9bf6ff', '#bdb2ff')
    x, base = 20, 900
    while x < 2180:
        w = rnd.uniform(100, 160)
        hgt = rnd.uniform(120, 230)
        c = soft(rnd.choice(cols), 0.4)
        o += R(x, base - hgt, w, hgt + 40, 10).el(fill=c, stroke=SOFT, stroke_width=4)
        o += PG([(x - 10, base - hgt + 4), (x + w / 2, base - hgt - 54), (x + w + 10, base - hgt + 4)]).el(
            fill=soft('#e76f51', 0.5), stroke=SOFT, stroke_width=4, stroke_linejoin='round')
        for wy in range(int(base - hgt + 26), base - 24, 48):
            for wx in (x + w * 0.25, x + w * 0.62):
                o += R(wx - 11, wy, 22, 26, 5).el(fill='#f6fbff', stroke=SOFT, stroke_width=3)
        x += w + rnd.uniform(30, 80)
    o += P('M-10 930 L2210 930 L2210 1010 L-10 1010 Z').el(fill=soft('#6a994e', 0.5), stroke=SOFT, stroke_width=5)
    svg('globos_sky_town', SW_, SH_, o, defs)


def night():
    # A twilight rather than a black night: every balloon, the dark one too, stands out against it.
    edge = mix(OL, '#9aa3e8', 0.5)
    defs, o = gradient('globos4', '#5a62b8', '#d4c8ff')
    # the crescent low on the right, clear of the pause button and the question
    o += C(1700, 400, 64).el(fill='#fff6d5', stroke=mix('#ffd60a', '#fff6d5', 0.4), stroke_width=6)
    o += C(1728, 380, 54).el(fill='#8a88d2')  # the crescent's shadow, the sky's colour there
    rnd = random.Random(44)
    for i in range(60):
        x, y = rnd.uniform(20, 2180), rnd.uniform(30, 560)
        r = rnd.uniform(5, 11)
        o += P(round_star_d(x, y, r, r * 0.45, rr=0.3)).el(fill='#fff6d5', opacity=round(rnd.uniform(0.6, 1.0), 2))
    for cx, cy, s in ((420, 520, 1.1), (1300, 440, 1.3), (2050, 600, 0.9)):
        o += cloud(cx, cy, s, '#ebe4ff', edge)
    o += hill('M-10 820 Q400 730 820 800 Q1240 870 1620 780 Q1920 720 2210 790 L2210 1010 L-10 1010 Z',
              '#8f86d6', edge)
    o += hill('M-10 900 Q520 830 1040 890 Q1520 950 1880 880 Q2060 850 2210 870 L2210 1010 L-10 1010 Z',
              '#7469c2', edge)
    for i in range(24):
        x, y = rnd.uniform(20, 2180), rnd.uniform(915, 985)
        o += C(x, y, 5).el(fill='#fff1b8', opacity=0.85)
    svg('globos_sky_night', SW_, SH_, o, defs)


if __name__ == '__main__':
    for shape_name in SHAPES:
        body(shape_name)
        for colour in COLORS:
            overlay(shape_name, colour)
    disc()
    plaque()
    spark()
    meadow()
    town()
    night()
