"""shared scenery for the square puzzle pictures"""
from lib import *
import random
S6 = 6  # outline width in the 600 scenes

def put(body, x, y, s, w, h, flip=False):
    """place a drawing of size (w,h) centred at (x,y) with scale s"""
    fx = -s if flip else s
    return g(body, 'translate(%s %s) scale(%s %s) translate(%s %s)' % (f(float(x)), f(float(y)), f(float(fx)), f(float(s)), f(-w/2), f(-h/2)))

def sky_defs(id_, c1, c2, top=0, bottom=600):
    # In the picture's own units, from the top to the bottom of what it fills: the rasterizer reads a
    # gradient's default bounding-box units as pixels and paints it flat in its last colour.
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>') % (id_, top, bottom, c1, c2)

def sky(id_='sky'):
    return '<rect x="0" y="0" width="600" height="600" fill="url(#%s)"/>' % id_

def cloud(cx, cy, s, sw=S6, fill=WHITE, shadec='#dce9f7'):
    cs = [(cx - 34*s, cy + 6*s, 24*s), (cx - 4*s, cy - 12*s, 30*s), (cx + 30*s, cy + 2*s, 25*s), (cx + 2*s, cy + 12*s, 24*s)]
    return blob(cs, fill, sw, shadec=shadec, hl=False)

def sun(cx, cy, r, sw=S6, face=True):
    o = ''
    for i in range(12):
        a = 2*math.pi*i/12
        o += P(capsule_d(cx + (r + 6)*math.cos(a), cy + (r + 6)*math.sin(a), cx + (r + 30)*math.cos(a), cy + (r + 30)*math.sin(a), 9, 6)).el(fill='#ffb703', stroke=OL, stroke_width=sw, stroke_linejoin='round')
    o += shape(C(cx, cy, r), '#ffd60a', sw, k=0.88, shadec='#f4b400')
    if face:
        o += eye(cx - r*0.33, cy - r*0.1, r*0.13, r*0.16) + eye(cx + r*0.33, cy - r*0.1, r*0.13, r*0.16)
        o += cheek(cx - r*0.55, cy + r*0.22, r*0.14, r*0.09) + cheek(cx + r*0.55, cy + r*0.22, r*0.14, r*0.09)
        o += smile(cx, cy + r*0.2, r*0.2, r*0.1, sw*0.9)
    return o

def hill(d, fill, sw=S6, shadec=None):
    s = P(d)
    return s.el(fill=fill, stroke=OL, stroke_width=sw, stroke_linejoin='round')

def tree(x, y, s, sw=S6, leaf='#6a994e', trunk='#7f5539', fruit=None):
    o = shape(R(x - 14*s, y - 70*s, 28*s, 74*s, 8*s), trunk, sw, hl=False, k=0.9)
    cs = [(x - 38*s, y - 92*s, 34*s), (x + 38*s, y - 92*s, 34*s), (x, y - 130*s, 44*s), (x, y - 86*s, 38*s)]
    o += blob(cs, leaf, sw, shadec=dark(leaf, 0.18))
    if fruit:
        for (dx, dy) in ((-30, -100), (24, -120), (36, -84), (-6, -146), (-40, -76)):
            o += C(x + dx*s, y + dy*s, 8*s).el(fill=fruit, stroke=OL, stroke_width=sw*0.7)
    return o

def pine(x, y, s, sw=S6, c='#2a9d4b', snow=False):
    o = shape(R(x - 12*s, y - 30*s, 24*s, 34*s, 5*s), '#7f5539', sw, hl=False)
    for i, (w, yy) in enumerate(((70, 0), (56, -46), (40, -88))):
        tri = P('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
            x - w*s, y - 24*s + yy*s, x + w*s, y - 24*s + yy*s, x + w*0.2*s, y - 110*s + yy*s, x, y - 116*s + yy*s, x - w*0.2*s, y - 110*s + yy*s, x - w*s, y - 24*s + yy*s)))
        o += shape(tri, c, sw, hl=False, k=0.92, p=(x, y - 110*s + yy*s), shadec=dark(c, 0.2))
        if snow:
            o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
                x - w*0.45*s, y - 74*s + yy*s, x, y - 60*s + yy*s, x + w*0.45*s, y - 74*s + yy*s, x, y - 128*s + yy*s, x - w*0.45*s, y - 74*s + yy*s))).el(fill=WHITE, stroke=OL, stroke_width=sw*0.6, stroke_linejoin='round')
    return o

def flower(x, y, s, c, sw=S6, stem=True, core='#ffd60a'):
    o = ''
    if stem:
        o += tube('M%s %s L%s %s' % (f(x), f(y), f(x), f(y + 40*s)), '#2a9d4b', 6*s, sw*0.7)
        o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x, y + 30*s, x + 14*s, y + 14*s, x + 26*s, y + 20*s, x + 16*s, y + 34*s, x, y + 30*s))).el(fill='#4caf50', stroke=OL, stroke_width=sw*0.6, stroke_linejoin='round')
    for i in range(5):
        a = math.radians(-90 + 72*i)
        o += C(x + 12*s*math.cos(a), y + 12*s*math.sin(a), 10*s).el(fill=c, stroke=OL, stroke_width=sw*0.7)
    o += C(x, y, 8*s).el(fill=core, stroke=OL, stroke_width=sw*0.7)
    return o

def tuft(x, y, s, c='#6a994e'):
    return stroke('M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s' % tuple(f(v) for v in (
        x - 8*s, y, x - 12*s, y - 14*s, x, y, x, y - 18*s, x + 8*s, y, x + 12*s, y - 14*s)), c, 5*s)

def bird(x, y, s, sw=S6):
    return stroke('M%s %s Q%s %s %s %s Q%s %s %s %s' % tuple(f(v) for v in (x - 18*s, y, x - 9*s, y - 10*s, x, y, x + 9*s, y - 10*s, x + 18*s, y)), OL, sw)

def fence(x0, x1, y, h, c='#fff3d6', sw=S6):
    o = R(x0, y - h*0.7, x1 - x0, 12, 5).el(fill=c, stroke=OL, stroke_width=sw*0.8) + R(x0, y - h*0.35, x1 - x0, 12, 5).el(fill=c, stroke=OL, stroke_width=sw*0.8)
    x = x0 + 6
    while x < x1 - 10:
        o += P('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(f(v) for v in (x, y, x, y - h + 8, x + 9, y - h, x + 18, y - h + 8, x + 18, y))).el(fill=c, stroke=OL, stroke_width=sw*0.8, stroke_linejoin='round')
        x += 34
    return o

def sparkle(x, y, r, c='#ffe066', sw=4):
    return P(round_star_d(x, y, r, r*0.42, 4, rot=-90, rr=0.2)).el(fill=c, stroke=OL, stroke_width=sw, stroke_linejoin='round')

def wave_d(x0, x1, y, amp, per):
    d = 'M%s %s' % (f(x0), f(y)); x = x0; k = 0
    while x < x1:
        d += ' Q%s %s %s %s' % (f(x + per/2), f(y + (amp if k % 2 else -amp)), f(x + per), f(y)); x += per; k += 1
    return d

def band(d_top_points, y_bottom, fill, sw=S6):
    """fill from a wavy top line down to y_bottom (beyond the frame)"""
    return P(d_top_points + ' L610 %s L-10 %s Z' % (y_bottom, y_bottom)).el(fill=fill, stroke=OL, stroke_width=sw, stroke_linejoin='round')
