from lib import *

def face(ex1, ex2, ey, er, sw, simple, mouth=None, cheeks=True, cy=None, cdx=14):
    o = eye(ex1, ey, er, er*1.2) + eye(ex2, ey, er, er*1.2)
    if cheeks:
        cy = cy if cy is not None else ey + er*1.9
        o += cheek(ex1 - cdx, cy, er*1.1, er*0.7) + cheek(ex2 + cdx, cy, er*1.1, er*0.7)
    return o

def feet(fill, sw, y=222, dx=28, rx=20, ry=12):
    return shape(E(120 - dx, y, rx, ry), fill, sw, hl=False, k=0.8) + shape(E(120 + dx, y, rx, ry), fill, sw, hl=False, k=0.8)

def sit_body(fill, sw, belly=None, rx=54, ry=46, cy=178, feetc=None):
    o = feet(feetc or fill, sw)
    o += shape(E(120, cy, rx, ry), fill, sw, k=0.88, hl=False)
    if belly: o += E(120, cy + 6, rx*0.55, ry*0.62).el(fill=belly)
    return o

def dog(sw, simple):
    TAN, DK, CR = '#d19a66', '#8a5a3b', '#fff1dc'
    o = tube('M164 196 Q196 186 196 150', TAN, 14, sw)
    o += sit_body(TAN, sw, CR)
    o += shape(E(120, 100, 64, 56), TAN, sw, k=0.9, p=(84, 60))
    if not simple:
        o += P('M138 70 Q160 62 168 80 Q172 104 154 108 Q136 106 136 88 Z').el(fill=DK, opacity=0.9)
    for s_ in (-1, 1):
        x = 120 + s_*62
        ear = E(x, 108, 19, 38, transform='rotate(%d %s 108)' % (-s_*18, x))
        o += shape(ear, DK, sw, hl=False, k=0.85)
    o += E(120, 128, 32, 23).el(fill=CR) + ol(E(120, 128, 32, 23), sw*0.8)
    o += face(96, 144, 94, 10.5, sw, simple, cdx=12, cy=118)
    o += shape(E(120, 114, 11, 8), OL, sw*0.6, shade=False, hlc='#8d8fa3', hlshape=E(116, 111, 4, 2.4))
    o += stroke('M120 120 L120 128 M106 128 Q113 137 120 128 Q127 137 134 128', OL, sw*0.9)
    if not simple:
        o += P('M114 134 Q120 148 126 134 Z').el(fill='#ff8fa3', stroke=OL, stroke_width=sw*0.7, stroke_linejoin='round')
    return o

def cat(sw, simple):
    GR, ST, PK, WH = '#b3bccb', '#7f8aa0', '#ffa3b5', '#ffffff'
    o = tube('M160 200 Q204 196 198 150 Q196 130 182 132', GR, 14, sw)
    o += sit_body(GR, sw, WH, feetc=WH)
    for s_ in (-1, 1):
        ear = PG([(120 + s_*58, 80), (120 + s_*62, 26), (120 + s_*20, 52)])
        o += ear.el(fill=GR, stroke=OL, stroke_width=sw, stroke_linejoin='round')
        o += PG([(120 + s_*53, 70), (120 + s_*57, 38), (120 + s_*32, 54)]).el(fill=PK, stroke=PK, stroke_width=4, stroke_linejoin='round')
    o += shape(E(120, 102, 64, 52), GR, sw, k=0.9, p=(84, 64))
    if not simple:
        o += stroke('M120 52 L120 66 M104 54 L106 66 M136 54 L134 66', ST, sw*1.3)
    o += E(108, 124, 16, 12).el(fill=WH) + E(132, 124, 16, 12).el(fill=WH)
    o += face(96, 144, 96, 10.5, sw, simple, cdx=12, cy=118)
    o += PG([(112, 112), (128, 112), (120, 121)]).el(fill=PK, stroke=OL, stroke_width=sw*0.7, stroke_linejoin='round')
    o += stroke('M120 121 L120 126 M110 128 Q115 133 120 126 Q125 133 130 128', OL, sw*0.9)
    w = max(4, sw*0.8)
    o += stroke('M88 122 L62 116 M88 130 L62 134', OL, w) + stroke('M152 122 L178 116 M152 130 L178 134', OL, w)
    return o

