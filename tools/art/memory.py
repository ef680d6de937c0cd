"""The memory game's pictures: the card's face and its backs (one per game, all alike within a game),
the four instruments, the backdrop and the hint's veil. A card is 100 viewBox units square: the game
scales it to the card's size on screen (1.5 to 3 world units), so its outline is drawn thinner than a
picture's own."""
import random
from lib import *

CARD_SW = 2.6  # the card is drawn enlarged: this is about 5 units of a one-unit picture
CREAM = '#fffaf0'
ROUND = 11


def card_face():
    o = R(3, 3, 94, 94, ROUND).el(fill=CREAM, stroke=OL, stroke_width=CARD_SW, stroke_linejoin='round')
    o += R(8, 8, 84, 84, ROUND - 4).el(fill='none', stroke=mix(CREAM, '#d9c9a8', 0.6), stroke_width=1.4)
    svg('memory_card_face', 100, 100, o)


def back(name, fill, pattern, emblem):
    """a back: the card's colour, a light pattern clipped to the card, a cream badge with an emblem"""
    o = R(3, 3, 94, 94, ROUND).el(fill=fill)
    o += pattern
    o += R(8, 8, 84, 84, ROUND - 4).el(fill='none', stroke=light(fill, 0.55), stroke_width=1.6)
    if emblem:
        o += C(50, 50, 25).el(fill=dark(fill, 0.25))
        o += C(50, 49, 24).el(fill=CREAM, stroke=OL, stroke_width=CARD_SW)
        o += emblem
    o += R(3, 3, 94, 94, ROUND).el(fill='none', stroke=OL, stroke_width=CARD_SW, stroke_linejoin='round')
    svg(name, 100, 100, o)


def lattice(color, step=13):
    """small diamonds in rows, all well inside the card (the game's SVG reader has no clipping)"""
    o = ''
    for row in range(7):
        for col in range(7):
            x = 11 + col*step + (row % 2)*step/2
            y = 11 + row*step
            if x > 90: continue
            o += PG([(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)]).el(fill=color)
    return o


def back_fruit():
    red = '#e76f51'
    pat = lattice(light(red, 0.22))
    # two leaves on a twig: the orchard's, and none of the fruits a card shows
    em = stroke('M50 64 Q50 50 52 38', '#7f5539', 3)
    em += P('M51 50 Q36 46 33 34 Q47 35 51 50 Z').el(fill='#4caf50', stroke=OL, stroke_width=1.8, stroke_linejoin='round')
    em += P('M52 44 Q62 30 72 32 Q68 46 52 44 Z').el(fill='#6fbf5a', stroke=OL, stroke_width=1.8, stroke_linejoin='round')
    em += stroke('M50 48 Q42 44 37 37', dark('#4caf50', 0.3), 1.2) + stroke('M53 43 Q61 37 67 35', dark('#6fbf5a', 0.3), 1.2)
    em = g(em, transform='translate(50 52) scale(0.78) translate(-52 -50)')
    back('memory_back_fruit', red, pat, em)


def note(x, y, s, color, sw=0):
    """an eighth note with its stem up"""
    o = E(x, y, 5.2*s, 3.8*s, transform='rotate(-20 %s %s)' % (f(x), f(y))).el(fill=color, stroke=OL if sw else 'none', stroke_width=sw or 0)
    o += stroke('M%s %s L%s %s' % (f(x + 4.6*s), f(y - 1*s), f(x + 4.6*s), f(y - 17*s)), OL if sw else color, 2.2*s)
    o += stroke('M%s %s Q%s %s %s %s' % (f(x + 4.6*s), f(y - 17*s), f(x + 11*s), f(y - 13*s), f(x + 10*s), f(y - 6*s)), OL if sw else color, 2.2*s)
    return o


def back_instruments():
    blue = '#1d7bd8'
    pat = ''
    for row in range(5):
        for col in range(5):
            x = 11 + col*18 + (row % 2)*8
            y = 22 + row*17
            if x > 84: continue
            pat += note(x, y, 0.55, light(blue, 0.28))
    em = note(46, 58, 1.25, '#2b2d42')
    back('memory_back_instruments', blue, pat, em)


