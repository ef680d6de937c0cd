# Menu world pictures: main screen, stages, keypad, panels, HUD, game badges, transition clouds.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import ui

SKYS = {
    'prado': ('#bde0fe', '#e7f4ff'),
    'pueblo': ('#c9e4fb', '#f1f8ff'),
    'huerto': ('#ffe4bf', '#fff6e8'),
    'playa': ('#a8daf3', '#e6f6ff'),
    'noche': ('#2f3a6b', '#56609c'),
}

def sky(name, top, bottom):
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="900">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>') % (top, bottom)
    svg('stage_%s_sky' % name, 100, 900, R(0, 0, 100, 900).el(fill='url(#g)'), defs)

# ---------- small props (drawn in band coordinates) ----------
def tree(x, base, h=180, crown='#6fbf3a', trunk='#9c6b45'):
    o = flat(R(x - 14, base - h*0.45, 28, h*0.45 + 6, 8), trunk, 5)
    r = h*0.34
    o += blob([(x, base - h*0.62, r), (x - r*0.7, base - h*0.5, r*0.72), (x + r*0.7, base - h*0.5, r*0.72)], crown)
    return o

def fruit_tree(x, base, h, fruit):
    o = tree(x, base, h, '#79b943')
    r = h*0.34
    rnd = random.Random(int(x))
    for i in range(7):
        a = rnd.uniform(0, 2*math.pi); d = rnd.uniform(0.2, 0.85)*r
        fx, fy = x + math.cos(a)*d*1.1, base - h*0.58 + math.sin(a)*d*0.8
        o += C(fx, fy, 11).el(fill=fruit, stroke=OL, stroke_width=4)
        o += C(fx - 3, fy - 4, 3).el(fill=light(fruit, 0.6))
    return o

def flower(x, y, c):
    o = stroke('M%s %s L%s %s' % (x, y, x, y + 26), '#4f8a2c', 5)
    for i in range(5):
        a = 2*math.pi*i/5
        o += C(x + math.cos(a)*9, y + math.sin(a)*9, 7).el(fill=c, stroke=OL, stroke_width=3)
    o += C(x, y, 6).el(fill='#ffd60a', stroke=OL, stroke_width=3)
    return o

def bush(x, base, c='#5fae3b'):
    return blob([(x - 30, base - 22, 28), (x + 4, base - 34, 34), (x + 36, base - 20, 26)], c)

def hills(w, pts, fill, outline=True):
    d = 'M0 500 L' + ' L'.join('%s %s' % (f(float(px)), f(float(py))) for px, py in [(0, pts[0][1])]) + ' '
    d = smooth_d([(0, 500)] + pts + [(w, 500)], close=False)
    d += ' L%s 500 L0 500 Z' % w
    s = P(d)
    return s.el(fill=fill, stroke=OL if outline else 'none', stroke_width=5, stroke_linejoin='round')

def wave_line(w, y, amp, n, color, sw=5):
    d = 'M0 %s' % y
    step = w / n
    for i in range(n):
        x0 = i*step
        d += ' Q%s %s %s %s' % (f(x0 + step/4), f(y - amp), f(x0 + step/2), f(y))
        d += ' Q%s %s %s %s' % (f(x0 + 3*step/4), f(y + amp), f(x0 + step), f(y))
    return stroke(d, color, sw)

def house(x, base, w, h, wall, roof):
    o = shape(R(x - w/2, base - h, w, h, 6), wall)
    o += flat(PG([(x - w/2 - 14, base - h + 4), (x, base - h - w*0.55), (x + w/2 + 14, base - h + 4)]), roof, 5)
    o += flat(R(x - 16, base - 52, 32, 52, 6), '#7f5539', 5)
    o += flat(R(x - w/2 + 14, base - h + 22, 26, 24, 4), '#fff3b0', 4)
    o += flat(R(x + w/2 - 40, base - h + 22, 26, 24, 4), '#fff3b0', 4)
    return o

