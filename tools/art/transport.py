from lib import *
GLASS = '#bde0fe'; TIRE = '#3d405b'; HUB = '#d5dbe6'

def wheel(cx, cy, r, sw, hub=HUB):
    o = C(cx, cy, r).el(fill=TIRE, stroke=OL, stroke_width=sw)
    o += C(cx, cy, r*0.52).el(fill=hub, stroke=OL, stroke_width=sw*0.8)
    o += C(cx - r*0.15, cy - r*0.18, r*0.16).el(fill=WHITE)
    return o

def window(x, y, w, h, rx, sw):
    o = R(x, y, w, h, rx).el(fill=GLASS, stroke=OL, stroke_width=sw*0.9, stroke_linejoin='round')
    o += stroke('M%s %s L%s %s' % (f(x + w*0.25), f(y + h*0.7), f(x + w*0.55), f(y + h*0.25)), WHITE, max(3, min(w, h)*0.14))
    return o

def car(sw, simple):
    RED = '#e63946'
    o = ''
    cab = P('M62 118 L82 70 Q86 62 96 62 L146 62 Q156 62 162 70 L188 118 Z')
    o += shape(cab, RED, sw, hl=False, k=0.9)
    o += P('M84 112 L98 76 L122 76 L122 112 Z').el(fill=GLASS, stroke=OL, stroke_width=sw*0.9, stroke_linejoin='round')
    o += P('M134 112 L134 76 L150 76 L168 112 Z').el(fill=GLASS, stroke=OL, stroke_width=sw*0.9, stroke_linejoin='round')
    o += stroke('M94 104 L104 84', WHITE, 5) + stroke('M142 104 L148 88', WHITE, 5)
    body = R(18, 108, 204, 62, 28)
    o += shape(body, RED, sw, k=0.9, p=(40, 112), hlshape=R(36, 116, 80, 9, 4.5))
    o += R(196, 122, 22, 16, 8).el(fill='#ffd60a', stroke=OL, stroke_width=sw*0.8)
    o += R(18, 124, 16, 14, 7).el(fill='#ff9f1c', stroke=OL, stroke_width=sw*0.8)
    if not simple:
        o += stroke('M124 124 L124 156', dark(RED, 0.3), sw*0.8) + R(132, 128, 16, 6, 3).el(fill=OL)
    o += wheel(66, 170, 26, sw) + wheel(176, 170, 26, sw)
    return o

def bus(sw, simple):
    Y = '#ffd60a'
    body = R(12, 54, 216, 128, 26)
    o = shape(body, Y, sw, k=0.93, p=(30, 60), shadec='#e8b400', hlshape=R(30, 62, 120, 9, 4.5))
    o += R(12, 142, 216, 16, 0).el(fill='#f77f00') + stroke('M14 142 L226 142 M14 158 L226 158', OL, sw*0.8)
    n = 3 if simple else 4
    wx = 26; ww = (150 - 10*(n - 1))/n
    for i in range(n):
        o += window(wx + i*(ww + 10), 78, ww, 46, 10, sw)
    o += R(184, 78, 32, 92, 10).el(fill=GLASS, stroke=OL, stroke_width=sw*0.9)
    o += stroke('M200 82 L200 166', OL, sw*0.8)
    o += R(210, 62, 14, 10, 5).el(fill='#ff9f1c', stroke=OL, stroke_width=sw*0.6) if not simple else ''
    o += C(220, 154, 7).el(fill=WHITE, stroke=OL, stroke_width=sw*0.8)
    o += wheel(58, 184, 24, sw) + wheel(168, 184, 24, sw)
    return o

