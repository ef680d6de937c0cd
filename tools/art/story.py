# Pictures of the intro story: the school and its yard, Tiko's three cousins (mischievous and friendly),
# the ball, the whistle and the hearts of the ending. The six companions are the category pictures.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import menu
import scene
import tiko as T

# ---------- the school yard: 24 x 9 units, the view's centre at x 1200 ----------
SW_ = 2400
SH_ = 900
YARD = 600  # where the yard meets the school's wall (world y -1.5)

def school(x0, x1, base):
    w = x1 - x0; cx = (x0 + x1) / 2
    o = ''
    # the bell tower behind the roof
    t = 110  # the tower stands this much above the roof's peak
    o += shape(R(cx - 60, base - 470 - t, 120, 130 + t, 8), '#f4a261')
    o += flat(PG([(cx - 78, base - 466 - t), (cx, base - 540 - t), (cx + 78, base - 466 - t)]), '#e63946', 5)
    o += flat(R(cx - 34, base - 452 - t, 68, 70, 30), '#fff3d6', 4)
    bell = P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (cx - 22, base - 396 - t, cx - 20, base - 446 - t, cx, base - 446 - t, cx + 22, base - 396 - t, cx, base - 390 - t, cx - 22, base - 396 - t))
    o += shape(bell, '#ffd60a', 4, k=0.86) + C(cx, base - 390 - t, 6).el(fill='#b07d00', stroke=OL, stroke_width=3)
    # walls and roof
    o += shape(R(x0, base - 330, w, 330, 10), '#ffe8c2', k=0.94, p=(x0 + 20, base - 320))
    o += flat(PG([(x0 - 40, base - 318), (cx, base - 470), (x1 + 40, base - 318)]), '#e63946', 6)
    o += stroke('M%s %s L%s %s' % (x0 - 30, base - 322, x1 + 30, base - 322), dark('#e63946', 0.3), 8)
    # a round window with a clock under the roof's peak
    o += shape(C(cx, base - 378, 36), '#ffffff', 5, shade=False)
    o += stroke('M%s %s L%s %s M%s %s L%s %s' % (cx, base - 378, cx, base - 400, cx, base - 378, cx + 16, base - 372), OL, 5)
    # windows with flower boxes, two rows
    for row, wy in enumerate((base - 290, base - 170)):
        for wx in (x0 + 70, x0 + 200, x1 - 200 - 90, x1 - 70 - 90):
            if row == 1 and abs(wx + 45 - cx) < 120: continue
            o += flat(R(wx, wy, 90, 84, 8), '#bde0fe', 5)
            o += stroke('M%s %s L%s %s M%s %s L%s %s' % (wx + 45, wy, wx + 45, wy + 84, wx, wy + 42, wx + 90, wy + 42), OL, 4)
            o += P('M%s %s L%s %s' % (wx + 10, wy + 12, wx + 30, wy + 12)).el(stroke='#ffffff', stroke_width=6, stroke_linecap='round')
            o += flat(R(wx - 6, wy + 84, 102, 16, 5), '#b5835a', 4)
            for k in range(3):
                o += C(wx + 18 + k*27, wy + 80, 9).el(fill=('#ff70a6', '#ffd60a', '#c77dff')[k], stroke=OL, stroke_width=3)
    # the door, open, with its steps
    o += flat(R(cx - 80, base - 200, 160, 200, 70), '#7f5539', 6)
    o += flat(R(cx - 62, base - 184, 124, 184, 56), '#3a2a1f', 4)
    o += flat(R(cx - 110, base - 14, 220, 20, 6), '#d9d3c7', 4)
    # a little flag of the school
    o += tube('M%s %s L%s %s' % (x1 - 40, base - 330, x1 - 40, base - 470), '#8d99ae', 6)
    o += flat(P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (x1 - 37, base - 468, x1 + 10, base - 480, x1 + 50, base - 456, x1 + 10, base - 440, x1 - 37, base - 428)), '#1d7bd8', 4)
    o += P(round_star_d(x1 + 6, base - 452, 12, 5)).el(fill='#ffd60a', stroke=OL, stroke_width=3, stroke_linejoin='round')
    return o

def hopscotch(x, y):
    o = ''
    cells = [(0, 0), (0, -1), (-0.5, -2), (0.5, -2), (0, -3)]
    for cx, cy in cells:
        px = x + cx*70; py = y + cy*30
        o += P('M%s %s L%s %s L%s %s L%s %s Z' % (px - 32, py, px + 32, py, px + 38, py + 28, px - 38, py + 28)).el(fill='none', stroke='#ffffff', stroke_width=6, stroke_linejoin='round')
    return o

