// The page around the game: the canvases the two windows are drawn on, the input queued for
// the game, the boxes, the page menu, the player's storage, sound, and the settings. The game
// (verusora.js) reaches it through library_page.js; it never calls into the game, which polls
// the queue, so nothing reaches the game while it waits inside a rule.
'use strict';

var Page = (function () {
  // The game's four fonts (fonts/fonts.css): Debian's IPA fonts, cut down for the first frame.
  const families = ['GamePGothic', 'GameGothic', 'GameMincho', 'GamePMincho'];
  const lock_name = 'verusora-save';
  const settings_key = 'verusora-settings';
  const windows = {}; // 0: the main window, 1: the story window
  const queue = [];
  const pictures = new Map(); // picture id -> {version, canvas}
  const edits = new Map(); // edit id -> <input>
  let scratch = null; // a canvas for text drawn into a picture's pixels
  let box = null; // the open box: {result}
  let settings = load_settings();
  let storage_note = '';
  let audio = null;
  const waves = new Map(); // file -> AudioBuffer or a promise of one
  const channels = [null, null, null];
  const music = { file: '', serial: 0, source: null, gain: null, buffers: new Map(), timer: 0 };
  let effects_gain = null;

  function load_settings() {
    const s = { zoom: 0, fast_speed: 4, music_volume: 100, effects_volume: 100 };
    try {
      const kept = JSON.parse(localStorage.getItem(settings_key) || '{}');
      for (const k of Object.keys(s)) if (Number.isFinite(kept[k])) s[k] = kept[k];
    } catch (e) { /* no storage: the defaults */ }
    s.zoom = clamp(Math.round(s.zoom), 0, 8);
    s.fast_speed = clamp(Math.round(s.fast_speed), 2, 10);
    s.music_volume = clamp(Math.round(s.music_volume), 0, 100);
    s.effects_volume = clamp(Math.round(s.effects_volume), 0, 100);
    const forced = parseInt(new URLSearchParams(location.search).get('zoom'), 10);
    s.forced_zoom = forced >= 1 && forced <= 8 ? forced : 0;
    return s;
  }

  function save_settings() {
    try {
      const { forced_zoom, ...kept } = settings;
      localStorage.setItem(settings_key, JSON.stringify(kept));
    } catch (e) { /* kept for this visit only */ }
  }

  function clamp(v, lo, hi) { return Math.max(lo, Math.min(hi, v)); }

  function css_color(rgb) { return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0'); }

  function font_of(family, size, bold, italic) {
    return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + size + 'px "' +
      families[family] + '", "' + families[family] + 'Whole", sans-serif';
  }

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
    place_edits();
  }

  let current = null;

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
    const line_h = Math.ceil(size * 1.1);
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

  function picture_canvas(id, version, pw, ph, pixels, transparent) {
    let p = pictures.get(id);
    if (p && p.version === version && p.canvas.width === pw && p.canvas.height === ph) return p;
    if (!p) { p = { canvas: document.createElement('canvas') }; pictures.set(id, p); }
    p.version = version;
    p.canvas.width = pw;
    p.canvas.height = ph;
    const image = new ImageData(pw, ph);
    const from = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + pw * ph);
    const key = from[(ph - 1) * pw];
    const to = image.data;
    for (let i = 0, j = 0; i < from.length; ++i, j += 4) {
      const px = from[i];
      to[j] = (px >> 16) & 255;
      to[j + 1] = (px >> 8) & 255;
      to[j + 2] = px & 255;
      to[j + 3] = transparent && px === key ? 0 : 255;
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
    const d = image.data;
    for (let i = 0, j = 0; i < px.length; ++i, j += 4) {
      d[j] = (px[i] >> 16) & 255; d[j + 1] = (px[i] >> 8) & 255; d[j + 2] = px[i] & 255; d[j + 3] = 255;
    }
    c.putImageData(image, 0, 0);
    c.font = font_of(family, size, bold, italic);
    c.fillStyle = css_color(rgb);
    c.textBaseline = 'alphabetic';
    str.split('\n').forEach((line, i) => {
      c.fillText(line, x, y + Math.round(size * 0.88) + i * Math.ceil(size * 1.1));
    });
    const out = c.getImageData(0, 0, pw, ph).data;
    px = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + pw * ph);
    for (let i = 0, j = 0; i < px.length; ++i, j += 4)
      px[i] = (out[j] << 16) | (out[j + 1] << 8) | out[j + 2];
  }

  function text_width(str, family, size, bold, italic) {
    if (!scratch) scratch = document.createElement('canvas');
    const c = scratch.getContext('2d', { willReadFrequently: true });
    c.font = font_of(family, size, bold, italic);
    return Math.round(c.measureText(str).width);
  }

  function show_window(id, shown, caption) {
    const v = win(id);
    v.canvas.hidden = !shown;
    v.holder.hidden = !shown;
    if (id === 0 || shown) document.title = caption;
    place_edits();
  }

  // ---- the edit fields: real inputs over the canvas, so the browser's input method works ---
  function edit(id, win_id, x, y, w, h, shown, value, read_only, max_length, size, rgb) {
    let input = edits.get(id);
    if (!input) {
      input = document.createElement('input');
      input.type = 'text';
      input.className = 'edit';
      input.id = 'edit_' + id;
      input.autocomplete = 'off';
      input.spellcheck = false;
      let composing = false;
      input.addEventListener('focus', () => queue.push({ type: ev.focus, a: id }));
      input.addEventListener('compositionstart', () => { composing = true; });
      input.addEventListener('compositionend', () => {
        composing = false;
        queue.push({ type: ev.edit, a: id, text: input.value });
      });
      input.addEventListener('input', (e) => {
        if (!composing && !e.isComposing) queue.push({ type: ev.edit, a: id, text: input.value });
      });
      input.addEventListener('keydown', (e) => {
        if (e.key === 'Tab' || e.key === 'Escape' || (e.key === 'Enter' && !e.isComposing)) {
          e.preventDefault();
          input.blur();
          key_down(e);
        }
        e.stopPropagation();
      });
      edits.set(id, input);
      document.getElementById('stage').appendChild(input);
    }
    input.dataset.window = win_id;
    input.dataset.rect = [x, y, w, h].join(',');
    input.dataset.size = size;
    input.hidden = !shown;
    input.readOnly = !!read_only;
    if (max_length > 0) input.maxLength = max_length; else input.removeAttribute('maxLength');
    input.style.color = css_color(rgb);
    // While the player types in it, the page's own text stands (the game's cut comes back
    // through edit_value).
    if (input.value !== value && document.activeElement !== input) input.value = value;
    place_edit(input);
  }

  function edit_value(id, value) {
    const input = edits.get(id);
    if (input && input.value !== value) input.value = value;
  }

  function place_edit(input) {
    const v = windows[input.dataset.window];
    if (!v || v.canvas.hidden) { input.style.display = 'none'; return; }
    input.style.display = input.hidden ? 'none' : '';
    const [x, y, w, h] = input.dataset.rect.split(',').map(Number);
    const at = v.canvas.getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    input.style.left = (at.left - stage.left + x * v.scale) + 'px';
    input.style.top = (at.top - stage.top + y * v.scale) + 'px';
    input.style.width = (w * v.scale) + 'px';
    input.style.height = (h * v.scale) + 'px';
    input.style.fontSize = (Number(input.dataset.size) * v.scale) + 'px';
  }

  function place_edits() { for (const input of edits.values()) place_edit(input); }

  // After the game's turn, when the field has been placed and shown.
  function focus_edit(id) {
    setTimeout(() => {
      const input = edits.get(id);
      if (input && !input.hidden && input.style.display !== 'none') input.focus();
    }, 0);
  }

  // ---- input, queued for the game ----------------------------------------------------------
  const ev = { down: 1, up: 2, move: 3, key_down: 4, key_up: 5, edit: 6, music_end: 7, resize: 8,
    command: 9, leave: 10, focus: 11, wheel: 12 };

  function at(v, e) {
    const r = v.canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) / v.scale), Math.floor((e.clientY - r.top) / v.scale)];
  }

  function listen(v) {
    const c = v.canvas;
    c.addEventListener('contextmenu', (e) => e.preventDefault());
    // Pointer events serve mouse, pen and touch alike: a tap is a press and a release, with the
    // move to the spot before them that a technique button needs.
    c.addEventListener('pointerdown', (e) => {
      start_audio();
      const [x, y] = at(v, e);
      if (e.pointerType !== 'mouse') queue.push({ type: ev.move, a: v.id, x, y });
      queue.push({ type: ev.down, a: v.id, x, y, b: e.button });
      if (document.activeElement && document.activeElement.classList.contains('edit'))
        document.activeElement.blur();
      e.preventDefault();
    });
    c.addEventListener('pointerup', (e) => {
      const [x, y] = at(v, e);
      queue.push({ type: ev.up, a: v.id, x, y, b: e.button });
      e.preventDefault();
    });
    c.addEventListener('pointermove', (e) => {
      const [x, y] = at(v, e);
      const last = queue[queue.length - 1];
      // Moves the game has not seen yet are one move.
      if (last && last.type === ev.move && last.a === v.id) { last.x = x; last.y = y; return; }
      queue.push({ type: ev.move, a: v.id, x, y });
    });
    c.addEventListener('pointerleave', () => queue.push({ type: ev.leave, a: v.id }));
    c.addEventListener('wheel', (e) => {
      const [x, y] = at(v, e);
      queue.push({ type: ev.wheel, a: v.id, x, y, b: e.deltaY > 0 ? 3 : -3 });
      e.preventDefault();
    }, { passive: false });
    c.style.touchAction = 'none';
  }

  function key_down(e) {
    start_audio();
    queue.push({ type: ev.key_down, text: e.code,
      m: (e.shiftKey ? 1 : 0) | (e.ctrlKey || e.metaKey ? 2 : 0) | (e.repeat ? 4 : 0) | (e.altKey ? 8 : 0) });
  }

  window.addEventListener('keydown', (e) => {
    if (menu_open() || e.target.closest && e.target.closest('#bar')) return;
    if (box) return; // the box has its own keys
    if ((e.ctrlKey || e.metaKey) && ['Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract'].includes(e.code)) {
      const now = settings.zoom || Math.max(1, Math.floor(windows[0] ? windows[0].scale : 1));
      settings.zoom = e.code === 'Digit0' ? 1 : clamp(now + (/Minus|Subtract/.test(e.code) ? -1 : 1), 1, 4);
      save_settings();
      for (const v of Object.values(windows)) layout(v);
      queue.push({ type: ev.resize });
      show_settings();
      e.preventDefault();
      return;
    }
    key_down(e);
    if (e.key !== 'F5' && !(e.key === 'r' && (e.ctrlKey || e.metaKey))) e.preventDefault();
  });
  window.addEventListener('keyup', (e) => {
    queue.push({ type: ev.key_up, text: e.code, m: 0 });
  });
  window.addEventListener('blur', () => {
    queue.push({ type: ev.key_up, text: 'ShiftLeft', m: 0 });
    queue.push({ type: ev.up, a: 0, b: 2 });
  });
  window.addEventListener('resize', () => {
    for (const v of Object.values(windows)) layout(v);
    queue.push({ type: ev.resize });
  });

  // Fills the game's buffer with the next event: its type (0: none), then a, x, y, b, m.
  function poll(ints, text_buf, cap) {
    idle_now = false;
    const e = queue.shift();
    if (!e) return 0;
    const i = ints >> 2;
    HEAP32[i] = e.a || 0;
    HEAP32[i + 1] = e.x || 0;
    HEAP32[i + 2] = e.y || 0;
    HEAP32[i + 3] = e.b || 0;
    HEAP32[i + 4] = e.m || 0;
    stringToUTF8(e.text || '', text_buf, cap);
    return e.type;
  }

  // ---- boxes: modal, drawn in the page --------------------------------------------------------
  // kind 0: Yes/No, 1: message, 2: error.
  function open_box(kind, message, default_yes) {
    const layer = document.getElementById('box_layer');
    const panel = document.getElementById('box');
    panel.className = ['box_question', 'box_message', 'box_error'][kind];
    document.getElementById('box_text').textContent = message;
    const yes = document.getElementById('box_yes');
    const no = document.getElementById('box_no');
    yes.textContent = kind === 0 ? 'はい' : 'OK';
    no.hidden = kind !== 0;
    box = { result: -1 };
    layer.hidden = false;
    (kind !== 0 || default_yes ? yes : no).focus();
  }

  function answer(yes) {
    if (!box) return;
    box.result = yes ? 1 : 0;
    document.getElementById('box_layer').hidden = true;
  }

  function box_result() {
    if (!box) return 0;
    const r = box.result;
    if (r >= 0) box = null;
    return r;
  }

  // ---- sound ---------------------------------------------------------------------------------
  // The browser lets audio start only after a gesture: the first press or key starts it, and
  // what played before is simply not heard.
  function start_audio() {
    if (audio) { if (audio.state === 'suspended') audio.resume(); return; }
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    audio = new Ctx();
    effects_gain = audio.createGain();
    effects_gain.connect(audio.destination);
    music.gain = audio.createGain();
    music.gain.connect(audio.destination);
    set_volumes();
    if (music.file) start_music(music.file, music.serial);
  }

  function set_volumes() {
    if (effects_gain) effects_gain.gain.value = settings.effects_volume / 100;
    if (music.gain) music.gain.gain.value = settings.music_volume / 100;
  }

  function decode(bytes) {
    return new Promise((ok, fail) => audio.decodeAudioData(bytes, ok, fail));
  }

  function wave(channel, path) {
    if (!audio || audio.state !== 'running') return;
    let b = waves.get(path);
    if (!b) {
      let bytes;
      try { bytes = FS.readFile(path).slice().buffer; } catch (e) { return; }
      b = decode(bytes).catch(() => null);
      waves.set(path, b);
    }
    const started = audio.currentTime;
    Promise.resolve(b).then((buffer) => {
      if (!buffer) return;
      waves.set(path, buffer);
      if (audio.currentTime - started > 0.25) return; // too late to belong to its moment
      if (channels[channel]) try { channels[channel].stop(); } catch (e) { /* ended */ }
      const s = audio.createBufferSource();
      s.buffer = buffer;
      s.connect(effects_gain);
      s.start();
      channels[channel] = s;
    });
  }

  // A piece is fetched when first played, decoded once, and looped sample for sample over one
  // lap (pieces.json: its length where the desktop's player starts it again); the game hears
  // of its end after each lap, as the desktop's player tells it.
  let laps = null;
  const lame_delay = 1105; // what a decoder that ignores the encoder's note of it leaves in front

  function lap_of(file) {
    if (!laps) {
      laps = fetch('music/pieces.json').then((r) => r.json()).catch(() => ({ rate: 44100, laps: {} }));
    }
    return Promise.resolve(laps).then((l) => { laps = l; return l.laps[file] ? l.laps[file] / l.rate : 0; });
  }

  function start_music(file, serial) {
    stop_music_source();
    music.file = file;
    music.serial = serial;
    if (!audio) return;
    let b = music.buffers.get(file);
    if (!b) {
      b = fetch('music/' + file.replace(/\.mid$/i, '.mp3'))
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)))
        .then(decode).catch(() => null);
      music.buffers.set(file, b);
    }
    Promise.all([Promise.resolve(b), lap_of(file)]).then(([buffer, lap]) => {
      if (!buffer || music.serial !== serial || music.source) return;
      music.buffers.set(file, buffer);
      if (lap <= 0) lap = buffer.duration;
      const s = audio.createBufferSource();
      s.buffer = buffer;
      s.loop = true;
      const extra = buffer.duration - lap;
      s.loopStart = extra >= lame_delay / 44100 ? lame_delay / 44100 : 0;
      s.loopEnd = Math.min(buffer.duration, s.loopStart + lap);
      s.connect(music.gain);
      s.start(0, s.loopStart);
      music.source = s;
      // On the audio's own clock, so the notices do not drift from the laps.
      const began = audio.currentTime;
      let told = 0;
      const tell = () => {
        if (music.serial !== serial) return;
        const due = began + told * lap;
        // A clock held while the page was away: the lap is not over yet.
        if (told > 0 && audio.currentTime < due - 0.02) {
          music.timer = setTimeout(tell, Math.max(10, (due - audio.currentTime) * 1000));
          return;
        }
        if (told > 0) queue.push({ type: ev.music_end, a: serial });
        ++told;
        music.timer = setTimeout(tell, Math.max(0, (began + told * lap - audio.currentTime) * 1000));
      };
      tell();
    });
  }

  function stop_music_source() {
    clearTimeout(music.timer);
    if (music.source) try { music.source.stop(); } catch (e) { /* ended */ }
    music.source = null;
  }

  function play_music(file, serial) { start_music(file, serial); }

  function stop_music() {
    stop_music_source();
    music.file = '';
    ++music.serial;
  }

  document.addEventListener('visibilitychange', () => {
    if (!audio) return;
    if (document.hidden) audio.suspend(); else audio.resume();
  });

  // ---- storage -------------------------------------------------------------------------------
  let syncing = false, sync_again = false;

  function note(text) {
    storage_note = text;
    const n = document.getElementById('note');
    n.textContent = text;
    n.hidden = !text;
  }

  function refused(why) {
    note('このブラウザではセーブを保存できません（' + why + '）。ゲームはこのまま遊べますが、' +
      'ページを閉じると進み具合は消えます。メニューの「セーブを書き出す」で持ち帰ってください。');
  }

  // The data folder lives in IndexedDB; it is read in before the game starts.
  let mounted = false;
  function mount_data(dir, done) {
    try {
      FS.mkdir(dir);
      // Without IndexedDB the folder stays in memory: the game plays, the page says so.
      if (!window.indexedDB) { refused('IndexedDB がありません'); return done(false); }
      FS.mount(IDBFS, {}, dir);
      mounted = true;
    } catch (e) { refused(String(e)); return done(false); }
    let finished = false;
    const end = (ok) => { if (!finished) { finished = true; done(ok); } };
    try {
      FS.syncfs(true, (err) => {
        if (err) { refused(err.message || String(err)); return end(false); }
        end(true);
      });
    } catch (e) { refused(String(e)); end(false); }
    setTimeout(() => { if (!finished) { refused('応答がありません'); end(false); } }, 5000);
  }

  // Writes what changed in the data folder out to IndexedDB, in one transaction.
  function persist() {
    if (!mounted) return;
    if (syncing) { sync_again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        const full = err.name === 'QuotaExceededError' || /quota/i.test(String(err.message));
        refused(full ? '保存できる容量がいっぱいです' : err.message || String(err));
      } else if (storage_note) {
        note('');
      }
      if (sync_again) { sync_again = false; persist(); }
    });
  }

  // One game per save: the tab that holds the lock plays; another says so and plays nothing.
  function take_lock(play) {
    if (!navigator.locks) return play();
    navigator.locks.request(lock_name, { ifAvailable: true }, (lock) => {
      if (!lock) {
        document.getElementById('taken').hidden = false;
        return undefined;
      }
      play();
      return new Promise(() => {}); // held while the page lives
    });
  }

  function download(name, bytes, type) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }

  // ---- the page menu ---------------------------------------------------------------------------
  function menu_open() { return !document.getElementById('menu').hidden; }

  function command(name, text) {
    queue.push({ type: ev.command, text: name + (text ? ':' + text : '') });
  }

  function setup_menu() {
    const menu = document.getElementById('menu');
    document.getElementById('menu_button').addEventListener('click', () => {
      menu.hidden = !menu.hidden;
      show_settings();
    });
    document.getElementById('menu').addEventListener('click', start_audio);
    document.getElementById('export_save').addEventListener('click', () => command('export'));
    document.getElementById('download_recording').addEventListener('click', () => command('recording'));
    document.getElementById('quit_game').addEventListener('click', () => { menu.hidden = true; command('close'); });
    const file = document.getElementById('import_file');
    document.getElementById('import_save').addEventListener('click', () => file.click());
    file.addEventListener('change', () => {
      const f = file.files[0];
      if (!f) return;
      f.arrayBuffer().then((buf) => {
        try { FS.writeFile('/tmp/import.wav', new Uint8Array(buf)); } catch (e) { return; }
        file.value = '';
        menu.hidden = true;
        command('import', '/tmp/import.wav');
      });
    });
    for (const [id, key] of [['set_zoom', 'zoom'], ['set_fast', 'fast_speed'],
      ['set_music', 'music_volume'], ['set_effects', 'effects_volume']]) {
      document.getElementById(id).addEventListener('input', (e) => {
        settings[key] = Number(e.target.value);
        save_settings();
        set_volumes();
        if (key === 'zoom') { for (const v of Object.values(windows)) layout(v); queue.push({ type: ev.resize }); }
        if (key === 'fast_speed') command('fast', String(settings.fast_speed));
        show_settings();
      });
    }
    document.getElementById('box_yes').addEventListener('click', () => answer(true));
    document.getElementById('box_no').addEventListener('click', () => answer(false));
    document.getElementById('box').addEventListener('keydown', (e) => {
      if (e.key === 'Escape') { e.preventDefault(); answer(document.getElementById('box_no').hidden); }
      e.stopPropagation();
    });
  }

  function show_settings() {
    document.getElementById('set_zoom').value = settings.zoom;
    document.getElementById('zoom_value').textContent = settings.zoom ? settings.zoom + '×' : '自動';
    document.getElementById('set_fast').value = settings.fast_speed;
    document.getElementById('fast_value').textContent = settings.fast_speed + '×';
    document.getElementById('set_music').value = settings.music_volume;
    document.getElementById('set_effects').value = settings.effects_volume;
  }

  let game_over = false;
  function closed() {
    game_over = true;
    document.getElementById('ended').hidden = false;
    for (const v of Object.values(windows)) v.holder.hidden = true;
    for (const input of edits.values()) input.style.display = 'none';
    stop_music();
  }

  function reload() {
    const again = () => { if (syncing || sync_again) setTimeout(again, 50); else location.reload(); };
    again();
  }

  // The fonts of the first frame are in before it is drawn; a whole font the browser fetches
  // later for a rarer character repaints the windows once it is in.
  function start() {
    window.runtime_ready_ms = performance.now();
    setup_menu();
    show_settings();
    const fonts = families.map((f) => document.fonts.load('bold 12px "' + f + '"', 'あ'));
    document.fonts.addEventListener('loadingdone', () => queue.push({ type: ev.resize }));
    Promise.all(fonts).catch(() => null).then(() => take_lock(() => {
      document.getElementById('loading').hidden = true;
      window.main_called_ms = performance.now();
      command('fast', String(settings.fast_speed)); // the speed kept from the last visit
      Module.callMain([]);
    }));
  }

  // Whether the game has served everything queued so far and waits (for the page's tests).
  let idle_now = false;
  function idle() { idle_now = queue.length === 0 && !box; }
  let dropped_count = 0;
  function dropped() { ++dropped_count; }

  // Told by the game when the title's first frame is on the canvas.
  function first_frame() {
    if (!window.first_frame_ms) window.first_frame_ms = performance.now();
  }

  // For the page's tests (?test): where each control is and what it shows, after each paint.
  const placed = {};
  function wants_layout() { return new URLSearchParams(location.search).has('test'); }
  function seed() {
    const q = new URLSearchParams(location.search);
    const n = Number(q.get('seed'));
    return q.has('test') && Number.isSafeInteger(n) && n > 0 ? n : 0;
  }
  function layout_of(win_id, id, name, x, y, w, h, seen, caption, rows) {
    placed[name + (win_id === 1 ? '@story' : '')] = { window: win_id, id, x, y, w, h, seen: !!seen, caption, rows };
  }
  const focused = {};
  function layout_focus(win_id, name) { focused[win_id] = name; }

  // Every caption the main window shows now, at its place (the first-frame benchmark's page).
  function seen_texts() {
    return Object.values(placed).filter((p) => p.window === 0 && p.seen && p.caption)
      .map((p) => ({ caption: p.caption.replace(/\r\n?/g, ' '), x: p.x, y: p.y }));
  }

  // The control's centre in the page's pixels, or null when it cannot be seen.
  function where(name) {
    const p = placed[name];
    const v = p && windows[p.window];
    if (!p || !p.seen || !v || v.canvas.hidden) return null;
    const r = v.canvas.getBoundingClientRect();
    return { x: r.left + (p.x + p.w / 2) * v.scale, y: r.top + (p.y + p.h / 2) * v.scale };
  }

  function fast_mark(on, speed) {
    document.getElementById('fast_mark').textContent = on ? '早送り ×' + speed : '';
  }

  return { ev, begin, fill, stroke, clip, unclip, text, picture, draw_into, text_width,
    show_window, edit, edit_value, focus_edit, poll, open_box, box_result, wave, play_music,
    stop_music, mount_data, persist, reload, start, first_frame, idle, dropped, dropped_count: () => dropped_count, is_idle: () => game_over || (idle_now && queue.length === 0 && !box), wants_layout, seed, layout_of, layout_focus, focused: (w) => focused[w || 0] || '', where, seen_texts,
    control: (name) => placed[name], field_id: (name) => placed[name] && placed[name].id, box_text: () => (box ? document.getElementById('box_text').textContent : null), take_lock, download, setup_menu, closed, fast_mark, note,
    settings: () => settings, queue_command: command,
    music_playing: () => (music.source ? music.file : ''), audio_state: () => (audio ? audio.state : 'none') };
})();
