"""The sticker album and the menu's notices: the room the album lies in, its cover and pages, a
sticker's place (filled and empty), the picture-game buttons, the grown-ups' corner and gate, and the
new-sticker notice's rays and ribbon."""
from lib import *
import tiko as T
from ui import button, symline, star_body, ribbon, STAR, STAR_OL

PAPER = '#fff8e8'
PAPER_EDGE = '#e9d3a8'
COVER = '#2f7fd1'
COVER_DARK = '#1f5fa3'


def background():
    """a calm playroom: a wall with faint stars and a wooden table the book lies on"""
    w, h = 2400, 900
    o = R(0, 0, w, h).el(fill='#fdf0d8')
    for i in range(0, w, 120):
        o += R(i, 0, 60, 560).el(fill='#fbe7c6', opacity=0.6)
    import random
    rnd = random.Random(11)
    for i in range(40):
        x, y = rnd.randint(20, w - 20), rnd.randint(30, 500)
        o += P(round_star_d(x, y, 14, 7, rr=0.3)).el(fill='#f6d9a6', opacity=0.7)
    o += R(0, 560, w, 24).el(fill='#c99466')
    o += R(0, 584, w, 316).el(fill='#d9a878')
    for i in range(6):
        y = 620 + i*48
        o += stroke('M0 %d Q600 %d 1200 %d T2400 %d' % (y, y - 10, y + 6, y), '#c99466', 4, opacity=0.5)
    o += R(0, 556, w, 8).el(fill=dark('#c99466', 0.2))
    svg('album_background', w, h, o)


def page(side):
    """a page of paper, 6 x 6.8 units, its spine edge at the album's middle"""
    w, h = 600, 680
    # Outer corners rounded, spine side straight; drawn for the right-hand page and mirrored for the left.
    d = 'M0 6 L560 6 Q594 6 594 40 L594 640 Q594 674 560 674 L0 674 Z'
    o = P(d).el(fill=dark(PAPER_EDGE, 0.1))
    o += P('M0 0 L560 0 Q594 0 594 34 L594 634 Q594 668 560 668 L0 668 Z').el(fill=PAPER)
    # The gutter's soft shadow along the spine.
    for i, op in enumerate((0.16, 0.1, 0.06, 0.03)):
        o += R(0, 0, 10 + 10*i, 668).el(fill='#b08a5a', opacity=op)
    # A quiet border of dots, and a little star in the outer corners.
    for y in range(60, 640, 40):
        o += C(572, y, 3.5).el(fill='#f0dcb4')
    o += P(round_star_d(560, 36, 12, 6, rr=0.3)).el(fill='#ffd98a', stroke='#e4b85c', stroke_width=3)
    o += P(round_star_d(560, 632, 12, 6, rr=0.3)).el(fill='#ffd98a', stroke='#e4b85c', stroke_width=3)
    o += ol(P('M0 0 L560 0 Q594 0 594 34 L594 634 Q594 668 560 668 L0 668'), 5)
    if side == 'left':
        o = g(o, 'translate(%d 0) scale(-1 1)' % w)
    svg('album_page_' + side, w, h, o)


def cover():
    """the front cover: a stitched blue board with stars, a cream plate for the title and Tiko waving"""
    w, h = 600, 680
    board = P('M0 0 L556 0 Q596 0 596 40 L596 636 Q596 676 556 676 L0 676 Z')
    o = board.el(fill=COVER_DARK)
    o += P('M0 0 L556 0 Q590 0 590 34 L590 630 Q590 664 556 664 L0 664 Z').el(fill=COVER)
    o += R(0, 0, 40, 676).el(fill=COVER_DARK)
    o += stroke('M40 0 L40 676', OL, 4)
    # The stitching round the board, as real stitches.
    for x in range(90, 546, 28):
        o += stroke('M%d 22 L%d 22 M%d 642 L%d 642' % (x, x + 16, x, x + 16), '#9ec9f5', 5)
    for y in range(50, 620, 28):
        o += stroke('M62 %d L62 %d M568 %d L568 %d' % (y, y + 16, y, y + 16), '#9ec9f5', 5)
    for (x, y, r) in ((110, 300, 16), (520, 320, 13), (96, 560, 12), (520, 600, 16), (300, 620, 10), (170, 240, 8)):
        o += P(round_star_d(x, y, r, r*0.5, rr=0.3)).el(fill='#ffd60a', stroke=OL, stroke_width=3.5)
    # The title plate.
    o += R(86, 64, 454, 132, 40).el(fill=dark('#fff1c9', 0.15))
    o += R(86, 58, 454, 128, 40).el(fill='#fff1c9', stroke=OL, stroke_width=5)
    o += stroke('M114 84 Q114 76 124 76 L190 76', '#ffffff', 7)
    # A round window with Tiko in it.
    o += C(314, 426, 142).el(fill=dark('#cfeaff', 0.12))
    o += C(314, 420, 138).el(fill='#cfeaff', stroke=OL, stroke_width=6)
    o += g(T.tiko('wave'), 'translate(214 276) scale(1.0)')
    o += g(star_body(430, 320, 34, STAR, STAR_OL), '')
    o += ol(board, 6)
    svg('album_cover', w, h, o)


def slot():
    """where a sticker sits: a slightly darker paper square with white photo corners"""
    s = 210
    o = R(10, 14, 190, 190, 34).el(fill='#f1e2c2')
    o += R(10, 10, 190, 190, 34).el(fill='#f7ecd3', stroke=PAPER_EDGE, stroke_width=4)
    for (x, y, rot) in ((18, 18, 0), (192, 18, 90), (192, 192, 180), (18, 192, 270)):
        o += g(flat(PG([(0, 0), (34, 0), (0, 34)]), '#ffffff', 3.5), 'translate(%d %d) rotate(%d)' % (x, y, rot))
    svg('album_slot', s, s, o)


