# Pictures of the living menu: the critters that cross the main screen and the props of each stage
# that answer a tap.
import sys, os, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import menu

# ---------- critters of the main screen ----------
def ladybug():
    o = ''
    for x in (30, 50, 70):  # little legs
        o += stroke('M%s 66 L%s 78' % (x, x - 6), OL, 5)
    o += shape(C(22, 50, 14), '#2b2d42', 4, shade=False, hl=False)
    body = E(54, 50, 34, 26)
    o += shape(body, '#e63946', 5, k=0.88)
    o += stroke('M54 25 L54 75', OL, 4)
    for (x, y, r) in ((40, 42, 6), (66, 40, 6), (44, 60, 5), (68, 60, 5)):
        o += C(x, y, r).el(fill=OL)
    o += C(18, 46, 3.5).el(fill=WHITE)
    o += stroke('M16 38 Q10 26 4 24 M24 37 Q24 24 20 18', OL, 4)
    svg('menu_ladybug', 100, 90, o)

def butterfly(frame):
    o = ''
    k = 1.0 if frame == 1 else 0.45  # the wings open, then nearly closed
    for side in (-1, 1):
        up = P('M60 50 C%s %s %s %s %s %s C%s %s %s %s 60 54 Z' % (f(60 + side*18*k), f(6), f(60 + side*58*k), f(2), f(60 + side*54*k), f(36),
                                                                    f(60 + side*50*k), f(56), f(60 + side*24*k), f(58)))
        lo = P('M60 56 C%s %s %s %s %s %s C%s %s %s %s 60 60 Z' % (f(60 + side*30*k), f(58), f(60 + side*46*k), f(70), f(60 + side*36*k), f(90),
                                                                   f(60 + side*24*k), f(98), f(60 + side*8*k), f(84)))
        o += shape(up, '#ff70a6', 5, k=0.86) + shape(lo, '#ffd60a', 5, k=0.86)
        o += C(60 + side*36*k, 30, 7*max(k, 0.5)).el(fill=WHITE, stroke=OL, stroke_width=3)
    o += shape(E(60, 60, 8, 26), '#2b2d42', 4, shade=False, hl=False)
    o += stroke('M57 36 Q50 20 44 16 M63 36 Q70 20 76 16', OL, 4)
    o += C(44, 16, 4).el(fill=OL) + C(76, 16, 4).el(fill=OL)
    svg('menu_butterfly_%d' % frame, 120, 100, o)

def snail():
    o = ''
    foot = P('M10 78 Q14 62 40 62 L104 62 Q120 62 124 70 Q126 80 110 80 L20 82 Q8 82 10 78 Z')
    o += shape(foot, '#b5e48c', 5, k=0.9)
    # the head and its eye stalks
    o += tube('M108 64 Q112 40 106 26', '#b5e48c', 8) + tube('M116 66 Q126 44 124 30', '#b5e48c', 8)
    o += C(106, 24, 7).el(fill=WHITE, stroke=OL, stroke_width=4) + C(107, 25, 3).el(fill=OL)
    o += C(124, 28, 7).el(fill=WHITE, stroke=OL, stroke_width=4) + C(125, 29, 3).el(fill=OL)
    o += smile(116, 66, 5, 2, 3.5)
    shell = C(58, 42, 30)
    o += shape(shell, '#f4a261', 5, k=0.88)
    o += stroke('M58 42 m0 0 a8 8 0 1 1 8 8 a14 14 0 1 1 -18 -14 a20 20 0 1 1 30 18', dark('#f4a261', 0.35), 5)
    svg('menu_snail', 140, 90, o)

def critters():
    ladybug(); butterfly(1); butterfly(2); snail()

# ---------- the meadow: a birdhouse on a post, its roof lifts off ----------
WOOD = '#c6925f'; WOOD_D = '#7f5539'

def birdhouse():
    o = shape(R(52, 96, 16, 104, 5), WOOD_D, 5, hl=False)  # the post
    o += flat(P('M30 200 Q60 186 90 200 Z'), '#6a994e', 5)  # a tuft of grass at its foot
    o += shape(R(22, 40, 76, 64, 8), '#ffd6a5', 5, k=0.9)
    o += flat(C(60, 68, 15), '#3a2a1f', 5)  # the round door
    o += flat(R(40, 90, 40, 8, 4), WOOD, 4)  # the perch
    svg('menu_birdhouse', 120, 200, o)

def birdhouse_roof():
    o = flat(P('M6 64 L60 10 L114 64 Q116 72 106 72 L14 72 Q4 72 6 64 Z'), '#e63946', 5)
    o += stroke('M22 56 L60 20 L98 56', light('#e63946', 0.35), 6)
    svg('menu_birdhouse_roof', 120, 80, o)

