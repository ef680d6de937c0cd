# The piece-count selector of the picture games: its panel and its fewer / more buttons.
from lib import *
import ui

BLUE = '#1d7bd8'; ORANGE = '#f77f00'

def round_button(name, color, body):
    """the look of the game's round buttons (ui.py), under the selector's own names"""
    base = C(70, 70, 63)
    o = base.el(fill=dark(color, 0.28))
    o += C(70, 65, 58).el(fill=color)
    o += P('M30 52 A44 40 0 0 1 110 52 Q70 38 30 52 Z').el(fill=light(color, 0.35))
    o += E(44, 40, 9, 5.5, transform='rotate(-40 44 40)').el(fill=light(color, 0.7))
    o += ol(base, 6)
    o += g(body, 'translate(0 -3)')
    svg(name, 140, 140, o)

def pieces_icon(x, y, s):
    """a small square picture cut in four, one piece lifted out: 'pieces' for a child who cannot read"""
    o = ''
    cols = ['#8ac926', '#ffd60a', '#1d7bd8', '#ff70a6']
    for i, c in enumerate(cols):
        cx, cy = i % 2, i // 2
        dx, dy = (14*s, -14*s) if i == 1 else (0, 0)
        o += R(x + cx*40*s + dx, y + cy*40*s + dy, 38*s, 38*s, 6*s).el(fill=c, stroke=OL, stroke_width=5, stroke_linejoin='round')
    return o

def panel():
    o = ui.panel('selector', 640, 440, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE, top=30)
    o += pieces_icon(283, 44, 0.92)
    # the slot the number sits in
    o += R(210, 132, 220, 150, 40).el(fill='#fbe9c6', stroke=ui.CREAM_EDGE, stroke_width=5)
    svg('selector_panel', 640, 440, o)

if __name__ == '__main__':
    round_button('selector_fewer', ORANGE, ui.symline('M40 70 L100 70', 18))
    round_button('selector_more', BLUE, ui.symline('M40 70 L100 70 M70 40 L70 100', 18))
    panel()