def slot_empty():
    """a place still waiting for its sticker: a dashed ring and a soft question mark"""
    s = 210
    o = R(10, 10, 190, 190, 34).el(fill='#f7ecd3', stroke=PAPER_EDGE, stroke_width=4)
    o += C(105, 105, 78).el(fill='#efe1c4')
    # The dashed ring as real dashes: sixteen short arcs.
    for i in range(16):
        a0, a1 = 2*math.pi*i/16, 2*math.pi*(i + 0.6)/16
        p0 = (105 + 78*math.cos(a0), 105 + 78*math.sin(a0)); p1 = (105 + 78*math.cos(a1), 105 + 78*math.sin(a1))
        o += stroke('M%s %s A78 78 0 0 1 %s %s' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1])), '#cdb48a', 6)
    q = 'M82 84 Q82 58 106 58 Q130 58 130 80 Q130 96 112 104 Q104 108 104 120 L104 126'
    o += stroke(q, '#cdb48a', 16)
    o += C(104, 150, 9).el(fill='#cdb48a')
    svg('album_slot_empty', s, s, o)


def game_buttons():
    # The mosaic: a picture in four pieces, one lifted out of its place.
    body = ''
    pieces = ((42, 42, '#8ecae6'), (72, 42, '#ffd60a'), (42, 72, '#8ac926'), (72, 72, '#ff70a6'))
    for i, (x, y, c) in enumerate(pieces):
        if i == 1:
            continue
        body += flat(R(x, y, 28, 28, 6), c, 4)
    body += C(56, 56, 7).el(fill='#ffffff', stroke=OL, stroke_width=3)
    body += g(flat(R(72, 42, 28, 28, 6), '#ffd60a', 4) + C(86, 56, 6).el(fill='#f77f00', stroke=OL, stroke_width=3),
              'translate(8 -12) rotate(14 86 56)')
    button('album_mosaic', '#2a9d4b', g(body, 'translate(-1 3)'))
    # The memory: two cards, one face down with stars, one face up with a heart.
    back = R(34, 40, 38, 54, 8).el(fill='#8e44ad', stroke=OL, stroke_width=4)
    back += ''.join(P(round_star_d(53 + dx, 67 + dy, 6, 3)).el(fill='#dcb6ee') for dx, dy in ((-8, -12), (8, 12), (0, 0)))
    front = R(68, 38, 38, 54, 8).el(fill='#ffffff', stroke=OL, stroke_width=4)
    front += P(heart_d(87, 64, 11)).el(fill='#ff4d6d', stroke=OL, stroke_width=3)
    button('album_memory', '#ff9f1c', g(back, 'rotate(-10 53 67)') + g(front, 'rotate(10 87 65)'))
    # The grown-ups' corner: a padlock with a heart for a keyhole.
    lock = tube('M52 66 L52 52 Q52 34 70 34 Q88 34 88 52 L88 66', '#c9d3e0', 8)
    lock += flat(R(40, 62, 60, 46, 12), '#ffd60a', 5)
    lock += P(heart_d(70, 84, 10)).el(fill='#e63946', stroke=OL, stroke_width=3)
    button('album_grownups', '#5c677d', lock)
    # No, and no more asking: a cross.
    button('album_never', '#e63946', symline('M48 48 L92 92', 15) + symline('M92 48 L48 92', 15))


def gate_panel():
    """the grown-ups' panel: a calm slate header band over cream"""
    w, h = 1100, 700
    o = R(8, 16, w - 16, h - 22, 48).el(fill=dark('#ffd99a', 0.2))
    o += R(8, 8, w - 16, h - 22, 48).el(fill='#ffd99a')
    o += P('M8 56 Q8 8 56 8 L%d 8 Q%d 8 %d 56 L%d 118 L8 118 Z' % (w - 56, w - 8, w - 8, w - 8)).el(fill='#5c677d')
    o += stroke('M8 118 L%d 118' % (w - 8), OL, 6)
    o += stroke('M26 66 Q26 26 66 26 L120 26', light('#5c677d', 0.45), 9)
    o += R(30, 138, w - 60, h - 138 - 34, 30).el(fill='#fff6e3', stroke='#e9bf7a', stroke_width=5)
    o += ol(R(8, 8, w - 16, h - 16, 48), 6)
    svg('grownups_panel', w, h, o)


def notice():
    """the new sticker's glory: soft golden rays, and a ribbon for its title"""
    s = 600
    o = ''
    for i in range(16):
        a = 2*math.pi*i/16
        wdt = 0.11
        pts = [(300, 300), (300 + 296*math.cos(a - wdt), 300 + 296*math.sin(a - wdt)),
               (300 + 296*math.cos(a + wdt), 300 + 296*math.sin(a + wdt))]
        o += PG(pts).el(fill='#ffe28a' if i % 2 == 0 else '#fff1c2', opacity=0.85)
    o += C(300, 300, 120).el(fill='#fff6d6', opacity=0.9)
    svg('notice_rays', s, s, o)
    svg('notice_ribbon', 760, 150, ribbon(380, 30, 600, '#e63946'))
    # A plain square, tinted in the scene: a dark veil over what waits behind, a fade of the room's colour.
    svg('notice_veil', 100, 100, R(0, 0, 100, 100).el(fill=WHITE))


if __name__ == '__main__':
    background()
    page('right')
    page('left')
    cover()
    slot()
    slot_empty()
    game_buttons()
    gate_panel()
    notice()