# ---------- the town: a playground slide, a bus ----------
def slide():
    o = ''
    # ladder at the back left
    o += tube('M30 150 L48 20', '#8d99ae', 8) + tube('M60 150 L74 20', '#8d99ae', 8)
    for y in (40, 70, 100, 130):
        x0 = 30 + (150 - y)*18/130; x1 = 60 + (150 - y)*14/130
        o += stroke('M%s %s L%s %s' % (f(x0), y, f(x1), y), OL, 6)
    # the platform and the chute
    o += flat(R(36, 14, 50, 12, 5), '#ffd60a', 5)
    chute = P('M76 16 Q98 16 116 60 Q134 110 176 128 L176 150 Q122 136 100 84 Q86 48 70 40 Z')
    o += shape(chute, '#1d7bd8', 5, k=0.92)
    o += stroke('M82 24 Q100 30 112 64 Q128 106 170 126', light('#1d7bd8', 0.45), 6)
    o += tube('M176 150 L176 128', '#8d99ae', 6)
    svg('menu_slide', 190, 160, o)

def bus():
    o = ''
    body = P('M12 100 L12 40 Q12 16 36 16 L232 16 Q256 16 258 44 L262 100 Q262 112 250 112 L22 112 Q12 112 12 100 Z')
    o += shape(body, '#ffd60a', 5, k=0.93, shadec='#e0a800')
    for i in range(4):
        o += flat(R(30 + i*50, 30, 40, 34, 7), '#bde0fe', 4)
    o += flat(R(232, 30, 22, 40, 6), '#bde0fe', 4)  # the windscreen at the front, on the right
    o += stroke('M16 78 L258 78', '#e63946', 8)
    o += flat(C(252, 90, 6), '#fff3b0', 3)  # headlight
    for x in (62, 206):
        o += flat(C(x, 112, 20), OL, 0) + flat(C(x, 112, 9), '#adb5bd', 4)
    svg('menu_bus', 270, 134, o)

# ---------- the orchard: a rocking horse, a worm in an apple ----------
def rocking_horse():
    o = ''
    rocker = P('M6 124 Q100 168 194 124 L194 136 Q100 182 6 136 Z')
    o += shape(rocker, '#b5835a', 5, k=0.92)
    for x in (62, 138):
        o += tube('M%s 90 L%s 140' % (x, x - 4 if x < 100 else x + 4), WOOD_D, 9)
    body = E(100, 84, 58, 26)
    o += shape(body, '#ffffff', 5, k=0.9, shadec='#d9d3c7')
    o += shape(P('M136 74 Q150 34 160 22 Q182 22 188 44 Q176 50 160 52 Q156 72 150 88 Z'), '#ffffff', 5, k=0.9, shadec='#d9d3c7')
    o += C(172, 34, 5).el(fill=OL) + C(170, 32, 2).el(fill=WHITE)
    o += flat(P('M150 20 Q160 6 168 18 Z'), '#ffffff', 4)
    # mane and tail
    for k in range(4):
        o += C(150 - k*8, 30 + k*12, 9).el(fill='#ff70a6', stroke=OL, stroke_width=4)
    o += flat(P('M44 76 Q18 70 14 96 Q30 86 44 92 Z'), '#ff70a6', 4)
    o += flat(R(78, 58, 40, 12, 5), '#e63946', 4)  # the saddle
    svg('menu_rocking_horse', 200, 180, o)

def worm():
    o = tube('M30 96 Q26 60 40 40', '#ff9ebb', 22)
    o += stroke('M22 80 Q31 84 38 80 M22 64 Q31 68 40 63', dark('#ff9ebb', 0.25), 4)
    o += shape(C(44, 30, 18), '#ff9ebb', 5, k=0.9)
    o += eye(39, 26, 4.5, 5.5) + eye(52, 26, 4.5, 5.5)
    o += smile(46, 36, 6, 3, 3.5)
    o += flat(P('M36 12 Q30 0 22 4'), 'none', 4) if False else stroke('M38 14 Q34 4 28 4', OL, 4)
    svg('menu_worm', 80, 100, o)

# ---------- the beach: coconut bongos, a crab, bubbles ----------
def coconut_drum():
    o = ''
    for cx, r in ((52, 38), (118, 32)):
        o += shape(P('M%s 60 L%s 124 Q%s 136 %s 124 L%s 60 Z' % (cx - r, cx - r*0.7, cx, cx + r*0.7, cx + r)), '#8b5a3c', 5, k=0.9)
        o += stroke('M%s 84 Q%s 92 %s 84' % (cx - r*0.9, cx, cx + r*0.9), '#5e3b27', 5)
        o += shape(E(cx, 60, r, r*0.36), '#f6dca6', 5, shade=False)
    o += stroke('M88 100 L84 100', OL, 6)
    svg('menu_coconut_drum', 160, 140, o)

