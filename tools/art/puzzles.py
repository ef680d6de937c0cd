from lib import *
from scene import *
import animals as AN, transport as TR, stickers as ST, tiko as TK, fruit as FR

def fish(x, y, s, c, flip=False, stripe=WHITE):
    o = ''
    o += P('M-34 0 L-62 -24 Q-66 0 -62 24 Z').el(fill=dark(c, 0.1), stroke=OL, stroke_width=6/s, stroke_linejoin='round')
    o += P('M-14 -24 Q0 -46 20 -26 Z').el(fill=dark(c, 0.1), stroke=OL, stroke_width=6/s, stroke_linejoin='round')
    body = E(0, 0, 44, 30)
    o += shape(body, c, 6/s, k=0.88, p=(-10, -18), hlshape=E(-6, -16, 12, 5))
    o += P('M-10 -27 Q-2 0 -10 27 L-20 24 Q-12 0 -20 -24 Z').el(fill=stripe)
    o += ol(body, 6/s)
    o += eye(22, -6, 6.5, 8) + cheek(26, 10, 6, 4) + stroke('M30 12 Q36 14 40 8', OL, 4.5/s)
    return g(o, 'translate(%s %s) scale(%s %s)' % (f(x), f(y), f(-s if flip else s), f(s)))

def bubble(x, y, r):
    return C(x, y, r).el(fill='#ffffff', fill_opacity=0.35, stroke=WHITE, stroke_width=4) + C(x - r*0.35, y - r*0.35, r*0.22).el(fill=WHITE)