def cow(sw, simple):
    WH, BK, PK, HN = '#ffffff', '#3d405b', '#ffb8c6', '#ffe8c2'
    o = tube('M162 196 Q194 196 194 166', WH, 10, sw) + C(194, 160, 9).el(fill=BK, stroke=OL, stroke_width=sw)
    o += feet('#6d6f84', sw)
    o += shape(E(120, 178, 56, 46), WH, sw, k=0.88, hl=False, shadec='#dfe3ee')
    if not simple:
        o += P('M76 170 Q84 150 104 160 Q110 178 92 188 Q76 188 76 170 Z').el(fill=BK)
        o += P('M140 196 Q150 178 166 186 Q172 204 156 210 Q140 210 140 196 Z').el(fill=BK)
    o += R(96, 138, 48, 14, 7).el(fill='#e63946', stroke=OL, stroke_width=sw*0.8) if not simple else ''
    if not simple:
        o += shape(C(120, 158, 11), '#ffd60a', sw*0.8, hl=False, k=0.8) + C(120, 162, 3).el(fill=OL)
    for s_ in (-1, 1):
        o += shape(P('M%s 58 Q%s 30 %s 20 Q%s 42 %s 64 Z' % (120 + s_*26, 120 + s_*32, 120 + s_*50, 120 + s_*48, 120 + s_*40)), HN, sw, hl=False, k=0.85)
        ear = E(120 + s_*64, 84, 24, 12, transform='rotate(%d %d 84)' % (s_*20, 120 + s_*64))
        o += shape(ear, WH, sw, hl=False, k=0.85, shadec='#dfe3ee')
        o += E(120 + s_*66, 85, 13, 5, transform='rotate(%d %d 85)' % (s_*20, 120 + s_*66)).el(fill=PK)
    head = E(120, 96, 58, 54)
    o += shape(head, WH, sw, k=0.9, shadec='#dfe3ee', hl=False)
    o += P('M72 78 Q76 52 100 52 Q112 62 104 80 Q96 96 80 94 Q72 90 72 78 Z').el(fill=BK)
    o += ol(head, sw)
    o += shape(E(120, 130, 44, 26), PK, sw, k=0.85, hl=False)
    o += E(104, 128, 5, 7).el(fill=OL) + E(136, 128, 5, 7).el(fill=OL)
    o += stroke('M110 142 Q120 148 130 142', OL, sw*0.8)
    o += face(96, 144, 90, 10.5, sw, simple, cheeks=False)
    return o

def pig(sw, simple):
    PK, DK, SN = '#ffb3c8', '#f07fa3', '#ff94b4'
    tl = 'M166 192 Q186 198 190 182 Q192 168 180 170 Q172 174 178 184'
    o = stroke(tl, OL, 7 + 2*sw) + stroke(tl, PK, 7)
    o += sit_body(PK, sw, feetc=DK)
    o += shape(E(120, 100, 66, 56), PK, sw, k=0.9, p=(84, 62), shadec=DK)
    for s_ in (-1, 1):
        ear = PG([(120 + s_*26, 54), (120 + s_*68, 36), (120 + s_*70, 86)])
        o += ear.el(fill=DK, stroke=OL, stroke_width=sw + 8, stroke_linejoin='round') + ear.el(fill=DK, stroke=DK, stroke_width=8, stroke_linejoin='round')
        o += PG([(120 + s_*34, 54), (120 + s_*64, 42), (120 + s_*64, 76)]).el(fill=PK, stroke=PK, stroke_width=6, stroke_linejoin='round')
    o += shape(E(120, 122, 26, 18), SN, sw, k=0.85, hl=False, shadec=DK)
    o += E(111, 122, 4.5, 7).el(fill='#9c2f55') + E(129, 122, 4.5, 7).el(fill='#9c2f55')
    o += face(94, 146, 94, 10.5, sw, simple, cdx=6, cy=120)
    o += stroke('M110 146 Q120 152 130 146', OL, sw*0.8)
    return o

