# Pictures of the counting game: birds (three looks x four colours x two flap frames), the nests of the
# three themes, the mother birds, the colour samples, the count badge, the send-away button and the
# three skies.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

COLS = {  # colour index name -> (fill, pattern colour)
    'black': ('#3a3d56', '#ffffff'),
    'blue': ('#1d7bd8', '#9fcbf5'),
    'red': ('#e63946', '#ffc9cd'),
    'green': ('#2a9d4b', '#a8e6b4'),
}
BEAK = '#ff9f1c'
W, H = 160, 130

def ellipse_span(cx, cy, rx, ry, x, m=0.0):
    t = (x - cx) / rx
    if abs(t) >= 1: return None
    h = ry * math.sqrt(1 - t*t) - m
    return (cy - h, cy + h)

def crest(colour, hx, hy, hr, sw):
    fill = COLS[colour][0]
    o = ''
    if colour == 'blue':   # round crest: a row of round bobbles
        for dx, dy, r in ((-0.45, -0.82, 0.36), (0.0, -1.0, 0.42), (0.42, -0.86, 0.32)):
            o += shape(C(hx + dx*hr, hy + dy*hr, r*hr), fill, sw, k=0.84, hl=True)
    elif colour == 'red':  # pointed crest: three spikes
        pts = [(hx - 0.55*hr, hy - 0.6*hr), (hx - 0.62*hr, hy - 1.45*hr), (hx - 0.2*hr, hy - 0.9*hr),
               (hx + 0.02*hr, hy - 1.62*hr), (hx + 0.28*hr, hy - 0.88*hr), (hx + 0.75*hr, hy - 1.3*hr),
               (hx + 0.6*hr, hy - 0.5*hr)]
        o += PG(pts).el(fill=fill, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    return o

def dots(pts, r, sw):
    return ''.join(C(x, y, r).el(fill='#ffffff', stroke=OL, stroke_width=max(1.5, sw*0.4)) for x, y in pts)

def stripes_in_ellipse(cx, cy, rx, ry, xs, col, w):
    o = ''
    for x in xs:
        sp = ellipse_span(cx, cy, rx, ry, x, m=w*0.9)
        if not sp: continue
        y0, y1 = sp
        o += stroke('M%s %s Q%s %s %s %s' % (f(x + 4.0), f(y0), f(x - 5.0), f((y0 + y1)/2), f(x + 3.0), f(y1)), col, w)
    return o

def bird_body(colour, frame, look, sw=5):
    """one bird facing left; look: 'songbird', 'pilot' or 'berry'"""
    fill, pat = COLS[colour]
    belly = light(fill, 0.55) if colour != 'black' else '#6d7190'
    plump = look == 'berry'
    bcx, bcy, brx, bry = (84, 78, 46, 40) if plump else (84, 80, 44, 34)
    hx, hy, hr = (50, 52, 29) if plump else (48, 54, 27)
    o = ''
    # tail
    tail = P('M112 70 L142 52 Q150 60 141 67 L149 77 Q147 87 137 84 L141 96 Q131 101 110 86 Z')
    o += shape(tail, dark(fill, 0.1), sw, hl=False, k=0.9)
    # feet
    for x in (74, 92):
        o += stroke('M%d %d L%d %d M%d %d L%d %d' % (x, bcy + bry - 4, x - 4, bcy + bry + 10, x - 4, bcy + bry + 10, x - 11, bcy + bry + 12), OL, sw + 4)
        o += stroke('M%d %d L%d %d M%d %d L%d %d' % (x, bcy + bry - 4, x - 4, bcy + bry + 10, x - 4, bcy + bry + 10, x - 11, bcy + bry + 12), BEAK, 4)
    # scarf tail behind the body (pilots)
    if look == 'pilot':
        o += shape(P('M66 76 Q96 70 128 84 Q132 96 120 98 Q100 86 70 92 Z'), '#fff3d6', sw, hl=False, k=0.9, shadec='#e9d9b8')
    # body
    body = E(bcx, bcy, brx, bry)
    o += shape(body, fill, sw, k=0.9, hl=False)
    o += E(bcx - 14, bcy + 10, brx*0.55, bry*0.55).el(fill=belly)
    if colour == 'black':
        o += dots([(bcx + 14, bcy - 14), (bcx + 30, bcy + 2), (bcx + 12, bcy + 20), (bcx - 8, bcy - 4), (bcx - 24, bcy + 14), (bcx + 30, bcy - 18)], 4.5, sw)
    if colour == 'green':
        o += stripes_in_ellipse(bcx, bcy, brx, bry, (bcx - 16, bcx + 2, bcx + 20), pat, 7)
    o += ol(body, sw)
    # wing
    ang = -38 if frame == 1 else 26
    wing = E(104, 70, 27, 14)
    wg = shape(wing, dark(fill, 0.12) if colour != 'black' else '#2f3247', sw, k=0.86, hl=True, hlc=light(fill, 0.3))
    if colour == 'black':
        wg += dots([(98, 68), (112, 72)], 4, sw)
    if colour == 'green':
        wg += stroke('M96 62 L94 78 M108 60 L106 79', pat, 5)
    o += g(wg, 'rotate(%d 82 70)' % ang)
    # scarf knot (pilots)
    if look == 'pilot':
        o += shape(P('M56 70 Q70 64 82 72 Q80 84 66 84 Q54 82 56 70 Z'), '#fff3d6', sw, hl=False, k=0.9, shadec='#e9d9b8')
    # crest behind the head
    o += crest(colour, hx, hy, hr, sw)
    # head
    head = C(hx, hy, hr)
    o += shape(head, fill, sw, k=0.9, hl=True, hlc=light(fill, 0.35))
    if colour == 'black':
        o += dots([(hx + 12, hy - 14), (hx + 17, hy + 6)], 3.8, sw)
    if colour == 'green':
        o += stroke('M%s %s Q%s %s %s %s' % (f(hx + 6), f(hy - hr + 5), f(hx + 14), f(hy - 10), f(hx + 22), f(hy - 14)), pat, 5)
        o += stroke('M%s %s Q%s %s %s %s' % (f(hx + 10), f(hy + 4), f(hx + 17), f(hy + 2), f(hx + hr - 3), f(hy - 2)), pat, 5)
    # goggles (pilots): strap and two lenses on the forehead
    if look == 'pilot':
        o += stroke('M%s %s Q%s %s %s %s' % (f(hx - hr + 2), f(hy - 8), f(hx), f(hy - 20), f(hx + hr - 1), f(hy - 10)), OL, sw + 5)
        o += stroke('M%s %s Q%s %s %s %s' % (f(hx - hr + 2), f(hy - 8), f(hx), f(hy - 20), f(hx + hr - 1), f(hy - 10)), '#7f5539', 5)
        for lx in (hx - 14, hx + 2):
            o += C(lx, hy - 18, 8.5).el(fill='#bde0fe', stroke=OL, stroke_width=sw)
            o += C(lx - 3, hy - 21, 2.6).el(fill='#ffffff')
    # beak
    by = hy + 4
    o += PG([(hx - hr + 4, by - 9), (hx - hr - 18, by + 1), (hx - hr + 4, by + 9)]).el(fill=BEAK, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    if look == 'berry':  # a golden berry with a leaf in the beak
        bx, byy = hx - hr - 16, by + 10
        o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (bx + 2, byy - 8, bx + 12, byy - 18, bx + 20, byy - 12, bx + 12, byy - 4, bx + 2, byy - 8))).el(fill='#6a994e', stroke=OL, stroke_width=sw*0.8, stroke_linejoin='round')
        o += shape(C(bx, byy, 9), '#ffc300', sw*0.9, k=0.84, shadec='#e0a000')
    # eye and cheek
    o += eye(hx - 7, hy - 3, 6.2, 7.6)
    o += cheek(hx + 3, hy + 11, 6, 4)
    return o

