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

  // The data folder lives in IndexedDB; it is read in before the game starts.
  let mounted = false;
  function mount_data(dir, done) {
    try {
      FS.mkdir(dir);
      // Without IndexedDB the folder stays in memory: the game plays, the page says so.
      if (!window.indexedDB) { refused('IndexedDB がありません'); return done(false); }
      FS.mount(IDBFS, {}, dir);
      mounted = true;
    } catch (e) { refused(String(e)); return done(false); }
    let finished = false;
    const end = (ok) => { if (!finished) { finished = true; done(ok); } };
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
  function take_lock(play) {
    if (!navigator.locks) return play();
    navigator.locks.request(lock_name, { ifAvailable: true }, (lock) => {
      if (!lock) {
        document.getElementById('taken').hidden = false;
        return undefined;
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

