from lib import *
import tiko as T
import transport as TR
from ui import star_body, STAR, STAR_OL

def cloud(cx, cy, s, sw=SW, fill=WHITE):
    cs = [(cx - 22*s, cy + 4*s, 16*s), (cx, cy - 8*s, 20*s), (cx + 22*s, cy + 2*s, 17*s), (cx + 4*s, cy + 8*s, 16*s)]
    return blob(cs, fill, sw, shadec='#dfe8f5', hl=False)

def twinkle(x, y, r, c='#ffe066'):
    return P(round_star_d(x, y, r, r*0.45, 4, rot=-90, rr=0.2)).el(fill=c, stroke=OL, stroke_width=3, stroke_linejoin='round')

def sticker(name, bg, body, bg2=None):
    o = C(100, 104, 94).el(fill=OL, opacity=0.18)
    o += C(100, 100, 94).el(fill=WHITE)
    o += C(100, 100, 80).el(fill=bg)
    if bg2: o += bg2
    o += C(100, 100, 80).el(fill='none', stroke=dark(bg, 0.12), stroke_width=4)
    o += body
    o += stroke('M30 66 A76 76 0 0 1 66 30', WHITE, 6, opacity=0.5)
    o += ol(C(100, 100, 94), 5)
    svg('sticker_' + name, 200, 200, o)

def rays(cx, cy, n, r0, r1, c, w=0.12, a0=0):
    o = ''
    for i in range(n):
        a = a0 + 2*math.pi*i/n
        pts = [(cx + r0*math.cos(a - w), cy + r0*math.sin(a - w)), (cx + r1*math.cos(a), cy + r1*math.sin(a)), (cx + r0*math.cos(a + w), cy + r0*math.sin(a + w))]
        o += PG(pts).el(fill=c)
    return o

