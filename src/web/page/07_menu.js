  // 07_menu.js: a part of page.js (see 00_begin.js).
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

  // The game starts at once and builds its windows; it plays once the data folder is read in,
  // the fonts of the first frame are in and the save's lock is held (ready()). A whole font the
  // browser fetches later for a rarer character repaints the windows once it is in.
  let play_state = 0; // 0: not yet, 1: play, -1: another tab plays this save
  function ready() { return play_state; }

  function start() {
    window.runtime_ready_ms = performance.now();
    setup_menu();
    show_settings();
    const fonts = families.map((f) => document.fonts.load('bold 12px "' + f + '"', 'あ'));
    document.fonts.addEventListener('loadingdone', () => queue.push({ type: ev.resize }));
    const lock = new Promise((held) => take_lock(held, () => { play_state = -1; }));
    Promise.all([Promise.all(fonts).catch(() => null), data_mounted, lock]).then(() => {
      document.getElementById('loading').hidden = true;
      command('fast', String(settings.fast_speed)); // the speed kept from the last visit
      play_state = 1;
    });
    window.main_called_ms = performance.now();
    // The suspending build's main hands back a promise at its first wait.
    Promise.resolve(Module.callMain([])).catch((e) => console.error('verusora:', e));
  }

  // Whether the game has served everything queued so far and waits (for the page's tests).
  let idle_now = false;
  function idle() { idle_now = queue.length === 0 && !box; }
  let dropped_count = 0;
  function dropped() { ++dropped_count; }

  // Told by the game when the title's first frame is drawn; it is on the screen at the next
  // animation frame.
  function first_frame() {
    requestAnimationFrame(() => { if (!window.first_frame_ms) window.first_frame_ms = performance.now(); });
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

