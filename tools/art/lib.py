import math, re, os
OL = '#2b2d42'
SW = 5
# Pictures are written next to the game's other art, wherever the repository is.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art')
WHITE = '#ffffff'

def hx(c):
    c = c.lstrip('#'); return tuple(int(c[i:i+2], 16) for i in (0, 2, 4))
def th(t): return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)
def mix(a, b, t):
    A, B = hx(a), hx(b); return th(tuple(A[i] + (B[i]-A[i])*t for i in range(3)))
def light(c, t=0.45): return mix(c, '#ffffff', t)
def dark(c, t=0.2):
    # darker and a touch warmer/saturated: mix toward a deep navy-ish black
    return mix(c, '#1a1020', t)

def f(v):
    if isinstance(v, float):
        s = ('%.2f' % v).rstrip('0').rstrip('.')
        return '0' if s == '-0' else s
    return str(v)

def attrs(d):
    out = []
    for k, v in d.items():
        if v is None: continue
        out.append('%s="%s"' % (k.replace('_', '-'), f(v)))
    return ' '.join(out)

# ---------- shapes ----------
class Shape:
    def __init__(self, tag, **g): self.tag, self.g = tag, g
    def el(self, **a):
        d = dict(self.g); d.update(a)
        return '<%s %s/>' % (self.tag, attrs(d))
    def bbox(self):
        g = self.g
        if self.tag == 'circle': return (g['cx']-g['r'], g['cy']-g['r'], g['cx']+g['r'], g['cy']+g['r'])
        if self.tag == 'ellipse': return (g['cx']-g['rx'], g['cy']-g['ry'], g['cx']+g['rx'], g['cy']+g['ry'])
        if self.tag == 'rect': return (g['x'], g['y'], g['x']+g['width'], g['y']+g['height'])
        if self.tag in ('polygon', 'polyline'):
            n = [float(x) for x in re.findall(r'-?[\d.]+', g['points'])]
            xs, ys = n[0::2], n[1::2]; return (min(xs), min(ys), max(xs), max(ys))
        if self.tag == 'path': return path_bbox(g['d'])
        raise ValueError(self.tag)

