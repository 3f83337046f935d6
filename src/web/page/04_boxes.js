  // 04_boxes.js: a part of page.js (see 00_begin.js).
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