def sun():
    o = ''
    for i in range(10):
        a = 2*math.pi*i/10
        x, y = 100 + 58*math.cos(a), 100 + 58*math.sin(a)
        o += P(capsule_d(100 + 46*math.cos(a), 100 + 46*math.sin(a), x, y, 9, 6)).el(fill='#ffb703', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += shape(C(100, 100, 44), '#ffd60a', k=0.88, shadec='#f4b400')
    o += eye(84, 94, 7, 8.5) + eye(116, 94, 7, 8.5) + cheek(74, 110, 8, 5) + cheek(126, 110, 8, 5)
    o += P('M88 110 Q100 126 112 110 Z').el(fill='#8c2f39', stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    return o

def moon():
    o = twinkle(146, 58, 11) + twinkle(150, 132, 8) + twinkle(58, 150, 7) + C(128, 96, 4).el(fill='#ffe066')
    m = P('M108 34 A66 66 0 1 0 150 148 A52 52 0 1 1 108 34 Z')
    o += shape(m, '#ffe066', k=0.9, p=(70, 60), shadec='#f4c430', hlshape=E(66, 84, 8, 16, transform='rotate(20 66 84)'))
    o += stroke('M70 104 Q76 110 82 104', OL, 4.5) + stroke('M92 118 Q98 124 104 118', OL, 4.5)
    o += cheek(70, 120, 7, 4.5) + stroke('M80 134 Q90 140 98 134', OL, 4.5)
    return o

def rocket():
    o = ''
    for (x, y, r) in ((50, 60, 5), (150, 150, 4), (60, 140, 3), (146, 54, 3)):
        o += C(x, y, r).el(fill='#ffe066')
    o += twinkle(140, 76, 8) + twinkle(56, 104, 6)
    o += g(TR.rocket(7, False), 'translate(100 100) rotate(35) scale(0.62) translate(-120 -124)')
    return o

def whale():
    B, BL = '#4a90d9', '#cfe6ff'
    o = ''
    sp = 'M100 64 Q98 46 92 40 M100 64 Q100 44 100 36 M100 64 Q104 46 110 40'
    o += stroke(sp, OL, 14) + stroke(sp, '#bde0fe', 6)
    tail = P('M42 112 Q20 92 22 74 Q36 80 46 92 Q52 78 66 72 Q64 96 58 116 Z')
    o += shape(tail, B, hl=False, k=0.85)
    body = P('M50 118 Q52 70 108 68 Q164 68 166 118 Q164 150 110 152 Q60 152 50 118 Z')
    o += shape(body, B, k=0.9, p=(80, 80), hlshape=E(92, 82, 16, 7, transform='rotate(-10 92 82)'))
    o += P('M62 126 Q110 150 160 124 Q150 148 108 150 Q70 148 62 126 Z').el(fill=BL)
    o += ol(body)
    o += P('M96 124 Q104 140 118 130 Q110 118 96 124 Z').el(fill=dark(B, 0.15), stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    o += eye(136, 104, 7, 8.5) + cheek(146, 118, 7, 4.5) + stroke('M144 126 Q152 130 158 124', OL, 4.5)
    wv = 'M30 160 Q45 152 60 160 Q75 168 90 160 Q105 152 120 160 Q135 168 150 160 Q165 152 172 158'
    o += stroke(wv, '#1d7bd8', 7)
    return o

def octopus():
    Pk = '#b05cc7'
    o = ''
    legs = [(-50, 150), (-30, 166), (-8, 172), (14, 172), (36, 164), (54, 148)]
    for i, (dx, dy) in enumerate(legs):
        x0 = 100 + dx*0.5
        d = 'M%s 120 Q%s %s %s %s Q%s %s %s %s' % (x0, 100 + dx*0.9, dy - 20, 100 + dx, dy, 100 + dx*1.18, dy + 4, 100 + dx*1.16, dy - 10)
        o += stroke(d, OL, 26) + stroke(d, Pk, 16)
    head = P('M50 110 Q48 42 100 40 Q152 42 150 110 Q150 140 100 140 Q50 140 50 110 Z')
    o += shape(head, Pk, k=0.9, p=(72, 56), shadec='#8e3fa5', hlshape=E(74, 66, 12, 7, transform='rotate(-40 74 66)'))
    for (x, y) in ((130, 70), (138, 88), (66, 94)):
        o += C(x, y, 4.5).el(fill=light(Pk, 0.4))
    o += eye(84, 100, 8, 10) + eye(116, 100, 8, 10) + cheek(72, 118, 8, 5) + cheek(128, 118, 8, 5)
    o += smile(100, 116, 8, 4, 4.5)
    return o

def dinosaur():
    G, DK, PL = '#5cb85c', '#3f8f3f', '#ff9f1c'
    o = ''
    tail = P('M60 132 Q30 138 22 120 Q40 124 62 110 Z')
    o += shape(tail, G, hl=False, shadec=DK)
    for (x, y, r) in ((62, 98, 10), (80, 84, 11), (100, 78, 11), (120, 82, 10)):
        o += P('M%s %s L%s %s L%s %s Z' % (x - r, y + 8, x, y - r*1.2, x + r, y + 8)).el(fill=PL, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    for x in (74, 118):
        o += shape(R(x, 136, 22, 28, 10), G, hl=False, shadec=DK)
    neck = P('M112 112 Q124 80 130 62 L152 66 Q148 96 142 124 Z')
    o += shape(neck, G, hl=False, shadec=DK)
    body = E(96, 120, 48, 34)
    o += shape(body, G, k=0.88, shadec=DK, hl=False)
    o += E(100, 130, 28, 18).el(fill='#c9ecb4')
    head = E(146, 56, 28, 22)
    o += shape(head, G, k=0.88, shadec=DK, hlshape=E(136, 46, 8, 4))
    o += eye(150, 50, 6.5, 8) + cheek(160, 64, 6, 4) + stroke('M150 68 Q160 72 168 64', OL, 4.5)
    o += C(166, 50, 2.5).el(fill=OL)
    return o

def dragon():
    R_, Y, W = '#e85d75', '#ffd166', '#ff9f1c'
    o = ''
    for s_ in (-1, 1):
        wing = P('M%s 96 Q%s 50 %s 46 Q%s 64 %s 78 Q%s 84 %s 104 Z' % (100 + s_*20, 100 + s_*40, 100 + s_*70, 100 + s_*62, 100 + s_*74, 100 + s_*58, 100 + s_*26))
        o += shape(wing, W, hl=False, k=0.85)
    o += stroke('M130 150 Q168 150 164 122', OL, 22) + stroke('M130 150 Q168 150 164 122', R_, 12)
    o += PG([(156, 120), (172, 112), (170, 130)]).el(fill=W, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    body = E(100, 134, 34, 30)
    o += shape(body, R_, k=0.88, hl=False)
    o += E(100, 140, 20, 20).el(fill=Y)
    for y in (130, 140, 150):
        o += stroke('M%d %d L%d %d' % (88, y, 112, y), dark(Y, 0.2), 3.5)
    for s_ in (-1, 1):
        o += PG([(100 + s_*18, 62), (100 + s_*30, 34), (100 + s_*34, 62)]).el(fill=Y, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    head = E(100, 82, 38, 30)
    o += shape(head, R_, k=0.88, hlshape=E(80, 68, 9, 5, transform='rotate(-30 80 68)'))
    o += E(100, 96, 20, 12).el(fill=light(R_, 0.35))
    o += C(93, 94, 2.5).el(fill=OL) + C(107, 94, 2.5).el(fill=OL)
    o += eye(84, 78, 7, 8.5) + eye(116, 78, 7, 8.5) + cheek(72, 92, 6, 4) + cheek(128, 92, 6, 4)
    o += smile(100, 102, 7, 3, 4)
    for x in (84, 116):
        o += E(x, 164, 13, 8).el(fill=R_, stroke=OL, stroke_width=4.5)
    return o

def unicorn():
    W, SH = '#ffffff', '#dfe3ee'
    mane = ['#ff70a6', '#ffd60a', '#2ec4b6', '#8e44ad']
    o = ''
    # neck and head in profile, facing right
    for i, c in enumerate(mane):
        o += blob([(70 - i*4, 60 + i*26, 17), (62 - i*4, 74 + i*26, 14)], c, 4.5, hl=False, shade=False)
    neck = P('M60 160 Q56 100 84 70 L120 80 Q104 120 118 160 Z')
    o += shape(neck, W, hl=False, shadec=SH)
    head = P('M80 70 Q96 46 126 58 Q158 72 162 104 Q164 122 146 122 Q128 122 118 108 Q96 100 80 70 Z')
    o += shape(head, W, shadec=SH, hl=False)
    o += E(148, 110, 12, 10).el(fill='#ffd1e3') + C(152, 108, 2.5).el(fill=OL)
    o += P('M100 54 L122 12 L114 58 Z').el(fill='#ffd60a', stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    o += stroke('M106 46 L116 42 M110 34 L118 30', '#e0a800', 3.5)
    o += PG([(90, 60), (86, 36), (104, 52)]).el(fill=W, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    for i, c in enumerate(mane[:3]):
        o += blob([(92 + i*8, 56 - i*2, 11)], c, 4.5, hl=False, shade=False)
    o += eye(124, 82, 6.5, 8) + cheek(130, 98, 7, 4.5)
    o += stroke('M138 116 Q146 120 154 116', OL, 4)
    o += twinkle(150, 48, 8, '#ffd60a') + twinkle(56, 40, 6, '#ff70a6')
    return o

def robot():
    B, DK = '#9fb3d1', '#7289ab'
    o = tube('M100 48 L100 30', '#8d99ae', 5, 4.5) + shape(C(100, 26, 8), '#e63946', hl=False, k=0.8)
    o += shape(R(64, 136, 72, 30, 10), B, hl=False, shadec=DK)
    o += R(84, 144, 32, 14, 5).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    for s_ in (-1, 1):
        o += shape(R(100 + s_*60 - 9, 86, 18, 30, 8), '#f77f00', hl=False)
    head = R(50, 46, 100, 84, 22)
    o += shape(head, B, k=0.9, p=(62, 52), shadec=DK, hlshape=R(62, 54, 40, 7, 3.5))
    o += R(62, 62, 76, 46, 16).el(fill='#eaf3ff', stroke=OL, stroke_width=4.5)
    o += eye(84, 84, 8, 10) + eye(116, 84, 8, 10)
    o += cheek(72, 100, 6, 3.5) + cheek(128, 100, 6, 3.5)
    o += R(86, 114, 28, 8, 4).el(fill='#2ec4b6', stroke=OL, stroke_width=4)
    return o

def castle_shape(x, y, w, h, fill, roof, sw=SW):
    o = ''
    o += shape(R(x, y, w, h, 4), fill, sw, hl=False, k=0.92, p=(x + 4, y + 4))
    o += PG([(x - 6, y + 2), (x + w/2, y - w*0.9), (x + w + 6, y + 2)]).el(fill=roof, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    return o

def castle():
    Pk, RF = '#ffd1e3', '#8e44ad'
    o = ''
    o += tube('M100 40 L100 24', OL, 1, 1.5) + PG([(100, 20), (118, 26), (100, 32)]).el(fill='#ffd60a', stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += castle_shape(44, 82, 30, 78, Pk, RF) + castle_shape(126, 82, 30, 78, Pk, RF)
    o += castle_shape(80, 70, 40, 56, Pk, '#ff70a6')
    wall = P('M58 104 L58 96 L70 96 L70 104 L82 104 L82 96 L94 96 L94 104 L106 104 L106 96 L118 96 L118 104 L130 104 L130 96 L142 96 L142 104 L142 164 L58 164 Z')
    o += shape(wall, Pk, hl=False, k=0.94, p=(62, 100), shadec='#f0a8c4')
    o += P('M86 164 L86 136 Q100 118 114 136 L114 164 Z').el(fill='#b5835a', stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    o += R(96, 86, 8, 16, 4).el(fill='#3d405b') + R(55, 110, 8, 14, 4).el(fill='#3d405b') + R(137, 110, 8, 14, 4).el(fill='#3d405b')
    o += C(100, 142, 0.1).el(fill=OL)
    return o

def pirate_ship():
    WD, DK = '#b5835a', '#7f5539'
    o = ''
    o += tube('M100 36 L100 134', DK, 6, 4.5)
    sail = P('M60 52 Q100 44 140 52 Q146 80 140 108 Q100 100 60 108 Q54 80 60 52 Z')
    o += shape(sail, '#fff8ea', hl=False, k=0.9, shadec='#e8dcc4')
    o += stroke('M62 80 Q100 72 142 80', '#e63946', 9)
    o += R(100, 26, 30, 20, 4).el(fill=OL, stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += C(113, 34, 5.5).el(fill=WHITE) + C(111, 33, 1.6).el(fill=OL) + C(115, 33, 1.6).el(fill=OL) + R(110, 38, 6, 3, 1).el(fill=WHITE)
    hull = P('M36 120 L164 120 Q160 158 130 160 L70 160 Q40 158 36 120 Z')
    o += shape(hull, WD, k=0.9, p=(50, 122), shadec=DK, hlshape=R(52, 126, 70, 6, 3))
    o += C(78, 138, 7).el(fill='#ffd60a', stroke=OL, stroke_width=4) + C(102, 138, 7).el(fill='#ffd60a', stroke=OL, stroke_width=4) + C(126, 138, 7).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    wv = 'M26 166 Q40 156 54 166 Q68 176 82 166 Q96 156 110 166 Q124 176 138 166 Q152 156 174 166'
    o += stroke(wv, OL, 16) + stroke(wv, '#1d7bd8', 7)
    return o

def hot_air_balloon():
    cols = ['#e63946', '#ffd60a', '#1d7bd8', '#ffd60a', '#e63946']
    o = cloud(48, 138, 0.8, 4.5) + cloud(158, 64, 0.7, 4.5)
    o += stroke('M76 112 L88 146 M124 112 L112 146', OL, 4)
    env = P('M100 24 Q150 24 150 72 Q150 100 124 118 L76 118 Q50 100 50 72 Q50 24 100 24 Z')
    o += env.el(fill=cols[0])
    # vertical gores as real shapes
    gores = ['M100 24 Q70 30 66 72 Q66 100 84 118 L76 118 Q50 100 50 72 Q50 24 100 24 Z',
             'M100 24 Q82 34 82 72 Q82 100 92 118 L84 118 Q66 100 66 72 Q70 30 100 24 Z',
             'M100 24 Q118 34 118 72 Q118 100 108 118 L92 118 Q82 100 82 72 Q82 34 100 24 Z',
             'M100 24 Q130 30 134 72 Q134 100 116 118 L108 118 Q118 100 118 72 Q118 34 100 24 Z',
             'M100 24 Q150 24 150 72 Q150 100 124 118 L116 118 Q134 100 134 72 Q130 30 100 24 Z']
    for d, c in zip(gores, cols):
        o += P(d).el(fill=c)
    o += E(74, 52, 7, 13, transform='rotate(25 74 52)').el(fill=WHITE, opacity=0.5)
    o += ol(env)
    o += shape(R(84, 144, 32, 24, 6), '#b5835a', hl=False, shadec='#7f5539')
    o += stroke('M86 152 L114 152', '#7f5539', 4)
    return o

def turtle():
    G, SH, SK = '#2a9d4b', '#1f7a3a', '#9be07a'
    o = ''
    for (x, y) in ((62, 140), (138, 140)):
        o += shape(E(x, y, 16, 12), SK, hl=False, shadec='#78c25a')
    o += PG([(40, 124), (54, 118), (52, 132)]).el(fill=SK, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    o += shape(C(156, 104, 24), SK, shadec='#78c25a', hlshape=E(148, 92, 7, 4))
    o += eye(162, 98, 6, 7.5) + cheek(170, 112, 6, 4) + stroke('M160 114 Q168 118 176 112', OL, 4)
    shell = P('M44 128 Q44 60 100 58 Q156 60 156 128 Z')
    o += shape(shell, G, k=0.9, p=(70, 70), shadec=SH, hl=False)
    o += P('M84 80 L116 80 L126 100 L116 120 L84 120 L74 100 Z').el(fill=light(G, 0.3), stroke=SH, stroke_width=4, stroke_linejoin='round')
    o += P('M58 96 L70 84 L74 100 L68 120 L54 118 Z').el(fill=light(G, 0.3), stroke=SH, stroke_width=4, stroke_linejoin='round')
    o += P('M142 96 L130 84 L126 100 L132 120 L146 118 Z').el(fill=light(G, 0.3), stroke=SH, stroke_width=4, stroke_linejoin='round')
    o += E(78, 70, 10, 5, transform='rotate(-30 78 70)').el(fill=light(G, 0.55))
    o += ol(shell)
    o += R(40, 122, 120, 14, 7).el(fill='#ffd166', stroke=OL, stroke_width=4.5)
    return o

def butterfly():
    A, Bc = '#ff70a6', '#ffd60a'
    o = ''
    for s_ in (-1, 1):
        up = P('M100 96 Q%s 30 %s 46 Q%s 62 %s 100 Z' % (100 + s_*40, 100 + s_*74, 100 + s_*80, 100 + s_*10))
        lo = P('M100 104 Q%s 104 %s 140 Q%s 162 %s 146 Q%s 130 100 108 Z' % (100 + s_*60, 100 + s_*64, 100 + s_*46, 100 + s_*28, 100 + s_*14))
        o += shape(up, A, hl=False, k=0.88, p=(100, 70)) + shape(lo, '#8e44ad', hl=False, k=0.88, p=(100, 110))
        o += C(100 + s_*50, 66, 11).el(fill=Bc, stroke=OL, stroke_width=4) + C(100 + s_*40, 134, 8).el(fill=Bc, stroke=OL, stroke_width=4)
    o += stroke('M96 64 Q88 40 78 36 M104 64 Q112 40 122 36', OL, 4.5) + C(78, 36, 5).el(fill=OL) + C(122, 36, 5).el(fill=OL)
    o += shape(E(100, 108, 10, 44), '#3d405b', hl=False, k=0.85)
    o += shape(C(100, 70, 15), '#3d405b', hl=False)
    o += C(94, 67, 5).el(fill=WHITE) + C(106, 67, 5).el(fill=WHITE) + C(95, 68, 2.6).el(fill=OL) + C(107, 68, 2.6).el(fill=OL) + stroke('M95 76 Q100 80 105 76', WHITE, 3)
    return o

def rainbow_arcs(cx, cy, r0, w, cols, sw=SW):
    o = ''
    R_out = r0 + w*len(cols)
    o += P('M%s %s A%s %s 0 0 1 %s %s' % (cx - R_out, cy, R_out, R_out, cx + R_out, cy)).el(fill='none', stroke=OL, stroke_width=sw)
    for i, c in enumerate(cols):
        r = R_out - w*i - w/2
        o += P('M%s %s A%s %s 0 0 1 %s %s' % (cx - r, cy, r, r, cx + r, cy)).el(fill='none', stroke=c, stroke_width=w + 0.6)
    o += P('M%s %s A%s %s 0 0 1 %s %s' % (cx - r0, cy, r0, r0, cx + r0, cy)).el(fill='none', stroke=OL, stroke_width=sw)
    o += stroke('M%s %s L%s %s M%s %s L%s %s' % (cx - R_out, cy, cx - r0, cy, cx + r0, cy, cx + R_out, cy), OL, sw)
    return o

RAINBOW = ['#e63946', '#f77f00', '#ffd60a', '#2a9d4b', '#1d7bd8', '#8e44ad']

def rainbow():
    o = rainbow_arcs(100, 128, 30, 10, RAINBOW)
    o += cloud(52, 130, 0.9) + cloud(148, 130, 0.9)
    return o

def tiko_star():
    o = g(T.tiko('wave'), 'translate(30 36) scale(0.55)')
    o += g(star_body(132, 66, 30, STAR, STAR_OL), '')
    o += twinkle(60, 60, 7) + twinkle(160, 112, 6)
    return o

def heart():
    o = rays(100, 100, 12, 20, 84, '#ffe28a', 0.14)
    h = P(heart_d(100, 98, 56))
    o += shape(h, '#ff4d6d', k=0.88, p=(66, 66), hlshape=E(70, 72, 12, 7, transform='rotate(-40 70 72)'))
    o += eye(82, 98, 8, 10) + eye(118, 98, 8, 10) + cheek(68, 114, 8, 5, '#ff9fb2', 0.9) + cheek(132, 114, 8, 5, '#ff9fb2', 0.9)
    o += P('M88 114 Q100 130 112 114 Z').el(fill='#8c2f39', stroke=OL, stroke_width=4.5, stroke_linejoin='round')
    o += twinkle(150, 50, 9) + twinkle(46, 58, 7) + twinkle(156, 150, 6)
    return o

if __name__ == '__main__':
    sticker('sun', '#cfeaff', sun())
    sticker('moon', '#3b4a8f', moon())
    sticker('rocket', '#2f3f86', rocket())
    sticker('whale', '#d9f0ff', whale())
    sticker('octopus', '#c8f1ee', octopus())
    sticker('dinosaur', '#fff1c9', dinosaur())
    sticker('dragon', '#e7ddff', dragon())
    sticker('unicorn', '#ffe3f0', unicorn())
    sticker('robot', '#fff0d6', robot())
    sticker('castle', '#d6ecff', castle())
    sticker('pirate_ship', '#cfeaff', pirate_ship())
    sticker('hot_air_balloon', '#d6ecff', hot_air_balloon())
    sticker('turtle', '#d8f3ff', turtle())
    sticker('butterfly', '#e3f7d4', g(butterfly(), 'translate(100 100) scale(0.86) translate(-100 -98)'))
    sticker('rainbow', '#d6ecff', rainbow())
    sticker('tiko_star', '#fff1c9', tiko_star())
    sticker('heart', '#fff6d6', heart())
