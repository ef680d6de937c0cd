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

if __name__ == '__main__':
    critters()