def birds():
    for look in ('songbird', 'pilot', 'berry'):
        for colour in COLS:
            for frame in (1, 2):
                svg('contar_bird_%s_%s_%d' % (look, colour, frame), W, H, g(bird_body(colour, frame, look), 'translate(8 0)'))

def samples():
    # a cream badge with the head of a bird of that colour and its marking
    for colour in COLS:
        fill, pat = COLS[colour]
        o = shape(C(50, 52, 44), '#fff3d6', 5, k=0.92, shadec='#eadcc0', hl=False)
        hx, hy, hr = 54, 60, 24
        o += crest(colour, hx, hy, hr, 4.5)
        o += shape(C(hx, hy, hr), fill, 4.5, k=0.9, hlc=light(fill, 0.35))
        if colour == 'black':
            o += dots([(hx + 10, hy - 12), (hx + 15, hy + 4), (hx + 2, hy + 14)], 3.6, 4.5)
        if colour == 'green':
            o += stroke('M%s %s Q%s %s %s %s' % (f(hx + 4), f(hy - hr + 4), f(hx + 12), f(hy - 9), f(hx + 20), f(hy - 12)), pat, 5)
            o += stroke('M%s %s Q%s %s %s %s' % (f(hx + 6), f(hy + 6), f(hx + 14), f(hy + 4), f(hx + hr - 3), f(hy + 2)), pat, 5)
        o += PG([(hx - hr + 4, hy - 4), (hx - hr - 14, hy + 4), (hx - hr + 4, hy + 11)]).el(fill=BEAK, stroke=OL, stroke_width=4.5, stroke_linejoin='round')
        o += eye(hx - 6, hy - 2, 5.5, 6.8)
        svg('contar_sample_%s' % colour, 100, 100, o)

