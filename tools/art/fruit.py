from lib import *
LEAF = '#4caf50'; STEM = '#7f5539'

def leaf(x1, y1, x2, y2, w, sw, c=LEAF, vein=True):
    """a leaf from (x1,y1) to (x2,y2)"""
    dx, dy = x2 - x1, y2 - y1; L = math.hypot(dx, dy); nx, ny = -dy/L, dx/L
    mx, my = (x1 + x2)/2, (y1 + y2)/2
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x1, y1, mx + nx*w, my + ny*w, x2, y2, mx - nx*w, my - ny*w, x1, y1))
    o = shape(P(d), c, sw, hl=False, k=0.85, p=(x1, y1))
    if vein: o += stroke('M%s %s Q%s %s %s %s' % tuple(f(v) for v in (x1 + dx*0.15, y1 + dy*0.15, mx + nx*w*0.15, my + ny*w*0.15, x1 + dx*0.8, y1 + dy*0.8)), dark(c, 0.25), max(3, sw*0.6))
    return o

def apple(sw, simple):
    R_ = '#e63946'
    o = tube('M120 70 Q122 46 134 30', STEM, 8, sw)
    body = P('M120 70 C100 42 40 46 38 112 C36 170 84 214 120 200 C156 214 204 170 202 112 C200 46 140 42 120 70 Z')
    o += shape(body, R_, sw, k=0.88, p=(70, 70), hlshape=E(76, 100, 14, 24, transform='rotate(25 76 100)'))
    o += leaf(128, 58, 182, 36, 16, sw)
    return o

