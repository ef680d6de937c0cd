"""The clock game's pictures: the alarm clock (its body, its hand, the faces it pulls, the dots of the
time left), the metronome (its body, its swinging arm and weight), and the backgrounds of the two (a
meadow in the morning for the clock, the beach for the metronome). The time dots are white: the game
tints them from green to red."""
from lib import *

RED = '#e63946'
CREAM = '#fff6e2'
WOOD = '#b5835a'
GOLD = '#ffc300'


def clock_body():
    o = ''
    # the bells, the hammer between them, the legs
    for cx in (64, 216):
        bell = P('M%s 74 A42 42 0 0 1 %s 74 Z' % (cx - 42, cx + 42))
        o += g(shape(bell, GOLD, sw=7, shadec='#d9a400'), 'rotate(%s %s 74)' % (-24 if cx < 140 else 24, cx))
    o += tube('M140 44 L140 70', '#8d99ae', 8)
    o += flat(C(140, 40, 11), '#8d99ae', 6)
    for x, a in ((92, 20), (188, -20)):
        o += g(tube('M%s 262 L%s 292' % (x, x), '#8d99ae', 12), 'rotate(%s %s 262)' % (a, x))
    rim = C(140, 168, 112)
    o += shape(rim, RED, sw=8)
    dial = C(140, 168, 92)
    o += dial.el(fill='#efe3c8') + scaled(dial, (126, 150), 0.94, fill=CREAM) + ol(dial, 6)
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (60, 50) if i % 3 == 0 else (60, 55)
        o += stroke('M%s %s L%s %s' % (f(140 + r0 * math.sin(a)), f(168 - r0 * math.cos(a)),
                                      f(140 + r1 * math.sin(a)), f(168 - r1 * math.cos(a))), OL, 6 if i % 3 == 0 else 4)
    svg('reloj_clock_body', 280, 300, o)


