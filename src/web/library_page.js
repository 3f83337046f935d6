// The game's way to the page (page.js): each call is handed on as it is, strings made from the
// game's UTF-8.
mergeInto(LibraryManager.library, {
  page_begin: function (win, w, h, bg) { Page.begin(win, w, h, bg); },
  page_begin_part: function (win, x, y, w, h, bg) { Page.begin_part(win, x, y, w, h, bg); },
  page_canvas_kept: function (win) { return Page.canvas_kept(win) ? 1 : 0; },
  page_fill: function (x, y, w, h, rgb) { Page.fill(x, y, w, h, rgb); },
  page_stroke: function (x, y, w, h, rgb, width) { Page.stroke(x, y, w, h, rgb, width); },
  page_clip: function (x, y, w, h) { Page.clip(x, y, w, h); },
  page_unclip: function () { Page.unclip(); },
  page_text: function (x, y, w, h, text, family, size, bold, rgb, flags) {
    Page.text(x, y, w, h, UTF8ToString(text), family, size, bold, rgb, flags);
  },
  page_picture: function (id, version, pw, ph, pixels, x, y, w, h, stretch, transparent) {
    Page.picture(id, version, pw, ph, pixels, x, y, w, h, stretch, transparent);
  },
  page_draw_into: function (pixels, pw, ph, x, y, text, family, size, bold, italic, rgb) {
    Page.draw_into(pixels, pw, ph, x, y, UTF8ToString(text), family, size, bold, italic, rgb);
  },
  page_text_width: function (text, family, size, bold, italic) {
    return Page.text_width(UTF8ToString(text), family, size, bold, italic);
  },
  page_show_window: function (win, shown, caption) {
    Page.show_window(win, shown, UTF8ToString(caption));
  },
  page_edit: function (id, win, x, y, w, h, shown, value, read_only, max_length, size, rgb) {
    Page.edit(id, win, x, y, w, h, shown, UTF8ToString(value), read_only, max_length, size, rgb);
  },
  page_edit_value: function (id, value) { Page.edit_value(id, UTF8ToString(value)); },
  page_focus_edit: function (id) { Page.focus_edit(id); },
  page_poll: function (ints, text, cap) { return Page.poll(ints, text, cap); },
  page_open_box: function (kind, text, default_yes) {
    Page.open_box(kind, UTF8ToString(text), default_yes);
  },
  page_box_result: function () { return Page.box_result(); },
  page_wave: function (channel, path) { Page.wave(channel, UTF8ToString(path)); },
  page_music: function (file, serial) {
    Page.play_music(UTF8ToString(file), serial);
  },
  page_music_stop: function () { Page.stop_music(); },
  page_persist: function () { Page.persist(); },
  page_download: function (name, path, type) {
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(path)); } catch (e) { return 0; }
    Page.download(UTF8ToString(name), bytes, UTF8ToString(type));
    return 1;
  },
  page_closed: function () { Page.closed(); },
  page_layout_focus: function (win, name) { Page.layout_focus(win, UTF8ToString(name)); },
  page_seed: function () { return Page.seed(); },
  page_wants_layout: function () { return Page.wants_layout() ? 1 : 0; },
  page_pixel_scale: function (win) { return Page.pixel_scale(win); },
  page_paints_all: function () { return Page.paints_all() ? 1 : 0; },
  page_layout: function (win, id, name, x, y, w, h, seen, caption, rows) {
    Page.layout_of(win, id, UTF8ToString(name), x, y, w, h, seen, UTF8ToString(caption), rows);
  },
  // The suspending build's wait (jspi_pre.js makes it suspend the game).
  page_sleep: function (ms) { return new Promise(function (wake) { setTimeout(wake, ms); }); },
  page_ready: function () { return Page.ready(); },
  page_zoom_now: function () { return Page.zoom_now(); },
  page_set_zoom: function (z) { Page.set_zoom(z); },
  page_first_frame: function () { Page.first_frame(); },
  page_idle: function () { Page.idle(); },
  page_dropped: function () { Page.dropped(); },
  page_reload: function () { Page.reload(); },
  page_fast_mark: function (on, speed) { Page.fast_mark(on, speed); },
  page_today: function (out) {
    var d = new Date();
    HEAP32[out >> 2] = d.getFullYear();
    HEAP32[(out >> 2) + 1] = d.getMonth() + 1;
    HEAP32[(out >> 2) + 2] = d.getDate();
  },
});