def back_operations():
    purple = '#8e44ad'
    pat = ''
    c = light(purple, 0.25)
    for row in range(6):
        for col in range(6):
            x = 12 + col*15 + (row % 2)*7
            y = 12 + row*15
            if x > 89: continue
            if (row + col) % 2:
                pat += stroke('M%d %d L%d %d M%d %d L%d %d' % (x - 3, y, x + 3, y, x, y - 3, x, y + 3), c, 2.2)
            else:
                pat += stroke('M%d %d L%d %d' % (x - 3, y, x + 3, y), c, 2.2)
    back('memory_back_operations', purple, pat, '')
    # the operation's sign is written on a plain badge in the middle
    o = C(50, 50, 27).el(fill=dark(purple, 0.25)) + C(50, 49, 26).el(fill=CREAM, stroke=OL, stroke_width=CARD_SW)
    svg('memory_back_badge', 100, 100, o)


def back_album():
    # what shows round the album card's picture
    gold = '#ffc300'
    pat = ''
    for row in range(5):
        for col in range(5):
            x = 14 + col*18 + (row % 2)*9
            y = 14 + row*18
            if x > 88: continue
            pat += P(poly_d(star_pts(x, y, 4.5, 2))).el(fill=light(gold, 0.45))
    back('memory_back_album', gold, pat, '')


# ---------------------------------------------------------------- instruments (240 x 240, like the fruit)

