from lib import *
COLORS = dict(red='#e63946', blue='#1d7bd8', green='#2a9d4b', yellow='#ffd60a', purple='#8e44ad', orange='#f77f00', pink='#ff70a6', black='#2b2d42')
PAT = dict(red='dots', blue='stripes', green='stars', yellow='hearts', purple='zigzag', orange='checks', pink='rings', black='rim')
PATC = dict(red='#ffc9cd', blue='#9fcbf5', green='#a8e6b4', yellow='#f59e0b', purple='#dcb6ee', orange='#ffcf99', pink='#ffe0ec', black='#ffffff')

def area(pts):
    return abs(sum(pts[i][0]*pts[(i+1) % len(pts)][1] - pts[(i+1) % len(pts)][0]*pts[i][1] for i in range(len(pts))))/2

def inside_all(pts, clip):
    c = clip_poly(pts, clip)
    return len(c) > 2 and area(c) > area(pts)*0.995

def motif_grid(x0, y0, x1, y1, sp, stag=True):
    out = []; j = 0; y = y0
    while y <= y1:
        off = sp/2 if (stag and j % 2) else 0
        x = x0 + off
        while x <= x1:
            out.append((x, y)); x += sp
        y += sp*0.87 if stag else sp; j += 1
    return out

def pattern(kind, clip, bbox, col, sc=1.0):
    """pattern shapes drawn as real shapes inside the convex polygon `clip`"""
    x0, y0, x1, y1 = bbox; cx, cy = (x0 + x1)/2, (y0 + y1)/2
    o = ''
    if kind == 'dots':
        sp = 25*sc
        for (x, y) in motif_grid(cx - 6*sp, cy - 6*sp, cx + 6*sp, cy + 6*sp, sp):
            pts = clip_poly(circle_pts(x, y, 6.5*sc, n=24), clip)
            if len(pts) > 2 and area(pts) > 20*sc*sc: o += P(poly_d(pts)).el(fill=col)
    elif kind == 'stripes':
        sp = 26*sc; w = 11*sc
        for i in range(-12, 13):
            a = cx + i*sp
            band = [(a - 200, cy + 200), (a - 200 + w, cy + 200), (a + 200 + w, cy - 200), (a + 200, cy - 200)]
            pts = clip_poly(band, clip)
            if len(pts) > 2: o += P(poly_d(pts)).el(fill=col)
    elif kind == 'checks':
        sp = 20*sc
        for i in range(-12, 13):
            for j in range(-12, 13):
                if (i + j) % 2: continue
                x, y = cx + i*sp - sp/2, cy + j*sp - sp/2
                pts = clip_poly([(x, y), (x + sp, y), (x + sp, y + sp), (x, y + sp)], clip)
                if len(pts) > 2: o += P(poly_d(pts)).el(fill=col)
    elif kind == 'zigzag':
        sp = 30*sc; amp = 7*sc; per = 22*sc; w = 9*sc
        for j in range(-8, 9):
            yb = cy + j*sp
            k = 0; x = cx - 12*per
            while x < cx + 12*per:
                ya = yb + (amp if k % 2 else -amp); yb2 = yb + (-amp if k % 2 else amp)
                seg = [(x, ya - w/2), (x + per, yb2 - w/2), (x + per, yb2 + w/2), (x, ya + w/2)]
                pts = clip_poly(seg, clip)
                if len(pts) > 2: o += P(poly_d(pts)).el(fill=col, stroke=col, stroke_width=1.2, stroke_linejoin='round')
                x += per; k += 1
    elif kind == 'rings':
        sp = 28*sc
        for (x, y) in motif_grid(cx - 6*sp, cy - 6*sp, cx + 6*sp, cy + 6*sp, sp):
            if inside_all(circle_pts(x, y, 10.5*sc, n=24), clip):
                o += C(x, y, 7.5*sc).el(fill='none', stroke=col, stroke_width=4.5*sc)
    elif kind in ('stars', 'hearts'):
        sp = 30*sc
        for (x, y) in motif_grid(cx - 6*sp, cy - 6*sp, cx + 6*sp, cy + 6*sp, sp):
            test = circle_pts(x, y, 10*sc, n=16)
            if not inside_all(test, clip): continue
            if kind == 'stars': o += P(round_star_d(x, y, 11*sc, 5.5*sc, rr=0.25)).el(fill=col)
            else: o += P(heart_d(x, y + 0.5*sc, 9.5*sc)).el(fill=col)
    elif kind == 'rim':
        pass
    return o

def chip(name):
    c = COLORS[name]
    o = C(60, 62, 52).el(fill=dark(c, 0.25) if name != 'black' else '#1b1c2b')
    o += C(58, 59, 48).el(fill=c)
    if PAT[name] == 'rim':
        o += C(60, 60, 40).el(fill='none', stroke=WHITE, stroke_width=7)
    else:
        clip = circle_pts(59.5, 60, 46, n=64)
        o += pattern(PAT[name], clip, (14, 14, 106, 106), PATC[name], 0.78 if PAT[name] in ('stars', 'hearts', 'rings') else 0.9)
    o += E(38, 34, 12, 6.5, transform='rotate(-40 38 34)').el(fill=WHITE, opacity=0.55)
    o += ol(C(60, 60, 52), 6)
    svg('color_' + name, 120, 120, o)

def balloon_pts(cx, cy, rx, ry, n=96):
    pts = []
    for i in range(n):
        t = 2*math.pi*i/n
        s = math.sin(t)
        pts.append((cx + rx*math.cos(t)*(1 - 0.16*max(0, s)**1.5), cy + ry*s))
    return pts

def balloon(name):
    c = COLORS[name]
    cx, cy, rx, ry = 70, 72, 58, 64
    outer = balloon_pts(cx, cy, rx, ry)
    inner = balloon_pts(cx, cy, rx - 5, ry - 5)
    body = P(poly_d(outer))
    o = stroke('M70 142 Q62 158 72 170 Q82 182 70 196', OL, 4)
    o += PG([(70, 134), (60, 148), (80, 148)]).el(fill=c, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += body.el(fill=dark(c, 0.22) if name != 'black' else '#1b1c2b')
    o += scaled(body, (46, 30), 0.9, fill=c)
    if PAT[name] == 'rim':
        o += P(poly_d(balloon_pts(cx, cy, rx - 11, ry - 11))).el(fill='none', stroke=WHITE, stroke_width=7)
    else:
        o += pattern(PAT[name], inner, (12, 8, 128, 136), PATC[name], 0.9)
    o += E(42, 40, 9, 17, transform='rotate(30 42 40)').el(fill=WHITE, opacity=0.6)
    o += C(52, 24, 4).el(fill=WHITE, opacity=0.6)
    o += ol(body, 5)
    svg('balloon_' + name, 140, 200, o)

if __name__ == '__main__':
    for n in COLORS:
        chip(n); balloon(n)
