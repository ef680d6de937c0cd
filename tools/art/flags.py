from lib import *
X0, Y0, W, H, RX = 5, 5, 150, 100, 14

def rr_pts(x, y, w, h, r, n=10):
    pts = []
    for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90*i/n)
            pts.append((cx + r*math.cos(a), cy + r*math.sin(a)))
    return pts
CLIP = rr_pts(X0, Y0, W, H, RX)

def cl(pts, color, **kw):
    c = clip_poly(pts, CLIP)
    return P(poly_d(c)).el(fill=color, **kw) if len(c) > 2 else ''

def rect(x, y, w, h, color):
    return cl([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], color)

def hbands(cols, weights=None):
    weights = weights or [1]*len(cols); t = sum(weights); y = Y0; o = ''
    for c, wt in zip(cols, weights):
        h = H*wt/t; o += rect(X0 - 1, y, W + 2, h + 0.4, c); y += h
    return o

def vbands(cols):
    o = ''; w = W/len(cols)
    for i, c in enumerate(cols): o += rect(X0 + i*w, Y0 - 1, w + 0.4, H + 2, c)
    return o

def nordic(bg, cross, inner=None, hx=(5, 2, 9), vy=(4, 2, 4), border=0):
    """Nordic cross: proportions along the length and the height"""
    o = rect(X0 - 1, Y0 - 1, W + 2, H + 2, bg)
    ux = W/sum(hx); uy = H/sum(vy)
    vx0 = X0 + hx[0]*ux; vw = hx[1]*ux
    hy0 = Y0 + vy[0]*uy; hh = vy[1]*uy
    o += rect(vx0, Y0 - 1, vw, H + 2, cross) + rect(X0 - 1, hy0, W + 2, hh, cross)
    if inner:
        b = border*ux
        o += rect(vx0 + b, Y0 - 1, vw - 2*b, H + 2, inner) + rect(X0 - 1, hy0 + b, W + 2, hh - 2*b, inner)
    return o

def finish(name, body):
    o = R(X0, Y0 + 3, W, H, RX).el(fill=OL, opacity=0.18)
    o += body
    o += ol(R(X0, Y0, W, H, RX), 5)
    svg('flag_' + name, 160, 110, o)

def uk():
    BL, RD = '#1f3f8f', '#d62839'
    o = rect(X0 - 1, Y0 - 1, W + 2, H + 2, BL)
    sx, sy = W/60, H/30
    T = lambda x, y: (X0 + x*sx, Y0 + y*sy)
    def band(p, q, w0, w1):
        # band between offsets w0..w1 (in flag units, perpendicular) along the line p->q, extended
        dx, dy = q[0] - p[0], q[1] - p[1]; L = math.hypot(dx, dy); nx, ny = -dy/L, dx/L
        ex, ey = dx/L*10, dy/L*10
        pts = [(p[0] - ex + nx*w0, p[1] - ey + ny*w0), (q[0] + ex + nx*w0, q[1] + ey + ny*w0), (q[0] + ex + nx*w1, q[1] + ey + ny*w1), (p[0] - ex + nx*w1, p[1] - ey + ny*w1)]
        return [T(*pt) for pt in pts]
    o += cl(band((0, 0), (60, 30), -3, 3), WHITE) + cl(band((0, 30), (60, 0), -3, 3), WHITE)
    # red saltire, counterchanged: in the hoist the broad white is above the red, in the fly below
    C_ = (30, 15)
    def arm(corner, side):
        dx, dy = corner[0] - C_[0], corner[1] - C_[1]; L = math.hypot(dx, dy); nx, ny = -dy/L, dx/L
        if ny*side < 0: nx, ny = -nx, -ny
        ex, ey = dx/L*10, dy/L*10
        pts = [C_, (corner[0] + ex, corner[1] + ey), (corner[0] + ex + nx*2, corner[1] + ey + ny*2), (C_[0] + nx*2, C_[1] + ny*2)]
        return cl([T(*pt) for pt in pts], RD)
    o += arm((0, 0), +1) + arm((0, 30), +1) + arm((60, 0), -1) + arm((60, 30), -1)
    o += cl([T(25, -1), T(35, -1), T(35, 31), T(25, 31)], WHITE) + cl([T(-1, 10), T(61, 10), T(61, 20), T(-1, 20)], WHITE)
    o += cl([T(27, -1), T(33, -1), T(33, 31), T(27, 31)], RD) + cl([T(-1, 12), T(61, 12), T(61, 18), T(-1, 18)], RD)
    return o

