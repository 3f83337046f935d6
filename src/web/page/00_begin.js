// The page around the game: the canvases the two windows are drawn on, the input queued for
// the game, the boxes, the page menu, the player's storage, sound, and the settings. The game
// (verusora.js) reaches it through library_page.js; it never calls into the game, which polls
// the queue, so nothing reaches the game while it waits inside a rule.
//
// The build puts page.js together from the files of page/, in the order of their numbers,
// inside the one function below: each file is a topic (the windows, the fields, the input,
// the boxes, sound, storage, the menu) sharing the page's state declared here.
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
  const fields = new Map(); // edit id -> {input, its window and place, the style it was given}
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

