  // 02_fields.js: a part of page.js (see 00_begin.js).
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
    // A paint hands every field in again, mostly unchanged: the input is touched only where
    // it changed, so the page's layout is not thrown away at each paint.
    let f = fields.get(id);
    if (!f) { f = { input, style: {} }; fields.set(id, f); }
    Object.assign(f, { window: win_id, x, y, w, h, size });
    if (input.hidden !== !shown) input.hidden = !shown;
    if (input.readOnly !== !!read_only) input.readOnly = !!read_only;
    if (max_length > 0) {
      if (input.maxLength !== max_length) input.maxLength = max_length;
    } else if (input.hasAttribute('maxLength')) {
      input.removeAttribute('maxLength');
    }
    set_style(f, 'color', css_color(rgb));
    // While the player types in it, the page's own text stands (the game's cut comes back
    // through edit_value).
    if (input.value !== value && document.activeElement !== input) input.value = value;
    place_edit(f);
  }

  function edit_value(id, value) {
    const input = edits.get(id);
    if (input && input.value !== value) input.value = value;
  }

  function set_style(f, key, value) {
    if (f.style[key] === value) return;
    f.style[key] = value;
    f.input.style[key] = value;
  }

  // Where a window's canvas lies in the stage: measured once after it may have moved (a new
  // size, zoom or browser window, a window shown or hidden), not at every paint.
  function canvas_place(v) {
    if (!v.place) {
      const at = v.canvas.getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      v.place = { left: at.left - stage.left, top: at.top - stage.top };
    }
    return v.place;
  }

  function canvases_moved() { for (const v of Object.values(windows)) v.place = null; }

  function place_edit(f) {
    const v = windows[f.window];
    if (!v || v.canvas.hidden) { set_style(f, 'display', 'none'); return; }
    set_style(f, 'display', f.input.hidden ? 'none' : '');
    const at = canvas_place(v);
    set_style(f, 'left', (at.left + f.x * v.scale) + 'px');
    set_style(f, 'top', (at.top + f.y * v.scale) + 'px');
    set_style(f, 'width', (f.w * v.scale) + 'px');
    set_style(f, 'height', (f.h * v.scale) + 'px');
    set_style(f, 'fontSize', (f.size * v.scale) + 'px');
  }

  function place_edits() { for (const f of fields.values()) place_edit(f); }

  // After the game's turn, when the field has been placed and shown.
  function focus_edit(id) {
    setTimeout(() => {
      const input = edits.get(id);
      if (input && !input.hidden && input.style.display !== 'none') input.focus();
    }, 0);
  }