def crab():
    o = ''
    for side in (-1, 1):
        for k in range(3):
            x = 70 + side*(30 + k*10)
            o += stroke('M%s 70 Q%s 84 %s 96' % (x, x + side*12, x + side*18), OL, 5)
        # claws on arms
        o += tube('M%s 56 Q%s 34 %s 22' % (70 + side*34, 70 + side*50, 70 + side*52), '#e63946', 7)
        cx = 70 + side*54
        o += shape(E(cx - side*4, 14, 9, 14, transform='rotate(%s %s 14)' % (-side*30, f(cx - side*4))), '#e63946', 4, k=0.9)
        o += shape(E(cx + side*8, 18, 7, 12, transform='rotate(%s %s 18)' % (side*25, f(cx + side*8))), '#e63946', 4, k=0.9)
    o += shape(E(70, 64, 40, 22), '#e63946', 5, k=0.9)
    o += tube('M58 46 L56 30', '#e63946', 4) + tube('M82 46 L84 30', '#e63946', 4)
    o += eye(56, 28, 6, 7) + eye(84, 28, 6, 7)
    o += smile(70, 66, 9, 4, 4)
    svg('menu_crab', 140, 100, o)

def bubble_wand():
    o = tube('M18 100 L40 40', '#ffd60a', 7)
    o += C(48, 24, 18).el(fill='none', stroke=OL, stroke_width=11) + C(48, 24, 18).el(fill='none', stroke='#ff70a6', stroke_width=6)
    svg('menu_bubble_wand', 80, 110, o)

def bubble():
    o = C(30, 30, 25).el(fill='#bde0fe', opacity=0.35) + C(30, 30, 25).el(fill='none', stroke='#5fa8d3', stroke_width=4)
    o += stroke('M16 22 Q20 12 30 10', '#ffffff', 5)
    svg('menu_bubble', 60, 60, o)

# ---------- the starry night: a magic box that springs open, an owl ----------
def magic_box():
    o = shape(R(10, 30, 120, 86, 10), '#8e44ad', 5, k=0.92)
    o += flat(R(62, 30, 16, 86, 3), '#ffd60a', 4)
    for (x, y) in ((34, 56), (104, 90), (36, 98), (104, 50)):
        o += P(round_star_d(x, y, 10, 4.5)).el(fill='#ffe08a', stroke=OL, stroke_width=3, stroke_linejoin='round')
    svg('menu_magic_box', 140, 120, o)

def magic_box_lid():
    o = shape(R(4, 26, 132, 30, 8), '#a55eea', 5, k=0.9)
    o += flat(R(62, 26, 16, 30, 3), '#ffd60a', 4)
    # the bow
    o += flat(P('M70 26 Q44 0 40 20 Q44 30 70 26 Z'), '#ffd60a', 4) + flat(P('M70 26 Q96 0 100 20 Q96 30 70 26 Z'), '#ffd60a', 4)
    o += flat(C(70, 25, 7), '#f4b400', 4)
    svg('menu_magic_box_lid', 140, 60, o)

def jack_star():
    # a smiling star on a spring, that leaps out of the box
    o = stroke('M50 150 ' + ' '.join('Q%s %s 50 %s' % (74 if i % 2 == 0 else 26, 140 - i*14 - 7, 140 - i*14 - 14) for i in range(5)), OL, 9)
    o += stroke('M50 150 ' + ' '.join('Q%s %s 50 %s' % (74 if i % 2 == 0 else 26, 140 - i*14 - 7, 140 - i*14 - 14) for i in range(5)), '#c7cedb', 4)
    s = P(round_star_d(50, 44, 42, 20, rr=0.3))
    o += shape(s, '#ffc300', 5, k=0.88, shadec='#f4a300')
    o += eye(40, 42, 4.5, 5.5) + eye(60, 42, 4.5, 5.5) + smile(50, 52, 7, 3.5, 3.5)
    svg('menu_jack_star', 100, 160, o)

def owl(frame):
    o = shape(R(46, 120, 20, 60, 5), WOOD_D, 5, hl=False)  # its post
    body = P('M20 70 Q18 20 56 18 Q94 20 92 70 Q92 124 56 124 Q20 124 20 70 Z')
    o += shape(body, '#a47148', 5, k=0.9)
    o += flat(P('M22 30 L30 6 L42 22 Z'), '#a47148', 5) + flat(P('M90 30 L82 6 L70 22 Z'), '#a47148', 5)
    o += E(56, 92, 24, 26).el(fill='#e6ccb2')
    for k in range(3):
        o += stroke('M%s %s q4 4 8 0' % (46 + k*6, 86 + k*8), dark('#e6ccb2', 0.25), 3)
    for x in (40, 72):
        o += flat(C(x, 54, 15), '#fff3d6', 4)
        if frame == 1: o += eye(x, 55, 7, 8)
        else: o += stroke('M%s 56 Q%s 62 %s 56' % (x - 8, x, x + 8), OL, 5)
    o += flat(P('M50 66 L62 66 L56 78 Z'), '#ffb703', 4)
    o += flat(P('M34 124 L40 116 L46 124 Z'), '#ffb703', 3) + flat(P('M66 124 L72 116 L78 124 Z'), '#ffb703', 3)
    svg('menu_owl_%d' % frame, 112, 180, o)

def stages():
    birdhouse(); birdhouse_roof(); slide(); bus(); rocking_horse(); worm()
    coconut_drum(); crab(); bubble_wand(); bubble(); magic_box(); magic_box_lid(); jack_star(); owl(1); owl(2)

if __name__ == '__main__':
    critters()
    stages()