def korea():
    RD, BL, BK = '#cd2e3a', '#0047a0', '#2b2d42'
    cx, cy = X0 + W/2, Y0 + H/2
    o = rect(X0 - 1, Y0 - 1, W + 2, H + 2, WHITE)
    R_ = H/4
    L = math.hypot(3, 2); ux, uy = 3/L, 2/L           # diagonal from upper-left to lower-right
    a = (cx - ux*R_, cy - uy*R_); b = (cx + ux*R_, cy + uy*R_)
    # red: the half above the diagonal, with the S made of two half circles (red head at the upper left)
    red = 'M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z' % tuple(f(v) for v in (
        a[0], a[1], R_, R_, b[0], b[1], R_/2, R_/2, cx, cy, R_/2, R_/2, a[0], a[1]))
    red = red.replace('0 0 1 %s' % f(cx), '0 0 0 %s' % f(cx)).replace('0 0 0 %s %s Z' % (f(a[0]), f(a[1])), '0 0 1 %s %s Z' % (f(a[0]), f(a[1])))
    o += C(cx, cy, R_).el(fill=BL)
    o += P(red).el(fill=RD)
    o += C(cx, cy, R_).el(fill='none', stroke=BK, stroke_width=1.2, opacity=0.25)
    # trigrams: geon (upper left), gam (upper right), ri (lower left), gon (lower right)
    unit = H/2
    dist = unit*(0.5 + 0.25) + unit/6 + 1
    bar_t, gap, blen = 5.0, 2.6, unit*0.5 + 2
    def trigram(dirx, diry, pattern):
        o = ''
        mx, my = cx + dirx*dist, cy + diry*dist
        px, py = -diry, dirx                      # along the bars
        for i, broken in enumerate(pattern):
            off = (i - 1)*(bar_t + gap)
            bx, by = mx + dirx*off, my + diry*off
            segs = [(-blen/2, -2.6), (2.6, blen/2)] if broken else [(-blen/2, blen/2)]
            for s0, s1 in segs:
                pts = [(bx + px*s0 - dirx*bar_t/2, by + py*s0 - diry*bar_t/2), (bx + px*s1 - dirx*bar_t/2, by + py*s1 - diry*bar_t/2),
                       (bx + px*s1 + dirx*bar_t/2, by + py*s1 + diry*bar_t/2), (bx + px*s0 + dirx*bar_t/2, by + py*s0 + diry*bar_t/2)]
                o += P(poly_d(pts)).el(fill=BK)
        return o
    o += trigram(-ux, -uy, (0, 0, 0))     # geon: three solid
    o += trigram(ux, -uy, (1, 0, 1))      # gam: broken, solid, broken
    o += trigram(-ux, uy, (0, 1, 0))      # ri: solid, broken, solid
    o += trigram(ux, uy, (1, 1, 1))       # gon: three broken
    return o

def portugal():
    G, RD, Y = '#046a38', '#da291c', '#ffcc29'
    o = rect(X0 - 1, Y0 - 1, W*0.4 + 1, H + 2, G) + rect(X0 + W*0.4, Y0 - 1, W*0.6 + 1, H + 2, RD)
    cx, cy = X0 + W*0.4, Y0 + H/2
    o += C(cx, cy, 21).el(fill='none', stroke=Y, stroke_width=5)
    o += E(cx, cy, 21, 8).el(fill='none', stroke=Y, stroke_width=3)
    o += stroke('M%s %s L%s %s' % (f(cx), f(cy - 21), f(cx), f(cy + 21)), Y, 3)
    sh = 'M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (cx - 11, cy - 13, cx + 11, cy - 13, cx + 11, cy + 3, cx + 11, cy + 14, cx, cy + 15, cx - 11, cy + 14, cx - 11, cy + 3))
    o += P(sh).el(fill=RD, stroke=OL, stroke_width=1.5)
    sh2 = 'M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (cx - 6.5, cy - 8, cx + 6.5, cy - 8, cx + 6.5, cy + 2, cx + 6.5, cy + 8.5, cx, cy + 9.5, cx - 6.5, cy + 8.5, cx - 6.5, cy + 2))
    o += P(sh2).el(fill=WHITE)
    for (dx, dy) in ((0, -4), (-3.6, 0.5), (3.6, 0.5), (0, 0.5), (0, 5)):
        o += C(cx + dx, cy + dy, 1.6).el(fill='#0047a0')
    return o