def count_badge():
    # white so that the nest colour tints it; the number is written over it
    o = C(75, 75, 68).el(fill='#d9dde6')
    o += C(73, 71, 62).el(fill='#ffffff')
    o += E(48, 44, 14, 8, transform='rotate(-35 48 44)').el(fill='#ffffff')
    o += ol(C(75, 75, 68), 6)
    svg('contar_count_badge', 150, 150, o)

def fly_away_button():
    BLUE = '#1d7bd8'
    base = C(75, 75, 68)
    o = base.el(fill=dark(BLUE, 0.28)) + C(75, 70, 63).el(fill=BLUE)
    o += P('M32 56 A48 44 0 0 1 118 56 Q75 41 32 56 Z').el(fill=light(BLUE, 0.35))
    o += ol(base, 6)
    # a white bird leaving up and to the left, with motion lines
    sil = P('M54 70 Q50 56 40 50 Q56 50 64 60 Q70 44 86 40 Q80 56 80 64 Q96 66 104 78 Q90 78 84 84 Q74 96 58 92 Q50 90 46 96 Q44 84 54 70 Z')
    o += sil.el(fill=OL, stroke=OL, stroke_width=14, stroke_linejoin='round')
    o += sil.el(fill='#ffffff', stroke='#ffffff', stroke_width=3, stroke_linejoin='round')
    for d in ('M96 96 L114 106', 'M86 108 L100 118'):
        o += stroke(d, OL, 16) + stroke(d, '#ffffff', 7)
    svg('contar_button_fly_away', 150, 150, o)

# ---------------- mothers: a white body that the nest colour tints, and the untinted face ----------------
MW, MH = 240, 210

def mother_body():
    o = ''
    tail = P('M40 110 L8 92 Q0 102 10 110 L2 122 Q6 134 18 128 L14 142 Q26 148 46 130 Z')
    o += shape(tail, '#e9edf3', 5, hl=False, k=0.9, shadec='#cdd3de')
    body = E(112, 130, 74, 58)
    o += shape(body, '#ffffff', 5, k=0.9, hl=False, shadec='#d9dee8')
    o += ol(body, 5)
    wing = E(92, 124, 42, 24)
    o += g(shape(wing, '#eef1f6', 5, k=0.86, hlc='#ffffff', shadec='#cfd5e0'), 'rotate(18 92 124)')
    head = C(168, 78, 44)
    o += shape(head, '#ffffff', 5, k=0.9, shadec='#d9dee8')
    return o

