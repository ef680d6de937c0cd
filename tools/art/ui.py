from lib import *
import math
GREEN = '#2a9d4b'; BLUE = '#1d7bd8'; PURPLE = '#8e44ad'
STAR = '#ffc300'; STAR_OL = '#b07d00'

def sym(s, w=7):
    """white symbol with a dark outline and rounded corners"""
    return s.el(fill=OL, stroke=OL, stroke_width=w + 10, stroke_linejoin='round', stroke_linecap='round') + \
           s.el(fill=WHITE, stroke=WHITE, stroke_width=w, stroke_linejoin='round', stroke_linecap='round')

def symline(d, w=14):
    return stroke(d, OL, w + 10) + stroke(d, WHITE, w)

def button(name, color, body):
    base = C(70, 70, 63)
    o = base.el(fill=dark(color, 0.28))
    o += C(70, 65, 58).el(fill=color)
    o += P('M30 52 A44 40 0 0 1 110 52 Q70 38 30 52 Z').el(fill=light(color, 0.35))
    o += E(44, 40, 9, 5.5, transform='rotate(-40 44 40)').el(fill=light(color, 0.7))
    o += ol(base, 6)
    o += g(body, 'translate(0 -3)')
    svg('button_' + name, 140, 140, o)

def tri(cx, cy, s):
    return PG([(cx - s*0.8, cy - s), (cx + s*0.95, cy), (cx - s*0.8, cy + s)])

def star_shape(cx, cy, ro, ri=None, rr=0.3):
    return P(round_star_d(cx, cy, ro, ri or ro*0.5, rr=rr))

def gear_d(cx, cy, ro, ri, n=8):
    pts = []
    for i in range(n):
        a = 2*math.pi*i/n
        hw = math.pi/n*0.55
        for aa, r in ((a - hw*1.25, ri), (a - hw*0.7, ro), (a + hw*0.7, ro), (a + hw*1.25, ri)):
            pts.append((cx + r*math.cos(aa), cy + r*math.sin(aa)))
    return poly_d(pts)

def buttons():
    button('play', GREEN, sym(tri(76, 70, 26)))
    button('resume', GREEN, sym(R(38, 46, 12, 48, 5)) + sym(tri(82, 70, 23)))
    button('pause', BLUE, sym(R(46, 44, 16, 52, 6)) + sym(R(78, 44, 16, 52, 6)))
    button('check', GREEN, symline('M40 72 L61 92 L100 50', 16))
    cx, cy, r = 68, 74, 26
    a0, a1 = math.radians(25), math.radians(280)
    p0 = (cx + r*math.cos(a0), cy + r*math.sin(a0)); p1 = (cx + r*math.cos(a1), cy + r*math.sin(a1))
    arc = 'M%.1f %.1f A%d %d 0 1 1 %.1f %.1f' % (p0[0], p0[1], r, r, p1[0], p1[1])
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (p1[0] + tx*27, p1[1] + ty*27)
    head = PG([tip, (p1[0] + nx*21 - tx*3, p1[1] + ny*21 - ty*3), (p1[0] - nx*21 - tx*3, p1[1] - ny*21 - ty*3)])
    button('retry', GREEN, symline(arc, 14) + sym(head, 5))
    button('back', BLUE, symline('M52 52 L90 52 A20 20 0 0 1 90 92 L62 92', 14) + sym(PG([(34, 52), (56, 36), (56, 68)]), 5))
    button('home', BLUE, sym(P('M70 34 L106 66 L96 66 L96 100 L78 100 L78 80 L62 80 L62 100 L44 100 L44 66 L34 66 Z'), 5))
    button('skip', BLUE, sym(tri(50, 70, 20)) + sym(tri(82, 70, 20)) + sym(R(98, 48, 10, 44, 4), 5))
    button('arrow_left', BLUE, sym(P('M34 70 L66 40 L66 58 L104 58 L104 82 L66 82 L66 100 Z'), 6))
    button('arrow_right', BLUE, sym(P('M106 70 L74 40 L74 58 L36 58 L36 82 L74 82 L74 100 Z'), 6))
    spk = P('M36 58 L52 58 L72 40 L72 100 L52 82 L36 82 Z')
    button('sound_on', PURPLE, sym(spk, 6) + symline('M84 56 Q92 70 84 84', 9) + symline('M96 46 Q110 70 96 94', 9))
    button('sound_off', PURPLE, sym(spk, 6) + symline('M84 54 L110 86', 10) + symline('M110 54 L84 86', 10))
    cog = P(gear_d(70, 70, 40, 30, 8))
    button('settings', PURPLE, sym(cog, 4) + C(70, 70, 12).el(fill=PURPLE, stroke=OL, stroke_width=5))
    bub = P('M42 40 L98 40 Q110 40 110 52 L110 78 Q110 90 98 90 L66 90 L48 106 L50 90 L42 90 Q30 90 30 78 L30 52 Q30 40 42 40 Z')
    button('language', PURPLE, sym(bub, 4) + C(52, 65, 6).el(fill=PURPLE) + C(70, 65, 6).el(fill=PURPLE) + C(88, 65, 6).el(fill=PURPLE))
    book = P('M70 48 Q54 38 34 42 L34 94 Q54 90 70 100 Q86 90 106 94 L106 42 Q86 38 70 48 Z')
    button('album', BLUE, sym(book, 4) + stroke('M70 50 L70 96', OL, 5) +
           star_shape(52, 68, 11).el(fill='#ffc300', stroke=OL, stroke_width=3.5, stroke_linejoin='round') +
           P(heart_d(88, 68, 9)).el(fill='#ff70a6', stroke=OL, stroke_width=3.5, stroke_linejoin='round'))
    button('credits', PURPLE, sym(star_shape(70, 72, 40, 20, 0.28), 4))
    # The story again: a clapperboard, its striped stick raised, a play mark on the board.
    stick = g(sym(R(34, 38, 72, 16, 4), 4) +
              ''.join(PG([(x, 40), (x + 10, 40), (x + 2, 52), (x - 8, 52)]).el(fill=PURPLE) for x in (48, 68, 88)),
              'rotate(-14 36 56)')
    button('story', PURPLE, stick + sym(R(34, 60, 72, 44, 6), 4) +
           tri(72, 82, 12).el(fill=PURPLE, stroke=PURPLE, stroke_width=5, stroke_linejoin='round'))

