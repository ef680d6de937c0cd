# Pictures of the turning tiles ("Rompecabezas"): the cards behind each side of a tile (one soft colour
# and pattern per side, so that even a piece with little of the picture on it shows which picture it
# belongs to), the same card behind the model, the wooden board, the plate under the model's name and
# the background.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

BOARD = 5.6  # world units the whole picture covers on every board (DidacticoManager::TamanoTablero)
MODEL = 3.0  # the model beside the board
CELLS = [(1, 2), (2, 2), (3, 2), (3, 3)]  # columns and rows of the four boards

# Side -> (card, pattern colour, pattern); the patterns are the game colours' own (ART.md).
SIDES = [
    ('#fff3c4', '#f6cf5f', 'hearts'),
    ('#dcecff', '#afd0f4', 'stripes'),
    ('#dcf5e0', '#a3dcb0', 'stars'),
    ('#ffe2ee', '#f4b3cc', 'rings'),
]

def pattern(kind, col, w, h, step):
    o = ''
    if kind == 'stripes':
        # diagonal bands going up to the right, each cut to the card: y = h - (x - x0)
        m = step * 0.16
        for x0 in range(-int(h), int(w), int(step)):
            xa, xb = max(float(x0), m), min(float(x0 + h), w - m)
            ya, yb = h - (xa - x0), h - (xb - x0)
            ya, yb = min(ya, h - m), max(yb, m)
            xa, xb = x0 + (h - ya), x0 + (h - yb)
            if xb - xa < step * 0.3: continue
            o += stroke('M%s %s L%s %s' % (f(xa), f(ya), f(xb), f(yb)), col, step * 0.28)
        return o
    rows = int(h // step) + 1; cols = int(w // step) + 1
    for j in range(rows):
        for i in range(cols):
            x = (i + 0.5 + (0.5 if j % 2 else 0)) * step; y = (j + 0.5) * step
            if x > w - step * 0.3 or y > h - step * 0.3: continue
            r = step * 0.2
            if kind == 'hearts': o += P(heart_d(x, y, r)).el(fill=col)
            elif kind == 'stars': o += P(round_star_d(x, y, r * 1.3, r * 0.6, rr=0.25)).el(fill=col)
            elif kind == 'rings': o += C(x, y, r).el(fill='none', stroke=col, stroke_width=step * 0.1)
    return o

def card(name, side, ww, wh):
    w, h = int(round(ww * 100)), int(round(wh * 100))
    fill, col, kind = SIDES[side]
    step = 46
    body = R(3, 3, w - 6, h - 6, 14).el(fill=fill)
    # the pattern, kept inside the card's rounded edge by a margin
    inner = pattern(kind, col, w - 24, h - 24, step)
    body += g(inner, 'translate(12 12)')
    body += R(3, 3, w - 6, h - 6, 14).el(fill='none', stroke=OL, stroke_width=5)
    svg(name, w, h, body)

def cards():
    for side in range(4):
        for cols, rows in CELLS:
            card('rompecabezas_card_%d_%dx%d' % (side, cols, rows), side, BOARD / cols, BOARD / rows)
    card('rompecabezas_card_0_modelo', 0, MODEL, MODEL)

def board():
    # the wooden frame around the tiles, with a dark tray the gaps between tiles show
    s = BOARD + 0.7
    w = int(round(s * 100))
    o = R(4, 8, w - 8, w - 8, 30).el(fill=mix(OL, '#bde0fe', 0.55))            # soft shadow
    o += R(4, 2, w - 8, w - 8, 30).el(fill='#c89467', stroke=OL, stroke_width=6)
    o += R(14, 10, w - 28, 16, 8).el(fill='#dcae84')                            # top highlight
    o += R(30, 30, w - 60, w - 60, 14).el(fill='#7f5539', stroke=OL, stroke_width=5)
    svg('rompecabezas_board', w, w, o)

def title_plate():
    o = R(4, 6, 352, 84, 42).el(fill=mix(OL, '#bde0fe', 0.55))
    o += R(4, 2, 352, 84, 42).el(fill='#ffffff', stroke=OL, stroke_width=5)
    o += R(22, 12, 316, 14, 7).el(fill='#eef6ff')
    svg('rompecabezas_title_plate', 360, 92, o)

SOFT = mix(OL, '#bde0fe', 0.55)

def background():
    W, H = 2400, 900
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="cieloFichas" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#bde0fe"/><stop offset="1" stop-color="#eef7ff"/></linearGradient>') % H
    o = R(0, 0, W, H).el(fill='url(#cieloFichas)')
    o += C(560, 120, 62).el(fill='#fff1b8', stroke=mix('#ffd60a', '#e7f4ff', 0.3), stroke_width=6)
    for cx, cy, s in ((220, 110, 1.2), (820, 70, 0.9), (1500, 120, 1.1)):
        cs = [(cx - 34*s, cy + 6*s, 24*s), (cx - 4*s, cy - 12*s, 30*s), (cx + 30*s, cy + 2*s, 25*s), (cx + 2*s, cy + 12*s, 24*s)]
        o += ''.join(C(x, y, r + 2).el(fill=SOFT) for x, y, r in cs)
        o += ''.join(C(x, y, r).el(fill='#f6fbff') for x, y, r in cs)
    # a calm sea and a sandy floor, pale so the board and the model stand out
    o += P('M-10 600 Q600 580 1200 600 Q1800 620 2410 600 L2410 700 L-10 700 Z').el(fill=mix('#1d7bd8', '#eef7ff', 0.72), stroke=SOFT, stroke_width=5)
    for x in range(60, W, 260):
        o += stroke('M%d 640 Q%d 628 %d 640' % (x, x + 30, x + 60), '#f6fbff', 5)
    o += P('M-10 690 Q600 660 1200 690 Q1800 720 2410 680 L2410 910 L-10 910 Z').el(fill=mix('#ffd6a5', '#fff8ee', 0.45), stroke=SOFT, stroke_width=5)
    rnd = random.Random(17)
    for i in range(30):
        x = rnd.uniform(20, 2380); y = rnd.uniform(730, 880)
        o += C(x, y, rnd.uniform(4, 7)).el(fill=mix('#b5835a', '#fff8ee', 0.55))
    svg('rompecabezas_background', W, H, o, defs)

if __name__ == '__main__':
    cards(); board(); title_plate(); background()
