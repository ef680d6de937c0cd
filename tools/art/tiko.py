from lib import *
BODY = '#ff9f1c'; BELLY = '#ffe8c2'; CHEEK = '#ff6b6b'
BSH = '#e07f00'  # body shade

def arm(x1, y1, x2, y2, r=12, r2=14.5):
    s = P(capsule_d(x1, y1, x2, y2, r, r2))
    return shape(s, BODY, shadec=BSH, hl=False, k=0.8, p=(x1, y1))

def foot(cx, cy, rot=0, far=False, rx=26, ry=15):
    s = E(cx, cy, rx, ry, transform='rotate(%s %s %s)' % (rot, cx, cy))
    fill = BSH if far else BODY
    body = s.el(fill=dark(fill, 0.12)) + scaled(s, (cx - rx*0.4, cy - ry), 0.82, fill=fill) + ol(s)
    return body

def antenna(bx, by, tx, ty, cx, cy):
    d = 'M%s %s Q%s %s %s %s' % (bx, by, cx, cy, tx, ty)
    return tube(d, BODY, 7) + shape(C(tx, ty, 11), BELLY, shadec='#f3c98f', k=0.8)

def tiko(pose):
    L = []  # back layers
    F = []  # front layers
    side = pose in ('walk_1', 'walk_2')
    fx = 14 if side else 0  # face shift to the right when walking
    # antennae
    L.append(antenna(82+fx*0.5, 74, 60+fx*0.8, 22, 66+fx*0.6, 56))
    L.append(antenna(118+fx*0.5, 74, 140+fx*0.8, 22, 134+fx*0.6, 56))
    # tail when seen walking
    if side:
        L.append(shape(C(30, 186, 14), BODY, shadec=BSH, k=0.8))
    # feet
    if pose == 'walk_1':
        L.append(foot(72, 234, rot=-18, far=True))
        feet_front = foot(134, 239, rot=0)
    elif pose == 'walk_2':
        L.append(foot(130, 239, rot=0, far=True))
        feet_front = foot(74, 233, rot=-18)
    else:
        feet_front = foot(70, 238) + foot(130, 238)
    # arms behind body?  (we draw arms in front, as little nubs)
    body = E(100, 148, 76, 84)
    B = shape(body, BODY, shadec=BSH, k=0.9, p=(70, 95),
              hlshape=E(62, 98, 20, 11, transform='rotate(-40 62 98)'))
    belly = E(100 + fx*0.7, 184, 50 - fx*0.2, 41)
    Bl = belly.el(fill=BELLY) + E(100 + fx*0.7 + 8, 196, 38, 25).el(fill='#fbd9a6', opacity=0) 
    # face
    ex1, ex2, ey = 76 + fx*1.35, 124 + fx*1.35, 120
    face = ''
    if pose == 'laugh':
        face += happy_eye(ex1, ey+2, 12, 5.5) + happy_eye(ex2, ey+2, 12, 5.5)
        m = P('M84 141 Q100 145 116 141 Q116 168 100 168 Q84 168 84 141 Z')
        face += m.el(fill='#8c2f39') + P('M90 160 Q100 151 110 160 Q106 167 100 167 Q94 167 90 160 Z').el(fill='#ff8fa3') + ol(m, 5)
    elif pose == 'think':
        face += eye(ex1, ey-2, 11.5, 14, look=(3, -3)) + eye(ex2, ey-2, 11.5, 14, look=(3, -3))
        face += stroke('M90 146 Q95 143 100 146 Q105 149 109 145', OL, 5)
        # raised brows
        face += stroke('M64 96 Q74 90 86 95', OL, 5) + stroke('M114 93 Q126 86 136 91', OL, 5)
    elif pose == 'eat':
        face += happy_eye(ex1, ey, 11, 5.5) + happy_eye(ex2, ey, 11, 5.5)
    elif pose == 'sad':
        # eyes looking down, brows lifted in the middle, a small wobbly frown
        face += eye(ex1, ey + 2, 11.5, 14, look=(0, 4)) + eye(ex2, ey + 2, 11.5, 14, look=(0, 4))
        face += stroke('M62 100 Q72 92 86 96', OL, 5) + stroke('M114 96 Q128 92 138 100', OL, 5)
        face += stroke('M89 152 Q100 142 111 152', OL, 5)
    else:
        if side:
            face += eye(ex1, ey, 12, 15.5, look=(2, 0)) + eye(ex2, ey, 11, 15.5, look=(2, 0))
        else:
            face += eye(ex1, ey, 12.5, 15.5) + eye(ex2, ey, 12.5, 15.5)
        mx = 100 + fx*1.35
        if pose == 'wave':
            m = P('M%s 142 Q%s 143 %s 142 Q%s 158 %s 158 Q%s 158 %s 142 Z' % (mx-11, mx, mx+11, mx+10, mx, mx-10, mx-11))
            face += m.el(fill='#8c2f39') + ol(m, 5)
        else:
            face += smile(mx, 142, 11, 5, 5)
    cy_ch = 146 if pose != 'eat' else 143
    if side:
        face += cheek(ex1 - 16, cy_ch, 11, 7, CHEEK) + cheek(ex2 + 19, cy_ch, 9, 7, CHEEK)
    else:
        face += cheek(ex1 - 18, cy_ch, 12, 7.5, CHEEK) + cheek(ex2 + 18, cy_ch, 12, 7.5, CHEEK)
    # arms (front)
    A = ''
    if pose == 'neutral':
        A = arm(40, 162, 28, 186) + arm(160, 162, 172, 186)
    elif pose == 'walk_1':
        L.append(arm(165, 165, 180, 180))
        A = arm(86, 170, 66, 190)
    elif pose == 'walk_2':
        A = arm(86, 170, 112, 186)
    elif pose == 'laugh':
        A = arm(40, 152, 24, 128) + arm(160, 152, 176, 128)
    elif pose == 'wave':
        A = arm(40, 162, 28, 186) + arm(158, 140, 174, 100)
        A += stroke('M170 66 Q180 62 188 68', OL, 5) + stroke('M146 76 Q148 66 156 60', OL, 5)
    elif pose == 'eat':
        A = ''
    elif pose == 'sad':
        A = arm(42, 166, 34, 192) + arm(158, 166, 166, 192)
    elif pose == 'think':
        A = arm(40, 162, 28, 186) + arm(162, 186, 128, 166, 12, 13.5)
        A += shape(P(capsule_d(124, 158, 116, 148, 6, 6)), BODY, shadec=BSH, hl=False, k=0.8, p=(124, 158))
    fruit = ''
    if pose == 'eat':
        # a red apple at the mouth, held by both hands
        fruit = apple(100, 162, 1.05)
        A = arm(42, 188, 72, 168) + arm(158, 188, 128, 168)
        A = fruit + A
    parts = L + [B, Bl, face, feet_front, A]
    return '\n'.join(parts)

