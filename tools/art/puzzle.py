# Pictures of the shape puzzle ("Puzzle"): the eight shapes of the last stages (drawn in light greys so
# the game can colour them), the white token each draggable picture lies on, and the background with
# the wooden shelf the pictures start on.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

# Light greys: the game tints the shape, so the fill takes the colour, the highlight its light side and
# the shade its dark side.
FILL, HL, SHADE = '#e9e9e9', '#ffffff', '#b9b9b9'
S = 240  # viewBox of a shape: 2.4 x 2.4 world units, like the other puzzle pictures

def face(cx, cy, k=1.0):
    # happy closed eyes and a smile, in the outline colour, which no tint changes
    return (happy_eye(cx - 24*k, cy, 9*k) + happy_eye(cx + 24*k, cy, 9*k) +
            smile(cx, cy + 18*k, 13*k, 6*k))

def body(s, p=None, hl=None):
    return shape(s, FILL, 6, shadec=SHADE, hlc=HL, p=p, k=0.86, hlshape=hl)

def glint(cx, cy, rx, ry, a=-35):
    # the highlight, placed inside the shape by hand where the bounding box would put it outside
    return E(cx, cy, rx, ry, transform='rotate(%s %s %s)' % (a, f(cx), f(cy)))

def circle():
    return body(C(120, 120, 96)) + face(120, 116)

def square():
    return body(R(28, 28, 184, 184, 26)) + face(120, 116)

def triangle():
    pts = [(120, 22), (222, 206), (18, 206)]
    d = smooth_corners(pts, 26)
    return body(P(d), p=(70, 110), hl=glint(88, 128, 16, 8, -60)) + face(120, 150, 0.9)

def star():
    return body(P(round_star_d(120, 128, 112, 52, rr=0.3)), p=(90, 100), hl=glint(98, 92, 12, 7, -60)) + face(120, 132, 0.8)

def heart():
    return body(P(heart_d(120, 128, 104)), p=(70, 80), hl=glint(70, 84, 16, 8, -40)) + face(120, 120, 0.95)

def moon():
    # a fat crescent: a big circle with a smaller one bitten out of its upper right
    (x1, y1, r1), (x2, y2, r2) = (114, 124, 100), (178, 92, 76)
    d = math.hypot(x2 - x1, y2 - y1)
    a = (r1*r1 - r2*r2 + d*d) / (2*d); hh = math.sqrt(r1*r1 - a*a)
    mx, my = x1 + a*(x2 - x1)/d, y1 + a*(y2 - y1)/d
    p1 = (mx + hh*(y2 - y1)/d, my - hh*(x2 - x1)/d)
    p2 = (mx - hh*(y2 - y1)/d, my + hh*(x2 - x1)/d)
    path = 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %s Z' % tuple(f(float(v)) for v in (*p1, r1, r1, *p2, r2, r2, *p1))
    return (body(P(path), p=(60, 100), hl=glint(52, 96, 13, 7, -60)) +
            happy_eye(62, 132, 9) + happy_eye(100, 166, 9) + smile(94, 190, 12, 5))

def diamond():
    pts = [(120, 16), (214, 120), (120, 224), (26, 120)]
    return body(P(smooth_corners(pts, 22)), p=(80, 90), hl=glint(90, 78, 14, 7, -45)) + face(120, 116, 0.9)

def hexagon():
    pts = [(120 + 104*math.cos(math.radians(a)), 120 + 104*math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    return body(P(smooth_corners(pts, 20))) + face(120, 116)

def smooth_corners(pts, r):
    """a closed polygon with its corners rounded by quadratic curves of about r units"""
    n = len(pts); d = ''
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def toward(a, b):
            L = math.hypot(b[0] - a[0], b[1] - a[1]); t = min(0.45, r / L)
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        a, b = toward(p1, p0), toward(p1, p2)
        d += ('M' if i == 0 else ' L') + '%s %s Q%s %s %s %s' % tuple(f(float(v)) for v in (*a, *p1, *b))
    return d + ' Z'

SHAPES = {'circle': circle, 'square': square, 'triangle': triangle, 'star': star,
          'heart': heart, 'moon': moon, 'diamond': diamond, 'hexagon': hexagon}

def shapes():
    for name, draw in SHAPES.items():
        svg('puzzle_shape_' + name, S, S, draw())

def token():
    # the white token a draggable picture lies on: it tells the child "this one can be picked up"
    o = C(120, 124, 112).el(fill=mix(OL, '#bde0fe', 0.6))          # a soft drop shadow
    o += C(120, 118, 112).el(fill='#ffffff')
    o += C(120, 118, 112).el(fill='none', stroke=mix(OL, '#ffffff', 0.35), stroke_width=5)
    o += P('M42 84 A86 86 0 0 1 140 34').el(fill='none', stroke='#eef6ff', stroke_width=10, stroke_linecap='round')
    svg('puzzle_token', S, 244, o)

SOFT = mix(OL, '#bde0fe', 0.55)

def soft(c, t=0.45): return mix(c, '#e7f4ff', t)

def cloud(cx, cy, s):
    cs = [(cx - 34*s, cy + 6*s, 24*s), (cx - 4*s, cy - 12*s, 30*s), (cx + 30*s, cy + 2*s, 25*s), (cx + 2*s, cy + 12*s, 24*s)]
    o = ''.join(C(x, y, r + 2).el(fill=SOFT) for x, y, r in cs)
    return o + ''.join(C(x, y, r).el(fill='#f6fbff') for x, y, r in cs)

def background():
    W, H = 2400, 900
    # in the picture's own units: the rasterizer paints bounding-box gradients flat in their last colour
    defs = ('<linearGradient id="cieloPuzzle" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#bde0fe"/><stop offset="1" stop-color="#eef7ff"/></linearGradient>') % H
    o = R(0, 0, W, H).el(fill='url(#cieloPuzzle)')
    for cx, cy, s in ((240, 120, 1.3), (900, 80, 1.0), (1560, 110, 1.2), (2180, 150, 1.1)):
        o += cloud(cx, cy, s)
    # far soft hills behind the silhouettes, kept pale so that black shapes and dark names read at once
    o += P('M-10 560 Q400 470 820 520 Q1240 580 1640 500 Q2040 430 2410 520 L2410 700 L-10 700 Z').el(
        fill=soft('#8ac926', 0.72), stroke=SOFT, stroke_width=5, stroke_linejoin='round')
    rnd = random.Random(11)
    for i in range(26):
        x = rnd.uniform(30, 2370); y = rnd.uniform(560, 610)
        o += C(x, y, 6).el(fill=rnd.choice(('#ffffff', '#ffe0ec', '#fff1b8')), stroke=SOFT, stroke_width=2.5)
    # the wooden shelf along the bottom: its top edge at world height -1.75 (625 here)
    wood, woodL, woodD = '#c89467', '#dcae84', '#9c6b45'
    o += R(-10, 612, W + 20, 40, 14).el(fill=woodL, stroke=OL, stroke_width=5)
    o += R(-10, 640, W + 20, H - 640 + 10).el(fill=wood, stroke=OL, stroke_width=5)
    for y in (720, 800):
        o += stroke('M-10 %d L%d %d' % (y, W + 10, y), woodD, 4)
    for x in range(160, W, 420):
        o += E(x, 760, 26, 9).el(fill='none', stroke=woodD, stroke_width=4)
    svg('puzzle_background', W, H, o, defs)

if __name__ == '__main__':
    shapes(); token(); background()
