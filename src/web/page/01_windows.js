  // 01_windows.js: a part of page.js (see 00_begin.js).
  // The zoom the page uses now: forced by ?zoom=N, else the player's, else the largest whole
  // step that fits the browser window (or, when even 1x does not fit, the largest that does).
  function fitting_scale(w, h) {
    if (settings.forced_zoom) return settings.forced_zoom;
    if (settings.zoom) return settings.zoom;
    const bar = document.getElementById('bar');
    const room_w = window.innerWidth - 8;
    const room_h = window.innerHeight - (bar ? bar.offsetHeight : 0) - 8;
    const fit = Math.min(room_w / w, room_h / h);
    if (fit >= 1) return Math.floor(fit);
    return Math.max(fit, 0.25);
  }

  function win(id) {
    let v = windows[id];
    if (v) return v;
    const canvas = document.createElement('canvas');
    canvas.id = id === 0 ? 'main_window' : 'story_window';
    canvas.className = 'window';
    canvas.hidden = true;
    const holder = document.createElement('div');
    holder.className = 'holder';
    holder.appendChild(canvas);
    document.getElementById('stage').appendChild(holder);
    v = windows[id] = { id, canvas, holder, ctx: canvas.getContext('2d'), w: 0, h: 0, scale: 1 };
    listen(v);
    return v;
  }

  // Sizes the canvas for the window's design size at the zoom, sharp on dense screens.
  function layout(v) {
    const scale = fitting_scale(v.w, v.h);
    const ratio = window.devicePixelRatio || 1;
    const cw = Math.round(v.w * scale * ratio), ch = Math.round(v.h * scale * ratio);
    if (v.canvas.width !== cw || v.canvas.height !== ch) {
      v.canvas.width = cw;
      v.canvas.height = ch;
    }
    v.canvas.style.width = Math.round(v.w * scale) + 'px';
    v.canvas.style.height = Math.round(v.h * scale) + 'px';
    v.scale = scale;
    v.pixel = scale * ratio;
    canvases_moved();
    place_edits();
  }

  let current = null;

  // Device pixels to a window pixel: the game leaves out what a later control hides by them.
  function pixel_scale(id) { return windows[id] ? windows[id].pixel : 1; }
  // For the page's tests: every control painted, hidden or not, to compare with.
  function paints_hidden() {
    const q = new URLSearchParams(location.search);
    return q.has('test') && q.has('paint_hidden');
  }

  // ---- drawing, called by the game's view --------------------------------------------------
  function begin(id, w, h, bg) {
    const v = win(id);
    if (v.w !== w || v.h !== h) { v.w = w; v.h = h; layout(v); }
    current = v;
    const c = v.ctx;
    c.setTransform(v.pixel, 0, 0, v.pixel, 0, 0);
    c.imageSmoothingEnabled = false;
    c.fillStyle = css_color(bg);
    c.fillRect(0, 0, w, h);
  }

  function fill(x, y, w, h, rgb) {
    const c = current.ctx;
    c.fillStyle = css_color(rgb);
    c.fillRect(x, y, w, h);
  }

  function stroke(x, y, w, h, rgb, width) {
    const c = current.ctx;
    c.strokeStyle = css_color(rgb);
    c.lineWidth = width;
    c.strokeRect(x + width / 2, y + width / 2, w - width, h - width);
  }

  function clip(x, y, w, h) {
    const c = current.ctx;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  }

  function unclip() { current.ctx.restore(); }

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

  const flag_wrap = 1, flag_centre = 2, flag_middle = 4, flag_italic = 8;

  function text(x, y, w, h, str, family, size, bold, rgb, flags) {
    const c = current.ctx;
    c.font = font_of(family, size, bold, flags & flag_italic);
    c.fillStyle = css_color(rgb);
    c.textBaseline = 'alphabetic';
    // The fonts' ascent and descent (0.88 and 0.12 of the size, no line gap), each rounded
    // up, as the desktop spaces its lines.
    const line_h = Math.ceil(size * 0.88) + Math.ceil(size * 0.12);
    const lines = lines_of(c, str, w, flags & flag_wrap);
    let top = y;
    if (flags & flag_middle) top = y + Math.floor((h - lines.length * line_h) / 2);
    c.save();
    c.beginPath();
    c.rect(x, y, w, Math.max(h, line_h));
    c.clip();
    lines.forEach((line, i) => {
      let left = x;
      if (flags & flag_centre) left = x + (w - c.measureText(line).width) / 2;
      c.fillText(line, left, top + i * line_h + Math.round(size * 0.88));
    });
    c.restore();
  }

  // 0xRRGGBB as an opaque pixel of an ImageData seen as 32-bit words: R first in memory, as
  // on every host wasm runs on (little-endian, which the loader itself requires).
  function rgba_word(px) {
    return (0xff000000 | ((px & 0xff) << 16) | (px & 0xff00) | ((px >> 16) & 0xff)) >>> 0;
  }

  function picture_canvas(id, version, pw, ph, pixels, transparent) {
    let p = pictures.get(id);
    if (p && p.version === version && p.canvas.width === pw && p.canvas.height === ph) return p;
    if (!p) { p = { canvas: document.createElement('canvas') }; pictures.set(id, p); }
    p.version = version;
    p.canvas.width = pw;
    p.canvas.height = ph;
    const image = new ImageData(pw, ph);
    const from = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + pw * ph);
    const key = transparent ? from[(ph - 1) * pw] : -1;
    // One word a pixel, RGBA in memory order: the first picture of a screen is big.
    const to = new Uint32Array(image.data.buffer);
    for (let i = 0; i < from.length; ++i) {
      const px = from[i];
      to[i] = px === key ? 0 : rgba_word(px);
    }
    p.canvas.getContext('2d').putImageData(image, 0, 0);
    return p;
  }

  function picture(id, version, pw, ph, pixels, x, y, w, h, stretch, transparent) {
    if (pw <= 0 || ph <= 0) return;
    const p = picture_canvas(id, version, pw, ph, pixels, transparent);
    const c = current.ctx;
    c.imageSmoothingEnabled = false;
    if (stretch) c.drawImage(p.canvas, x, y, w, h);
    else c.drawImage(p.canvas, 0, 0, Math.min(pw, w), Math.min(ph, h), x, y, Math.min(pw, w), Math.min(ph, h));
  }

  // Text written into a picture's own pixels (0xRRGGBB, row by row).
  function draw_into(pixels, pw, ph, x, y, str, family, size, bold, italic, rgb) {
    if (pw <= 0 || ph <= 0) return;
    if (!scratch) scratch = document.createElement('canvas');
    scratch.width = pw;
    scratch.height = ph;
    const c = scratch.getContext('2d', { willReadFrequently: true });
    const image = c.createImageData(pw, ph);
    let px = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + pw * ph);
    const d = new Uint32Array(image.data.buffer);
    for (let i = 0; i < px.length; ++i) d[i] = rgba_word(px[i]);
    c.putImageData(image, 0, 0);
    c.font = font_of(family, size, bold, italic);
    c.fillStyle = css_color(rgb);
    c.textBaseline = 'alphabetic';
    str.split('\n').forEach((line, i) => {
      c.fillText(line, x, y + Math.round(size * 0.88) + i * Math.ceil(size * 1.1));
    });
    const out = new Uint32Array(c.getImageData(0, 0, pw, ph).data.buffer);
    px = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + pw * ph);
    for (let i = 0; i < px.length; ++i) {
      const w = out[i];
      px[i] = ((w & 0xff) << 16) | (w & 0xff00) | ((w >>> 16) & 0xff);
    }
  }

  function text_width(str, family, size, bold, italic) {
    if (!scratch) scratch = document.createElement('canvas');
    const c = scratch.getContext('2d', { willReadFrequently: true });
    c.font = font_of(family, size, bold, italic);
    return Math.round(c.measureText(str).width);
  }

  function show_window(id, shown, caption) {
    const v = win(id);
    if (v.canvas.hidden !== !shown) canvases_moved();
    v.canvas.hidden = !shown;
    v.holder.hidden = !shown;
    if (id === 0 || shown) document.title = caption;
    place_edits();
  }