def apple(cx, cy, s=1.0):
    d = ('M{0} {1} C{2} {3} {4} {5} {6} {7} C{8} {9} {10} {11} {0} {12} C{13} {11} {14} {9} {15} {7} C{16} {5} {17} {3} {0} {1} Z').format(
        *[f(v) for v in (cx, cy-16*s, cx-10*s, cy-24*s, cx-25*s, cy-20*s, cx-25*s, cy-2*s, cx-25*s, cy+16*s, cx-12*s, cy+24*s, cy+19*s,
                          cx+12*s, cx+25*s, cx+25*s, cx+25*s, cx+10*s)])
    a = P(d)
    o = tube('M%s %s Q%s %s %s %s' % (f(cx), f(cy-15*s), f(cx+1*s), f(cy-24*s), f(cx+5*s), f(cy-29*s)), '#7f5539', 4*s, 3.5)
    o += shape(a, '#e63946', k=0.85)
    leaf = P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (cx+3*s, cy-22*s, cx+12*s, cy-34*s, cx+22*s, cy-28*s, cx+14*s, cy-18*s, cx+3*s, cy-22*s)))
    o += flat(leaf, '#2a9d4b', 4)
    return o

if __name__ == '__main__':
    for pose in ('neutral', 'walk_1', 'walk_2', 'laugh', 'wave', 'eat', 'think', 'sad'):
        svg('tiko_' + pose, 200, 260, tiko(pose))
