  // 06_storage.js: a part of page.js (see 00_begin.js).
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

  // The game folder (dat/, cg/) is one package fetched by the page's first script (game_pack,
  // index.html), beside the wasm and the fonts: game.json lists where each file's bytes lie
  // in it, game.pack is it gzip-compressed (its pictures shrink to a fifteenth).
  const game_package = Promise.all([fetch('game.json').then((r) => {
    if (!r.ok) throw new Error('game.json: HTTP ' + r.status);
    return r.json();
  }), game_pack]);

  // Lays the package out in the game's file system; the files keep views of its one buffer.
  function mount_game(done) {
    game_package.then(([list, data]) => {
      const bytes = new Uint8Array(data);
      const folders = new Set();
      for (const f of list.files) {
        const slash = f.filename.lastIndexOf('/');
        const folder = f.filename.slice(0, slash);
        if (!folders.has(folder)) { FS.mkdirTree(folder); folders.add(folder); }
        FS.createDataFile(folder, f.filename.slice(slash + 1), bytes.subarray(f.start, f.end),
          true, false, true);
      }
      done();
    }).catch((e) => {
      document.getElementById('loading').textContent =
        'ゲームのデータを読み込めませんでした（' + (e.message || e) + '）。ページを読み込み直してください。';
    });
  }

  // The data folder lives in IndexedDB; the game reads nothing of it before it is read in
  // (ready()), though it builds its windows meanwhile.
  let mounted = false;
  let data_read;
  const data_mounted = new Promise((ok) => { data_read = ok; });
  function mount_data(dir) {
    try {
      FS.mkdir(dir);
      // Without IndexedDB the folder stays in memory: the game plays, the page says so.
      if (!window.indexedDB) { refused('IndexedDB がありません'); return data_read(false); }
      FS.mount(IDBFS, {}, dir);
      mounted = true;
    } catch (e) { refused(String(e)); return data_read(false); }
    let finished = false;
    const end = (ok) => { if (!finished) { finished = true; data_read(ok); } };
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
  function take_lock(play, taken) {
    if (!navigator.locks) return play();
    navigator.locks.request(lock_name, { ifAvailable: true }, (lock) => {
      if (!lock) {
        document.getElementById('taken').hidden = false;
        return taken();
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

