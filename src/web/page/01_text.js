  // 01_text.js: a part of page.js (see 00_begin.js).
  // ---- text: a text's lines, their widths and ink, measured once -----------------------------
  const flag_wrap = 1, flag_centre = 2, flag_middle = 4, flag_italic = 8;

  // A paint draws mostly the texts of the last one: each text's layout in its font and width
  // is kept, until a font comes in (which measures differently) or too many are kept.
  const layouts = new Map();
  const layouts_kept = 4000;
  document.fonts.addEventListener('loadingdone', () => layouts.clear());

  // Lines of a text within a width: at its breaks, and (wrapping) before the character that
  // would cross the edge, at a space when the line has one.
  function lines_of(c, text, width, wrap) {
    const out = [];
    for (const para of text.split('\n')) {
      if (!wrap) { out.push(para); continue; }
      let line = '';
      for (const ch of para) {
        if (line && c.measureText(line + ch).width > width) {
          const space = line.lastIndexOf(' ');
          if (space > 0 && ch !== ' ') {
            out.push(line.slice(0, space));
            line = line.slice(space + 1);
          } else {
            out.push(line);
            line = '';
          }
          if (ch === ' ') continue;
        }
        line += ch;
      }
      out.push(line);
    }
    return out;
  }

  // The lines of `str` in the canvas's font now, each with its width and its ink's reach from
  // where it is drawn (left, right, up, down).
  function layout_of_text(c, font, str, w, wrap) {
    const key = font + '\u0001' + (wrap ? w : -1) + '\u0001' + str;
    let l = layouts.get(key);
    if (l) return l;
    if (layouts.size >= layouts_kept) layouts.clear();
    l = lines_of(c, str, w, wrap).map((line) => {
      const m = c.measureText(line);
      return { line, width: m.width, left: m.actualBoundingBoxLeft, right: m.actualBoundingBoxRight,
        up: m.actualBoundingBoxAscent, down: m.actualBoundingBoxDescent };
    });
    layouts.set(key, l);
    return l;
  }

  // Along one axis: whether the device pixels the ink may touch, a pixel more on each side for
  // the glyphs' hinting, are all painted whole inside the clip (an edge inside a pixel blends).
  function within(ink_from, ink_to, clip_from, clip_to, scale) {
    const whole = (v, up) => (Number.isInteger(v) ? v : up ? Math.ceil(v) : Math.floor(v));
    return whole(ink_from * scale, false) - 1 >= whole(clip_from * scale, true) &&
      whole(ink_to * scale, true) + 1 <= whole(clip_to * scale, false);
  }

  function set_font(font) {
    if (current.pen.font === font) return;
    current.pen.font = font;
    current.ctx.font = font;
  }

  function text(x, y, w, h, str, family, size, bold, rgb, flags) {
    settle();
    const c = current.ctx;
    const font = font_of(family, size, bold, flags & flag_italic);
    set_font(font);
    set_fill(rgb);
    // The fonts' ascent and descent (0.88 and 0.12 of the size, no line gap), each rounded
    // up, as the desktop spaces its lines.
    const line_h = Math.ceil(size * 0.88) + Math.ceil(size * 0.12);
    const lines = layout_of_text(c, font, str, w, flags & flag_wrap);
    let top = y;
    if (flags & flag_middle) top = y + Math.floor((h - lines.length * line_h) / 2);
    const baseline = Math.round(size * 0.88);
    const box_h = Math.max(h, line_h);
    const at = lines.map((l, i) => ({
      left: flags & flag_centre ? x + (w - l.width) / 2 : x,
      base: top + i * line_h + baseline,
    }));
    // Drawn without its clip where every line's ink lies well inside its box.
    const s = current.pixel;
    const clipped = paints_all() || !lines.every((l, i) => !l.line ||
      (within(at[i].left - l.left, at[i].left + l.right, x, x + w, s) &&
       within(at[i].base - l.up, at[i].base + l.down, y, y + box_h, s)));
    if (clipped) {
      c.save();
      c.beginPath();
      c.rect(x, y, w, box_h);
      c.clip();
    }
    lines.forEach((l, i) => c.fillText(l.line, at[i].left, at[i].base));
    if (clipped) c.restore();
  }

  // The width of the whole text as one line (a caption's), kept with the layouts; measured on
  // a canvas of its own, whose font stays as last set.
  let measurer = null;
  function text_width(str, family, size, bold, italic) {
    const font = font_of(family, size, bold, italic);
    const key = font + '\u0002' + str;
    let width = layouts.get(key);
    if (width !== undefined) return width;
    if (!measurer) measurer = { ctx: document.createElement('canvas').getContext('2d'), font: '' };
    const c = measurer.ctx;
    if (measurer.font !== font) { c.font = font; measurer.font = font; }
    width = Math.round(c.measureText(str).width);
    if (layouts.size >= layouts_kept) layouts.clear();
    layouts.set(key, width);
    return width;
  }