def train(sw, simple):
    G, RD, BK = '#2a9d4b', '#e63946', '#3d405b'
    o = ''
    if not simple:
        o += blob([(148, 34, 14), (166, 24, 11), (132, 26, 10)], WHITE, sw, shadec='#dfe6f2', hl=False)
    o += shape(R(138, 36, 26, 44, 6), BK, sw, hl=False) + R(132, 30, 38, 14, 6).el(fill=BK, stroke=OL, stroke_width=sw)
    boiler = R(92, 74, 124, 76, 30)
    o += shape(boiler, G, sw, k=0.9, p=(110, 80), hlshape=R(110, 84, 70, 9, 4.5))
    o += stroke('M128 78 L128 148 M170 78 L170 148', dark(G, 0.3), sw*0.9)
    o += C(214, 112, 11).el(fill='#ffd60a', stroke=OL, stroke_width=sw*0.8)
    cab = R(18, 46, 84, 110, 14)
    o += shape(cab, RD, sw, k=0.9, p=(30, 52), hl=False)
    o += R(10, 36, 100, 20, 10).el(fill=BK, stroke=OL, stroke_width=sw)
    o += window(32, 68, 54, 40, 10, sw)
    o += R(14, 146, 210, 26, 10).el(fill=BK, stroke=OL, stroke_width=sw)
    o += P('M214 150 L234 184 L204 184 Z').el(fill=RD, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += wheel(58, 180, 30, sw, '#ffd60a') + wheel(134, 188, 22, sw, '#ffd60a') + wheel(186, 188, 22, sw, '#ffd60a')
    if not simple:
        o += tube('M58 180 L186 188', '#c9d1de', 5, sw*0.7)
    return o

def plane(sw, simple):
    B, Y, W = '#1d7bd8', '#ffd60a', '#f4f7ff'
    o = ''
    o += shape(P('M52 106 L30 52 Q28 44 38 46 L62 52 L92 106 Z'), B, sw, hl=False, k=0.9)
    o += P('M96 118 L66 72 Q62 64 72 66 L140 112 Z').el(fill=dark(Y, 0.2), stroke=OL, stroke_width=sw, stroke_linejoin='round')
    body = P('M24 102 Q20 88 36 88 L170 86 Q212 88 214 116 Q212 142 170 142 L56 138 Q24 128 24 102 Z')
    o += shape(body, W, sw, k=0.92, p=(60, 92), shadec='#cdd8ec', hlshape=R(70, 94, 80, 8, 4))
    o += stroke('M40 124 Q120 130 200 128', B, 12)
    n = 3 if simple else 4
    for i in range(n):
        o += C(112 + i*22, 106, 8).el(fill=GLASS, stroke=OL, stroke_width=sw*0.8)
    o += P('M168 96 Q196 96 204 112 L170 112 Z').el(fill=GLASS, stroke=OL, stroke_width=sw*0.8, stroke_linejoin='round')
    wing = P('M90 132 L148 130 L98 194 Q92 200 84 196 L78 190 Z')
    o += shape(wing, Y, sw, hl=False, k=0.9, shadec='#e8b400')
    o += C(216, 116, 8).el(fill=OL)
    o += E(222, 116, 7, 34).el(fill='#c9d1de', stroke=OL, stroke_width=sw*0.8)
    o += ol(body, sw)
    return o

def boat(sw, simple):
    WD, RD, W = '#b5835a', '#e63946', '#ffffff'
    o = ''
    o += tube('M120 36 L120 150', '#7f5539', 6, sw)
    o += P('M124 44 L124 142 L198 142 Q176 90 124 44 Z').el(fill=W, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += P('M116 60 L116 142 L52 142 Q66 100 116 60 Z').el(fill='#ffd60a', stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += PG([(124, 24), (150, 32), (124, 40)]).el(fill=RD, stroke=OL, stroke_width=sw*0.8, stroke_linejoin='round')
    hull = P('M20 150 L220 150 Q208 196 170 196 L66 196 Q34 196 20 150 Z')
    o += shape(hull, WD, sw, k=0.9, p=(40, 152), shadec='#7f5539', hlshape=R(48, 158, 110, 7, 3.5))
    o += stroke('M30 170 L208 170', RD, 8)
    if not simple:
        o += C(70, 178, 0.1).el(fill=W)
    wv = 'M24 206 Q40 196 56 206 Q72 216 88 206 Q104 196 120 206 Q136 216 152 206 Q168 196 184 206 Q200 216 216 206'
    o += stroke(wv, OL, 10 + 2*sw) + stroke(wv, '#1d7bd8', 10)
    return o

def bicycle(sw, simple):
    FR, Y = '#f77f00', '#ffd60a'
    o = ''
    def bwheel(cx, cy, r):
        w = C(cx, cy, r).el(fill='none', stroke=OL, stroke_width=14 + 2*sw) + C(cx, cy, r).el(fill='none', stroke=TIRE, stroke_width=14)
        w += C(cx, cy, r - 7 - sw/2).el(fill='#eef3fb', stroke=OL, stroke_width=sw*0.8) if not simple else C(cx, cy, r - 7 - sw/2).el(fill='#eef3fb')
        if not simple:
            for a in range(0, 180, 45):
                ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                w += stroke('M%s %s L%s %s' % (f(cx - ca*(r - 10)), f(cy - sa*(r - 10)), f(cx + ca*(r - 10)), f(cy + sa*(r - 10))), '#aab4c6', 4)
        w += C(cx, cy, 9).el(fill=Y, stroke=OL, stroke_width=sw*0.8)
        return w
    o += bwheel(58, 160, 44) + bwheel(184, 160, 44)
    fr = 'M58 160 L100 96 L166 96 L184 160 M100 96 L118 160 L166 96 M118 160 L58 160'
    o += stroke(fr, OL, 10 + 2*sw) + stroke(fr, FR, 10)
    o += tube('M96 98 L88 76', OL, 4, sw*0.6)
    o += R(70, 66, 40, 14, 7).el(fill=TIRE, stroke=OL, stroke_width=sw)
    o += tube('M166 96 L160 64 Q158 56 170 56 L184 56', '#9aa6b8', 6, sw)
    o += R(176, 50, 22, 12, 6).el(fill=TIRE, stroke=OL, stroke_width=sw*0.8)
    o += C(118, 160, 12).el(fill='#c9d1de', stroke=OL, stroke_width=sw)
    o += tube('M118 160 L130 176', '#9aa6b8', 4, sw*0.6) + R(124, 172, 18, 8, 4).el(fill=TIRE, stroke=OL, stroke_width=sw*0.7)
    return o

def helicopter(sw, simple):
    O, B = '#f77f00', '#3d405b'
    o = ''
    o += tube('M60 128 L14 104', O, 16, sw)
    o += shape(P('M6 80 Q8 72 16 76 L28 104 L18 116 Q8 110 6 80 Z'), O, sw, hl=False, k=0.85)
    if not simple:
        o += C(16, 104, 13).el(fill='#c9d1de', stroke=OL, stroke_width=sw*0.8) + C(16, 104, 4).el(fill=OL)
    o += tube('M92 184 L92 168 M168 184 L168 168', '#9aa6b8', 6, sw*0.7)
    o += tube('M64 188 L196 188 Q206 188 210 178', '#9aa6b8', 8, sw)
    body = P('M56 124 Q56 72 120 70 L150 70 Q206 72 208 126 Q206 172 150 172 L102 172 Q56 170 56 124 Z')
    o += shape(body, O, sw, k=0.9, p=(84, 80), hlshape=E(100, 88, 20, 8, transform='rotate(-15 100 88)'))
    o += P('M150 82 Q196 86 198 124 L150 124 Z').el(fill=GLASS, stroke=OL, stroke_width=sw*0.9, stroke_linejoin='round')
    o += stroke('M162 96 L176 112', WHITE, 5)
    o += window(100, 96, 32, 28, 8, sw)
    o += tube('M128 70 L128 50', B, 8, sw*0.8)
    o += R(26, 38, 200, 14, 7).el(fill=B, stroke=OL, stroke_width=sw)
    o += C(128, 45, 9).el(fill='#ffd60a', stroke=OL, stroke_width=sw*0.8)
    return o

def truck(sw, simple):
    B, O = '#1d7bd8', '#f77f00'
    o = ''
    box = R(12, 48, 138, 112, 14)
    o += shape(box, O, sw, k=0.93, p=(24, 52), hlshape=R(28, 58, 90, 9, 4.5))
    if not simple:
        for x in (46, 80, 114):
            o += stroke('M%d 64 L%d 144' % (x, x), dark(O, 0.25), 6)
    cab = P('M150 80 L196 80 Q206 80 212 92 L228 124 L228 168 L150 168 Z')
    o += shape(cab, B, sw, k=0.9, p=(160, 86), hl=False)
    o += P('M166 94 L194 94 L210 126 L166 126 Z').el(fill=GLASS, stroke=OL, stroke_width=sw*0.9, stroke_linejoin='round')
    o += stroke('M174 118 L186 100', WHITE, 5)
    o += R(8, 156, 222, 20, 8).el(fill=TIRE, stroke=OL, stroke_width=sw)
    o += R(214, 136, 16, 14, 6).el(fill='#ffd60a', stroke=OL, stroke_width=sw*0.8)
    o += wheel(52, 178, 24, sw) + wheel(104, 178, 24, sw) + wheel(190, 178, 24, sw)
    return o

def tractor(sw, simple):
    G, Y = '#2a9d4b', '#ffd60a'
    o = ''
    o += tube('M170 96 L170 56', '#3d405b', 10, sw) + C(170, 50, 0.1).el(fill=OL)
    if not simple:
        o += blob([(176, 34, 9), (188, 24, 7)], '#dfe6f2', sw*0.8, hl=False, shade=False)
    cab = P('M40 132 L40 54 Q40 44 50 44 L108 44 Q118 44 118 54 L118 132 Z')
    o += shape(cab, G, sw, k=0.92, p=(48, 50), hl=False)
    o += window(52, 56, 54, 44, 8, sw)
    hood = R(100, 94, 118, 62, 18)
    o += shape(hood, G, sw, k=0.9, p=(112, 98), hlshape=R(116, 102, 70, 8, 4))
    if not simple:
        for y in (112, 126, 140):
            o += stroke('M196 %d L210 %d' % (y, y), dark(G, 0.3), 5)
    o += R(22, 124, 120, 18, 8).el(fill=dark(G, 0.2), stroke=OL, stroke_width=sw)
    # big back wheel, small front wheel
    o += C(72, 168, 52).el(fill=TIRE, stroke=OL, stroke_width=sw)
    if not simple:
        for a in range(0, 360, 30):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            o += C(72 + ca*47, 168 + sa*47, 6).el(fill=TIRE, stroke=OL, stroke_width=sw*0.7)
    o += C(72, 168, 26).el(fill=Y, stroke=OL, stroke_width=sw*0.9) + C(72, 168, 8).el(fill=OL) + C(64, 158, 5).el(fill=WHITE)
    o += C(190, 178, 30).el(fill=TIRE, stroke=OL, stroke_width=sw)
    o += C(190, 178, 15).el(fill=Y, stroke=OL, stroke_width=sw*0.9) + C(190, 178, 5).el(fill=OL)
    return o

def rocket(sw, simple):
    W, RD, B = '#f4f7ff', '#e63946', '#1d7bd8'
    o = ''
    fl = P('M96 182 Q100 214 120 232 Q140 214 144 182 Z')
    o += fl.el(fill='#ff9f1c', stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += P('M108 186 Q112 206 120 216 Q128 206 132 186 Z').el(fill='#ffd60a')
    for s_ in (-1, 1):
        fin = P('M%s 132 Q%s 150 %s 188 L%s 184 L%s 166 Z' % (120 + s_*30, 120 + s_*58, 120 + s_*60, 120 + s_*44, 120 + s_*30))
        o += shape(fin, RD, sw, hl=False, k=0.9)
    o += R(94, 172, 52, 16, 6).el(fill='#8d99ae', stroke=OL, stroke_width=sw)
    body = P('M120 14 Q170 52 168 118 Q166 160 150 178 L90 178 Q74 160 72 118 Q70 52 120 14 Z')
    o += shape(body, W, sw, k=0.92, p=(100, 40), shadec='#cdd8ec', hlshape=E(96, 96, 8, 26, transform='rotate(8 96 96)'))
    o += P('M120 14 Q146 32 158 58 Q120 48 82 58 Q94 32 120 14 Z').el(fill=RD, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += C(120, 104, 22).el(fill=B, stroke=OL, stroke_width=sw) + C(120, 104, 14).el(fill=GLASS, stroke=OL, stroke_width=sw*0.7) + C(114, 98, 4).el(fill=WHITE)
    if not simple:
        o += stroke('M120 140 L120 170', RD, 8)
    return o

TRANSPORT = dict(car=car, bus=bus, train=train, plane=plane, boat=boat, bicycle=bicycle, helicopter=helicopter, truck=truck, tractor=tractor, rocket=rocket)

if __name__ == '__main__':
    for n, fn in TRANSPORT.items():
        svg('transport_' + n, 240, 240, fn(SW, False))
        svg('transport_' + n + '_count', 100, 100, place(fn(11, True), 240, 240, 100, 1))