def palm(x, base):
    o = tube('M%s %s Q%s %s %s %s' % (x, base, x - 20, base - 110, x + 6, base - 210), '#b5835a', 22)
    tx, ty = x + 6, base - 210
    for a, c in ((-160, '#3f9d4a'), (-120, '#4fb45a'), (-60, '#4fb45a'), (-20, '#3f9d4a'), (-90, '#5cc267')):
        ra = math.radians(a)
        ex, ey = tx + math.cos(ra)*110, ty + math.sin(ra)*60 + 50
        mx, my = tx + math.cos(ra)*60, ty + math.sin(ra)*60 - 10
        o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(float(v)) for v in (tx, ty, mx, my - 22, ex, ey, mx, my + 14, tx, ty))).el(fill=c, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += C(tx - 10, ty + 8, 11).el(fill='#7f5539', stroke=OL, stroke_width=4) + C(tx + 10, ty + 10, 11).el(fill='#7f5539', stroke=OL, stroke_width=4)
    return o

def umbrella(x, base, c1, c2):
    o = tube('M%s %s L%s %s' % (x, base, x, base - 170), '#f1f1f1', 8)
    top = base - 170
    d = 'M%s %s Q%s %s %s %s Z' % (x - 110, top + 40, x, top - 80, x + 110, top + 40)
    o += P(d).el(fill=c1, stroke=OL, stroke_width=5, stroke_linejoin='round')
    for i in (-1, 1):
        o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (x + i*38, top + 40 - 6, x + i*30, top - 20, x, top - 40, x + i*12, top, x + i*38, top + 34)).el(fill=c2)
    o += ol(P(d), 5)
    return o

def boat(x, y):
    o = flat(P('M%s %s L%s %s Q%s %s %s %s Z' % (x - 70, y, x + 70, y, x + 40, y + 34, x - 40, y + 34)), '#e63946', 5)
    o += tube('M%s %s L%s %s' % (x, y, x, y - 120), '#7f5539', 6)
    o += flat(PG([(x + 6, y - 114), (x + 64, y - 12), (x + 6, y - 12)]), '#ffffff', 5)
    o += flat(PG([(x - 6, y - 90), (x - 50, y - 12), (x - 6, y - 12)]), '#ffd60a', 5)
    return o

def lamp(x, base):
    o = tube('M%s %s L%s %s' % (x, base, x, base - 170), '#5b6178', 10)
    o += flat(R(x - 22, base - 200, 44, 34, 10), '#fff3b0', 5)
    o += flat(R(x - 26, base - 206, 52, 12, 6), '#5b6178', 4)
    return o