def mother_face(look):
    hx, hy = 168, 78
    o = E(152, 152, 28, 22).el(fill='#fff7ea', opacity=0.8)  # a soft chest, untinted
    for x in (98, 128):
        d = 'M%d 184 L%d 198 M%d 198 L%d 200' % (x, x + 4, x + 4, x + 14)
        o += stroke(d, OL, 10) + stroke(d, BEAK, 5)
    o += PG([(hx + 38, hy - 6), (hx + 64, hy + 6), (hx + 38, hy + 18)]).el(fill=BEAK, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += eye(hx + 12, hy - 6, 8.5, 10.5)
    o += cheek(hx + 2, hy + 16, 9, 5.5)
    o += smile(hx + 28, hy + 22, 7, 3, 4)
    if look == 'songbird':   # a flower behind the eye
        for i in range(5):
            a = math.radians(-90 + 72*i)
            o += C(hx - 20 + 11*math.cos(a), hy - 30 + 11*math.sin(a), 9).el(fill='#ff70a6', stroke=OL, stroke_width=4)
        o += C(hx - 20, hy - 30, 7).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    elif look == 'pilot':    # a conductor's cap
        cap = P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
            hx - 36, hy - 26, hx - 10, hy - 66, hx + 34, hy - 36, hx + 30, hy - 22, hx, hy - 34, hx - 36, hy - 26)))
        o += shape(cap, '#7f5539', 5, hl=False, k=0.9)
        o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
            hx + 14, hy - 30, hx + 40, hy - 36, hx + 52, hy - 26, hx + 36, hy - 20, hx + 14, hy - 30))).el(fill='#2b2d42', stroke=OL, stroke_width=4, stroke_linejoin='round')
        o += P(round_star_d(hx - 4, hy - 44, 8, 4)).el(fill='#ffc300', stroke=OL, stroke_width=3)
    else:                    # a straw hat with a cherry
        o += shape(E(hx - 6, hy - 36, 46, 10), '#f4d58d', 5, hl=False, k=0.9, shadec='#d9b86a')
        o += shape(P('M%s %s Q%s %s %s %s Z' % tuple(f(v) for v in (hx - 30, hy - 38, hx - 6, hy - 84, hx + 18, hy - 38))), '#f4d58d', 5, hl=False, k=0.9, shadec='#d9b86a')
        o += stroke('M%s %s Q%s %s %s %s' % (f(hx - 28), f(hy - 44), f(hx - 6), f(hy - 40), f(hx + 16), f(hy - 44)), '#e63946', 6)
    return o

def mothers():
    svg('contar_mother_body', MW, MH, mother_body())
    for look in ('songbird', 'pilot', 'berry'):
        svg('contar_mother_%s_face' % look, MW, MH, mother_face(look))

# ---------------- nests ----------------
BROWN, DBROWN = '#b5835a', '#7f5539'
PLAQUE = '#fff3d6'

def plaque(cx, cy, w, h):
    s = R(cx - w/2, cy - h/2, w, h, 26)
    return shape(s, PLAQUE, 5, k=0.95, shadec='#eadcc0', hl=False)