def yard():
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="cielo" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#a9d6fb"/><stop offset="1" stop-color="#e7f4ff"/></linearGradient>') % SH_
    o = R(0, 0, SW_, SH_).el(fill='url(#cielo)')
    # far hills and trees
    o += P(smooth_d([(-10, 470), (400, 400), (800, 450), (1300, 390), (1800, 440), (2410, 400)], close=False) + ' L2410 640 L-10 640 Z').el(fill='#b9df8f', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += menu.tree(260, 620, 300) + menu.tree(520, 610, 250, '#5fae3b') + menu.tree(2150, 615, 280, '#5fae3b')
    # the sun between the two clouds, clear of the skip button's corner at every screen shape
    o += scene.sun(745, 115, 58, 5)
    o += scene.cloud(420, 140, 1.3, 5) + scene.cloud(880, 230, 1.0, 5)
    # the school
    o += school(1020, 1780, YARD)
    # the yard: a sandy ground with a painted hopscotch, grass at the front
    o += P('M-10 %s L2410 %s L2410 910 L-10 910 Z' % (YARD, YARD)).el(fill='#f2d7a5', stroke=OL, stroke_width=6)
    o += P(smooth_d([(-10, 800), (600, 780), (1200, 805), (1800, 778), (2410, 800)], close=False) + ' L2410 910 L-10 910 Z').el(fill='#9ccf63', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += hopscotch(620, 700)
    # the fence the cousins come over, on the right
    o += menu.fence(1800, 2400, YARD + 30, '#e9c99b')
    o += menu.fence(0, 560, YARD + 30, '#e9c99b')
    rnd = random.Random(4)
    for i in range(16):
        x = rnd.uniform(40, SW_ - 40); y = rnd.uniform(820, 880)
        o += menu.flower(x, y, rnd.choice(['#ff70a6', '#ffffff', '#ffd60a', '#c77dff']))
    svg('story_school', SW_, SH_, o, defs)

# ---------- Tiko's cousins: his shape in their own colours, told apart by colour and by what they wear ----------
COUSINS = {
    # name: body, shade, belly, what they wear
    'ray': ('#8e44ad', '#6c2f86', '#ead7f5', 'cap'),
    'leo': ('#2a9d4b', '#1d7a38', '#d9f2d0', 'spikes'),
    'dan': ('#1d7bd8', '#1560ad', '#d6e9fb', 'bow'),
}

def wear(kind, color):
    if kind == 'cap':  # a cap with its peak to the side
        d = 'M52 86 Q60 40 104 38 Q146 40 150 84 Q100 70 52 86 Z'
        o = shape(P(d), '#ff9f1c', k=0.9)
        o += flat(P('M140 80 Q176 78 190 92 Q160 98 140 92 Z'), '#ff9f1c', 5)
        o += C(104, 40, 8).el(fill='#e07f00', stroke=OL, stroke_width=4)
        return o
    if kind == 'spikes':  # three spikes of hair
        o = ''
        for (x, h) in ((78, 34), (100, 46), (122, 34)):
            o += flat(P('M%s 76 Q%s %s %s %s Q%s %s %s 76 Z' % (x - 14, x - 8, 76 - h*0.6, x, 76 - h, x + 8, 76 - h*0.6, x + 14)), dark(color, 0.15), 5)
        return o
    # a bow tie
    o = flat(P('M100 206 L70 192 Q64 206 70 220 Z'), '#ffd60a', 5) + flat(P('M100 206 L130 192 Q136 206 130 220 Z'), '#ffd60a', 5)
    o += flat(C(100, 206, 9), '#f4b400', 4)
    return o

def mischief_brows():
    # brows slanted down to the middle, a cheeky look (still kind)
    return stroke('M62 98 Q76 98 88 106', OL, 6) + stroke('M112 106 Q124 98 138 98', OL, 6)

def cousin(name, mood):
    body, shade, belly, kind = COUSINS[name]
    saved = (T.BODY, T.BSH, T.BELLY)
    T.BODY, T.BSH, T.BELLY = body, shade, belly
    pose = 'laugh' if mood == 'malo' else 'wave'
    art = T.tiko(pose)
    T.BODY, T.BSH, T.BELLY = saved
    if mood == 'malo': art += mischief_brows()
    if kind == 'bow': art += wear(kind, body)
    else: art = art + wear(kind, body)
    svg('story_primo_%s_%s' % (name, mood), 200, 260, art)

# ---------- props ----------
def ball():
    o = shape(C(60, 60, 52), '#ffffff', 5, shade=False, hl=False)
    for i, c in enumerate(('#e63946', '#1d7bd8', '#ffd60a')):
        a0 = math.radians(-90 + 120*i); a1 = math.radians(-30 + 120*i)
        d = 'M60 60 L%s %s A52 52 0 0 1 %s %s Z' % (f(60 + 52*math.cos(a0)), f(60 + 52*math.sin(a0)), f(60 + 52*math.cos(a1)), f(60 + 52*math.sin(a1)))
        o += P(d).el(fill=c)
    o += C(60, 60, 12).el(fill='#ffffff', stroke=OL, stroke_width=4)
    o += E(38, 34, 12, 7, transform='rotate(-35 38 34)').el(fill='#ffffff', opacity=0.7)
    o += ol(C(60, 60, 52), 5)
    svg('story_ball', 120, 120, o)

def whistle():
    o = ''
    # sound arcs
    for r in (70, 96):
        o += stroke('M%s %s A%s %s 0 0 1 %s %s' % (118 + r*0.35, 50 - r*0.55, r, r, 118 + r*0.35, 50 + r*0.1), '#ffd60a', 9)
    body = P('M20 60 Q20 30 52 30 L120 30 Q132 30 132 42 L132 54 Q132 62 122 62 L92 62 Q96 70 96 78 Q96 112 60 112 Q20 112 20 78 Z')
    o += shape(body, '#c7cedb', 5, k=0.9, shadec='#8d99ae')
    o += C(58, 78, 14).el(fill=OL)
    o += tube('M24 70 Q0 90 12 120', '#e63946', 6)
    svg('story_whistle', 180, 140, o)

def heart():
    o = shape(P(heart_d(50, 48, 42)), '#ff4d6d', 5, k=0.86, shadec='#d6335a')
    svg('story_heart', 100, 100, o)

if __name__ == '__main__':
    yard()
    for n in COUSINS:
        cousin(n, 'malo'); cousin(n, 'bueno')
    ball(); whistle(); heart()
