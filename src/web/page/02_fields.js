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