def star_body(cx, cy, ro, fill, olc, face=True, sw=5):
    d = round_star_d(cx, cy, ro, ro*0.56, rr=0.36)
    s = P(d)
    o = s.el(fill=dark(fill, 0.13) if fill == STAR else dark(fill, 0.12))
    o += scaled(s, (cx - ro*0.3, cy - ro*0.45), 0.84, fill=fill)
    o += E(cx - ro*0.28, cy - ro*0.3, ro*0.16, ro*0.09, transform='rotate(-35 %s %s)' % (f(cx - ro*0.28), f(cy - ro*0.3))).el(fill=light(fill, 0.55))
    o += C(cx - ro*0.42, cy - ro*0.12, ro*0.06).el(fill=WHITE, opacity=0.9)
    o += s.el(fill='none', stroke=olc, stroke_width=sw, stroke_linejoin='round')
    if face:
        ey = cy + ro*0.02
        o += eye(cx - ro*0.2, ey, ro*0.085, ro*0.11) + eye(cx + ro*0.2, ey, ro*0.085, ro*0.11)
        o += cheek(cx - ro*0.36, ey + ro*0.17, ro*0.08, ro*0.05, '#ff8c42', 0.8) + cheek(cx + ro*0.36, ey + ro*0.17, ro*0.08, ro*0.05, '#ff8c42', 0.8)
        o += smile(cx, ey + ro*0.16, ro*0.1, ro*0.05, sw*0.8)
    return o