def fence(x0, x1, base, c='#e9c99b'):
    o = flat(R(x0, base - 56, x1 - x0, 12, 5), c, 4) + flat(R(x0, base - 30, x1 - x0, 12, 5), c, 4)
    x = x0 + 10
    while x < x1:
        o += flat(P('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % (x - 9, base, x - 9, base - 66, x, base - 76, x + 9, base - 66, x + 9, base)), c, 4)
        x += 46
    return o

def crate(x, base, fruit):
    o = shape(R(x - 50, base - 56, 100, 56, 8), '#c6925f')
    o += stroke('M%s %s L%s %s' % (x - 50, base - 28, x + 50, base - 28), '#7f5539', 4)
    for i in range(4):
        o += C(x - 36 + i*24, base - 62, 14).el(fill=fruit, stroke=OL, stroke_width=4)
    return o

def shell(x, y, c):
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (x - 22, y, x, y - 34, x + 22, y, x, y + 8, x - 22, y)
    return P(d).el(fill=c, stroke=OL, stroke_width=4, stroke_linejoin='round') + stroke('M%s %s L%s %s M%s %s L%s %s' % (x, y + 2, x, y - 20, x - 10, y, x - 6, y - 16), dark(c, 0.2), 3)

def firefly(x, y):
    return C(x, y, 14).el(fill='#fff3b0', opacity=0.35) + C(x, y, 6).el(fill='#fff3b0', stroke=OL, stroke_width=3)

W = 2000  # band width: the 16-unit view and the 4-unit gap; the view of a stage spans x 200..1800
H = 500

def band(name, body):
    # the scenery is drawn on a 5-unit band; one more unit on top leaves room for the tree tops
    svg('stage_%s_ground' % name, W, H + 100, g(body, 'translate(0 100)'))

def scatter(o, n, seed, y0, y1, make, avoid=((430, 670), (880, 1120), (1330, 1570))):
    rnd = random.Random(seed)
    for i in range(n):
        x = rnd.uniform(30, W - 30); y = rnd.uniform(y0, y1)
        if y < 300 and any(a < x < b for a, b in avoid): continue
        o += make(rnd, x, y)
    return o

def prado():
    o = hills(W, [(0, 160), (400, 120), (800, 180), (1200, 130), (1600, 175), (2000, 150)], '#b9df8f')
    o += hills(W, [(0, 280), (500, 250), (1000, 295), (1500, 245), (2000, 280)], '#9ccf63')
    o += tree(80, 290, 240, '#5fae3b') + tree(300, 270, 300) + tree(1710, 262, 290, '#5fae3b') + tree(1930, 290, 240)
    o += fence(720, 830, 330) + fence(1170, 1280, 330)
    o += bush(400, 380) + bush(1600, 376, '#6bb840') + bush(1000, 470, '#6bb840')
    o = scatter(o, 24, 3, 360, 470, lambda r, x, y: flower(x, y, r.choice(['#ff70a6', '#ffffff', '#ffd60a', '#c77dff'])))
    band('prado', o)

def pueblo():
    o = hills(W, [(0, 190), (500, 150), (1000, 200), (1500, 150), (2000, 190)], '#c4e3a0')
    o += house(90, 300, 170, 140, '#ffd6a5', '#e76f51') + house(310, 290, 170, 130, '#bde0fe', '#6c7ae0')
    o += house(1700, 290, 170, 130, '#ffc8dd', '#8e44ad') + house(1920, 300, 170, 140, '#fdffb6', '#2a9d4b')
    o += house(775, 262, 120, 96, '#e9f5db', '#e76f51') + house(1225, 262, 120, 96, '#ffe5b4', '#1d7bd8')
    o += R(0, 300, W, 40).el(fill='#d9d3c7', stroke=OL, stroke_width=5)
    o += R(0, 340, W, 110).el(fill='#9aa0ad', stroke=OL, stroke_width=5)
    x = 20
    while x < W:
        o += R(x, 390, 90, 12, 6).el(fill='#f1f1f1')
        x += 180
    o += R(0, 450, W, 50).el(fill='#d9d3c7', stroke=OL, stroke_width=5)
    o += lamp(170, 305) + lamp(1830, 305)
    band('pueblo', o)

def huerto():
    o = hills(W, [(0, 160), (450, 130), (900, 180), (1350, 120), (1750, 170), (2000, 150)], '#cfe6a3')
    o += hills(W, [(0, 280), (600, 240), (1150, 290), (1600, 250), (2000, 275)], '#b7d77a')
    for y in (330, 380, 430, 480):
        o += wave_line(W, y, 6, 10, '#93b956', 6)
    o += fruit_tree(90, 280, 240, '#e63946') + fruit_tree(310, 262, 280, '#f77f00')
    o += fruit_tree(1700, 262, 280, '#ffd60a') + fruit_tree(1920, 280, 240, '#e63946')
    o += fruit_tree(775, 250, 160, '#f77f00') + fruit_tree(1225, 250, 160, '#e63946')
    o += crate(420, 420, '#e63946') + crate(1580, 420, '#ffd60a') + crate(1000, 490, '#f77f00')
    band('huerto', o)

def playa():
    o = R(0, 120, W, 200).el(fill='#7cc6e8')
    o += wave_line(W, 120, 10, 14, OL, 5)
    o += wave_line(W, 175, 7, 13, '#bfe6f6', 6) + wave_line(W, 240, 7, 12, '#bfe6f6', 6)
    o += boat(775, 150) + boat(1900, 160)
    o += P(smooth_d([(0, 300), (500, 280), (1000, 310), (1500, 285), (2000, 300)], close=False) + ' L2000 500 L0 500 Z').el(fill='#f6dca6', stroke=OL, stroke_width=5)
    o += wave_line(W, 300, 8, 17, '#ffffff', 7)
    o += palm(300, 380) + palm(1710, 372)
    o += umbrella(90, 430, '#e63946', '#ffffff') + umbrella(1920, 430, '#1d7bd8', '#ffd60a')
    o += shell(760, 460, '#ffb4a2') + shell(1240, 450, '#ffd6a5') + shell(1000, 480, '#e5b3fe')
    band('playa', o)

def noche():
    o = hills(W, [(0, 170), (450, 120), (900, 190), (1350, 130), (1750, 180), (2000, 150)], '#3d4f7a')
    o += hills(W, [(0, 290), (500, 250), (1000, 300), (1500, 245), (2000, 285)], '#35607a')
    o += tree(90, 300, 240, '#2f7a6a', '#6b4a33') + tree(1930, 300, 240, '#2f7a6a', '#6b4a33')
    o += house(310, 280, 170, 130, '#8d8fb8', '#5b4e8c') + house(1700, 280, 170, 130, '#8d8fb8', '#4e6a8c')
    o = scatter(o, 14, 5, 180, 470, lambda r, x, y: firefly(x, y))
    band('noche', o)

def stars_night():
    o = ''
    # a sleepy crescent moon
    mx, my = 1330, 230
    o += C(mx, my, 95).el(fill='#fff3c4', opacity=0.18)
    moon = P('M%s %s A80 80 0 1 0 %s %s A62 62 0 1 1 %s %s Z' % (mx + 20, my - 78, mx + 20, my + 78, mx + 20, my - 78))
    o += shape(moon, '#ffe08a', hl=False)
    o += happy_eye(mx - 28, my - 4, 9) + smile(mx - 24, my + 26, 12, 5)
    rnd = random.Random(11)
    for i in range(34):
        x = rnd.uniform(30, W - 30); y = rnd.uniform(30, 400)
        if abs(x - mx) < 130 and abs(y - my) < 130: continue
        s = rnd.uniform(9, 17)
        o += P(round_star_d(x, y, s, s*0.5)).el(fill='#fff3b0', stroke='#b07d00', stroke_width=3, stroke_linejoin='round')
    svg('stage_noche_stars', W, 450, o)

def cloud():
    o = blob([(70, 100, 44), (130, 76, 56), (200, 96, 46), (245, 112, 32), (40, 118, 28)], '#ffffff', shadec='#dcebf8', hlc='#ffffff')
    svg('menu_cloud', 300, 160, o)

def main_ground():
    W = 2800  # the main screen stands alone: wide enough for any screen
    o = hills(W, [(0, 160), (600, 90), (1200, 170), (1700, 100), (2300, 160), (2800, 110)], '#b9df8f')
    o += hills(W, [(0, 280), (700, 230), (1400, 270), (2100, 220), (2800, 270)], '#9ccf63')
    o += tree(220, 280, 260) + tree(560, 240, 320, '#5fae3b') + tree(2250, 240, 300) + tree(2600, 280, 250, '#5fae3b')
    rnd = random.Random(8)
    for i in range(30):
        x = rnd.uniform(40, W - 40); y = rnd.uniform(330, 480)
        o += flower(x, y, rnd.choice(['#ff70a6', '#ffffff', '#ffd60a', '#c77dff']))
    svg('menu_main_ground', W, H + 100, g(o, 'translate(0 100)'))

def title():
    # the word TIKO in round bubbly letters, each its own colour
    cols = ['#ff9f1c', '#2a9d4b', '#1d7bd8', '#e63946']
    o = ''
    def letter(shapes, c):
        out = ''
        for s in shapes: out += s.el(fill=OL, stroke=OL, stroke_width=16, stroke_linejoin='round', stroke_linecap='round')
        for s in shapes: out += s.el(fill=dark(c, 0.2), stroke=dark(c, 0.2), stroke_width=6, stroke_linejoin='round')
        for s in shapes: out += scaled(s, (s.bbox()[0], s.bbox()[1]), 0.96, fill=c)
        for s in shapes:
            x0, y0, x1, y1 = s.bbox()
            out += E(x0 + 16, y0 + 14, 8, 4.5, transform='rotate(-35 %s %s)' % (f(x0 + 16), f(y0 + 14))).el(fill=light(c, 0.55))
        return out
    # T
    o += letter([R(30, 40, 140, 44, 20), R(78, 60, 44, 150, 20)], cols[0])
    # I
    o += letter([R(200, 86, 46, 124, 20), C(223, 52, 24)], cols[1])
    # K
    o += letter([R(280, 40, 46, 170, 20), P(capsule_d(318, 132, 392, 52, 22)), P(capsule_d(326, 118, 398, 192, 22))], cols[2])
    # O
    ring = P('M510 40 A85 85 0 1 1 509.9 40 Z M510 84 A41 41 0 1 0 510.1 84 Z')
    o += ring.el(fill=OL, stroke=OL, stroke_width=16, stroke_linejoin='round', fill_rule='evenodd')
    o += ring.el(fill=cols[3], fill_rule='evenodd')
    o += E(470, 64, 12, 6, transform='rotate(-35 470 64)').el(fill=light(cols[3], 0.55))
    # two little stars beside the word
    o += P(round_star_d(612, 44, 22, 11)).el(fill='#ffc300', stroke='#b07d00', stroke_width=5, stroke_linejoin='round')
    o += P(round_star_d(628, 98, 13, 6.5)).el(fill='#ffc300', stroke='#b07d00', stroke_width=4, stroke_linejoin='round')
    svg('menu_title', 660, 240, o)

# ---------- game badges ----------
def badge(name, color, body):
    o = C(120, 124, 110).el(fill=dark(color, 0.3))
    o += C(120, 118, 104).el(fill=color)
    o += C(120, 120, 84).el(fill=light(color, 0.78), stroke=OL, stroke_width=5)
    o += P('M46 92 A78 74 0 0 1 194 92 Q120 70 46 92 Z').el(fill=light(color, 0.35), opacity=0.8)
    o += ol(C(120, 120, 110), 6)
    o += body
    svg('menu_game_' + name, 240, 240, o)

def bird(cx, cy, r, c, crest=None, flip=False):
    s = -1 if flip else 1
    o = ''
    if crest == 'round': o += C(cx - s*2, cy - r*0.95, r*0.32).el(fill=c, stroke=OL, stroke_width=4)
    if crest == 'point': o += flat(PG([(cx - s*r*0.3, cy - r*0.8), (cx - s*r*0.05, cy - r*1.45), (cx + s*r*0.25, cy - r*0.82)]), c, 4)
    o += shape(C(cx, cy, r), c, sw=5)
    o += P('M%s %s Q%s %s %s %s Z' % (cx - s*r*0.7, cy + r*0.05, cx - s*r*0.3, cy + r*0.65, cx + s*r*0.15, cy + r*0.15)).el(fill=dark(c, 0.2), stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += flat(PG([(cx + s*r*0.85, cy - r*0.2), (cx + s*r*1.35, cy), (cx + s*r*0.85, cy + r*0.2)]), '#ff9f1c', 4)
    o += eye(cx + s*r*0.35, cy - r*0.25, r*0.18)
    return o

def g_contar():
    o = ''
    # nest
    nest = P('M48 150 Q120 210 192 150 Q186 184 120 190 Q54 184 48 150 Z')
    o += C(94, 150, 13).el(fill='#ffffff', stroke=OL, stroke_width=4) + C(122, 146, 13).el(fill='#ffffff', stroke=OL, stroke_width=4) + C(148, 150, 13).el(fill='#ffffff', stroke=OL, stroke_width=4)
    o += shape(nest, '#b5835a', sw=5, hl=False)
    o += stroke('M62 162 Q100 176 140 170 M84 178 Q130 184 178 160', '#7f5539', 4)
    o += bird(112, 104, 30, '#1d7bd8', 'round')
    o += bird(172, 64, 18, '#e63946', 'point', flip=True)
    return o

def g_reloj():
    o = ''
    o += flat(P(capsule_d(70, 194, 86, 170, 7)), OL, 2) + flat(P(capsule_d(170, 194, 154, 170, 7)), OL, 2)
    for x in (74, 166):
        o += shape(C(x, 66, 22), '#ffd60a', sw=5)
    o += tube('M92 44 Q120 30 148 44', '#9aa6b8', 6)
    o += shape(C(120, 126, 66), '#e63946', sw=6)
    o += C(120, 126, 52).el(fill='#ffffff', stroke=OL, stroke_width=5)
    for i in range(12):
        a = 2*math.pi*i/12
        o += C(120 + math.cos(a)*42, 126 + math.sin(a)*42, 4.5 if i % 3 == 0 else 3).el(fill=OL)
    o += stroke('M120 126 L120 92', OL, 8) + stroke('M120 126 L146 138', OL, 7)
    o += C(120, 126, 7).el(fill='#e63946', stroke=OL, stroke_width=3)
    return o

def g_metronomo():
    o = ''
    body = PG([(92, 46), (148, 46), (186, 198), (54, 198)])
    o += shape(body, '#b5835a', sw=6)
    o += flat(PG([(104, 66), (136, 66), (160, 176), (80, 176)]), '#fff3d6', 5)
    for i in range(5):
        y = 82 + i*20
        o += stroke('M%s %s L%s %s' % (114 - i*3, y, 126 + i*3, y), '#b5835a', 4)
    o += tube('M120 176 L150 74', '#9aa6b8', 6)
    o += flat(R(134, 100, 26, 20, 6, transform='rotate(18 147 110)'), '#e63946', 4)
    o += C(120, 176, 9).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    o += flat(R(46, 192, 148, 18, 8), '#7f5539', 5)
    return o

def balloon(cx, cy, c, pat):
    o = stroke('M%s %s Q%s %s %s %s' % (cx, cy + 42, cx - 10, cy + 72, cx + 4, cy + 100), OL, 4)
    s = E(cx, cy, 30, 38)
    o += shape(s, c, sw=5, outline=False)
    o += pat
    o += ol(s, 5)
    o += flat(PG([(cx - 7, cy + 44), (cx + 7, cy + 44), (cx, cy + 36)]), c, 4)
    return o

def g_globos():
    o = ''
    o += balloon(78, 100, '#1d7bd8', stroke('M58 80 L70 68 M56 104 L90 70 M66 122 L98 90', '#9fcbf5', 6))
    o += balloon(162, 100, '#ffd60a', P(heart_d(162, 96, 9)).el(fill='#f59e0b'))
    dots = ''.join(C(120 + dx, 78 + dy, 5).el(fill='#ffc9cd') for dx, dy in ((-12, -14), (10, -18), (-16, 8), (8, 4), (14, 24), (-6, 26)))
    o += balloon(120, 78, '#e63946', dots)
    return o

def card(x, y, w, h, rot, face):
    o = flat(R(x, y, w, h, 14), '#ffffff', 5)
    o += face
    return g(o, 'rotate(%s %s %s)' % (rot, x + w/2, y + h/2))

def g_memory():
    back = R(52, 62, 74, 104, 14).el(fill='#8e44ad')
    back += ''.join(P(round_star_d(89 + dx, 114 + dy, 9, 4.5)).el(fill='#dcb6ee') for dx, dy in ((-18, -26), (18, -26), (0, 0), (-18, 26), (18, 26)))
    o = card(46, 56, 86, 116, -10, back)
    apple = P('M154 104 Q130 88 126 114 Q124 146 154 156 Q184 146 182 114 Q178 88 154 104 Z')
    face = shape(apple, '#e63946', sw=5) + stroke('M154 102 L158 86', '#7f5539', 5) + P('M160 90 Q176 78 184 90 Q172 98 160 90 Z').el(fill='#2a9d4b', stroke=OL, stroke_width=4)
    o += card(112, 60, 86, 116, 10, face)
    return o

def g_puzzle():
    o = flat(R(44, 96, 152, 100, 20), '#f2dcb8', 5)
    slot = P(round_star_d(100, 146, 36, 18))
    o += slot.el(fill=OL, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += flat(C(164, 150, 20), OL, 4)
    piece = P(round_star_d(150, 78, 36, 18))
    o += shape(piece, '#ffd60a', sw=5)
    o += stroke('M112 56 Q96 70 100 96', '#ffffff', 6)
    o += stroke('M112 56 Q96 70 100 96', OL, 2)
    return o

def g_rompecabezas():
    o = ''
    x0, y0, s = 58, 58, 62
    cols = [['#8ecae6', '#8ecae6'], ['#8ac926', '#8ac926']]
    for r in range(2):
        for c in range(2):
            x, y = x0 + c*s, y0 + r*s
            if r == 0 and c == 1:
                o += g(flat(R(x + 4, y + 2, s - 8, s - 6, 8), '#ff70a6', 5) + C(x + s/2, y + s/2, 12).el(fill='#ffffff', stroke=OL, stroke_width=4), 'rotate(14 %s %s)' % (x + s/2, y + s/2))
                continue
            o += flat(R(x, y, s, s, 8), cols[r][c], 5)
    # the sun across the top-left tile, the grass along the bottom
    o += C(92, 90, 18).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    o += flower(90, 150, '#ff70a6') + flower(150, 152, '#ffffff')
    o += stroke('M176 52 A36 36 0 0 1 196 92', OL, 11) + stroke('M176 52 A36 36 0 0 1 196 92', '#ffffff', 5)
    o += flat(PG([(186, 92), (206, 90), (198, 108)]), '#ffffff', 4)
    return o

# ---------- keypad, panels, HUD ----------
def key():
    s = R(8, 8, 114, 114, 28)
    o = s.el(fill='#b9d4ee')
    o += R(8, 8, 114, 104, 28).el(fill='#ffffff')
    o += E(34, 28, 12, 6, transform='rotate(-30 34 28)').el(fill='#e6f2ff')
    o += ol(s, 6)
    svg('menu_key', 130, 130, o)

def key_clear():
    s = R(8, 8, 114, 114, 28)
    o = s.el(fill=dark('#f77f00', 0.25)) + R(8, 8, 114, 104, 28).el(fill='#f77f00')
    o += E(34, 28, 12, 6, transform='rotate(-30 34 28)').el(fill=light('#f77f00', 0.5))
    o += ol(s, 6)
    arrow = P('M30 60 L52 34 L100 34 L100 86 L52 86 Z')
    o += arrow.el(fill=WHITE, stroke=OL, stroke_width=6, stroke_linejoin='round')
    o += stroke('M62 48 L86 72 M86 48 L62 72', OL, 8)
    svg('menu_key_clear', 130, 130, o)

def display():
    o = R(8, 10, 344, 186, 40).el(fill='#b9d4ee')
    o += R(8, 8, 344, 180, 40).el(fill='#ffffff')
    o += R(26, 26, 308, 144, 28).el(fill='none', stroke='#cfe3f7', stroke_width=6)
    o += ol(R(8, 8, 344, 186, 40), 6)
    svg('menu_display', 360, 204, o)

def cursor():
    svg('menu_cursor', 24, 110, R(4, 4, 16, 102, 8).el(fill=OL))

def level_marker():
    s = R(8, 8, 284, 94, 47)
    o = s.el(fill=dark('#ffd60a', 0.2)) + R(8, 8, 284, 88, 47).el(fill='#ffd60a')
    o += E(50, 30, 18, 7, transform='rotate(-20 50 30)').el(fill=light('#ffd60a', 0.6))
    o += ol(s, 6)
    svg('menu_level_marker', 300, 110, o)

def level_button():
    s = R(8, 8, 384, 124, 62)
    o = s.el(fill=dark('#ff9f1c', 0.25)) + R(8, 8, 384, 116, 62).el(fill='#ff9f1c')
    o += R(60, 30, 320, 76, 38).el(fill='#fff3d6', stroke=OL, stroke_width=5)
    o += E(40, 38, 12, 6, transform='rotate(-30 40 38)').el(fill=light('#ff9f1c', 0.6))
    o += ol(s, 6)
    # three steps at the left: the levels going up
    for i in range(3):
        o += flat(R(16 + i*12, 96 - i*18, 12, 20 + i*18, 3), ['#38b000', '#ffd60a', '#e63946'][i], 3)
    svg('menu_level_button', 400, 140, o)

def lights():
    svg('menu_light_off', 50, 50, C(25, 25, 18).el(fill='#fff3d6', stroke=OL, stroke_width=5))
    o = C(35, 35, 33).el(fill='#ffd60a', opacity=0.35)
    o += shape(C(35, 35, 21), '#ffc300', sw=5)
    svg('menu_light_on', 70, 70, o)

def arrow_down():
    s = P('M34 8 L76 8 L76 62 L102 62 L55 122 L8 62 L34 62 Z')
    o = shape(s, '#ff9f1c', sw=6, p=(40, 30))
    svg('menu_arrow_down', 110, 130, o)

def title_plate():
    s = R(6, 6, 588, 108, 54)
    o = R(6, 12, 588, 108, 54).el(fill='#7f5539') + s.el(fill='#b5835a')
    o += R(24, 22, 552, 76, 38).el(fill='#fff3d6', stroke=OL, stroke_width=5)
    o += ol(R(6, 6, 588, 114, 54), 6)
    svg('menu_title_plate', 600, 126, o)

def halo():
    o = ''
    for r, op in ((148, 0.12), (134, 0.18), (120, 0.25)):
        o += C(150, 150, r).el(fill='#ffe066', opacity=op)
    svg('menu_halo', 300, 300, o)

def transition_cloud():
    circles = []
    W_, H_ = 1200, 620
    for i in range(13):
        x = 40 + i*(W_ - 80)/12
        circles.append((x, 70, 70 if i % 2 else 58))
        circles.append((x, H_ - 70, 64 if i % 2 else 74))
    for j in range(1, 5):
        y = 70 + j*(H_ - 140)/5
        circles.append((60, y, 66 if j % 2 else 56))
        circles.append((W_ - 60, y, 60 if j % 2 else 70))
    o = ''.join(C(x, y, r + 3).el(fill=OL) for x, y, r in circles)
    o += ''.join(C(x, y, r).el(fill='#eaf3fc') for x, y, r in circles)
    o += R(60, 70, W_ - 120, H_ - 140).el(fill='#f7fbff')
    o += ''.join(C(x - r*0.12, y - r*0.14, r*0.8).el(fill='#f7fbff') for x, y, r in circles)
    rnd = random.Random(4)
    for i in range(9):
        x = rnd.uniform(150, W_ - 150); y = rnd.uniform(140, H_ - 140)
        o += P(round_star_d(x, y, 14, 7)).el(fill='#ffe08a', opacity=0.8)
    svg('menu_transition_cloud', W_, H_, o)

def more_games():
    color = ui.PURPLE
    base = C(70, 70, 63)
    o = base.el(fill=dark(color, 0.28)) + C(70, 65, 58).el(fill=color)
    o += P('M30 52 A44 40 0 0 1 110 52 Q70 38 30 52 Z').el(fill=light(color, 0.35))
    o += ol(base, 6)
    for (x, y, c) in ((44, 40, '#ffd60a'), (74, 40, '#38b000'), (44, 70, '#ff70a6'), (74, 70, '#4cc9f0')):
        o += R(x, y, 24, 24, 7).el(fill=c, stroke=OL, stroke_width=4)
    svg('menu_button_more_games', 140, 140, o)

def panels():
    svg('menu_panel_age', 1300, 820, ui.panel('age', 1300, 820, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE, '#1d7bd8', 130))
    svg('menu_panel_languages', 1440, 660, ui.panel('lang', 1440, 660, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE, '#8e44ad', 120))
    svg('menu_panel_settings', 1040, 640, ui.panel('set', 1040, 640, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE, '#8e44ad', 120))
    svg('menu_panel_placeholder', 1000, 560, ui.panel('ph', 1000, 560, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE))

if __name__ == '__main__':
    for k, (a, b) in SKYS.items(): sky(k, a, b)
    prado(); pueblo(); huerto(); playa(); noche(); stars_night(); cloud(); main_ground(); title()
    badge('contar', '#4cc9f0', g_contar()); badge('reloj', '#ff9f1c', g_reloj()); badge('metronomo', '#ffb703', g_metronomo())
    badge('globos', '#8ecae6', g_globos()); badge('memory', '#c77dff', g_memory()); badge('puzzle', '#80ed99', g_puzzle())
    badge('rompecabezas', '#ff8fab', g_rompecabezas())
    key(); key_clear(); display(); cursor(); level_marker(); level_button(); lights(); arrow_down(); title_plate(); halo()
    transition_cloud(); more_games(); panels()
