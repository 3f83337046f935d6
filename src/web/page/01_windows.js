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
    v = windows[id] = { id, canvas, holder, ctx: canvas.getContext('2d'), w: 0, h: 0, scale: 1,
      asked: [], held: [], pen: {}, part: false, kept: false };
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
    v.kept = false; // painted whole again at once
    canvases_moved();
    place_edits();
  }

  let current = null;

  // Device pixels to a window pixel: the game leaves out what a later control hides by them.
  function pixel_scale(id) { return windows[id] ? windows[id].pixel : 1; }
  // For the page's tests, to compare with: every control painted, hidden or not, and every
  // text inside its clip.
  let plain = null;
  function paints_all() {
    if (plain === null) {
      const q = new URLSearchParams(location.search);
      plain = q.has('test') && q.has('paint_all');
    }
    return plain;
  }

  // ---- drawing, called by the game's view --------------------------------------------------
  // The clips the game asks for (a stack), and those the canvas holds now, each under a save:
  // a clip is set only when a draw needs one the canvas does not hold, so the controls of one
  // panel share it. What the canvas was last given (pen) is set again only when it changes; a
  // restore takes it back, so it is forgotten then.
  function release(v) {
    while (v.held.length) { v.ctx.restore(); v.held.pop(); }
    if (v.part) { v.ctx.restore(); v.part = false; }
    v.pen = {};
  }

  function begin(id, w, h, bg) {
    const v = win(id);
    if (current) release(current);
    release(v);
    if (v.w !== w || v.h !== h) { v.w = w; v.h = h; layout(v); }
    current = v;
    v.asked = [];
    v.kept = true;
    const c = v.ctx;
    c.setTransform(v.pixel, 0, 0, v.pixel, 0, 0);
    c.imageSmoothingEnabled = false;
    c.textBaseline = 'alphabetic';
    c.fillStyle = css_color(bg);
    c.fillRect(0, 0, w, h);
  }

  // A part of the window painted again: clipped to the whole device pixels inside it (a clip
  // on the pixel grid blends nothing at its edges), under the window's background.
  function begin_part(id, x, y, w, h, bg) {
    const v = win(id);
    if (current) release(current);
    release(v);
    current = v;
    v.asked = [];
    const c = v.ctx, s = v.pixel;
    const left = Math.ceil(x * s), top = Math.ceil(y * s);
    const right = Math.floor((x + w) * s), bottom = Math.floor((y + h) * s);
    c.save();
    v.part = true;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(left, top, right - left, bottom - top);
    c.clip();
    c.setTransform(s, 0, 0, s, 0, 0);
    c.imageSmoothingEnabled = false;
    c.textBaseline = 'alphabetic';
    c.fillStyle = css_color(bg);
    c.fillRect(0, 0, v.w, v.h);
  }

  function canvas_kept(id) { return !!(windows[id] && windows[id].kept); }

  // The canvas holds the clips asked for now.
  function settle() {
    const v = current, asked = v.asked, held = v.held;
    let same = 0;
    while (same < held.length && same < asked.length && held[same] === asked[same]) ++same;
    if (same === held.length && same === asked.length) return;
    if (held.length > same) v.pen = {};
    while (held.length > same) { v.ctx.restore(); held.pop(); }
    for (let i = same; i < asked.length; ++i) {
      const [x, y, w, h] = asked[i].split(',').map(Number);
      v.ctx.save();
      v.ctx.beginPath();
      v.ctx.rect(x, y, w, h);
      v.ctx.clip();
      held.push(asked[i]);
    }
  }

  function set_fill(rgb) {
    if (current.pen.fill === rgb) return;
    current.pen.fill = rgb;
    current.ctx.fillStyle = css_color(rgb);
  }

  function fill(x, y, w, h, rgb) {
    settle();
    set_fill(rgb);
    current.ctx.fillRect(x, y, w, h);
  }

  function stroke(x, y, w, h, rgb, width) {
    settle();
    const c = current.ctx, pen = current.pen;
    if (pen.stroke !== rgb) { pen.stroke = rgb; c.strokeStyle = css_color(rgb); }
    if (pen.line !== width) { pen.line = width; c.lineWidth = width; }
    c.strokeRect(x + width / 2, y + width / 2, w - width, h - width);
  }

  function clip(x, y, w, h) { current.asked.push(x + ',' + y + ',' + w + ',' + h); }

  function unclip() { current.asked.pop(); }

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
    settle();
    const c = current.ctx;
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

  function show_window(id, shown, caption) {
    const v = win(id);
    if (v.canvas.hidden !== !shown) canvases_moved();
    v.canvas.hidden = !shown;
    v.holder.hidden = !shown;
    if (id === 0 || shown) document.title = caption;
    place_edits();
  }