def plum(cx, cy, r, petal='#ffd1e3', core='#ffd60a'):
    o = ''
    for i in range(5):
        a = math.radians(-90 + 72*i)
        o += C(cx + r*math.cos(a), cy + r*math.sin(a), r*0.72).el(fill=petal, stroke=OL, stroke_width=3)
    o += C(cx, cy, r*0.55).el(fill=core, stroke=OL, stroke_width=3)
    return o

def lantern(cx, cy, s):
    o = R(cx - 5*s, cy - 17*s, 10*s, 5*s, 1.5*s).el(fill='#ffd60a', stroke=OL, stroke_width=3)
    o += E(cx, cy, 13*s, 12*s).el(fill='#e63946', stroke=OL, stroke_width=3)
    o += E(cx, cy, 5*s, 11.5*s).el(fill='none', stroke='#b3202c', stroke_width=2.5)
    o += R(cx - 5*s, cy + 11*s, 10*s, 5*s, 1.5*s).el(fill='#ffd60a', stroke=OL, stroke_width=3)
    o += stroke('M%s %s L%s %s' % (f(cx), f(cy + 16*s), f(cx), f(cy + 24*s)), '#ffd60a', 3.5)
    return o

def brush(color):
    # an abstract calligraphic sweep: a broad stroke that thins out, with a dot (no writing)
    d = 'M42 40 Q70 30 104 38 Q112 40 108 46 Q82 48 60 58 Q50 64 46 76 Q52 86 64 80 Q58 94 44 90 Q32 84 36 70 Q40 56 56 48 Q46 50 38 50 Q30 46 42 40 Z'
    return P(d).el(fill=color, stroke=OL, stroke_width=3, stroke_linejoin='round') + C(94, 66, 7).el(fill=color, stroke=OL, stroke_width=3)

def badge_cs():
    o = rect(X0 - 1, Y0 - 1, W + 2, H + 2, '#d62839')
    o += R(15, 15, 130, 80, 10).el(fill='none', stroke='#ffd60a', stroke_width=4)
    o += brush('#fff3d6')
    o += plum(120, 74, 10)
    return o

def badge_ct():
    o = rect(X0 - 1, Y0 - 1, W + 2, H + 2, '#1d5fbf')
    for (x, y) in ((15, 15), (145, 15), (15, 95), (145, 95)):
        o += C(x, y, 5).el(fill='#ffd60a', stroke=OL, stroke_width=2.5)
    o += brush('#eaf3ff')
    o += lantern(122, 62, 1.2)
    return o

if __name__ == '__main__':
    finish('es', hbands(['#c60b1e', '#ffc400', '#c60b1e'], [1, 2, 1]))
    finish('en', uk())
    finish('it', vbands(['#009246', '#ffffff', '#ce2b37']))
    finish('fr', vbands(['#1f4fa8', '#ffffff', '#e63946']))
    finish('de', hbands(['#151515', '#dd0000', '#ffce00']))
    finish('pt', portugal())
    finish('sv', nordic('#006aa7', '#fecc00', hx=(5, 2, 9), vy=(4, 2, 4)))
    finish('no', nordic('#ba0c2f', '#ffffff', '#00205b', hx=(6, 4, 12), vy=(6, 4, 6), border=1))
    finish('ru', hbands(['#ffffff', '#1c57a5', '#d52b1e']))
    finish('fi', nordic('#ffffff', '#1d4fa0', hx=(5, 3, 10), vy=(4, 3, 4)))
    finish('da', nordic('#c8102e', '#ffffff', hx=(12, 4, 21), vy=(12, 4, 12)))
    finish('ko', korea())
    finish('cs', badge_cs())
    finish('ct', badge_ct())