def sheep(sw, simple):
    WL, FC, DK = '#ffffff', '#ffe8c2', '#6d6f84'
    o = feet(DK, sw, rx=16, ry=12)
    body = ring_circles(120, 176, 42, 22, 9) + [(120, 176, 42)]
    o += blob(body, WL, sw, shadec='#e3e6f0', hl=False)
    for s_ in (-1, 1):
        ear = E(120 + s_*56, 104, 22, 11, transform='rotate(%d %d 104)' % (s_*25, 120 + s_*56))
        o += shape(ear, FC, sw, hl=False, k=0.85, shadec='#f2c994')
    o += shape(E(120, 108, 44, 48), FC, sw, k=0.88, p=(96, 76), shadec='#f2c994', hl=False)
    tuft = ring_circles(120, 66, 26, 16, 6, 0.3) + [(120, 64, 22)]
    o += blob(tuft, WL, sw, shadec='#e3e6f0')
    o += face(102, 138, 108, 10, sw, simple, cdx=6, cy=130)
    o += E(120, 134, 7, 5).el(fill='#b5835a')
    o += stroke('M112 142 Q120 148 128 142', OL, sw*0.8)
    return o

def duck(sw, simple):
    Y, OR = '#ffd60a', '#f77f00'
    o = ''
    for x in (106, 146):
        o += P('M%s 206 L%s 224 L%s 226 L%s 224 Z' % (x, x - 14, x, x + 16)).el(fill=OR, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    body = P('M40 150 Q40 126 60 132 Q92 140 118 134 Q176 120 196 156 Q206 206 140 212 Q70 214 52 184 Q40 170 40 150 Z')
    o += shape(body, Y, sw, k=0.88, p=(80, 140), shadec='#e8b800', hl=False)
    o += shape(C(142, 90, 48), Y, sw, k=0.9, p=(122, 60), shadec='#e8b800')
    beak = P('M178 96 Q206 86 214 100 Q210 114 180 114 Q170 106 178 96 Z')
    o += shape(beak, OR, sw, hl=False, k=0.85)
    o += stroke('M182 106 Q196 108 210 104', OL, sw*0.7)
    o += eye(156, 80, 10, 12) + cheek(164, 104, 10, 6)
    wing = P('M148 152 Q150 186 114 188 Q86 186 72 164 Q104 170 112 154 Q126 140 148 152 Z')
    o += shape(wing, Y, sw, k=0.85, shadec='#e8b800', hl=False) if not simple else ol(P('M92 164 Q116 150 140 156 Q138 180 112 182'), sw)
    if not simple:
        o += shape(P('M128 44 Q126 26 140 34 Q150 24 154 42 Z'), Y, sw, shade=False, hl=False)
    return o

def rabbit(sw, simple):
    W, SH, PK = '#f7f7fb', '#d8dbe8', '#ffa3b5'
    o = shape(C(172, 200, 16), W, sw, hl=False, shadec=SH)
    o += sit_body(W, sw, feetc=W)
    o.replace('', '')
    for s_ in (-1, 1):
        x = 120 + s_*26
        ear = E(x, 52, 17, 44, transform='rotate(%d %d 52)' % (s_*10, x))
        o += shape(ear, W, sw, hl=False, shadec=SH, k=0.85)
        o += E(x, 56, 8, 32, transform='rotate(%d %d 56)' % (s_*10, x)).el(fill=PK)
    o += shape(E(120, 114, 58, 50), W, sw, k=0.9, p=(90, 80), shadec=SH)
    o += face(98, 142, 108, 10.5, sw, simple, cdx=10, cy=134)
    o += P(heart_d(120, 128, 7)).el(fill=PK, stroke=OL, stroke_width=sw*0.6, stroke_linejoin='round')
    o += stroke('M120 134 L120 138 M110 140 Q115 145 120 138 Q125 145 130 140', OL, sw*0.8)
    o += R(114, 141, 12, 12, 3).el(fill=WHITE, stroke=OL, stroke_width=sw*0.6) + stroke('M120 142 L120 152', OL, sw*0.4)
    return o

def frog(sw, simple):
    G, DG, BL = '#7cc444', '#4f9a2c', '#d9f2a6'
    o = ''
    for s_ in (-1, 1):
        leg = E(120 + s_*62, 200, 32, 18, transform='rotate(%d %d 200)' % (s_*-15, 120 + s_*62))
        o += shape(leg, G, sw, hl=False, shadec=DG, k=0.85)
        o += blob([(120 + s_*84, 220, 8), (120 + s_*98, 214, 8), (120 + s_*100, 228, 8)], G, sw, shade=False, hl=False)
    o += shape(E(120, 150, 78, 68), G, sw, k=0.9, p=(80, 110), shadec=DG, hlshape=E(70, 124, 12, 6, transform='rotate(-40 70 124)'))
    o += E(120, 176, 44, 34).el(fill=BL)
    for s_ in (-1, 1):
        x = 120 + s_*38
        o += shape(C(x, 88, 30), G, sw, hl=False, shadec=DG, k=0.88)
        o += C(x, 86, 20).el(fill=WHITE, stroke=OL, stroke_width=sw*0.6)
        o += eye(x + 2, 88, 10, 12)
    o += stroke('M84 132 Q120 162 156 132', OL, sw)
    o += cheek(74, 136, 11, 7) + cheek(166, 136, 11, 7)
    o += E(108, 118, 3, 2.5).el(fill=OL) + E(132, 118, 3, 2.5).el(fill=OL)
    return o

def lion(sw, simple):
    Y, MN, FC = '#f6bd4f', '#c8651b', '#ffd98a'
    o = tube('M160 200 Q200 200 196 164', Y, 10, sw) + blob([(198, 156, 12), (204, 148, 8)], MN, sw, hl=False)
    o += sit_body(Y, sw, '#ffe8b8')
    mane = ring_circles(120, 98, 62, 24, 12, 0.26) + [(120, 98, 64)]
    o += blob(mane, MN, sw, shadec='#a44e12', hl=False)
    for s_ in (-1, 1):
        o += shape(C(120 + s_*40, 56, 14), Y, sw, hl=False, k=0.8) + C(120 + s_*40, 57, 6).el(fill='#e59a3a')
    o += shape(C(120, 102, 50), Y, sw, k=0.9, p=(94, 70), shadec='#e39a2e')
    o += E(120, 124, 26, 18).el(fill='#fff1cf')
    o += face(100, 140, 96, 10, sw, simple, cdx=6, cy=120)
    o += P('M110 112 L130 112 Q128 122 120 124 Q112 122 110 112 Z').el(fill='#7f5539', stroke=OL, stroke_width=sw*0.7, stroke_linejoin='round')
    o += stroke('M120 124 L120 130 M110 132 Q115 137 120 130 Q125 137 130 132', OL, sw*0.9)
    return o

def elephant(sw, simple):
    B, SH, EAR, PK = '#a8b8d8', '#8597bb', '#b9c7e3', '#ffb3c6'
    o = sit_body(B, sw, feetc=SH)
    for s_ in (-1, 1):
        ear = E(120 + s_*64, 100, 40, 48, transform='rotate(%d %d 100)' % (s_*-10, 120 + s_*64))
        o += shape(ear, EAR, sw, hl=False, shadec=SH, k=0.85)
        o += E(120 + s_*68, 104, 22, 30, transform='rotate(%d %d 104)' % (s_*-10, 120 + s_*68)).el(fill=PK)
    o += shape(E(120, 98, 54, 52), B, sw, k=0.9, p=(96, 66), shadec=SH)
    trunk = 'M120 112 Q118 150 142 154 Q162 154 164 134'
    o += stroke(trunk, OL, 24 + 2*sw) + stroke(trunk, B, 24)
    o += stroke('M124 138 L116 138 M126 148 L118 150', SH, 4) if not simple else ''
    if False:
        o += stroke('M96 134 Q100 146 106 148', OL, 9 + 2*sw*0.6) + stroke('M96 134 Q100 146 106 148', WHITE, 9)
        o += stroke('M144 134 Q140 146 134 148', OL, 9 + 2*sw*0.6) + stroke('M144 134 Q140 146 134 148', WHITE, 9)
    o += face(98, 142, 92, 10, sw, simple, cdx=4, cy=116)
    return o

ANIMALS = dict(dog=dog, cat=cat, cow=cow, pig=pig, sheep=sheep, duck=duck, rabbit=rabbit, frog=frog, lion=lion, elephant=elephant)

if __name__ == '__main__':
    for n, fn in ANIMALS.items():
        svg('animals_' + n, 240, 240, fn(SW, False))
        svg('animals_' + n + '_count', 100, 100, place(fn(11, True), 240, 240, 100, 1))