def hud():
    svg('star', 100, 100, star_body(50, 53, 45, STAR, STAR_OL))
    svg('star_empty', 100, 100, star_body(50, 53, 45, '#aebbd0', STAR_OL, face=False))
    h = P(heart_d(40, 41, 33))
    svg('life', 80, 80, shape(h, '#e63946', k=0.86, p=(22, 22), hlshape=E(24, 26, 7, 4.5, transform='rotate(-40 24 26)')))
    svg('life_empty', 80, 80, shape(h, '#aebbd0', k=0.86, p=(22, 22), hlshape=E(24, 26, 7, 4.5, transform='rotate(-40 24 26)')))
    # star frame: wooden rim, cream plate
    rim = R(6, 10, 308, 124, 56)
    o = rim.el(fill='#7f5539') + R(6, 6, 308, 122, 56).el(fill='#b5835a')
    o += P('M40 16 L280 16 Q296 16 300 26 Q170 22 30 26 Q32 16 40 16 Z').el(fill=light('#b5835a', 0.35))
    o += ol(R(6, 6, 308, 128, 58), 6)
    plate = R(24, 22, 272, 94, 44)
    o += plate.el(fill='#f2dcb8') + R(24, 26, 272, 90, 44).el(fill='#fff3d6') + ol(plate, 5)
    o += star_body(70, 72, 40, STAR, STAR_OL)
    svg('star_frame', 320, 140, o)
    # padlock
    o = tube('M28 62 L28 42 A22 22 0 0 1 72 42 L72 62', '#9aa6b8', 12)
    o += stroke('M35 40 A15 15 0 0 1 50 27', light('#9aa6b8', 0.6), 4)
    body = R(12, 56, 76, 56, 16)
    o += shape(body, '#ffc300', k=0.88, p=(24, 60), hlshape=E(30, 67, 10, 4))
    o += C(50, 78, 8).el(fill=OL) + P('M46 80 L54 80 L56 98 L44 98 Z').el(fill=OL, stroke=OL, stroke_width=3, stroke_linejoin='round')
    svg('padlock', 100, 120, o)
    # pointing hand (white glove), finger tip at bottom-left
    gl = '#ffffff'; gs = '#dde4f0'
    hp = P('M30 50 L30 18 A10 10 0 0 1 50 18 L50 44 Q57 38 64 44 Q72 38 79 47 Q82 52 82 60 L82 84 Q82 98 68 98 L36 98 '
           'Q22 98 22 86 L22 70 Q12 66 14 58 Q18 50 30 54 Z')
    hand = shape(hp, gl, shadec=gs, k=0.86, p=(34, 30), hl=False)
    hand += stroke('M52 60 L70 60', OL, 4.5) + stroke('M52 74 L70 74', OL, 4.5) + stroke('M64 46 L64 52', OL, 4.5)
    hand += R(26, 94, 52, 16, 8).el(fill='#1d7bd8', stroke=OL, stroke_width=5, stroke_linejoin='round')
    hand += R(32, 97, 22, 4, 2).el(fill=light('#1d7bd8', 0.4))
    svg('hint_finger', 120, 120, g(hand, 'translate(64 58) rotate(-135) scale(0.92) translate(-50 -60)'))
    # tick & cross
    svg('tick', 100, 100, stroke('M18 52 L40 76 L84 24', OL, 30) + stroke('M18 52 L40 76 L84 24', '#38b000', 19) +
        stroke('M22 52 L34 64', light('#38b000', 0.45), 5) + stroke('M50 62 L76 32', light('#38b000', 0.45), 5))
    svg('cross', 100, 100, stroke('M24 24 L76 76 M76 24 L24 76', OL, 30) + stroke('M24 24 L76 76 M76 24 L24 76', '#e63946', 19) +
        stroke('M27 30 L38 41 M62 30 L70 22', light('#e63946', 0.45), 5))

def panel(name, w, h, rim, inner, edge, band=None, bandh=0, deco='', top=None):
    """a rounded plate: a coloured rim (or a header band) around a lighter inner area"""
    o = R(8, 14, w - 16, h - 20, 48).el(fill=dark(rim, 0.2))
    o += R(8, 8, w - 16, h - 22, 48).el(fill=rim)
    if band:
        bd = 'M8 56 Q8 8 56 8 L%s 8 Q%s 8 %s 56 L%s %s L8 %s Z' % (w - 56, w - 8, w - 8, w - 8, bandh, bandh)
        o += P(bd).el(fill=band)
        o += P('M%s %s L8 %s L%s %s L%s %s Z' % (8, bandh - 14, bandh, w - 8, bandh, w - 8, bandh - 14)).el(fill=dark(band, 0.15))
        o += stroke('M8 %s L%s %s' % (bandh, w - 8, bandh), OL, 6)
        hlc = light(band, 0.45)
    else:
        hlc = light(rim, 0.6)
    o += stroke('M24 70 Q24 24 70 24 L110 24', hlc, 9)
    o += C(136, 24, 4.5).el(fill=hlc)
    t = top if top is not None else (bandh + 18 if band else 30)
    o += R(30, t, w - 60, h - t - 34, 30).el(fill=inner, stroke=edge, stroke_width=5)
    o += R(36, t + 6, w - 72, 14, 7).el(fill=light(inner, 0.6), opacity=0.7) if False else ''
    o += deco
    o += ol(R(8, 8, w - 16, h - 16, 48), 6)
    return o

CREAM_RIM = '#ffd99a'; CREAM_IN = '#fff6e3'; CREAM_EDGE = '#e9bf7a'

def empty_star(cx, cy, ro):
    s = P(round_star_d(cx, cy, ro, ro*0.52, rr=0.28))
    return s.el(fill='#e8dcc4') + scaled(s, (cx, cy - ro*0.2), 0.8, fill='#f4ead6') + s.el(fill='none', stroke=STAR_OL, stroke_width=6, stroke_linejoin='round')

