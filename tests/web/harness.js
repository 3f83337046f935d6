// The browser tests' tools: the built site served from a folder, Debian's chromium driven
// headless through puppeteer-core, and the page's test view of the game (?test): where each
// control is and what it shows, a box's text, and whether the game waits for input.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
  '.ogg': 'audio/ogg', '.png': 'image/png', '.mp3': 'audio/mpeg', '.data': 'application/octet-stream' };

// A plain static server, as any host would serve the folder.
function serve(root) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, url.endsWith('/') ? url + 'index.html' : url);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio', '--window-size=1500,1000'],
  });
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

class GamePage {
  constructor(page, base) { this.page = page; this.base = base; this.errors = []; }

  // `prepare(page)` runs before the page loads (a test may take something from the browser).
  static async open(context, base, query = '', prepare = null) {
    const page = await context.newPage();
    await page.setViewport({ width: 1500, height: 900 });
    const g = new GamePage(page, base);
    page.on('pageerror', (e) => g.errors.push(e.message));
    if (prepare) await prepare(page);
    await g.goto(query);
    return g;
  }

  async goto(query = '') {
    await this.page.goto(this.base + '/?test' + (query ? '&' + query : ''), { waitUntil: 'load' });
    await this.first_frame();
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.first_frame();
  }

  async first_frame() {
    await this.page.waitForFunction(() => window.first_frame_ms, { timeout: 30000 });
    await this.idle();
  }

  // Waits until the game has served all input and waits for more.
  async idle(timeout = 30000) {
    await this.page.waitForFunction(() => Page.is_idle(), { timeout, polling: 20 });
  }

  control(name) { return this.page.evaluate((n) => Page.control(n) || null, name); }
  async shown(name) { const c = await this.control(name); return !!(c && c.seen); }
  async caption(name) { const c = await this.control(name); return c ? c.caption : null; }

  async wait_shown(name, timeout = 30000) {
    await this.page.waitForFunction((n) => { const c = Page.control(n); return c && c.seen; },
      { timeout, polling: 20 }, name);
  }

  // A click as the player gives it: the pointer moves over the control, presses, lets go.
  // A click the game dropped while it was busy (as the desktop drops it) is given again.
  async click(name) {
    for (let attempt = 0; attempt < 5; ++attempt) {
      await this.box_or_idle();
      await this.wait_shown(name);
      const at = await this.page.evaluate((n) => Page.where(n), name);
      const dropped = await this.page.evaluate(() => Page.dropped_count());
      await this.page.mouse.move(at.x, at.y);
      await this.page.mouse.down();
      await this.page.mouse.up();
      await sleep(30);
      await this.box_or_idle();
      if ((await this.page.evaluate(() => Page.dropped_count())) === dropped) return;
    }
    throw new Error('the game dropped every click on ' + name);
  }

  async tap(name) {
    await this.wait_shown(name);
    const at = await this.page.evaluate((n) => Page.where(n), name);
    await this.page.touchscreen.tap(at.x, at.y);
    await sleep(30);
    await this.box_or_idle();
  }

  // Waits until the game is idle or shows a box; the box's text, or null.
  async box_or_idle(timeout = 60000) {
    await this.page.waitForFunction(() => Page.box_text() !== null || Page.is_idle(),
      { timeout, polling: 20 });
    return this.page.evaluate(() => Page.box_text());
  }

  async answer(yes) {
    const text = await this.page.evaluate(() => Page.box_text());
    if (text === null) throw new Error('no box to answer');
    await this.page.click(yes ? '#box_yes' : '#box_no');
    await sleep(30);
    await this.box_or_idle();
    return text;
  }

  // Files the page hands out land in `folder`.
  async downloads_into(folder) {
    const cdp = await this.page.target().createCDPSession();
    await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  }

  async menu(button) {
    if (await this.page.$eval('#menu', (m) => m.hidden)) await this.page.click('#menu_button');
    await this.page.click('#' + button);
    await sleep(50);
    return this.box_or_idle();
  }

  // Brings a file in through the menu's import, as the player picks it.
  async import_file(file) {
    if (await this.page.$eval('#menu', (m) => m.hidden)) await this.page.click('#menu_button');
    const [chooser] = await Promise.all([this.page.waitForFileChooser(), this.page.click('#import_save')]);
    await chooser.accept([file]);
    await this.page.waitForFunction(() => Page.box_text() !== null, { timeout: 30000, polling: 20 });
    return this.page.evaluate(() => Page.box_text());
  }

  async key(code, times = 1) {
    for (let i = 0; i < times; ++i) {
      await this.page.keyboard.press(code);
      await sleep(20);
      await this.box_or_idle();
    }
  }
}

// Waits for a downloaded file to be whole in `folder`; its path.
async function downloaded(folder, name, timeout = 20000) {
  const file = path.join(folder, name);
  for (const end = Date.now() + timeout; Date.now() < end; await sleep(50))
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) return file;
  throw new Error('no download ' + name + ' in ' + folder + ': ' + fs.readdirSync(folder).join(', '));
}

// A test file's site and browser: the built site served and chromium launched before its tests
// (node:test's `before` and `after`), both gone after them. Reads t.base and t.browser.
function site_for_tests(before, after, site) {
  const t = { base: null, browser: null, server: null };
  before(async () => {
    if (!site) throw new Error('VERUSORA_SITE names the built site');
    t.server = await serve(site);
    t.base = 'http://127.0.0.1:' + t.server.address().port;
    t.browser = await launch();
  });
  after(async () => {
    if (t.browser) await t.browser.close();
    if (t.server) t.server.close();
  });
  return t;
}

module.exports = { serve, launch, GamePage, sleep, downloaded, site_for_tests };