def C(cx, cy, r, **kw): return Shape('circle', cx=cx, cy=cy, r=r, **kw)
def E(cx, cy, rx, ry, **kw): return Shape('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **kw)
def R(x, y, w, h, rx=0, **kw): return Shape('rect', x=x, y=y, width=w, height=h, rx=rx, ry=rx, **kw)
def P(d, **kw): return Shape('path', d=d, **kw)
def PG(pts, **kw): return Shape('polygon', points=' '.join('%s,%s' % (f(float(x)), f(float(y))) for x, y in pts), **kw)

def path_bbox(d):
    toks = re.findall(r'[MLCQAHVZSTmlcqahvzst]|-?\d*\.?\d+(?:e-?\d+)?', d)
    xs, ys = [], []; i = 0; cmd = None; cx = cy = 0
    nargs = {'M': 2, 'L': 2, 'C': 6, 'Q': 4, 'A': 7, 'H': 1, 'V': 1, 'Z': 0, 'S': 4, 'T': 2}
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t; i += 1
            if cmd.upper() == 'Z': continue
        n = nargs[cmd.upper()]
        args = [float(x) for x in toks[i:i+n]]; i += n
        rel = cmd.islower(); C_ = cmd.upper()
        if C_ == 'H': pts = [(args[0] + (cx if rel else 0), cy)]
        elif C_ == 'V': pts = [(cx, args[0] + (cy if rel else 0))]
        elif C_ == 'A': pts = [(args[5] + (cx if rel else 0), args[6] + (cy if rel else 0))]
        else:
            pts = [(args[j] + (cx if rel else 0), args[j+1] + (cy if rel else 0)) for j in range(0, n, 2)]
        for p in pts: xs.append(p[0]); ys.append(p[1])
        cx, cy = pts[-1]
        if C_ == 'M': cmd = 'l' if rel else 'L'
    return (min(xs), min(ys), max(xs), max(ys))

# ---------- styled drawing ----------
def ol(s, sw=SW, **kw):
    """outline only"""
    return s.el(fill='none', stroke=OL, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round', **kw)

def flat(s, fill, sw=SW, **kw):
    if sw: return s.el(fill=fill, stroke=OL, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round', **kw)
    return s.el(fill=fill, **kw)

def scaled(s, p, k, **a):
    px, py = p
    return '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (f(float(px)), f(float(py)), f(float(k)), f(float(-px)), f(float(-py)), s.el(**a))

def shape(s, fill, sw=SW, shade=True, hl=True, k=0.86, p=None, shadec=None, hlc=None, hlshape=None, outline=True):
    """filled shape with a darker shade at the bottom-right, a lighter highlight top-left, and the outline on top"""
    x0, y0, x1, y1 = s.bbox(); w, h = x1-x0, y1-y0
    out = []
    if shade:
        out.append(s.el(fill=shadec or dark(fill)))
        if p is None: p = (x0 + 0.22*w, y0 + 0.2*h)
        out.append(scaled(s, p, k, fill=fill))
    else:
        out.append(s.el(fill=fill))
    if hl:
        c = hlc or light(fill)
        if hlshape is None:
            hlshape = E(x0 + 0.3*w, y0 + 0.26*h, max(2.5, 0.13*w), max(2, 0.075*h), transform='rotate(-35 %s %s)' % (f(x0+0.3*w), f(y0+0.26*h)))
        if isinstance(hlshape, (list, tuple)):
            for hs in hlshape: out.append(hs.el(fill=c))
        else:
            out.append(hlshape.el(fill=c))
    if outline and sw: out.append(ol(s, sw))
    return '\n'.join(out)

def stroke(d, color=OL, w=SW, **kw):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s/>' % (d, color, f(w), attrs(kw))

def tube(d, fill, w, sw=SW):
    """a thick stroke with an outline (for stalks, strings, limbs)"""
    return stroke(d, OL, w + 2*sw) + stroke(d, fill, w)

def g(body, transform=None, **kw):
    a = attrs(kw)
    return '<g%s%s>%s</g>' % (' transform="%s"' % transform if transform else '', (' ' + a) if a else '', body)

def eye(cx, cy, r=10, ry=None, glint=True, look=(0, 0)):
    ry = ry or r*1.2
    o = E(cx, cy, r, ry).el(fill=OL)
    if glint:
        o += C(cx - r*0.35 + look[0], cy - ry*0.38 + look[1], r*0.42).el(fill=WHITE)
        o += C(cx + r*0.35 + look[0], cy + ry*0.35 + look[1], r*0.18).el(fill=WHITE)
    return o

def happy_eye(cx, cy, r=10, w=SW):
    # closed, joyful eye: an upward arch
    return stroke('M%s %s Q%s %s %s %s' % (f(cx-r), f(cy+r*0.3), f(cx), f(cy-r*1.1), f(cx+r), f(cy+r*0.3)), OL, w*1.1)

def smile(cx, cy, wdt=10, depth=6, w=SW):
    return stroke('M%s %s Q%s %s %s %s' % (f(cx-wdt), f(cy), f(cx), f(cy+depth*2), f(cx+wdt), f(cy)), OL, w)

def cheek(cx, cy, rx=8, ry=5, c='#ff6b6b', op=0.75):
    return E(cx, cy, rx, ry).el(fill=c, opacity=op)

def svg(name, w, h, body, defs=''):
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    if defs: s += '<defs>%s</defs>\n' % defs
    s += body + '\n</svg>\n'
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as fh: fh.write(s)
    return name

# ---------- geometry ----------
def circle_pts(cx, cy, rx, ry=None, n=72, a0=0):
    ry = ry if ry is not None else rx
    return [(cx + rx*math.cos(a0 + 2*math.pi*i/n), cy + ry*math.sin(a0 + 2*math.pi*i/n)) for i in range(n)]

def clip_poly(subj, clip):
    """Sutherland-Hodgman; clip must be convex and counter/clockwise consistent"""
    def inside(p, a, b): return (b[0]-a[0])*(p[1]-a[1]) - (b[1]-a[1])*(p[0]-a[0]) >= 0
    def inter(p, q, a, b):
        x1, y1 = p; x2, y2 = q; x3, y3 = a; x4, y4 = b
        den = (x1-x2)*(y3-y4) - (y1-y2)*(x3-x4)
        if abs(den) < 1e-12: return q
        t = ((x1-x3)*(y3-y4) - (y1-y3)*(x3-x4)) / den
        return (x1 + t*(x2-x1), y1 + t*(y2-y1))
    # orientation: make clip such that inside() is true for interior
    area = sum(clip[i][0]*clip[(i+1) % len(clip)][1] - clip[(i+1) % len(clip)][0]*clip[i][1] for i in range(len(clip)))
    if area < 0: clip = clip[::-1]
    out = subj
    for i in range(len(clip)):
        a, b = clip[i], clip[(i+1) % len(clip)]
        inp = out; out = []
        if not inp: break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b): out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b): out.append(inter(s, e, a, b))
            s = e
    return out

def poly_d(pts, close=True):
    return 'M' + ' L'.join('%s %s' % (f(float(x)), f(float(y))) for x, y in pts) + (' Z' if close else '')

def smooth_d(pts, close=True, t=0.5):
    """Catmull-Rom through points -> cubic beziers"""
    n = len(pts); d = 'M%s %s' % (f(float(pts[0][0])), f(float(pts[0][1])))
    rng = range(n) if close else range(n-1)
    for i in rng:
        p0 = pts[(i-1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]; p2 = pts[(i+1) % n]
        p3 = pts[(i+2) % n] if (close or i+2 < n) else p2
        c1 = (p1[0] + (p2[0]-p0[0])*t/3, p1[1] + (p2[1]-p0[1])*t/3)
        c2 = (p2[0] - (p3[0]-p1[0])*t/3, p2[1] - (p3[1]-p1[1])*t/3)
        d += ' C%s %s %s %s %s %s' % tuple(f(float(v)) for v in (*c1, *c2, *p2))
    return d + (' Z' if close else '')

def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2*n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180*i/n)
        pts.append((cx + r*math.cos(a), cy + r*math.sin(a)))
    return pts

def round_star_d(cx, cy, ro, ri, n=5, rot=-90, rr=0.35):
    """star with rounded points (quadratic corners)"""
    pts = star_pts(cx, cy, ro, ri, n, rot)
    m = len(pts); d = ''
    for i in range(m):
        p0 = pts[i-1]; p1 = pts[i]; p2 = pts[(i+1) % m]
        r = rr if i % 2 == 0 else rr*0.5
        a = (p1[0] + (p0[0]-p1[0])*r, p1[1] + (p0[1]-p1[1])*r)
        b = (p1[0] + (p2[0]-p1[0])*r, p1[1] + (p2[1]-p1[1])*r)
        d += ('M' if i == 0 else ' L') + '%s %s Q%s %s %s %s' % tuple(f(float(v)) for v in (*a, *p1, *b))
    return d + ' Z'

def heart_d(cx, cy, s):
    """heart centred about (cx,cy), width ~2s"""
    k = s
    return ('M{0} {1} C{2} {3} {4} {5} {4} {6} C{4} {7} {8} {9} {0} {10} C{11} {9} {12} {7} {12} {6} C{12} {5} {13} {3} {0} {1} Z').format(
        f(cx), f(cy + 0.95*k), f(cx - 0.55*k), f(cy + 0.6*k), f(cx - 1.0*k), f(cy + 0.15*k), f(cy - 0.3*k),
        f(cy - 0.85*k), f(cx - 0.45*k), f(cy - 0.95*k), f(cy - 0.5*k), f(cx + 0.45*k), f(cx + 1.0*k), f(cx + 0.55*k))

def capsule_d(x1, y1, x2, y2, r, r2=None):
    r2 = r if r2 is None else r2
    dx, dy = x2-x1, y2-y1; L = math.hypot(dx, dy) or 1
    ux, uy = dx/L, dy/L; nx, ny = -uy, ux
    a = (x1 + nx*r, y1 + ny*r); b = (x2 + nx*r2, y2 + ny*r2)
    c = (x2 - nx*r2, y2 - ny*r2); d = (x1 - nx*r, y1 - ny*r)
    return 'M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s Z' % tuple(f(float(v)) for v in (*a, *b, r2, r2, *c, *d, r, r, *a))

def blob(circles, fill, sw=SW, shade=True, shadec=None, hl=True, hlc=None):
    """union of circles with one outline: outline pass, shade pass, fill pass"""
    o = ''.join(C(x, y, r + sw/2).el(fill=OL) for x, y, r in circles)
    if shade:
        o += ''.join(C(x, y, r).el(fill=shadec or dark(fill, 0.14)) for x, y, r in circles)
        o += ''.join(C(x - 0.1*r, y - 0.14*r, r*0.84).el(fill=fill) for x, y, r in circles)
    else:
        o += ''.join(C(x, y, r).el(fill=fill) for x, y, r in circles)
    if hl:
        x, y, r = min(circles, key=lambda c: c[0] + c[1] - c[2])
        o += E(x - r*0.25, y - r*0.3, r*0.3, r*0.17, transform='rotate(-35 %s %s)' % (f(x - r*0.25), f(y - r*0.3))).el(fill=hlc or light(fill, 0.5))
    return o

def ring_circles(cx, cy, R_, r, n, a0=0):
    return [(cx + R_*math.cos(a0 + 2*math.pi*i/n), cy + R_*math.sin(a0 + 2*math.pi*i/n), r) for i in range(n)]

def place(body, w, h, box, margin=4):
    """fit content drawn in a (w x h) space into a square box of size `box`"""
    s = (box - 2*margin)/max(w, h)
    return g(body, 'translate(%s %s) scale(%s)' % (f(margin + (box - 2*margin - w*s)/2), f(margin + (box - 2*margin - h*s)/2), f(s)))