def ribbon(cx, y, w, color):
    """banner with folded ends; y is its top"""
    hw = w/2; H = 84
    o = ''
    for sgn in (-1, 1):
        ex = cx + sgn*hw
        tail = PG([(ex - sgn*50, y + 28), (ex + sgn*34, y + 28), (ex + sgn*14, y + 28 + H/2), (ex + sgn*34, y + 28 + H), (ex - sgn*50, y + 28 + H)])
        o += flat(tail, dark(color, 0.18), 6)
        fold = PG([(ex - sgn*50, y + 28 + H), (ex - sgn*22, y + H - 4), (ex - sgn*50, y + H - 4)])
        o += flat(fold, dark(color, 0.45), 5)
    band = P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (cx - hw + 22, y + 4, cx, y - 22, cx + hw - 22, y + 4, cx + hw - 22, y + H, cx, y + H - 26, cx - hw + 22, y + H))
    o += band.el(fill=color)
    o += P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (cx - hw + 36, y + 14, cx, y - 9, cx + hw - 36, y + 14, cx + hw - 36, y + 24, cx, y + 2, cx - hw + 36, y + 24)).el(fill=light(color, 0.35))
    o += ol(band, 6)
    return o

def confetti(spots, seed=7, size=1.0):
    import random
    rnd = random.Random(seed)
    cols = ['#e63946', '#1d7bd8', '#2a9d4b', '#ffd60a', '#8e44ad', '#ff70a6', '#f77f00']
    o = ''
    for i, (x, y) in enumerate(spots):
        c = cols[i % len(cols)]
        if i % 3 == 0: o += C(x, y, 11*size).el(fill=c, stroke=OL, stroke_width=4)
        elif i % 3 == 1: o += R(x - 13*size, y - 7*size, 26*size, 14*size, 7*size, transform='rotate(%d %d %d)' % (rnd.randint(-60, 60), x, y)).el(fill=c, stroke=OL, stroke_width=4)
        else: o += P(round_star_d(x, y, 16*size, 8*size)).el(fill=c, stroke=OL, stroke_width=4, stroke_linejoin='round')
    return o

def cloud_d(x, y, s):
    return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
        x - 40*s, y + 14*s, x - 46*s, y - 10*s, x - 18*s, y - 10*s, x - 8*s, y - 36*s, x + 18*s, y - 16*s, x + 46*s, y - 20*s, x + 40*s, y + 14*s, x, y + 20*s, x - 40*s, y + 14*s)))

def panels():
    svg('panel_pause', 700, 500, panel('pause', 700, 500, CREAM_RIM, CREAM_IN, CREAM_EDGE, '#1d7bd8', 110))
    svg('panel_plain', 600, 400, panel('plain', 600, 400, CREAM_RIM, CREAM_IN, CREAM_EDGE))
    # won game: a ribbon on top, three empty star slots, room for the time and the star count
    o = panel('win', 800, 600, CREAM_RIM, CREAM_IN, CREAM_EDGE, top=120)
    o = '<g transform="translate(0 20) scale(1 %s)">' % f(580/600) + o + '</g>'
    o += confetti([(70, 200), (730, 200), (60, 330), (740, 330), (66, 470), (734, 470), (120, 548), (680, 548)])
    o += ribbon(400, 40, 600, '#e63946')
    o += empty_star(250, 222, 54) + empty_star(400, 204, 66) + empty_star(550, 222, 54)
    o += R(170, 306, 460, 100, 40).el(fill='#fbe9c6', stroke=CREAM_EDGE, stroke_width=5)
    o += R(250, 422, 300, 100, 40).el(fill='#fbe9c6', stroke=CREAM_EDGE, stroke_width=5)
    svg('panel_win', 800, 600, o)
    # lost game: soft blue, gentle clouds in the band, small hearts; calm and kind
    deco = ''
    for (x, y, s) in ((110, 80, 0.9), (690, 84, 0.8), (400, 74, 0.6)):
        deco += P(cloud_d(x, y, s)).el(fill='#ffffff', stroke=OL, stroke_width=4, stroke_linejoin='round')
    for (x, y, sz, c) in ((92, 520, 20, '#ff70a6'), (708, 520, 20, '#ff70a6'), (150, 548, 12, '#b48be0'), (650, 548, 12, '#b48be0')):
        deco += P(heart_d(x, y, sz)).el(fill=c, stroke=OL, stroke_width=4, stroke_linejoin='round')
    o = panel('lose', 800, 600, '#c9d9fb', '#eef3ff', '#b3c6ee', '#8fb0f2', 140, deco)
    o += R(170, 236, 460, 100, 40).el(fill='#dfe8fc', stroke='#b3c6ee', stroke_width=5)
    o += R(250, 362, 300, 100, 40).el(fill='#dfe8fc', stroke='#b3c6ee', stroke_width=5)
    svg('panel_lose', 800, 600, o)

if __name__ == '__main__':
    buttons(); hud(); panels()
