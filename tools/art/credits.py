# The credits' panel: a cream plate with a purple header band for its title.
import sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import ui

if __name__ == '__main__':
    svg('menu_panel_credits', 1040, 800, ui.panel('cred', 1040, 800, ui.CREAM_RIM, ui.CREAM_IN, ui.CREAM_EDGE, '#8e44ad', 120))
