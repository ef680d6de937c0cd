#!/usr/bin/python3
"""Puts the page together: build-site.py BUILD_DIR SITE_DIR.

Copies the page's own files (web/), the program (tiko.js, tiko.wasm, tiko.data from BUILD_DIR) and
the digest library, cuts the game's two font families down to the characters its texts use (DejaVu
Sans Bold with all of Latin, Greek and Cyrillic; WenQuanYi Micro Hei with the Chinese and Korean of the
string table) as WOFF2 files with their licences, writes the service worker's list of files, and
prints what a browser downloads, raw and compressed (failing when that is over 2 MB compressed).
"""
import gzip
import hashlib
import json
import logging
import os
import re
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUDGET = 2_000_000  # bytes a tablet downloads, compressed
WEB = os.path.join(ROOT, 'web')

# Every character the game may write: the string table's, the code's own (numbers, signs, arrows),
# and for the Latin family whole scripts, so that a text added later still finds its letters.
LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x370, 0x3FF), (0x400, 0x52F), (0x1E00, 0x1EFF), (0x2000, 0x206F),
                (0x20A0, 0x20BF), (0x2190, 0x21FF), (0x2200, 0x22FF), (0x2600, 0x26FF)]


def game_characters():
    chars = set()
    with open(os.path.join(ROOT, 'resources', 'XML', 'cadenas.xml'), encoding='utf-8') as f:
        chars.update(f.read())
    for folder, _, files in os.walk(os.path.join(ROOT, 'src')):
        for name in files:
            if name.endswith(('.cpp', '.h')):
                with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                    chars.update(c for c in f.read() if ord(c) > 0x7E)
    return {ord(c) for c in chars if ord(c) >= 0x20}


def font_file(pattern):
    """The file and face index fontconfig finds for a family, as the desktop finds it."""
    found = subprocess.run(['fc-match', '-f', '%{file}|%{index}', pattern], check=True, capture_output=True,
                           text=True).stdout.strip()
    file, index = found.rsplit('|', 1)
    return file, int(index or 0)


def cut_font(source, index, unicodes, target):
    logging.getLogger('fontTools').setLevel(logging.ERROR)  # tables it drops are the font tools' own notes
    options = subset.Options()
    options.flavor = 'woff2'
    options.font_number = index
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    subset.save_font(font, target, options)
    return sorted(TTFont(target).getBestCmap().keys())


def main():
    build, site = sys.argv[1], sys.argv[2]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, 'fonts'))

    for name in ('index.html', 'page.js', 'manifest.webmanifest'):
        shutil.copy(os.path.join(WEB, name), site)
    for name in ('tiko.js', 'tiko.wasm', 'tiko.data'):
        shutil.copy(os.path.join(build, name), site)
    shutil.copy(os.path.join(WEB, 'node_modules', 'js-sha1', 'build', 'sha1.min.js'), site)
    shutil.copy(os.path.join(WEB, 'node_modules', 'js-sha1', 'LICENSE.txt'), os.path.join(site, 'sha1.LICENSE.txt'))

    # The icon: Tiko laughing on the sky, in a rounded square.
    with open(os.path.join(ROOT, 'assets', 'art', 'tiko_laugh.svg'), encoding='utf-8') as f:
        tiko = f.read()
    inner = re.sub(r'^<svg[^>]*>|</svg>\s*$', '', tiko.strip())
    box = re.search(r'viewBox="([^"]+)"', tiko).group(1)
    icon = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">'
            '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#bde0fe"/><stop offset="1" stop-color="#e7f4ff"/></linearGradient></defs>'
            '<rect width="512" height="512" rx="112" fill="url(#sky)"/>'
            '<ellipse cx="256" cy="440" rx="170" ry="40" fill="#8ac926"/>'
            '<svg x="76" y="40" width="360" height="430" viewBox="%s">%s</svg></svg>\n' % (box, inner))
    with open(os.path.join(site, 'icon.svg'), 'w', encoding='utf-8') as f:
        f.write(icon)

    chars = game_characters()
    latin = set(chars)
    for low, high in LATIN_RANGES:
        latin.update(range(low, high + 1))
    cjk = {c for c in chars if c >= 0x2E80} | set(range(0x20, 0x7F))
    fonts = []
    for family, pattern, weight, file, unicodes in (
            ('DejaVu Sans', 'DejaVu Sans:bold', 'bold', 'DejaVuSans-Bold.woff2', latin),
            ('WenQuanYi Micro Hei', 'WenQuanYi Micro Hei', 'normal', 'WenQuanYiMicroHei.woff2', cjk)):
        source, index = font_file(pattern)
        codepoints = cut_font(source, index, unicodes, os.path.join(site, 'fonts', file))
        fonts.append({'family': family, 'file': file, 'weight': weight, 'codepoints': codepoints})
    with open(os.path.join(site, 'fonts', 'fonts.json'), 'w') as f:
        json.dump(fonts, f, separators=(',', ':'))
    shutil.copy('/usr/share/doc/fonts-dejavu-core/copyright', os.path.join(site, 'fonts', 'LICENSE-DejaVu.txt'))
    shutil.copy('/usr/share/doc/fonts-wqy-microhei/copyright', os.path.join(site, 'fonts', 'LICENSE-WenQuanYi.txt'))

    # The service worker keeps every file; its version changes whenever one of them does.
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            files.append(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, '/'))
    files.sort()
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), 'rb') as f:
            digest.update(name.encode() + b'\0' + f.read())
    with open(os.path.join(WEB, 'sw.js'), encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + files))
    with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)

    # What a browser downloads: every file, and each compressed as a web server compresses it.
    total = packed = 0
    rows = []
    for name in sorted(files + ['sw.js']):
        if name.endswith('.txt'):
            continue  # the licences sit beside the fonts; the page never asks for them
        with open(os.path.join(site, name), 'rb') as f:
            data = f.read()
        small = len(data) if name.endswith('.woff2') else len(gzip.compress(data, 9))
        total += len(data)
        packed += small
        rows.append((name, len(data), small))
    with open(os.path.join(site, 'sizes.txt'), 'w') as f:
        for name, raw, small in rows:
            f.write('%-34s %9d %9d\n' % (name, raw, small))
        f.write('%-34s %9d %9d\n' % ('total (bytes: raw, compressed)', total, packed))
    print('web site in %s: %.2f MB, %.2f MB compressed' % (site, total / 1e6, packed / 1e6))
    # A tablet on a slow connection waits for all of it before the first frame.
    if packed > BUDGET:
        sys.exit('the page is %.2f MB compressed, over its budget of %.1f MB' % (packed / 1e6, BUDGET / 1e6))


if __name__ == '__main__':
    main()