def banana(sw, simple):
    Y, DK = '#ffd60a', '#e0a800'
    o = ''
    body = P('M44 66 Q30 160 94 194 Q152 224 212 188 Q218 178 206 174 Q150 172 120 138 Q88 104 74 62 Q60 50 44 66 Z')
    o += shape(body, Y, sw, k=0.9, p=(70, 80), shadec=DK, hl=False)
    o += stroke('M56 86 Q62 146 116 176', light(Y, 0.55), 8)
    o += stroke('M64 76 Q84 150 170 178', DK, sw*0.8) if not simple else ''
    o += R(44, 44, 22, 24, 6, transform='rotate(-10 55 56)').el(fill='#7f5539', stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += C(208, 181, 5).el(fill='#7f5539', stroke=OL, stroke_width=sw*0.7)
    return o

def pear(sw, simple):
    G, DK = '#b5d33d', '#8fb02a'
    o = tube('M122 56 Q124 40 134 28', STEM, 8, sw)
    body = P('M122 54 C98 54 94 82 94 104 C94 126 46 138 48 176 C50 210 90 222 122 220 C154 222 194 210 196 176 C198 138 150 126 150 104 C150 82 146 54 122 54 Z')
    o += shape(body, G, sw, k=0.88, p=(90, 100), shadec=DK, hlshape=E(82, 160, 12, 22, transform='rotate(20 82 160)'))
    o += leaf(132, 44, 180, 40, 14, sw)
    return o

def orange(sw, simple):
    O = '#f77f00'
    body = C(120, 132, 84)
    o = shape(body, O, sw, k=0.88, p=(84, 90), hlshape=E(80, 94, 18, 11, transform='rotate(-40 80 94)'))
    if not simple:
        for (x, y) in ((150, 110), (162, 150), (120, 180), (90, 150), (136, 84), (176, 124), (104, 116), (140, 200)):
            o += C(x, y, 2.8).el(fill=dark(O, 0.2))
    o += tube('M120 50 L122 40', STEM, 7, sw)
    o += leaf(124, 46, 176, 28, 15, sw)
    o += P(round_star_d(120, 52, 10, 5)).el(fill='#2a9d4b', stroke=OL, stroke_width=sw*0.6) if not simple else ''
    return o

def strawberry(sw, simple):
    R_ = '#e63946'
    body = P('M120 212 C86 200 40 150 44 104 C48 66 86 60 120 72 C154 60 192 66 196 104 C200 150 154 200 120 212 Z')
    o = shape(body, R_, sw, k=0.88, p=(80, 80), hlshape=E(76, 112, 11, 20, transform='rotate(20 76 112)'))
    seeds = [(96, 106), (144, 106), (120, 126), (80, 136), (160, 136), (104, 154), (136, 154), (120, 180), (96, 128), (144, 128)]
    if simple: seeds = seeds[:8:2] + [(120, 150)]
    for (x, y) in seeds:
        o += E(x, y, 4, 6).el(fill='#ffe14d', stroke=dark(R_, 0.3), stroke_width=2)
    cal = P('M120 80 L92 88 L98 72 L72 62 L100 58 L102 42 L120 56 L138 42 L140 58 L168 62 L142 72 L148 88 Z')
    o += cal.el(fill=LEAF, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += tube('M120 56 L124 32', '#2a9d4b', 7, sw)
    return o

def grapes(sw, simple):
    P_ = '#8e44ad'
    o = tube('M124 52 Q122 34 132 22', STEM, 8, sw)
    o += leaf(130, 44, 188, 34, 17, sw)
    rows = [(3, 76), (4, 108), (3, 140), (2, 170), (1, 198)] if not simple else [(3, 82), (3, 118), (2, 152), (1, 186)]
    rr = 20 if not simple else 24
    for n, y in rows:
        for i in range(n):
            x = 120 + (i - (n - 1)/2)*rr*2.02
            s_ = C(x, y, rr)
            o += s_.el(fill=dark(P_, 0.2)) + C(x - 2, y - 3, rr*0.82).el(fill=P_) + E(x - rr*0.35, y - rr*0.35, rr*0.25, rr*0.15, transform='rotate(-40 %s %s)' % (f(x - rr*0.35), f(y - rr*0.35))).el(fill=light(P_, 0.5)) + ol(s_, sw)
    return o

def cherries(sw, simple):
    R_ = '#d62839'
    o = ''
    o += tube('M84 150 Q94 90 134 44', '#5a8f29', 6, sw) + tube('M160 156 Q154 96 134 44', '#5a8f29', 6, sw)
    o += leaf(136, 44, 196, 40, 18, sw)
    for (x, y) in ((80, 168), (160, 172)):
        c = C(x, y, 44)
        o += shape(c, R_, sw, k=0.86, p=(x - 20, y - 24), hlshape=E(x - 18, y - 18, 10, 6, transform='rotate(-40 %s %s)' % (x - 18, y - 18)))
        o += stroke('M%s %s Q%s %s %s %s' % (x - 8, y - 40, x, y - 34, x + 8, y - 40), dark(R_, 0.3), sw*0.8)
    return o

def watermelon(sw, simple):
    RIND, RIND2, RED = '#2a9d4b', '#b7e27a', '#ff4d6d'
    cx, cy = 120, 70
    o = ''
    # a big slice: a half disc, flat side at the top
    o += P('M16 70 A104 104 0 0 0 224 70 Z').el(fill=RIND, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += P('M30 70 A90 90 0 0 0 210 70 Z').el(fill=RIND2)
    o += P('M38 70 A82 82 0 0 0 202 70 Z').el(fill=RED)
    o += P('M38 70 A82 82 0 0 0 80 142 Q70 110 96 76 Z').el(fill=dark(RED, 0.12)) if False else ''
    o += stroke('M52 84 Q58 110 78 130', light(RED, 0.4), 8)
    seeds = [(90, 98), (120, 110), (150, 98), (104, 132), (136, 132), (120, 84), (70, 84), (170, 84)]
    if simple: seeds = [(92, 96), (148, 96), (120, 124)]
    for (x, y) in seeds:
        o += E(x, y, 5, 8).el(fill=OL) + C(x - 1.5, y - 3, 1.8).el(fill=WHITE)
    o += stroke('M16 70 L224 70', OL, sw)
    o = g(o, 'translate(0 40)')
    return o

def pineapple(sw, simple):
    Y, DK, G = '#ffbe0b', '#e09200', '#2a9d4b'
    o = ''
    for (x1, y1, x2, y2, w) in ((120, 96, 120, 14, 14), (116, 98, 78, 30, 13), (124, 98, 162, 30, 13), (112, 100, 70, 64, 12), (128, 100, 170, 64, 12)):
        o += leaf(x1, y1, x2, y2, w, sw, G, vein=False)
    body = E(120, 158, 62, 74)
    o += shape(body, Y, sw, k=0.9, p=(90, 110), shadec=DK, hl=False)
    if not simple:
        for i in range(-3, 4):
            o += stroke('M%s %s L%s %s' % (f(120 + i*28 - 60), f(100), f(120 + i*28 + 60), f(220)), DK, 4.5, opacity=1) if False else ''
        # crosshatch drawn as short segments inside the ellipse
        segs = ''
        for i in range(-6, 7):
            for sgn in (-1, 1):
                x0 = 120 + i*26
                pts = clip_poly([(x0 - 2, 60), (x0 + 2, 60), (x0 + 2 + sgn*130, 260), (x0 - 2 + sgn*130, 260)], circle_pts(120, 158, 56, 68, 48))
                if len(pts) > 2: segs += P(poly_d(pts)).el(fill=DK, stroke=DK, stroke_width=2.5, stroke_linejoin='round')
        o += segs
        for (x, y) in ((120, 126), (98, 150), (142, 150), (120, 174), (98, 198), (142, 198), (120, 222 - 26), (76, 174), (164, 174)):
            o += C(x, y, 3.5).el(fill='#a86400')
    else:
        for (x, y) in ((104, 140), (136, 140), (120, 168), (104, 196), (136, 196)):
            o += P('M%s %s l-9 9 l9 9 l9 -9 Z' % (x, y - 9)).el(fill=DK)
    o += E(96, 124, 9, 18, transform='rotate(20 96 124)').el(fill=light(Y, 0.45))
    o += ol(body, sw)
    return o

def lemon(sw, simple):
    Y, DK = '#ffe14d', '#e8c21e'
    body = P('M28 136 Q24 124 40 118 Q56 62 124 60 Q192 62 204 118 Q218 124 214 136 Q206 148 196 150 Q176 204 120 206 Q62 204 44 152 Q32 148 28 136 Z')
    o = shape(body, Y, sw, k=0.9, p=(70, 80), shadec=DK, hlshape=E(80, 100, 18, 10, transform='rotate(-25 80 100)'))
    if not simple:
        for (x, y) in ((150, 100), (168, 140), (126, 170), (96, 150), (112, 96)):
            o += C(x, y, 2.5).el(fill=DK)
    o += leaf(126, 64, 168, 30, 14, sw)
    return o

FRUIT = dict(apple=apple, banana=banana, pear=pear, orange=orange, strawberry=strawberry, grapes=grapes, cherries=cherries, watermelon=watermelon, pineapple=pineapple, lemon=lemon)

if __name__ == '__main__':
    for n, fn in FRUIT.items():
        svg('fruit_' + n, 240, 240, fn(SW, False))
        svg('fruit_' + n + '_count', 100, 100, place(fn(11, True), 240, 240, 100, 1))
