// Page load to the title's first frame in headless chromium, against a page that only draws
// the same title screen's texts on a canvas in the same fonts, and the bytes fetched before
// the first frame (as served, and gzip-compressed as a static host would send them):
//
//   VERUSORA_SITE=build-web/site node tests/web/first_frame_bench.js [RUNS]
//
// VERUSORA_WEB_WAITS=asyncify measures the Asyncify build (the page's ?waits=asyncify).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch } = require('./harness');

const site = process.env.VERUSORA_SITE;
const runs = Number(process.argv[2] || 5);
const waits = process.env.VERUSORA_WEB_WAITS ? '?waits=' + process.env.VERUSORA_WEB_WAITS : '';

// The bare page: the fonts, then every text of the title at its place, on one canvas.
function bare_page(texts) {
  return `<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="fonts/fonts.css">
<canvas id="c" width="710" height="395"></canvas><script>
const texts = ${JSON.stringify(texts)};
const families = ['GamePGothic', 'GameGothic', 'GameMincho', 'GamePMincho'];
Promise.all(families.map((f) => document.fonts.load('bold 12px "' + f + '"', 'あ'))).then(() => {
  const c = document.getElementById('c').getContext('2d');
  c.fillStyle = '#408080'; c.fillRect(0, 0, 710, 395);
  c.fillStyle = '#fff'; c.font = 'bold 12px "GamePGothic"';
  for (const t of texts) c.fillText(t.caption, t.x, t.y + 11);
  requestAnimationFrame(() => { window.first_frame_ms = performance.now(); });
});
</script>`;
}

async function measure(browser, url) {
  const page = await browser.newPage();
  const cdp = await page.target().createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const sizes = new Map();
  const urls = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => sizes.set(e.requestId, e.encodedDataLength));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.first_frame_ms, { timeout: 60000, polling: 5 });
  const ms = await page.evaluate(() => window.first_frame_ms);
  let bytes = 0, gzipped = 0;
  for (const [id, size] of sizes) {
    bytes += size;
    const file = path.join(site, decodeURIComponent(new URL(urls.get(id)).pathname));
    if (fs.existsSync(file) && fs.statSync(file).isFile()) gzipped += zlib.gzipSync(fs.readFileSync(file)).length;
  }
  await page.close();
  return { ms, bytes, gzipped };
}

function median(xs) { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; }

(async () => {
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await launch();
  try {
    // The title's texts as the game shows them.
    const probe = await browser.newPage();
    await probe.goto(base + '/?test', { waitUntil: 'load' });
    await probe.waitForFunction(() => window.first_frame_ms, { timeout: 60000 });
    const texts = await probe.evaluate(() => Page.seen_texts());
    await probe.close();
    fs.writeFileSync(path.join(site, 'bench_bare.html'), bare_page(texts));
    const game = [], bare = [];
    for (let i = 0; i < runs; ++i) {
      game.push(await measure(browser, base + '/' + waits));
      bare.push(await measure(browser, base + '/bench_bare.html'));
    }
    const g = median(game.map((r) => r.ms)), b = median(bare.map((r) => r.ms));
    console.log(`title's first frame: ${g.toFixed(0)} ms (median of ${runs}); bare page of its ` +
      `${texts.length} texts: ${b.toFixed(0)} ms; ratio ${(g / b).toFixed(2)}`);
    console.log(`fetched before the first frame: ${(game[0].bytes / 1e6).toFixed(2)} MB as served, ` +
      `${(game[0].gzipped / 1e6).toFixed(2)} MB gzip-compressed (bare page: ` +
      `${(bare[0].gzipped / 1e6).toFixed(2)} MB)`);
  } finally {
    fs.rmSync(path.join(site, 'bench_bare.html'), { force: true });
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
