  // 03_input.js: a part of page.js (see 00_begin.js).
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

  // The zoom keys' zoom, which the game works out as the desktop does (Ctrl+=, Ctrl+-, Ctrl+0
  // reach it as keys): the player's, else the whole steps the window fits now.
  function zoom_now() {
    return settings.zoom || Math.max(1, Math.floor(windows[0] ? windows[0].scale : 1));
  }

  function set_zoom(z) {
    settings.zoom = z;
    save_settings();
    for (const v of Object.values(windows)) layout(v);
    queue.push({ type: ev.resize });
    show_settings();
  }

  window.addEventListener('keydown', (e) => {
    if (menu_open() || e.target.closest && e.target.closest('#bar')) return;
    if (box) return; // the box has its own keys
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