def drum(sw=SW):
    RED, GOLD = '#e63946', '#ffc300'
    o = tube('M60 40 L132 112', '#b5835a', 10, sw) + C(56, 36, 10).el(fill='#f1e3d3', stroke=OL, stroke_width=sw)
    o += tube('M184 44 L116 112', '#b5835a', 10, sw) + C(188, 40, 10).el(fill='#f1e3d3', stroke=OL, stroke_width=sw)
    body = P('M46 112 L46 186 Q120 226 194 186 L194 112 Z')
    o += shape(body, RED, sw, k=0.92, p=(60, 120), hl=False)
    o += stroke('M52 124 L78 196 L104 134 L130 206 L156 134 L180 196', GOLD, 6)
    o += stroke('M46 186 Q120 226 194 186', OL, sw)
    o += E(120, 186, 74, 20).el(fill='none')
    o += P('M46 186 Q120 226 194 186 L194 196 Q120 236 46 196 Z').el(fill=dark(RED, 0.3), stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += E(120, 112, 74, 22).el(fill='#f6efe6', stroke=OL, stroke_width=sw)
    o += E(104, 106, 22, 6).el(fill='#ffffff')
    return o


def guitar(sw=SW):
    WOOD, DK, NECK = '#f4a259', '#b5651d', '#7f5539'
    o = ''
    # neck and head, up and to the right
    o += P('M112 128 L170 46 L184 56 L126 138 Z').el(fill=NECK, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += P('M166 44 L180 22 L204 38 L188 62 Z').el(fill=dark(NECK, 0.15), stroke=OL, stroke_width=sw, stroke_linejoin='round')
    for x, y in ((180.8, 47.2), (184.5, 41.5), (188.2, 35.8)):
        o += C(x, y, 3.6).el(fill='#d9d9d9', stroke=OL, stroke_width=2.2)
    for t in (0.3, 0.5, 0.7):
        x1, y1 = 112 + (170 - 112)*t, 128 + (46 - 128)*t
        o += stroke('M%s %s L%s %s' % (f(x1), f(y1), f(x1 + 14), f(y1 + 10)), '#d9c9a8', 2)
    body = P('M104 106 C124 86 160 100 152 130 C146 150 168 164 162 188 C154 226 96 234 66 212 C34 188 40 146 66 140 C88 134 86 118 104 106 Z')
    o += shape(body, WOOD, sw, k=0.9, p=(76, 132), shadec=DK, hlshape=E(86, 152, 10, 18, transform='rotate(30 86 152)'))
    o += C(112, 164, 16).el(fill=OL)
    o += R(78, 188, 40, 12, 4, transform='rotate(-35 98 194)').el(fill=NECK, stroke=OL, stroke_width=3)
    for k in (-4, 0, 4):
        o += stroke('M%s %s L%s %s' % (f(94 + k), f(198 + k*0.7), f(176 + k), f(50 + k*0.7)), '#fff6da', 1.8)
    return o


def trumpet(sw=SW):
    GOLD, DK = '#ffc300', '#d49b00'
    o = ''
    o += P('M60 150 Q60 176 90 176 L160 176 Q176 176 176 162').el(fill='none', stroke=OL, stroke_width=14 + 2*sw, stroke_linecap='round')
    o += P('M60 150 Q60 176 90 176 L160 176 Q176 176 176 162').el(fill='none', stroke=DK, stroke_width=14, stroke_linecap='round')
    o += R(32, 112, 156, 22, 11).el(fill=GOLD, stroke=OL, stroke_width=sw)
    o += stroke('M44 118 L168 118', light(GOLD, 0.5), 5)
    bell = P('M176 108 Q196 108 224 78 L224 168 Q196 138 176 138 Z')
    o += shape(bell, GOLD, sw, k=0.9, p=(190, 100), shadec=DK, hl=False)
    o += E(224, 123, 10, 45).el(fill=DK, stroke=OL, stroke_width=sw)
    o += R(14, 114, 22, 18, 6).el(fill='#d9d9d9', stroke=OL, stroke_width=sw)
    for x in (92, 116, 140):
        o += R(x - 8, 84, 16, 30, 5).el(fill=GOLD, stroke=OL, stroke_width=sw)
        o += R(x - 11, 74, 22, 12, 5).el(fill=light(GOLD, 0.4), stroke=OL, stroke_width=sw)
    return o


def xylophone(sw=SW):
    bars = ['#e63946', '#f77f00', '#ffd60a', '#2a9d4b', '#1d7bd8', '#8e44ad']
    o = P('M30 88 L210 108 M30 176 L210 158').el(fill='none', stroke=OL, stroke_width=16 + 2*sw, stroke_linecap='round')
    o += P('M30 88 L210 108 M30 176 L210 158').el(fill='none', stroke='#b5835a', stroke_width=16, stroke_linecap='round')
    for i, c in enumerate(bars):
        x = 40 + i*28
        top = 74 + i*4
        bottom = 192 - i*5
        o += R(x, top, 22, bottom - top, 6).el(fill=c, stroke=OL, stroke_width=sw)
        o += R(x + 5, top + 6, 5, (bottom - top)*0.5, 2.5).el(fill=light(c, 0.5))
        o += C(x + 11, top + 12, 3).el(fill=OL)
        o += C(x + 11, bottom - 12, 3).el(fill=OL)
    o += tube('M150 40 L196 210', '#b5835a', 7, sw) + C(146, 30, 13).el(fill='#e63946', stroke=OL, stroke_width=sw)
    return o


# ---------------------------------------------------------------- the backdrop and the veil

def background():
    """a calm lilac room: soft light from above, a few faint stars and dots (nothing that looks like a card)"""
    W, H = 2200, 900
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="memfondo" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#e6d8f7"/><stop offset="1" stop-color="#f7f1ff"/></linearGradient>') % H
    o = '<rect x="0" y="0" width="%d" height="%d" fill="url(#memfondo)"/>' % (W, H)
    rnd = random.Random(16)
    placed = []
    while len(placed) < 46:
        x, y = rnd.uniform(30, W - 30), rnd.uniform(30, H - 30)
        if any((x - a)**2 + (y - b)**2 < 130**2 for a, b in placed): continue
        placed.append((x, y))
        s = rnd.uniform(0.6, 1.2)
        c = mix(rnd.choice(('#ffffff', '#fff6d6', '#ffe3ee', '#e0f1ff')), '#efe6fb', 0.25)
        if rnd.random() < 0.45:
            o += P(round_star_d(x, y, 15*s, 7*s)).el(fill=c, opacity=0.8, transform='rotate(%s %s %s)' % (f(rnd.uniform(-20, 20)), f(x), f(y)))
        else:
            o += C(x, y, 9*s).el(fill=c, opacity=0.8)
    # a soft floor band where the light is warmest
    o += P('M0 %d Q%d %d %d %d L%d %d L0 %d Z' % (H - 150, W/2, H - 210, W, H - 150, W, H, H)).el(fill='#f3e9ff', opacity=0.8)
    svg('memory_background', W, H, o, defs)
    svg('memory_veil', 100, 100, R(0, 0, 100, 100).el(fill='#ffffff'))


if __name__ == '__main__':
    card_face()
    back_fruit()
    back_instruments()
    back_operations()
    back_album()
    svg('memory_instrument_drum', 240, 240, drum())
    svg('memory_instrument_guitar', 240, 240, guitar())
    svg('memory_instrument_trumpet', 240, 240, trumpet())
    svg('memory_instrument_xylophone', 240, 240, xylophone())
    background()
