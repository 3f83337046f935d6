#!/usr/bin/env python3
"""Cuts Debian's IPA fonts down to the characters the game's own texts use (with all of ASCII,
kana and the full-width forms, so a name typed in kana needs nothing more), as WOFF2 for the
first frame, and lays the whole fonts beside them for any other character. Writes fonts.css:
for each family the subset, with its characters as its unicode-range, and the whole font as a
family of its own ("...Whole") that the page names after it, so the browser fetches the whole
font only for a character outside the subset.

    make_fonts.py OUT_DIR TEXT_FILE...
"""
import os
import shutil
import sys

from fontTools import subset

FAMILIES = [
    ('IPAPGothic', '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf'),
    ('IPAGothic', '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf'),
    ('IPAMincho', '/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf'),
    ('IPAPMincho', '/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf'),
]
LICENCE = '/usr/share/doc/fonts-ipafont-gothic/copyright'
README = '/usr/share/doc/fonts-ipafont-gothic/Readme_IPAfont00303.txt'
ALWAYS = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x2190, 0x21FF), (0x2500, 0x25FF),
          (0x2600, 0x26FF), (0x3000, 0x30FF), (0xFF00, 0xFFEF)]


def characters(files):
    chars = set()
    for lo, hi in ALWAYS:
        chars.update(range(lo, hi + 1))
    for name in files:
        with open(name, 'rb') as f:
            text = f.read().decode('utf-8', errors='ignore')
        chars.update(ord(c) for c in text if ord(c) >= 0x80)
    return sorted(c for c in chars if c < 0xF700 or c > 0xF7FF)


def ranges(codes, gap=1):
    """The codes as a unicode-range; with a gap above 1, runs that close gaps of up to that many
    codes, for a shorter list that may name a few codes the font lacks."""
    out, start, prev = [], None, None
    for c in codes:
        if start is None:
            start = prev = c
        elif c <= prev + gap:
            prev = c
        else:
            out.append((start, prev))
            start = prev = c
    if start is not None:
        out.append((start, prev))
    return ', '.join('U+%X' % a if a == b else 'U+%X-%X' % (a, b) for a, b in out)


def main():
    out_dir, files = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    codes = characters(files)
    css = []
    for family, source in FAMILIES:
        css_name = 'Game' + family[3:]
        whole = os.path.basename(source)
        shutil.copyfile(source, os.path.join(out_dir, whole))
        cut = css_name + '-game.woff2'
        options = subset.Options()
        options.flavor = 'woff2'
        options.layout_features = ['*']
        options.notdef_outline = True
        font = subset.load_font(source, options)
        # The whole font is asked for only by the characters it has that the cut one lacks.
        whole_codes = set(font.getBestCmap().keys())
        sub = subset.Subsetter(options)
        sub.populate(unicodes=codes)
        sub.subset(font)
        kept = sorted(set(font.getBestCmap().keys()))
        # The cut font is renamed, so the page never mistakes it for the whole one installed.
        own = 'VSCut' + family[3:]
        for record in font['name'].names:
            if record.nameID in (1, 3, 4, 6, 16, 17, 21, 22):
                record.string = own if record.nameID != 6 else own.replace(' ', '')
        subset.save_font(font, os.path.join(out_dir, cut), options)
        rest = sorted(whole_codes - set(kept))
        css.append('@font-face { font-family: "%sWhole"; src: url("%s") format("truetype"); '
                   'font-display: swap; unicode-range: %s; }' % (css_name, whole, ranges(rest, 64)))
        css.append('@font-face { font-family: "%s"; src: url("%s") format("woff2"); '
                   'font-display: block; unicode-range: %s; }' % (css_name, cut, ranges(kept)))
    shutil.copyfile(LICENCE, os.path.join(out_dir, 'IPA_Font_License.txt'))
    shutil.copyfile(README, os.path.join(out_dir, 'Readme_IPAfont.txt'))
    tmp = os.path.join(out_dir, 'fonts.css.new')
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join(css) + '\n')
    os.replace(tmp, os.path.join(out_dir, 'fonts.css'))


if __name__ == '__main__':
    main()