def clock_hand():
    o = stroke('M20 92 L20 30', OL, 14) + stroke('M20 92 L20 30', '#3d405b', 7)
    o += PG([(20, 8), (34, 34), (6, 34)]).el(fill='#3d405b', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += flat(C(20, 90, 11), RED, 5)
    svg('reloj_clock_hand', 40, 180, o)


def faces():
    """the faces of the clock and the metronome: calm, laughing, frightened (180 x 110)"""
    def cheeks():
        return cheek(36, 70, 13, 8) + cheek(144, 70, 13, 8)
    o = eye(60, 40, 12) + eye(120, 40, 12) + smile(90, 72, 18, 7, 6) + cheeks()
    svg('reloj_face_calm', 180, 110, o)
    o = happy_eye(60, 44, 13, 6) + happy_eye(120, 44, 13, 6) + cheeks()
    o += P('M66 66 Q90 104 114 66 Z').el(fill='#c1121f', stroke=OL, stroke_width=6, stroke_linejoin='round')
    o += E(90, 86, 11, 6).el(fill='#ff8fa3')
    svg('reloj_face_laugh', 180, 110, o)
    o = C(60, 40, 17).el(fill=WHITE, stroke=OL, stroke_width=5) + C(60, 42, 7).el(fill=OL)
    o += C(120, 40, 17).el(fill=WHITE, stroke=OL, stroke_width=5) + C(120, 42, 7).el(fill=OL)
    o += stroke('M38 14 L74 22', OL, 6) + stroke('M142 14 L106 22', OL, 6)
    o += E(90, 82, 13, 16).el(fill='#7a1d28', stroke=OL, stroke_width=6)
    o += cheek(32, 72, 10, 6, op=0.5) + cheek(148, 72, 10, 6, op=0.5)
    svg('reloj_face_scared', 180, 110, o)


def segment():
    """one twelfth of the ring of time left, drawn at the top of a picture centred on the dial's centre"""
    pts = []
    for a in range(-14, 15, 2):
        t = math.radians(a)
        pts.append((100 + 89 * math.sin(t), 100 - 89 * math.cos(t)))
    for a in range(14, -15, -2):
        t = math.radians(a)
        pts.append((100 + 66 * math.sin(t), 100 - 66 * math.cos(t)))
    o = P(poly_d(pts)).el(fill=WHITE, stroke=OL, stroke_width=4, stroke_linejoin='round')
    svg('reloj_segment', 200, 200, o)


def dot():
    o = C(16, 16, 12).el(fill=WHITE, stroke=OL, stroke_width=4) + C(12, 12, 4).el(fill=WHITE)
    svg('reloj_dot', 32, 32, o)


def metronome_body():
    o = ''
    body = PG([(96, 24), (164, 24), (222, 286), (38, 286)])
    o += shape(body, WOOD, sw=8, shadec='#8f6442')
    o += flat(PG([(108, 44), (152, 44), (186, 206), (74, 206)]), '#fff3d6', 6)
    for i in range(6):
        y = 66 + i * 24
        o += stroke('M%s %s L%s %s' % (118 - i * 4, y, 142 + i * 4, y), '#d9b98c', 5)
    o += flat(R(24, 278, 212, 30, 12), '#7f5539', 7)
    svg('reloj_metronome_body', 260, 320, o)


def metronome_arm():
    # drawn about its pivot, the picture's centre: the rod rises from it
    o = tube('M30 300 L30 100', '#9aa6b8', 10)
    o += flat(C(30, 300, 14), GOLD, 6)
    o += flat(C(30, 94, 10), '#9aa6b8', 5)
    svg('reloj_metronome_arm', 60, 600, o)


def metronome_weight():
    o = shape(PG([(14, 6), (66, 6), (74, 50), (6, 50)]), RED, sw=6)
    svg('reloj_metronome_weight', 80, 56, o)


# ---------- backgrounds, 22 x 10 units: soft and low in contrast

SW_, SH_ = 2200, 1000
SOFT = mix(OL, '#bde0fe', 0.55)


def soft(c, t=0.45):
    return mix(c, '#e7f4ff', t)


def gradient(id_, top, bottom):
    # In the picture's own units: the rasterizer reads a gradient's default bounding-box units as pixels.
    defs = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>') % (id_, SH_, top, bottom)
    return defs, '<rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>' % (SW_, SH_, id_)


def cloud(cx, cy, s):
    cs = [(cx - 34 * s, cy + 6 * s, 24 * s), (cx - 4 * s, cy - 12 * s, 30 * s), (cx + 30 * s, cy + 2 * s, 25 * s),
          (cx + 2 * s, cy + 12 * s, 24 * s)]
    return ''.join(C(x, y, r + 2).el(fill=SOFT) for x, y, r in cs) + ''.join(C(x, y, r).el(fill='#f6fbff') for x, y, r in cs)


def meadow_morning():
    defs, o = gradient('reloj0', '#cfe8ff', '#fff4dc')
    # left of the clock and below the lives, so that it shows whole at every screen shape
    o += C(600, 400, 80).el(fill='#fff1b8', stroke=soft('#ffd60a', 0.3), stroke_width=6)
    for cx, cy, s in ((800, 150, 1.2), (1400, 230, 1.4), (1950, 130, 1.1)):
        o += cloud(cx, cy, s)
    o += P('M-10 760 Q420 660 900 730 Q1380 800 1800 700 Q2020 650 2210 690 L2210 1010 L-10 1010 Z').el(
        fill=soft('#8ac926', 0.55), stroke=SOFT, stroke_width=5)
    o += P('M-10 860 Q560 790 1100 850 Q1640 910 2210 830 L2210 1010 L-10 1010 Z').el(
        fill=soft('#6a994e', 0.5), stroke=SOFT, stroke_width=5)
    rnd = __import__('random').Random(31)
    for i in range(40):
        x, y = rnd.uniform(20, 2180), rnd.uniform(880, 985)
        o += C(x, y, 7).el(fill=rnd.choice(('#ffffff', '#ffe0ec', '#fff1b8')), stroke=SOFT, stroke_width=2.5)
    svg('reloj_fondo_prado', SW_, SH_, o, defs)


def beach():
    defs, o = gradient('reloj3', '#bfe6ff', '#f2fbff')
    o += C(1850, 190, 78).el(fill='#fff1b8', stroke=soft('#ffd60a', 0.3), stroke_width=6)
    for cx, cy, s in ((300, 160, 1.3), (1100, 220, 1.1)):
        o += cloud(cx, cy, s)
    o += P('M-10 640 L2210 640 L2210 860 L-10 860 Z').el(fill=soft('#4cc9f0', 0.45), stroke=SOFT, stroke_width=5)
    for i in range(9):
        x = 80 + i * 250
        o += stroke('M%s 700 Q%s 688 %s 700 Q%s 712 %s 700' % (x, x + 30, x + 60, x + 90, x + 120), '#f6fbff', 6)
    o += P('M-10 820 Q500 770 1100 800 Q1700 830 2210 780 L2210 1010 L-10 1010 Z').el(
        fill=soft('#f4d58d', 0.35), stroke=SOFT, stroke_width=5)
    rnd = __import__('random').Random(33)
    for i in range(18):
        x, y = rnd.uniform(40, 2160), rnd.uniform(870, 980)
        o += P(round_star_d(x, y, 12, 6, rr=0.35)).el(fill=soft('#ff9f1c', 0.4), stroke=SOFT, stroke_width=2.5)
    svg('reloj_fondo_playa', SW_, SH_, o, defs)


if __name__ == '__main__':
    clock_body()
    clock_hand()
    faces()
    segment()
    dot()
    metronome_body()
    metronome_arm()
    metronome_weight()
    meadow_morning()
    beach()