def twig_nest():
    # back: the inside of the cup, seen behind the birds
    w, h = 720, 260
    o = shape(E(360, 150, 340, 100), DBROWN, 6, hl=False, k=0.92, shadec='#5e3d26')
    o += E(360, 166, 300, 72).el(fill='#5e3d26')
    for i in range(9):
        x = 80 + i*70
        o += stroke('M%d %d Q%d %d %d %d' % (x - 30, 100 + (i % 2)*8, x, 84, x + 36, 104), '#9c6b45', 6)
    svg('contar_nest_twigs_back', w, h, o)
    # front: the woven rim and bowl, with a plaque for the exercise
    w, h = 720, 170
    bowl = P('M8 36 Q360 70 712 36 Q700 150 560 166 L160 166 Q20 150 8 36 Z')
    o = shape(bowl, BROWN, 6, hl=False, k=0.94, shadec=DBROWN)
    rnd = random.Random(3)
    for i in range(26):
        x = 30 + i*26 + rnd.uniform(-6, 6)
        y = 60 + rnd.uniform(-8, 30)
        o += stroke('M%s %s Q%s %s %s %s' % (f(x - 24), f(y), f(x), f(y - 14 + rnd.uniform(-4, 4)), f(x + 26), f(y + 6)), '#d4a373', 5)
    o += ol(bowl, 6)
    rim = P('M4 34 Q360 74 716 34 Q720 12 700 8 Q360 46 20 8 Q0 12 4 34 Z')
    o += shape(rim, '#c99a6c', 6, hl=False, k=0.92, shadec=DBROWN)
    for i in range(14):
        x = 30 + i*50
        o += stroke('M%d %d Q%d %d %d %d' % (x, 22 + abs(7 - i)*0.6, x + 20, 10 + abs(7 - i)*1.6, x + 46, 28), '#e0b38a', 4)
    o += plaque(360, 112, 620, 100)
    svg('contar_nest_twigs_front', w, h, o)

def wagon_nest():
    # back: three rows of benches rising towards the back of an open tram
    w, h = 720, 300
    o = shape(R(40, 30, 640, 250, 30), '#e76f51', 6, hl=False, k=0.96, shadec='#c8553d')
    for i, y in enumerate((110, 180, 250)):
        o += shape(R(70, y - 12, 580, 28, 12), '#8d5a3b', 5, hl=False, k=0.9)
    o += shape(R(20, 10, 680, 34, 16), '#ffd166', 6, hl=False, k=0.9, shadec='#e0a800')
    svg('contar_nest_wagon_back', w, h, o)
    # front: the tram's side with a plaque, wheels below
    w, h = 760, 190
    side = R(20, 10, 720, 130, 30)
    o = shape(side, '#e76f51', 6, hl=False, k=0.97, shadec='#c8553d')
    o += R(20, 10, 720, 22, 11).el(fill='#ffd166', stroke=OL, stroke_width=5)
    for x in (110, 300, 460, 650):
        o += shape(C(x, 150, 34), '#3d405b', 6, hl=False, k=0.86, shadec='#2b2d42')
        o += C(x, 150, 13).el(fill='#c9ced9', stroke=OL, stroke_width=4)
    o += plaque(380, 82, 640, 96)
    svg('contar_nest_wagon_front', w, h, o)