def farm():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += sun(96, 96, 48) + cloud(330, 92, 1.2) + cloud(520, 170, 0.9) + cloud(170, 230, 0.7)
    o += bird(420, 70, 1.0) + bird(460, 96, 0.8) + bird(250, 170, 0.8)
    o += hill('M-10 330 Q140 236 320 318 Q470 250 610 300 L610 610 L-10 610 Z', '#a7d36b')
    o += tree(70, 350, 0.9, fruit='#e63946') + tree(560, 330, 0.75)
    # barn
    bx, by = 390, 250
    o += shape(R(bx - 90, by + 40, 180, 150, 6), '#d62839', S6, hl=False, k=0.94, p=(bx - 80, by + 50))
    o += P('M%d %d L%d %d L%d %d L%d %d L%d %d Z' % (bx - 106, by + 52, bx - 60, by - 20, bx + 60, by - 20, bx + 106, by + 52, bx, by + 52)).el(fill='#8c2f39', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += P('M%d %d L%d %d L%d %d L%d %d Z' % (bx - 106, by + 52, bx - 60, by - 20, bx + 60, by - 20, bx + 106, by + 52)).el(fill='#8c2f39', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += R(bx - 22, by + 2, 44, 38, 6).el(fill='#fff3d6', stroke=OL, stroke_width=S6) + stroke('M%d %d L%d %d M%d %d L%d %d' % (bx, by + 4, bx, by + 38, bx - 20, by + 21, bx + 20, by + 21), '#7f5539', 5)
    o += R(bx - 46, by + 96, 92, 94, 4).el(fill='#fff3d6', stroke=OL, stroke_width=S6)
    o += R(bx - 38, by + 104, 76, 78, 2).el(fill='#b3202c', stroke=OL, stroke_width=4)
    o += stroke('M%d %d L%d %d M%d %d L%d %d' % (bx - 38, by + 104, bx + 38, by + 182, bx + 38, by + 104, bx - 38, by + 182), '#fff3d6', 9)
    o += R(bx - 80, by + 70, 28, 26, 4).el(fill='#fff3d6', stroke=OL, stroke_width=5) + R(bx + 52, by + 70, 28, 26, 4).el(fill='#fff3d6', stroke=OL, stroke_width=5)
    # hay bale
    o += shape(R(500, 392, 70, 50, 12), '#ffd166', S6, hl=False) + stroke('M512 404 L558 404 M512 418 L558 418 M512 432 L558 432', '#e0a800', 4)
    # field
    o += band('M-10 440 Q150 410 300 436 Q450 460 610 430', 640, '#8ac926')
    o += fence(-10, 250, 470, 56)
    for (x, y) in ((40, 560), (330, 590), (560, 520), (240, 520), (460, 580)):
        o += tuft(x, y, 1.3)
    o += flower(300, 470, 0.9, '#ff70a6') + flower(560, 556, 0.9, '#ffd60a', core='#f77f00') + flower(30, 500, 0.8, '#1d7bd8')
    o += put(AN.cow(6/0.95, False), 150, 440, 0.95, 240, 240)
    o += put(AN.pig(6/0.75, False), 470, 480, 0.75, 240, 240)
    o += put(AN.duck(6/0.5, False), 300, 540, 0.5, 240, 240)
    return d, o

def beach():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff') + sky_defs('sea', '#5fb7ec', '#2a86cf', 290, 430)
    o = sky()
    o += sun(500, 96, 50) + cloud(140, 90, 1.1) + cloud(330, 150, 0.8)
    o += bird(260, 70, 0.9) + bird(300, 96, 0.7)
    o += P('M-10 290 L610 290 L610 430 L-10 430 Z').el(fill='url(#sea)', stroke=OL, stroke_width=S6)
    o += stroke(wave_d(20, 200, 330, 8, 30), WHITE, 6) + stroke(wave_d(380, 560, 350, 8, 30), WHITE, 6) + stroke(wave_d(200, 360, 380, 8, 30), WHITE, 6)
    o += put(TR.boat(6/0.55, False), 470, 260, 0.55, 240, 240)
    o += band('M-10 420 Q120 396 260 414 Q420 436 610 404', 640, '#ffe0a3')
    o += P(wave_d(-10, 620, 420, 10, 40)).el(fill='none', stroke=WHITE, stroke_width=10, opacity=0.8) if False else ''
    # umbrella
    o += tube('M140 250 L168 500', '#fff3d6', 8)
    um = [('M40 280 Q60 200 140 190 L100 290 Q70 276 40 280 Z', '#e63946'),
          ('M100 290 L140 190 L164 296 Q130 284 100 290 Z', WHITE),
          ('M164 296 L140 190 Q220 196 236 286 Q200 284 164 296 Z', '#e63946')]
    for dd, c in um: o += P(dd).el(fill=c, stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += C(140, 188, 8).el(fill='#ffd60a', stroke=OL, stroke_width=5)
    # towel
    o += P('M60 520 L250 500 L270 560 L80 584 Z').el(fill='#1d7bd8', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += P('M106 515 L124 513 L144 573 L126 575 Z').el(fill=WHITE) + P('M178 507 L196 505 L216 565 L198 567 Z').el(fill=WHITE)
    o += ol(P('M60 520 L250 500 L270 560 L80 584 Z'))
    # sandcastle
    sc, sd = '#e9b872', '#c98f4a'
    o += shape(R(380, 430, 150, 70, 6), sc, S6, hl=False, shadec=sd)
    for x in (380, 480):
        o += shape(R(x, 380, 50, 70, 4), sc, S6, hl=False, shadec=sd)
        o += P('M%d 380 L%d 368 L%d 368 L%d 380 L%d 368 L%d 368 L%d 380 L%d 368 L%d 368 L%d 380 Z' % (x, x, x + 12, x + 12, x + 19, x + 31, x + 31, x + 38, x + 50, x + 50)).el(fill=sc, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += shape(R(430, 350, 50, 80, 4), sc, S6, hl=False, shadec=sd)
    o += tube('M455 350 L455 316', '#7f5539', 4, 4) + PG([(457, 316), (482, 324), (457, 332)]).el(fill='#ff70a6', stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += P('M440 500 L440 470 Q455 452 470 470 L470 500 Z').el(fill=sd, stroke=OL, stroke_width=5)
    # bucket and ball
    o += P('M330 520 L370 520 L364 568 L336 568 Z').el(fill='#ffd60a', stroke=OL, stroke_width=S6, stroke_linejoin='round') + stroke('M330 520 Q350 490 370 520', OL, 5)
    ball = C(545, 545, 36)
    o += ball.el(fill=WHITE) + P('M545 509 Q520 545 545 581 Q510 570 509 545 Q512 518 545 509 Z').el(fill='#e63946') + P('M545 509 Q570 545 545 581 Q580 570 581 545 Q578 518 545 509 Z').el(fill='#1d7bd8')
    o += C(545, 545, 8).el(fill='#ffd60a') + E(528, 528, 7, 4, transform='rotate(-40 528 528)').el(fill=WHITE, opacity=0.7) + ol(ball)
    # starfish and shell
    o += P(round_star_d(40, 590 - 40, 30, 14, rr=0.3)).el(fill='#f77f00', stroke=OL, stroke_width=S6, stroke_linejoin='round') + eye(33, 546, 4, 5) + eye(47, 546, 4, 5)
    o += put(TK.tiko('wave'), 270, 440, 0.62, 200, 260)
    return d, o

def space():
    d = sky_defs('night', '#1b2552', '#33408f')
    o = '<rect x="0" y="0" width="600" height="600" fill="url(#night)"/>'
    rnd = random.Random(3)
    for i in range(7):
        for j in range(7):
            x = 43 + i*86 + rnd.uniform(-28, 28); y = 43 + j*86 + rnd.uniform(-28, 28)
            if (i + j) % 3 == 0: o += sparkle(x, y, rnd.uniform(7, 11), '#ffe066', 3)
            else: o += C(x, y, rnd.uniform(2.5, 4.5)).el(fill='#ffe9a8')
    # ringed planet
    o += E(160, 170, 128, 34, transform='rotate(-18 160 170)').el(fill='none', stroke=OL, stroke_width=22)
    o += E(160, 170, 128, 34, transform='rotate(-18 160 170)').el(fill='none', stroke='#ffd166', stroke_width=12)
    o += shape(C(160, 170, 78), '#ff8c69', S6, k=0.88, shadec='#d9603f', hlshape=E(128, 130, 20, 11, transform='rotate(-40 128 130)'))
    o += stroke('M96 190 Q160 214 226 176', '#ffb199', 12) + stroke('M110 132 Q150 144 200 122', '#ffb199', 10)
    o += P('M34 200 A128 34 0 0 0 290 136').el(fill='none', stroke=OL, stroke_width=22, transform='rotate(-4 160 170)') if False else ''
    # front half of the ring over the planet
    ring_front = 'M%s %s A128 34 0 0 0 %s %s' % (f(160 - 128), f(170), f(160 + 128), f(170))
    o += g(stroke(ring_front, OL, 22) + stroke(ring_front, '#ffd166', 12), 'rotate(-18 160 170)')
    # small blue planet and moon
    o += shape(C(500, 110, 46), '#4cc9f0', S6, k=0.88, shadec='#1d7bd8')
    o += blob([(486, 96, 14), (500, 92, 12), (512, 124, 12)], '#2a9d4b', 4, hl=False, shade=False)
    o += ol(C(500, 110, 46))
    o += shape(C(480, 470, 96), '#c9d1de', S6, k=0.9, shadec='#98a4b8')
    for (x, y, r) in ((446, 430, 20), (520, 452, 14), (470, 512, 24), (540, 514, 10)):
        o += C(x, y, r).el(fill='#aab4c6', stroke=OL, stroke_width=4)
    # rocket flying up-right
    o += put(TR.rocket(6/1.25, False), 300, 300, 1.25, 240, 240).replace('translate(300 300)', 'translate(300 300) rotate(30)')
    # Tiko floating in a bubble helmet
    o += put(TK.tiko('laugh'), 120, 470, 0.5, 200, 260)
    o += C(120, 462, 82).el(fill='#bde0fe', fill_opacity=0.25, stroke='#e7f4ff', stroke_width=6)
    o += stroke('M66 420 Q76 396 100 388', WHITE, 8, opacity=0.8)
    return d, o

def sea():
    d = sky_defs('water', '#8fd3f7', '#1f6fb8')
    o = '<rect x="0" y="0" width="600" height="600" fill="url(#water)"/>'
    for x in (80, 240, 400):
        o += P('M%d -10 L%d -10 L%d 420 L%d 420 Z' % (x, x + 60, x + 140, x + 60)).el(fill=WHITE, opacity=0.1)
    o += band('M-10 500 Q120 470 260 496 Q420 520 610 486', 640, '#f2d59b')
    # seaweed
    for (x, h, c) in ((40, 300, '#2a9d4b'), (80, 220, '#6a994e'), (560, 280, '#2a9d4b'), (520, 200, '#6a994e')):
        dd = 'M%d 520 Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d' % (x, x - 30, 520 - h*0.25, x, 520 - h*0.45, x + 30, 520 - h*0.65, x, 520 - h*0.8, x - 24, 520 - h*0.92, x + 4, 520 - h)
        o += stroke(dd, OL, 26) + stroke(dd, c, 14)
    # coral
    for (x, c) in ((170, '#ff70a6'), (470, '#f77f00')):
        cd = 'M%d 520 L%d 470 M%d 490 L%d 456 M%d 484 L%d 440 M%d 470 L%d 446' % (x, x, x, x - 24, x, x + 22, x + 22, x + 36)
        o += stroke(cd, OL, 24) + stroke(cd, c, 12)
    o += put(ST.octopus(), 320, 470, 1.15, 200, 200)
    o += P(round_star_d(90, 550, 30, 14, rr=0.3)).el(fill='#ffd60a', stroke=OL, stroke_width=S6, stroke_linejoin='round') + eye(83, 546, 4, 5) + eye(97, 546, 4, 5)
    o += P('M520 580 Q500 540 540 530 Q580 540 560 580 Z').el(fill='#ffb5c0', stroke=OL, stroke_width=S6, stroke_linejoin='round') + stroke('M540 534 L540 578 M526 540 L530 576 M554 540 L550 576', '#e68a9e', 4)
    o += fish(170, 130, 1.1, '#ff9f1c') + fish(430, 220, 1.0, '#ffd60a', flip=True, stripe='#1d7bd8')
    o += fish(200, 330, 0.9, '#ff70a6', stripe='#ffe0ec') + fish(470, 390, 0.8, '#e63946', flip=True)
    o += put(ST.turtle(), 440, 90, 1.0, 200, 200).replace('scale(1 1)', 'scale(-1 1)')
    for (x, y, r) in ((300, 60, 12), (320, 110, 8), (290, 150, 6), (110, 240, 10), (124, 200, 6), (540, 300, 10), (380, 300, 7), (60, 420, 8)):
        o += bubble(x, y, r)
    return d, o

SCENES = dict(farm=farm, beach=beach, space=space, sea=sea)


def mushroom(x, y, s, cap='#e63946'):
    o = shape(P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x - 14*s, y, x - 12*s, y - 30*s, x - 10*s, y - 36*s, x + 10*s, y - 36*s, x + 12*s, y - 30*s, x + 14*s, y))), '#fff3d6', S6, hl=False, shadec='#e8d5b0')
    capd = P('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x - 40*s, y - 30*s, x - 38*s, y - 76*s, x, y - 78*s, x + 38*s, y - 76*s, x + 40*s, y - 30*s, x, y - 40*s, x - 40*s, y - 30*s)))
    o += shape(capd, cap, S6, k=0.9, p=(x - 30*s, y - 70*s), hl=False)
    for (dx, dy, r) in ((-20, -52, 7), (6, -64, 6), (22, -44, 6), (-2, -44, 4.5)):
        o += C(x + dx*s, y + dy*s, r*s).el(fill=WHITE)
    return o

def owl(x, y, s):
    o = ''
    body = E(0, 0, 40, 50)
    o += shape(body, '#a0704c', 6/s, k=0.9, shadec='#7f5539', hl=False)
    o += E(0, 16, 24, 28).el(fill='#e8c9a0')
    for sx in (-1, 1):
        o += PG([(sx*18, -40), (sx*34, -60), (sx*36, -30)]).el(fill='#a0704c', stroke=OL, stroke_width=6/s, stroke_linejoin='round')
        o += C(sx*16, -14, 15).el(fill=WHITE, stroke=OL, stroke_width=5/s) + eye(sx*16, -14, 7.5, 9)
        o += E(sx*36, 6, 10, 24, transform='rotate(%d %d 6)' % (sx*-10, sx*36)).el(fill='#7f5539', stroke=OL, stroke_width=5/s)
    o += PG([(-6, 0), (6, 0), (0, 10)]).el(fill='#ff9f1c', stroke=OL, stroke_width=4/s, stroke_linejoin='round')
    for dx in (-10, 10):
        o += stroke('M%d 48 L%d 56 M%d 48 L%d 56' % (dx - 4, dx - 6, dx + 4, dx + 6), '#ff9f1c', 5)
    return g(o, 'translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))

def forest():
    d = sky_defs('sky', '#cdeafe', '#eef8ff')
    o = sky()
    o += sun(300, 80, 40) + cloud(470, 70, 0.9) + cloud(130, 60, 0.8)
    o += bird(400, 140, 0.8) + bird(440, 160, 0.6) + bird(200, 130, 0.7)
    for (x, y, s_) in ((30, 300, 1.3), (120, 280, 1.0), (250, 290, 1.15), (380, 280, 1.05), (500, 290, 1.3), (590, 280, 1.0)):
        o += pine(x, y, s_, c='#5f9e58')
    o += hill('M-10 300 Q100 250 220 290 Q360 240 470 280 Q540 256 610 270 L610 610 L-10 610 Z', '#a7d36b')
    for (x, y, s, c) in ((180, 300, 0.8, '#86b55a'), (300, 290, 0.7, '#7aa84f'), (440, 296, 0.85, '#86b55a'), (560, 300, 0.7, '#7aa84f')):
        o += tree(x, y, s, leaf=c)
    o += band('M-10 380 Q160 350 300 372 Q460 394 610 360', 640, '#8ac926')
    # path
    o += P('M250 610 Q260 520 320 470 Q360 430 330 380 L360 378 Q400 430 380 480 Q350 540 400 610 Z').el(fill='#e9c98f', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += tree(60, 470, 1.25, leaf='#4f8f3a') + tree(550, 500, 1.2, leaf='#4f8f3a', fruit='#ff9f1c')
    o += owl(62, 230, 0.7) if False else ''
    o += mushroom(190, 580, 1.0) + mushroom(470, 420, 0.7, '#f77f00') + mushroom(110, 590, 0.6)
    for (x, y) in ((40, 590), (200, 430), (480, 560), (580, 420), (420, 600)):
        o += tuft(x, y, 1.3)
    o += flower(210, 470, 0.8, '#ff70a6') + flower(440, 500, 0.8, '#ffd60a', core='#f77f00')
    o += put(AN.rabbit(6/0.6, False), 150, 400, 0.6, 240, 240)
    o += put(TK.tiko('walk_1'), 330, 450, 0.55, 200, 260)
    o += owl(550, 250, 0.8)
    o += tube('M500 300 L600 286', '#7f5539', 12)
    return d, o

def building(x, w, top, c, win='#fff3a8', bottom=470, cols=None, sw=S6):
    o = shape(R(x, top, w, bottom - top + 10, 6), c, sw, hl=False, k=0.97, p=(x + 6, top + 6))
    cols = cols or max(2, int(w // 40))
    ww = (w - 16 - (cols - 1)*10)/cols
    y = top + 18
    while y + 26 < bottom - 30:
        for i in range(cols):
            o += R(x + 8 + i*(ww + 10), y, ww, 24, 5).el(fill=win, stroke=OL, stroke_width=4)
        y += 40
    return o

def city():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += sun(500, 90, 44) + cloud(150, 80, 1.0) + cloud(330, 140, 0.7)
    o += building(-10, 120, 200, '#ff9f9f', '#bde0fe') + building(100, 110, 130, '#9ec5ff', '#fff3a8')
    o += tube('M155 130 L155 96', '#8d99ae', 5, 5) + C(155, 92, 8).el(fill='#e63946', stroke=OL, stroke_width=5)
    o += building(200, 120, 230, '#ffd166', '#bde0fe') + building(310, 130, 170, '#b69cf0', '#fff3a8')
    o += building(430, 100, 250, '#8fd694', '#bde0fe') + building(520, 100, 190, '#ffb38a', '#fff3a8')
    o += R(-10, 460, 620, 40, 0).el(fill='#d5dbe6', stroke=OL, stroke_width=S6)
    o += R(-10, 500, 620, 110, 0).el(fill='#5c5f73', stroke=OL, stroke_width=S6)
    for x in range(10, 600, 90):
        o += R(x, 546, 50, 12, 6).el(fill=WHITE)
    # traffic light and tree in the pavement
    o += tube('M80 460 L80 360', '#8d99ae', 8, 5) + R(60, 300, 40, 90, 12).el(fill='#3d405b', stroke=OL, stroke_width=S6)
    o += C(80, 320, 11).el(fill='#e63946', stroke=OL, stroke_width=4) + C(80, 345, 11).el(fill='#ffd60a', stroke=OL, stroke_width=4) + C(80, 370, 11).el(fill='#38b000', stroke=OL, stroke_width=4)
    o += tree(520, 470, 0.7, leaf='#6a994e')
    o += put(TR.bus(6/0.95, False), 190, 500, 0.95, 240, 240)
    o += put(TR.car(6/0.8, False), 440, 530, 0.8, 240, 240)
    o += put(TK.tiko('wave'), 330, 430, 0.4, 200, 260)
    return d, o

def bunting(x0, x1, y, sag, cols, sw=5):
    o = stroke('M%s %s Q%s %s %s %s' % (x0, y, (x0 + x1)/2, y + sag*2, x1, y), OL, 4)
    n = len(cols)
    for i, c in enumerate(cols):
        t = (i + 0.5)/n
        x = x0 + (x1 - x0)*t; yy = (1 - t)**2*y + 2*(1 - t)*t*(y + sag*2) + t*t*y
        o += PG([(x - 16, yy), (x + 16, yy), (x, yy + 34)]).el(fill=c, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    return o

def simple_balloon(x, y, c, s=1.0):
    o = stroke('M%s %s Q%s %s %s %s' % (f(x), f(y + 44*s), f(x - 10*s), f(y + 80*s), f(x + 4*s), f(y + 110*s)), OL, 4)
    o += PG([(x, y + 38*s), (x - 8*s, y + 50*s), (x + 8*s, y + 50*s)]).el(fill=c, stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += shape(E(x, y, 34*s, 42*s), c, S6, k=0.88, hlshape=E(x - 14*s, y - 16*s, 6*s, 12*s, transform='rotate(25 %s %s)' % (f(x - 14*s), f(y - 16*s))), hlc=light(c, 0.6))
    return o

CIRC = ['#e63946', '#ffd60a', '#1d7bd8', '#2a9d4b', '#8e44ad', '#f77f00', '#ff70a6']

def circus():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += cloud(90, 120, 0.8) + cloud(520, 110, 0.9)
    o += bunting(-10, 300, 30, 20, CIRC[:6]) + bunting(300, 610, 30, 20, CIRC[1:7])
    o += band('M-10 470 Q300 450 610 470', 640, '#8ac926')
    # big top
    cx = 300
    o += tube('M300 120 L300 74', '#7f5539', 6) + PG([(302, 74), (346, 86), (302, 100)]).el(fill='#e63946', stroke=OL, stroke_width=5, stroke_linejoin='round')
    n = 8; xl, xr = 90, 510
    for i in range(n):
        xa = xl + (xr - xl)*i/n; xb = xl + (xr - xl)*(i + 1)/n
        c = '#e63946' if i % 2 == 0 else WHITE
        o += P('M%s %s L%s %s L300 120 Z' % (f(xa), 300, f(xb), 300)).el(fill=c)
    roof = P('M90 300 Q170 220 300 120 Q430 220 510 300 Z')
    o += ol(P('M%s 300 L300 120 L%s 300 Z' % (xl, xr)), S6)
    for i in range(n):
        xa = xl + (xr - xl)*i/n; xb = xl + (xr - xl)*(i + 1)/n
        c = '#e63946' if i % 2 == 0 else WHITE
        o += P('M%s 296 L%s 296 L%s 470 L%s 470 Z' % (f(xa), f(xb), f(xb + (xb - 300)*0.08), f(xa + (xa - 300)*0.08))).el(fill=c)
    o += ol(P('M90 296 L510 296 L%s 470 L%s 470 Z' % (f(510 + 210*0.08), f(90 - 210*0.08))), S6)
    o += P('M90 300 Q100 330 116 300 Q132 330 148 300 Q164 330 180 300 Q196 330 212 300 Q228 330 244 300 Q260 330 276 300 Q292 330 308 300 Q324 330 340 300 Q356 330 372 300 Q388 330 404 300 Q420 330 436 300 Q452 330 468 300 Q484 330 500 300 Q506 320 510 300 Z').el(fill='#ffd60a', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += P('M250 470 L250 390 Q300 330 350 390 L350 470 Z').el(fill='#3d405b', stroke=OL, stroke_width=S6)
    o += P('M250 470 L250 390 Q270 366 296 356 Q270 420 284 470 Z').el(fill='#8e44ad', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += P('M350 470 L350 390 Q330 366 304 356 Q330 420 316 470 Z').el(fill='#8e44ad', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += sparkle(300, 220, 18, '#ffd60a', 5)
    # performers
    ball = C(110, 540, 50)
    o += ball.el(fill='#1d7bd8') + P(round_star_d(110, 540, 30, 14, rr=0.3)).el(fill='#ffd60a') + E(90, 516, 10, 6, transform='rotate(-40 90 516)').el(fill=WHITE, opacity=0.6) + ol(ball)
    o += put(AN.elephant(6/0.7, False), 110, 420, 0.7, 240, 240)
    o += shape(R(440, 500, 110, 80, 10), '#ffd60a', S6, hl=False) + stroke('M452 540 L538 540', '#e63946', 10)
    o += put(AN.lion(6/0.65, False), 495, 430, 0.65, 240, 240)
    o += simple_balloon(60, 200, '#ff70a6', 0.7) + simple_balloon(545, 220, '#2a9d4b', 0.7) + simple_balloon(590, 170, '#ffd60a', 0.6)
    for (x, y, c) in ((200, 120, '#ffd60a'), (420, 150, '#ff70a6'), (150, 250, '#1d7bd8'), (460, 250, '#ffd60a'), (40, 330, '#8e44ad'), (570, 340, '#e63946')):
        o += sparkle(x, y, 12, c, 4)
    o += bird(250, 90, 0.7)
    return d, o

def ladybug(x, y, s, rot=0):
    o = C(0, -22, 12).el(fill=OL)
    o += shape(C(0, 0, 24), '#e63946', 6/s, hl=False)
    o += stroke('M0 -22 L0 22', OL, 4/s) + C(-10, -6, 5).el(fill=OL) + C(10, -6, 5).el(fill=OL) + C(-9, 10, 4.5).el(fill=OL) + C(9, 10, 4.5).el(fill=OL)
    o += C(-5, -26, 3).el(fill=WHITE) + C(5, -26, 3).el(fill=WHITE)
    return g(o, 'translate(%s %s) rotate(%s) scale(%s)' % (f(x), f(y), rot, f(s)))

def tulip(x, y, s, c):
    o = tube('M%s %s L%s %s' % (f(x), f(y), f(x), f(y + 70*s)), '#2a9d4b', 7*s, 5)
    o += P('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x, y + 60*s, x + 30*s, y + 20*s, x + 36*s, y + 40*s, x + 20*s, y + 66*s, x, y + 60*s))).el(fill='#4caf50', stroke=OL, stroke_width=5, stroke_linejoin='round')
    cup = P('M%s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (
        x - 22*s, y - 30*s, x - 11*s, y - 18*s, x, y - 32*s, x + 11*s, y - 18*s, x + 22*s, y - 30*s, x + 24*s, y + 4*s, x, y + 6*s, x - 24*s, y + 4*s, x - 22*s, y - 30*s)))
    o += shape(cup, c, 5, hl=False, k=0.88)
    return o

def garden():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += sun(90, 90, 46) + cloud(330, 80, 1.0) + cloud(520, 150, 0.8)
    o += band('M-10 320 Q300 296 610 320', 640, '#a7d36b')
    o += fence(-10, 610, 330, 80)
    o += band('M-10 380 Q160 366 300 378 Q450 392 610 372', 640, '#8ac926')
    # sunflower
    o += tube('M520 230 L520 400', '#2a9d4b', 10)
    for i in range(12):
        a = 2*math.pi*i/12
        o += E(520 + 36*math.cos(a), 210 + 36*math.sin(a), 18, 10, transform='rotate(%s %s %s)' % (f(math.degrees(a)), f(520 + 36*math.cos(a)), f(210 + 36*math.sin(a)))).el(fill='#ffd60a', stroke=OL, stroke_width=5)
    o += C(520, 210, 26).el(fill='#7f5539', stroke=OL, stroke_width=S6) + eye(510, 206, 4.5, 5.5) + eye(530, 206, 4.5, 5.5) + smile(520, 216, 6, 3, 4)
    cols = ['#e63946', '#ffd60a', '#1d7bd8', '#ff70a6', '#8e44ad', '#f77f00']
    for i, x in enumerate(range(40, 600, 80)):
        o += tulip(x, 420 + (i % 2)*20, 1.0, cols[i % len(cols)])
    for i, x in enumerate(range(20, 620, 70)):
        o += flower(x, 540 + (i % 2)*30, 1.1, cols[(i + 2) % len(cols)], stem=False)
    # watering can
    can = R(250, 480, 90, 70, 14)
    o += tube('M330 500 L380 470', '#1d7bd8', 12) + shape(can, '#1d7bd8', S6, hl=False) + stroke('M262 484 Q294 440 326 484', OL, 18) + stroke('M262 484 Q294 440 326 484', '#1d7bd8', 8)
    o += E(384, 468, 10, 14, transform='rotate(-30 384 468)').el(fill='#1d7bd8', stroke=OL, stroke_width=5)
    o += put(ST.butterfly(), 300, 220, 0.9, 200, 200) + put(ST.butterfly(), 420, 130, 0.5, 200, 200)
    o += ladybug(150, 480, 0.9, -20) + ladybug(470, 600 - 40, 0.7, 30)
    o += put(TK.tiko('laugh'), 190, 380, 0.45, 200, 260)
    return d, o

SCENES.update(forest=forest, city=city, circus=circus, garden=garden)


def snowflake(x, y, r):
    o = ''
    for i in range(3):
        a = math.pi*i/3
        d = 'M%s %s L%s %s' % (f(x - r*math.cos(a)), f(y - r*math.sin(a)), f(x + r*math.cos(a)), f(y + r*math.sin(a)))
        o += stroke(d, OL, 10)
    for i in range(3):
        a = math.pi*i/3
        d = 'M%s %s L%s %s' % (f(x - r*math.cos(a)), f(y - r*math.sin(a)), f(x + r*math.cos(a)), f(y + r*math.sin(a)))
        o += stroke(d, WHITE, 4.5)
    return o

def snowman(x, y, s):
    o = ''
    for (dy, r) in ((0, 70), (-96, 50), (-170, 38)):
        o += shape(C(x, y + dy*s, r*s), WHITE, S6, k=0.9, shadec='#c9dcf2', hl=False)
    o += P('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x - 44*s, y - 132*s, x, y - 118*s, x + 44*s, y - 132*s, x + 44*s, y - 116*s, x, y - 100*s, x - 44*s, y - 116*s))).el(fill='#e63946', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += P('M%s %s L%s %s L%s %s L%s %s Z' % tuple(f(v) for v in (x + 20*s, y - 122*s, x + 40*s, y - 60*s, x + 20*s, y - 66*s, x + 8*s, y - 118*s))).el(fill='#e63946', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += stroke('M%s %s L%s %s' % (f(x + 26*s), f(y - 84*s), f(x + 36*s), f(y - 82*s)), '#ffd60a', 4)
    o += R(x - 34*s, y - 218*s, 68*s, 12*s, 6*s).el(fill='#3d405b', stroke=OL, stroke_width=S6) + R(x - 24*s, y - 262*s, 48*s, 48*s, 8*s).el(fill='#3d405b', stroke=OL, stroke_width=S6)
    o += R(x - 24*s, y - 232*s, 48*s, 10*s, 0).el(fill='#1d7bd8')
    o += eye(x - 14*s, y - 178*s, 6*s, 7*s) + eye(x + 14*s, y - 178*s, 6*s, 7*s)
    o += P('M%s %s L%s %s L%s %s Z' % tuple(f(v) for v in (x, y - 168*s, x + 34*s, y - 160*s, x, y - 158*s))).el(fill='#f77f00', stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += cheek(x - 24*s, y - 160*s, 7*s, 4*s) + smile(x, y - 152*s, 10*s, 4*s, 4)
    for dy in (-100, -80, -10, 20):
        o += C(x, y + dy*s, 5*s).el(fill=OL)
    o += stroke('M%s %s L%s %s M%s %s L%s %s' % tuple(f(v) for v in (x - 48*s, y - 100*s, x - 100*s, y - 140*s, x + 48*s, y - 100*s, x + 96*s, y - 130*s)), '#7f5539', 7)
    return o

def snow():
    d = sky_defs('sky', '#bcd7f2', '#eaf4ff')
    o = sky()
    o += cloud(120, 80, 1.0, fill='#f4f8ff') + cloud(470, 60, 1.1, fill='#f4f8ff')
    o += hill('M-10 300 Q130 220 280 290 Q420 230 610 280 L610 610 L-10 610 Z', '#f4f8ff')
    o += pine(60, 320, 1.0, snow=True) + pine(180, 300, 0.8, snow=True) + pine(540, 310, 1.1, snow=True)
    # little house
    hx = 380
    o += shape(R(hx - 60, 250, 120, 80, 6), '#e9b872', S6, hl=False, shadec='#c98f4a')
    o += P('M%d 256 L%d 200 L%d 256 Z' % (hx - 76, hx, hx + 76)).el(fill='#b3202c', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += P('M%d 250 Q%d 226 %d 198 Q%d 226 %d 250 Q%d 240 %d 250 Z' % (hx - 80, hx - 40, hx, hx + 40, hx + 80, hx, hx - 80)).el(fill=WHITE, stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += R(hx - 40, 272, 30, 28, 5).el(fill='#ffd60a', stroke=OL, stroke_width=5) + R(hx + 10, 280, 26, 48, 5).el(fill='#7f5539', stroke=OL, stroke_width=5)
    o += band('M-10 400 Q150 370 300 396 Q450 420 610 384', 640, WHITE)
    o += P('M-10 470 Q200 450 300 480 Q420 516 610 470 L610 610 L-10 610 Z').el(fill='#dde9f8')
    o += snowman(160, 540, 0.9)
    # sled with Tiko
    o += stroke('M330 560 L530 560 Q556 560 556 536', OL, 14) + stroke('M330 560 L530 560 Q556 560 556 536', '#8d99ae', 6)
    o += put(TK.tiko('laugh'), 440, 462, 0.5, 200, 260)
    o += R(340, 520, 190, 30, 10).el(fill='#b5835a', stroke=OL, stroke_width=S6)
    o += stroke('M372 522 L372 548 M436 522 L436 548 M500 522 L500 548', '#7f5539', 5)
    rnd = random.Random(5)
    for i in range(7):
        for j in range(4):
            x = 40 + i*86 + rnd.uniform(-20, 20); y = 40 + j*90 + rnd.uniform(-20, 20)
            if (i*4 + j) % 3 == 0: o += snowflake(x, y, 12)
            else: o += C(x, y, 5).el(fill=WHITE, stroke='#9fbde0', stroke_width=2)
    return d, o

def big_leaf(x, y, L, a, c='#2a9d4b', w=0.42):
    """a big tropical leaf from (x,y), length L, angle a (degrees)"""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    tx, ty = x + ca*L, y + sa*L; nx, ny = -sa, ca
    mx, my = x + ca*L*0.5, y + sa*L*0.5
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(f(v) for v in (x, y, mx + nx*L*w, my + ny*L*w, tx, ty, mx - nx*L*w, my - ny*L*w, x, y))
    o = shape(P(d), c, S6, hl=False, k=0.9, p=(x, y), shadec=dark(c, 0.18))
    o += stroke('M%s %s L%s %s' % (f(x), f(y), f(x + ca*L*0.85), f(y + sa*L*0.85)), dark(c, 0.3), 5)
    for t in (0.3, 0.5, 0.7):
        px, py = x + ca*L*t, y + sa*L*t
        o += stroke('M%s %s L%s %s M%s %s L%s %s' % tuple(f(v) for v in (px, py, px + (ca + nx)*L*0.14, py + (sa + ny)*L*0.14, px, py, px + (ca - nx)*L*0.14, py + (sa - ny)*L*0.14)), dark(c, 0.3), 4)
    return o

def monkey(x, y, s):
    B, F = '#a0704c', '#f2d3a8'
    o = stroke('M20 40 Q70 60 60 10 Q56 -10 44 0', OL, 22/s*s) + stroke('M20 40 Q70 60 60 10 Q56 -10 44 0', B, 10)
    o += shape(E(0, 40, 34, 38), B, 6/s, hl=False, shadec='#7f5539')
    o += E(0, 46, 20, 24).el(fill=F)
    o += tube('M-26 20 L-40 -60', B, 16, 6/s) + C(-40, -64, 12).el(fill=F, stroke=OL, stroke_width=6/s)
    o += tube('M26 24 L40 50', B, 16, 6/s)
    for sx in (-1, 1):
        o += shape(C(sx*42, -20, 16), B, 6/s, hl=False) + C(sx*42, -20, 8).el(fill=F)
    o += shape(C(0, -20, 40), B, 6/s, hl=False, shadec='#7f5539')
    o += P('M-26 -22 Q-26 -46 -8 -40 Q0 -34 8 -40 Q26 -46 26 -22 Q30 8 0 10 Q-30 8 -26 -22 Z').el(fill=F, stroke=OL, stroke_width=5/s, stroke_linejoin='round')
    o += eye(-12, -24, 6, 7.5) + eye(12, -24, 6, 7.5) + smile(0, -6, 10, 4, 4.5/s) + cheek(-18, -10, 5, 3) + cheek(18, -10, 5, 3)
    return g(o, 'translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))

def parrot(x, y, s):
    o = ''
    o += P('M-10 40 L-24 100 L-4 96 L8 100 L10 40 Z').el(fill='#1d7bd8', stroke=OL, stroke_width=6/s, stroke_linejoin='round')
    o += shape(E(0, 14, 30, 40), '#e63946', 6/s, hl=False)
    o += P('M6 0 Q34 14 20 60 Q4 50 6 0 Z').el(fill='#ffd60a', stroke=OL, stroke_width=5/s, stroke_linejoin='round')
    o += P('M14 20 Q36 30 24 70 Q10 58 14 20 Z').el(fill='#1d7bd8', stroke=OL, stroke_width=5/s, stroke_linejoin='round')
    o += shape(C(-2, -28, 26), '#e63946', 6/s, hl=False)
    o += C(-8, -32, 10).el(fill=WHITE, stroke=OL, stroke_width=4/s) + eye(-8, -32, 5, 6)
    o += P('M-22 -30 Q-44 -26 -36 -4 Q-30 -14 -20 -16 Z').el(fill='#ffd166', stroke=OL, stroke_width=5/s, stroke_linejoin='round')
    return g(o, 'translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))

def hibiscus(x, y, s, c='#ff70a6'):
    o = ''
    for i in range(5):
        a = math.radians(-90 + 72*i)
        o += C(x + 16*s*math.cos(a), y + 16*s*math.sin(a), 15*s).el(fill=c, stroke=OL, stroke_width=5)
    o += C(x, y, 8*s).el(fill='#ffd60a', stroke=OL, stroke_width=4)
    return o

def jungle():
    d = sky_defs('sky', '#d9f2c2', '#f4fbe4')
    o = sky()
    o += sun(300, 70, 36)
    # far foliage
    o += blob([(x, 260 + (i % 2)*30, 70) for i, x in enumerate(range(-20, 660, 90))], '#86c35a', S6, hl=False)
    o += band('M-10 440 Q160 420 300 440 Q440 460 610 430', 640, '#6a994e')
    # pond
    o += E(380, 530, 160, 50).el(fill='#4cc9f0', stroke=OL, stroke_width=S6)
    o += E(340, 520, 40, 12).el(fill=WHITE, opacity=0.4)
    o += P('M410 548 A44 18 0 1 1 470 540 L440 536 Z').el(fill='#2a9d4b', stroke=OL, stroke_width=5, stroke_linejoin='round')
    o += put(AN.frog(6/0.45, False), 440, 512, 0.45, 240, 240)
    # trunk and branch
    o += shape(R(470, 80, 60, 400, 20), '#7f5539', S6, hl=False, shadec='#5e3d27')
    o += tube('M480 220 L330 240', '#7f5539', 20)
    o += parrot(400, 190, 0.8)
    # vines from the top
    for (x, L) in ((90, 250), (200, 180), (300, 140)):
        vd = 'M%d -10 Q%d %d %d %d' % (x, x + 30, L*0.5, x, L)
        o += stroke(vd, OL, 16) + stroke(vd, '#4f9a2c', 6)
        for t in (0.35, 0.65, 0.95):
            o += P('M%s %s q14 -14 24 0 q-10 12 -24 0 Z' % (f(x + 10*t), f(L*t))).el(fill='#4caf50', stroke=OL, stroke_width=4, stroke_linejoin='round')
    o += monkey(200, 230, 0.9)
    # framing leaves
    o += big_leaf(-20, 620, 230, -60, '#2a9d4b') + big_leaf(-20, 540, 200, -20, '#3fae5a') + big_leaf(620, 620, 230, -120, '#2a9d4b')
    o += big_leaf(620, 520, 180, -160, '#3fae5a') + big_leaf(-20, -20, 190, 40, '#2a9d4b') + big_leaf(620, -20, 170, 140, '#3fae5a')
    o += hibiscus(150, 470, 1.0) + hibiscus(560, 420, 0.9, '#f77f00') + hibiscus(260, 580, 0.9, '#e63946')
    o += put(TK.tiko('wave'), 250, 440, 0.45, 200, 260)
    return d, o

def castle_scene():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += sun(80, 80, 40) + cloud(260, 70, 0.9) + cloud(530, 170, 0.8)
    o += hill('M-10 360 Q150 260 300 280 Q450 260 610 350 L610 610 L-10 610 Z', '#a7d36b')
    st, sd = '#d9dcef', '#aeb3cf'
    def tower(x, w, top, roof):
        t = shape(R(x - w/2, top, w, 380 - top, 6), st, S6, hl=False, k=0.95, p=(x - w/2 + 6, top + 6), shadec=sd)
        t += P('M%s %s L%s %s L%s %s Z' % tuple(f(v) for v in (x - w/2 - 12, top + 4, x, top - w*1.2, x + w/2 + 12, top + 4))).el(fill=roof, stroke=OL, stroke_width=S6, stroke_linejoin='round')
        t += tube('M%s %s L%s %s' % (f(x), f(top - w*1.2), f(x), f(top - w*1.2 - 30)), '#7f5539', 4, 4)
        t += PG([(x + 2, top - w*1.2 - 30), (x + 30, top - w*1.2 - 22), (x + 2, top - w*1.2 - 14)]).el(fill='#ffd60a', stroke=OL, stroke_width=4, stroke_linejoin='round')
        t += R(x - 9, top + 30, 18, 30, 9).el(fill='#3d405b', stroke=OL, stroke_width=4)
        return t
    o += tower(140, 80, 190, '#8e44ad') + tower(460, 80, 190, '#8e44ad') + tower(300, 100, 130, '#1d7bd8')
    wall = 'M170 380 L170 250'
    for i in range(9):
        x = 170 + i*29
        wall += ' L%d 250 L%d 236 L%d 236 L%d 250' % (x, x, x + 15, x + 15)
    wall += ' L430 250 L430 380 Z'
    o += shape(P(wall), st, S6, hl=False, k=0.97, p=(180, 250), shadec=sd)
    for (x, y) in ((200, 290), (380, 290)):
        o += R(x, y, 22, 32, 11).el(fill='#ffd60a', stroke=OL, stroke_width=5)
    o += P('M260 380 L260 320 Q300 280 340 320 L340 380 Z').el(fill='#7f5539', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    o += stroke('M280 320 L280 378 M300 306 L300 378 M320 320 L320 378', '#5e3d27', 5)
    # moat and bridge
    o += P('M-10 390 Q300 370 610 390 L610 450 Q300 470 -10 450 Z').el(fill='#4cc9f0', stroke=OL, stroke_width=S6)
    o += stroke(wave_d(40, 200, 420, 5, 24), WHITE, 5) + stroke(wave_d(400, 560, 420, 5, 24), WHITE, 5)
    o += P('M262 378 L338 378 L356 470 L244 470 Z').el(fill='#b5835a', stroke=OL, stroke_width=S6, stroke_linejoin='round')
    for y in (400, 424, 448):
        o += stroke('M%d %d L%d %d' % (258 - (y - 378)*0.2, y, 342 + (y - 378)*0.2, y), '#7f5539', 5)
    o += band('M-10 460 Q300 440 610 460', 640, '#8ac926')
    o += put(ST.dragon(), 520, 80, 0.7, 200, 200)
    o += put(TK.tiko('wave'), 300, 520, 0.5, 200, 260)
    # a little crown for Tiko
    o += P('M282 464 L286 446 L294 456 L300 442 L306 456 L314 446 L318 464 Z').el(fill='#ffd60a', stroke=OL, stroke_width=4, stroke_linejoin='round')
    for (x, c) in ((60, '#ff70a6'), (120, '#ffd60a'), (480, '#e63946'), (560, '#1d7bd8')):
        o += flower(x, 520 + (x % 3)*20, 1.0, c)
    for (x, y) in ((200, 580), (420, 560), (30, 590)):
        o += tuft(x, y, 1.3)
    return d, o

def rainbow_scene():
    d = sky_defs('sky', '#bde0fe', '#e7f4ff')
    o = sky()
    o += g(ST.rainbow_arcs(300, 360, 150, 26, ST.RAINBOW, 6/1.0), '')
    o += cloud(90, 360, 1.5) + cloud(510, 360, 1.5)
    o += sun(300, 110, 36) + cloud(170, 110, 0.7) + cloud(440, 80, 0.6)
    o += bird(220, 200, 0.8) + bird(390, 200, 0.7)
    o += hill('M-10 430 Q150 370 320 420 Q460 380 610 420 L610 610 L-10 610 Z', '#a7d36b')
    o += band('M-10 480 Q160 460 300 480 Q440 500 610 470', 640, '#8ac926')
    cols = ['#e63946', '#ffd60a', '#1d7bd8', '#ff70a6', '#8e44ad', '#f77f00']
    for i, x in enumerate((40, 110, 190, 410, 490, 560)):
        o += flower(x, 510 + (i % 2)*36, 1.1, cols[i])
    o += put(TK.tiko('laugh'), 300, 490, 0.6, 200, 260)
    o += put(ST.butterfly(), 170, 260, 0.45, 200, 200) + put(ST.butterfly(), 450, 270, 0.4, 200, 200)
    for (x, y) in ((250, 580), (360, 590), (20, 590), (590, 590)):
        o += tuft(x, y, 1.3)
    return d, o

SCENES.update(snow=snow, jungle=jungle, castle=castle_scene, rainbow=rainbow_scene)

if __name__ == '__main__':
    import sys
    names = sys.argv[1:] or list(SCENES)
    for n in names:
        d, o = SCENES[n]()
        svg('puzzle_' + n, 600, 600, o, d)
