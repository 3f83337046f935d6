  // 08_end.js: a part of page.js (see 00_begin.js).
  return { ev, begin, begin_part, canvas_kept, fill, stroke, clip, unclip, text, picture, draw_into, text_width,
    show_window, edit, edit_value, focus_edit, poll, open_box, box_result, wave, play_music,
    stop_music, mount_game, mount_data, persist, reload, start, ready, zoom_now, set_zoom, first_frame, idle, dropped, dropped_count: () => dropped_count, is_idle: () => game_over || (idle_now && queue.length === 0 && !box), wants_layout, pixel_scale, paints_all, seed, layout_of, layout_focus, focused: (w) => focused[w || 0] || '', where, seen_texts,
    control: (name) => placed[name], field_id: (name) => placed[name] && placed[name].id, box_text: () => (box ? document.getElementById('box_text').textContent : null), take_lock, download, setup_menu, closed, fast_mark, note,
    settings: () => settings, queue_command: command,
    music_playing: () => (music.source ? music.file : ''), audio_state: () => (audio ? audio.state : 'none') };
})();