def basket_nest():
    w, h = 720, 260
    o = shape(E(360, 150, 330, 96), '#c68b59', 6, hl=False, k=0.92, shadec='#8a5a3b')
    o += E(360, 166, 290, 68).el(fill='#8a5a3b')
    # fruit peeking at both ends
    for x, y, c in ((70, 120, '#e63946'), (118, 96, '#ffc300'), (640, 118, '#f77f00'), (596, 94, '#8ac926')):
        o += shape(C(x, y, 34), c, 5, k=0.86)
    svg('contar_nest_basket_back', w, h, o)
    w, h = 720, 170
    bowl = P('M10 30 L710 30 Q700 150 580 166 L140 166 Q20 150 10 30 Z')
    o = shape(bowl, '#d4a373', 6, hl=False, k=0.94, shadec='#a47148')
    for y in (56, 92, 128):
        for i in range(15):
            x = 28 + i*46 + (23 if (y // 36) % 2 else 0)
            if x > 690: continue
            o += E(x, y, 18, 11).el(fill='#e5bb8c', stroke='#a47148', stroke_width=3)
    o += ol(bowl, 6)
    rim = R(0, 8, 720, 36, 18)
    o += shape(rim, '#b5835a', 6, hl=False, k=0.92, shadec='#7f5539')
    for i in range(18):
        x = 10 + i*40
        o += stroke('M%d 16 L%d 38' % (x, x + 18), '#d4a373', 5)
    o += plaque(360, 110, 620, 100)
    svg('contar_nest_basket_front', w, h, o)

# ---------------- skies: soft, low contrast ----------------
SOFT = mix(OL, '#bde0fe', 0.55)  # soft outline of the backgrounds

def soft(c, t=0.45): return mix(c, '#e7f4ff', t)

def sky_base(id_):
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="900">'
            '<stop offset="0" stop-color="#bde0fe"/><stop offset="1" stop-color="#e7f4ff"/></linearGradient>') % id_
    return defs, '<rect x="0" y="0" width="2000" height="900" fill="url(#%s)"/>' % id_

def cloud(cx, cy, s):
    cs = [(cx - 34*s, cy + 6*s, 24*s), (cx - 4*s, cy - 12*s, 30*s), (cx + 30*s, cy + 2*s, 25*s), (cx + 2*s, cy + 12*s, 24*s)]
    o = ''.join(C(x, y, r + 2).el(fill=SOFT) for x, y, r in cs)
    o += ''.join(C(x, y, r).el(fill='#f6fbff') for x, y, r in cs)
    return o

def hill(d, fill):
    return P(d).el(fill=fill, stroke=SOFT, stroke_width=5, stroke_linejoin='round')

def soft_tree(x, y, s, leaf, fruit=None):
    o = R(x - 12*s, y - 60*s, 24*s, 64*s, 8*s).el(fill=soft('#7f5539', 0.5), stroke=SOFT, stroke_width=4)
    cs = [(x - 34*s, y - 80*s, 30*s), (x + 34*s, y - 80*s, 30*s), (x, y - 114*s, 40*s), (x, y - 74*s, 34*s)]
    o += ''.join(C(cx, cy, r + 2.5).el(fill=SOFT) for cx, cy, r in cs)
    o += ''.join(C(cx, cy, r).el(fill=leaf) for cx, cy, r in cs)
    if fruit:
        for dx, dy in ((-28, -90), (20, -108), (32, -72), (-4, -130), (-36, -66), (6, -84)):
            o += C(x + dx*s, y + dy*s, 7*s).el(fill=fruit, stroke=SOFT, stroke_width=3)
    return o

def meadow_sky():
    defs, o = sky_base('cielo0')
    o += C(1380, 130, 64).el(fill='#fff1b8', stroke=soft('#ffd60a', 0.3), stroke_width=6)
    for cx, cy, s in ((260, 170, 1.6), (820, 110, 1.2), (1320, 210, 1.4), (1880, 330, 1.0), (560, 330, 0.9)):
        o += cloud(cx, cy, s)
    o += hill('M-10 640 Q300 500 640 600 Q980 690 1300 560 Q1640 450 2010 600 L2010 910 L-10 910 Z', soft('#8ac926', 0.55))
    o += hill('M-10 720 Q420 610 860 700 Q1300 790 1640 670 Q1860 600 2010 660 L2010 910 L-10 910 Z', soft('#6a994e', 0.5))
    rnd = random.Random(5)
    for i in range(40):
        x = rnd.uniform(20, 1980); y = rnd.uniform(760, 880)
        c = rnd.choice(('#ffffff', '#ffe0ec', '#fff1b8'))
        o += C(x, y, 7).el(fill=c, stroke=SOFT, stroke_width=2.5)
    svg('contar_sky_meadow', 2000, 900, o, defs)

def town_sky():
    defs, o = sky_base('cielo1')
    for cx, cy, s in ((300, 140, 1.4), (960, 200, 1.1), (1500, 120, 1.5), (1900, 300, 0.9)):
        o += cloud(cx, cy, s)
    o += hill('M-10 650 Q500 560 1000 630 Q1500 700 2010 600 L2010 910 L-10 910 Z', soft('#8ac926', 0.6))
    rnd = random.Random(8)
    x = 30
    cols = ('#ffadad', '#ffd6a5', '#fdffb6', '#caffbf', '#9bf6ff', '#bdb2ff')
    while x < 1960:
        w = rnd.uniform(90, 150); hgt = rnd.uniform(110, 210); base = 700
        c = soft(rnd.choice(cols), 0.4)
        o += R(x, base - hgt, w, hgt + 30, 10).el(fill=c, stroke=SOFT, stroke_width=4)
        o += PG([(x - 10, base - hgt + 4), (x + w/2, base - hgt - 50), (x + w + 10, base - hgt + 4)]).el(fill=soft('#e76f51', 0.5), stroke=SOFT, stroke_width=4, stroke_linejoin='round')
        for wy in range(int(base - hgt + 24), base - 20, 46):
            for wx in (x + w*0.25, x + w*0.62):
                o += R(wx - 11, wy, 22, 24, 5).el(fill='#f6fbff', stroke=SOFT, stroke_width=3)
        x += w + rnd.uniform(30, 90)
    o += P('M-10 730 L2010 730 L2010 910 L-10 910 Z').el(fill=soft('#6a994e', 0.5), stroke=SOFT, stroke_width=5)
    o += P('M-10 770 Q1000 740 2010 770 L2010 840 Q1000 810 -10 840 Z').el(fill=soft('#8d99ae', 0.45), stroke=SOFT, stroke_width=4)
    for i in range(16):
        xx = 40 + i*128
        o += R(xx, 798, 60, 10, 5).el(fill='#f6fbff')
    for xx, c in ((260, '#ffadad'), (980, '#9bf6ff'), (1600, '#fdffb6')):  # little cars on the road
        o += R(xx, 770, 120, 40, 14).el(fill=soft(c, 0.3), stroke=SOFT, stroke_width=4)
        o += R(xx + 24, 748, 66, 30, 10).el(fill=soft(c, 0.3), stroke=SOFT, stroke_width=4)
        o += C(xx + 28, 812, 13).el(fill=soft('#3d405b', 0.55), stroke=SOFT, stroke_width=3)
        o += C(xx + 92, 812, 13).el(fill=soft('#3d405b', 0.55), stroke=SOFT, stroke_width=3)
    svg('contar_sky_town', 2000, 900, o, defs)

def orchard_sky():
    defs, o = sky_base('cielo2')
    o += C(300, 160, 66).el(fill='#fff1b8', stroke=soft('#ffd60a', 0.3), stroke_width=6)
    for cx, cy, s in ((760, 140, 1.3), (1350, 200, 1.2), (1820, 120, 1.5)):
        o += cloud(cx, cy, s)
    o += hill('M-10 620 Q500 520 1000 600 Q1500 680 2010 560 L2010 910 L-10 910 Z', soft('#8ac926', 0.58))
    fruits = ('#e63946', '#f77f00', '#ffc300')
    for i in range(12):
        x = 60 + i*172
        o += soft_tree(x, 660 - (i % 2)*24, 1.05 + (i % 3)*0.12, soft('#6a994e', 0.45), soft(fruits[i % 3], 0.35))
    o += hill('M-10 700 Q600 650 1200 700 Q1600 730 2010 690 L2010 910 L-10 910 Z', soft('#6a994e', 0.5))
    for i in range(11):
        x = 140 + i*180
        o += soft_tree(x, 800, 0.9, soft('#8ac926', 0.4), soft(fruits[(i + 1) % 3], 0.35))
    svg('contar_sky_orchard', 2000, 900, o, defs)

if __name__ == '__main__':
    birds(); samples(); count_badge(); fly_away_button(); mothers()
    twig_nest(); wagon_nest(); basket_nest()
    meadow_sky(); town_sky(); orchard_sky()
