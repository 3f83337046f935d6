  // 05_sound.js: a part of page.js (see 00_begin.js).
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

