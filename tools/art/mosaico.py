# The mosaic game's own pictures: the soft wall behind the board and the wooden tray the pieces lie in.
from lib import *
import random

WOOD = '#b5835a'; WOOD_DARK = '#7f5539'

def background():
    """a calm wall of pale tiles, wide enough for a 21:9 screen; low contrast so the pieces stand out"""
    w, h = 2200, 900
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="pared" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#e7f4ff"/><stop offset="1" stop-color="#d3e9f8"/></linearGradient>') % h
    o = R(0, 0, w, h).el(fill='url(#pared)')
    rnd = random.Random(15)
    tones = ['#dcefff', '#f1f8ff', '#d9ecfa', '#e9f3fc', '#f6efe0', '#e3f3e6']
    s = 100
    for j in range(-1, h // s + 1):
        for i in range(-1, w // s + 1):
            x = i * s + (s // 2 if j % 2 else 0)
            y = j * s
            o += R(x + 8, y + 8, s - 16, s - 16, 18).el(fill=rnd.choice(tones), opacity=0.45)
    # a soft floor at the bottom, so the room has a ground
    o += P('M0 800 Q550 770 1100 790 Q1650 810 2200 780 L2200 900 L0 900 Z').el(fill='#cfe6c4')
    o += P('M0 822 Q550 800 1100 816 Q1650 832 2200 806 L2200 900 L0 900 Z').el(fill='#bcdcae')
    svg('mosaico_background', w, h, o, defs)

def board():
    """the tray: a wooden rim around a dark recess exactly the size of the assembled picture (7.5 units),
    so the gaps between scattered pieces read as grout"""
    w = 820; m = 35
    o = R(4, 10, w - 8, w - 14, 40).el(fill=dark(WOOD, 0.25))
    o += R(4, 4, w - 8, w - 14, 40).el(fill=WOOD)
    o += stroke('M30 120 Q30 30 120 30 L300 30', light(WOOD, 0.45), 10)
    o += C(340, 30, 6).el(fill=light(WOOD, 0.45))
    o += R(m, m, w - 2 * m, w - 2 * m, 10).el(fill='#5b4636')
    o += R(m, m, w - 2 * m, 16, 8).el(fill='#4a382b')
    o += ol(R(m, m, w - 2 * m, w - 2 * m, 10), 5)
    o += ol(R(4, 4, w - 8, w - 8, 40), 6)
    svg('mosaico_board', w, w, o)

if __name__ == '__main__':
    background(); board()
